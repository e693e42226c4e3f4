#pragma once

#include <QByteArray>
#include <QMessageBox>
#include <QObject>

#include <cstring>
#include <functional>

class QDialog;

// A box or dialog runs an event loop of its own, and every timer fires inside it. A write or a refresh
// that asks the user in its middle still holds records and tree nodes (and a question in the middle
// of the tree's in-place editor, a paste, a drop, the details pane's store); a rebuild of the tree under
// the box would free them all. So while such a box stands, the work that changes the window on its own
// (the change poll, the import tick, the tree's delayed selection, a rebuild of the view) does not run:
// it asks here first, and what asked runs once after the last box has closed, from the event loop, when
// the box's caller has finished what it was doing.
//
// Every box and dialog that a write or a refresh opens goes through here, from any room of the program:
//
//     if (ModalHold::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
//         QMessageBox::Yes) ...
//     QMessageBox box(...);               // a box with buttons of its own
//     const int answer = ModalHold::exec(box);
//
// and every work that a timer starts asks at its beginning:
//
//     void Window::pollTick()
//     {
//         if (ModalHold::postpones(this, &Window::pollTick))
//             return;
//         ...
//     }
class ModalHold {
public:
    // The window holds while the scope lives (the functions below make one around the box).
    ModalHold();
    ~ModalHold();
    ModalHold(const ModalHold&) = delete;
    ModalHold& operator=(const ModalHold&) = delete;

    // Runs the box or dialog modally with the window held; the result of its exec().
    static int exec(QDialog& dialog);
    // QMessageBox's boxes of the same names, with the window held.
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    static QMessageBox::StandardButton
    warning(QWidget* parent, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    information(QWidget* parent, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    critical(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    static bool isHolding();

    // While the window holds: notes that owner's work is to run once the hold has ended, and returns true
    // (the caller returns at once). The same work noted twice runs once. Otherwise false.
    template <typename Owner> static bool postpones(Owner* owner, void (Owner::*work)())
    {
        if (!isHolding())
            return false;
        QByteArray key(sizeof(work), Qt::Uninitialized);
        std::memcpy(key.data(), &work, sizeof(work));
        note(owner, key, [owner, work] { (owner->*work)(); });
        return true;
    }

private:
    static QMessageBox::StandardButton standardBox(QMessageBox::Icon icon, QWidget* parent,
                                                   const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton);
    static void note(QObject* owner, const QByteArray& key, std::function<void()> work);
    static void runPostponed();
};
