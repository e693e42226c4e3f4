/*
 * Keeps a process-wide count of holds: each ModalHold raises it, its destructor lowers it, and the
 * box helpers wrap exec() in one. Timer work that finds the count above zero is queued once per
 * owner and method; when the last hold ends the queue is emptied and each entry runs from a zero
 * timer bound to its owner.
 */
#include "modalhold.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// owner is a QPointer, so an owner deleted while a box stood is skipped instead of called.
struct Postponed {
    QPointer<QObject> owner;
    QByteArray key;
    std::function<void()> work;
};

// A count, not a flag: a box opened inside another box's loop keeps the window held until both
// have closed.
int holds = 0;

QList<Postponed>& postponed()
{
    // Function-local, so the list exists at first use, whatever order statics are built in.
    static QList<Postponed> waiting;
    return waiting;
}

} // namespace

ModalHold::ModalHold()
{
    ++holds;
}

ModalHold::~ModalHold()
{
    if (--holds == 0)
        runPostponed();
}

bool ModalHold::isHolding()
{
    return holds > 0;
}

int ModalHold::exec(QDialog& dialog)
{
    // The hold outlives exec(), so postponed work is scheduled only after the dialog has closed.
    const ModalHold hold;
    return dialog.exec();
}

QMessageBox::StandardButton ModalHold::question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return standardBox(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton ModalHold::warning(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    return standardBox(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton ModalHold::information(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    return standardBox(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton ModalHold::critical(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return standardBox(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

// The box as QMessageBox's static functions of the same names build it: without a default button given,
// the one that accepts is the default.
QMessageBox::StandardButton ModalHold::standardBox(QMessageBox::Icon icon, QWidget* parent,
                                                   const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    } else {
        // Takes the first button with AcceptRole, in the order buttons() gives; a box without one
        // gets no default here.
        const QList<QAbstractButton*> offered = box.buttons();
        const auto accepting =
            std::find_if(offered.cbegin(), offered.cend(), [&box](QAbstractButton* button) {
                return box.buttonRole(button) == QMessageBox::AcceptRole;
            });
        if (accepting != offered.cend())
            box.setDefaultButton(qobject_cast<QPushButton*>(*accepting));
    }
    if (exec(box) == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

void ModalHold::note(QObject* owner, const QByteArray& key, std::function<void()> work)
{
    // Entries match by owner pointer and method bytes, so the same method of two objects is queued
    // once for each.
    for (const Postponed& entry : std::as_const(postponed())) {
        if (entry.owner == owner && entry.key == key)
            return;
    }
    postponed().append({owner, key, std::move(work)});
}

// Each from a zero timer of its own: the box's caller first finishes what it was doing (its write, with
// the records it read after the box). A work that finds a new box standing by then waits for that one.
void ModalHold::runPostponed()
{
    // The queue is taken whole before scheduling, so work noted again later, under a new box,
    // lands in a fresh queue.
    const QList<Postponed> due = std::exchange(postponed(), {});
    for (const Postponed& entry : due) {
        // The timer has the owner as context, so one whose owner dies before it fires does not
        // run.
        if (entry.owner)
            QTimer::singleShot(0, entry.owner.data(), entry.work);
    }
}
