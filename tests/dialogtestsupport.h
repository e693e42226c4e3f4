#pragma once

// What the tests of the dialogs share: the dialog under test shown the way a user meets it, and the
// user's typing into its fields.
//
//     AddPartnerForm form(nullptr, -1);
//     DialogTest::show(form);                      // no box answerer mistakes the form for a box
//     DialogTest::retype(form.findChild<QLineEdit*>("lineEditAlias"), "Smith");
//     ModalBoxAnswerer boxes(QMessageBox::Ok);
//     DialogTest::click(form.findChild<QPushButton*>("buttonOK"));

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace DialogTest {

// The callers run these dialogs with exec(), which makes them modal. In the test the dialog is shown
// without its modality, so that the only modal windows are the boxes it raises.
inline void show(QDialog& dialog)
{
    QVERIFY2(dialog.isModal(), "the form makes the dialog modal");
    dialog.setModal(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

inline void click(QAbstractButton* button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces a field's text as a user does: select everything, then type.
inline void retype(QWidget* field, const QString& text)
{
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

} // namespace DialogTest
