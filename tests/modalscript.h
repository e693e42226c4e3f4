#pragma once

// Answers the modal windows that come up while it lives, in the order the test expects them, the way a
// user would: each step names the window's class ("QMessageBox", "OptionsForm", ...), for a message box
// optionally a fragment of its text, and acts on it (types, clicks). A dialog that comes back after the
// box it raised is met again as the next step. A step runs from a zero timer of its own, so that a window its
// click opens is answered by the next step while that click is still running. A window that no step expects
// is recorded and closed, so nothing ever hangs; the test asserts what was seen and that every step ran.
//
//     ModalScript script({{"OptionsForm", [](QWidget* w) { ...click OK... }},
//                         ModalScript::box(QMessageBox::Ok)});
//     form.exec();
//     QVERIFY2(script.finished(), qPrintable(script.report()));
//     QCOMPARE(script.seen().at(1).text, "Please check your input.");
//
//     ModalScript script({ModalScript::dialog("AddPartnerForm", [](QWidget* form) { ... }),
//                         ModalScript::box("Please verify your details.", QMessageBox::Ok)});

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

class ModalScript {
public:
    using Answer = std::function<void(QWidget*)>;
    struct Step {
        QString className;
        Answer action;
        QString textFragment = QString(); // a message box's text must hold it; empty: any text
    };
    struct Seen {
        QString className;
        QString title;
        QString text;          // a message box's text
        bool plainText = true; // whether a message box showed its text as plain text
    };

    explicit ModalScript(QList<Step> steps) : steps(std::move(steps))
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(20);
    }

    // A message box answered with the given button.
    static Step box(QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        return {QStringLiteral("QMessageBox"), [button](QWidget* window) {
                    if (QAbstractButton* answer = static_cast<QMessageBox*>(window)->button(button))
                        answer->click();
                }};
    }

    // A message box whose text holds the fragment, answered with the given button.
    static Step box(const QString& fragment, QMessageBox::StandardButton button)
    {
        Step step = box(button);
        step.textFragment = fragment;
        return step;
    }

    // A dialog of the class, handed to the action (which fills it in and closes it, or makes it raise a box).
    static Step dialog(const char* className, Answer action)
    {
        return {QString::fromLatin1(className), std::move(action), QString()};
    }

    bool finished() const { return next == steps.size() && unexpected.isEmpty(); }
    const QList<Seen>& seen() const { return seenWindows; }
    // The window titles of the windows answered, in order.
    QStringList titles() const
    {
        QStringList result;
        for (const Seen& window : seenWindows)
            result << window.title;
        return result;
    }
    // Whether every message box answered showed its text as plain text (a name with "<" stays a name).
    bool allPlainText() const
    {
        return std::all_of(seenWindows.cbegin(), seenWindows.cend(),
                           [](const Seen& window) { return window.plainText; });
    }
    // What came and what did not, for a failing check.
    QString report() const
    {
        QStringList lines;
        for (const Seen& window : seenWindows)
            lines << window.className + QStringLiteral(" \"") + window.title + QStringLiteral("\" ") +
                         window.text;
        lines << QStringLiteral("steps run: %1 of %2").arg(next).arg(steps.size());
        for (const QString& window : unexpected)
            lines << QStringLiteral("unexpected: ") + window;
        return lines.join(QLatin1Char('\n'));
    }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A check that failed inside a step leaves its window open: close it, so that the test ends.
        if (modal && QTest::currentTestFailed()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        if (!modal || modal == lastActedOn)
            return;
        const QString className = QString::fromLatin1(modal->metaObject()->className());
        auto* messageBox = qobject_cast<QMessageBox*>(modal);
        const Seen window{className, modal->windowTitle(), messageBox ? messageBox->text() : QString(),
                          !messageBox || messageBox->textFormat() == Qt::PlainText};
        lastActedOn = modal;
        if (next < steps.size() && steps.at(next).className == className &&
            window.text.contains(steps.at(next).textFragment)) {
            seenWindows << window;
            acted << modal;
            const std::function<void(QWidget*)> action = steps.at(next++).action;
            QPointer<QWidget> target = modal;
            QTimer::singleShot(0, modal, [action, target] {
                if (target)
                    action(target);
            });
            return;
        }
        // A window acted on before is active again once the box it opened has closed.
        if (acted.contains(modal))
            return;
        unexpected << className + QStringLiteral(" \"") + window.title + QStringLiteral("\" ") + window.text;
        // Failing the test also closes the window under test at the next poll, so that it ends.
        QTest::qFail(qPrintable(QStringLiteral("unexpected window: ") + unexpected.last()), __FILE__,
                     __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QList<Step> steps;
    qsizetype next = 0;
    QList<Seen> seenWindows;
    QStringList unexpected;
    QList<QPointer<QWidget>> acted;
    QPointer<QWidget> lastActedOn;
    QTimer timer;
};
