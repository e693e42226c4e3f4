#pragma once

// Answers the modal windows that come while it lives, one step per window in the order they come: a
// message box whose text holds the step's fragment gets the step's button, a dialog of the step's class is
// handed to the step's function (which fills it in and closes it, or makes it raise a box of its own: a
// dialog that comes back after its box is the next step). Any other window is closed and counted as
// unexpected, so a test that meets another window, or fewer windows, fails on done().
//
//     ModalScript script({ModalScript::dialog("AddPartnerForm", [](QWidget* form) { ... }),
//                         ModalScript::box("Please verify your details.", QMessageBox::Ok)});
//     QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);   // runs the dialog modally
//     QVERIFY2(script.done(), qPrintable(script.report()));
//
// Each answer runs from the event loop after the window was found, so that an answer that opens another
// modal window (OK raising a warning) does not hold up the polling.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class ModalScript {
public:
    using Answer = std::function<void(QWidget*)>;
    struct Step {
        QString expected;
        Answer answer;
    };

    static Step box(const QString& fragment, QMessageBox::StandardButton button)
    {
        return {fragment, [button](QWidget* modal) {
                    if (QAbstractButton* answer = static_cast<QMessageBox*>(modal)->button(button))
                        answer->click();
                }};
    }

    static Step dialog(const char* className, Answer answer)
    {
        return {QString::fromLatin1(className), std::move(answer)};
    }

    explicit ModalScript(QList<Step> steps) : steps(std::move(steps))
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(20);
    }

    bool done() const { return answered == steps.size() && unexpected.isEmpty(); }
    // The window titles of the boxes and dialogs met, in order.
    const QStringList& titles() const { return seenTitles; }
    QString report() const
    {
        return QStringLiteral("answered %1 of %2; seen: [%3]; unexpected: [%4]")
            .arg(answered)
            .arg(steps.size())
            .arg(seen.join(QStringLiteral(" | ")), unexpected.join(QStringLiteral(" | ")));
    }

private:
    static QString describe(QWidget* modal)
    {
        if (auto* messageBox = qobject_cast<QMessageBox*>(modal))
            return messageBox->text();
        return QString::fromLatin1(modal->metaObject()->className());
    }

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled)
            return;
        handled = modal;
        const QString text = describe(modal);
        seen << text;
        seenTitles << modal->windowTitle();
        const bool isBox = qobject_cast<QMessageBox*>(modal) != nullptr;
        const bool expected = answered < steps.size() && text.contains(steps.at(answered).expected) &&
                              (isBox || text == steps.at(answered).expected);
        if (!expected)
            unexpected << text;
        Answer answer = expected ? steps.at(answered++).answer : Answer([](QWidget* window) {
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(QDialog::Rejected);
            else
                window->close();
        });
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, modal, [target, answer] {
            if (target)
                answer(target);
        });
    }

    QList<Step> steps;
    qsizetype answered = 0;
    QStringList seen;
    QStringList seenTitles;
    QStringList unexpected;
    QTimer timer;
    QPointer<QWidget> handled;
};
