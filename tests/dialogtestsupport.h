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
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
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

// Types the text key by key; letters outside ASCII (which QTest::keyClicks cannot type) arrive as key
// events carrying their text, as an input method delivers them.
inline void type(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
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
        type(field, text);
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// What a file holds, to tell that nothing touched it; empty when it cannot be read.
inline QByteArray md5Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return hash.result();
}

} // namespace DialogTest
