// The dialog that asks for a login allowed to alter the shared database before its upgrade.

#include "dbtestfixture.h"
#include "dbupdate.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// User and password are left unset, so cancelRejects can check that user stays null.
sDBData upgradeData()
{
    sDBData data;
    data.info = QStringLiteral("Please enter a login.");
    data.server = QStringLiteral("127.0.0.1,1433");
    data.database = QStringLiteral("hvshared");
    return data;
}

// Returns null when no line edit has that object name, and callers use the result without
// checking.
QLineEdit* edit(QDialog& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

void press(QDialog& dialog, QDialogButtonBox::StandardButton button)
{
    // Clicks one standard button of the dialog's "buttonBox"; neither lookup is checked for null.
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(button)->click();
}

} // namespace

class TestDBUpdate : public QObject {
    Q_OBJECT

private:
    TestEnvironment env;

private slots:
    void showsTheDataItWasGiven()
    {
        sDBData data = upgradeData();
        data.user = QStringLiteral("admin");
        // The dialog fills its fields from the data it is given, user included.
        DBUpdate dialog(data);
        QCOMPARE(dialog.objectName(), QStringLiteral("DBUpdateClass"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Database update"));
        QCOMPARE(dialog.size(), QSize(410, 200));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelInfo"))->text(), data.info);
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("groupSQL"))->title(),
                 QStringLiteral("Microsoft SQL Server"));
        QCOMPARE(edit(dialog, "lineServer")->text(), data.server);
        QCOMPARE(edit(dialog, "lineDatabase")->text(), data.database);
        QCOMPARE(edit(dialog, "lineUser")->text(), QStringLiteral("admin"));
        QCOMPARE(edit(dialog, "linePassword")->echoMode(), QLineEdit::Password);
        // Server and database are those in use: they can be read, not changed.
        QVERIFY(!edit(dialog, "lineServer")->isEnabled());
        QVERIFY(!edit(dialog, "lineDatabase")->isEnabled());
        QVERIFY(edit(dialog, "lineUser")->isEnabled());
        // All four fields are capped at 255 characters.
        for (const char* name : {"lineServer", "lineDatabase", "lineUser", "linePassword"})
            QCOMPARE(edit(dialog, name)->maxLength(), 255);
    }

    void emptyFieldKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("empty password") << "admin"
                                        << "";
        QTest::newRow("empty user") << ""
                                    << "secret";
    }

    void emptyFieldKeepsTheDialogOpen()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        sDBData data = upgradeData();
        DBUpdate dialog(data);
        dialog.show();
        edit(dialog, "lineUser")->setText(user);
        edit(dialog, "linePassword")->setText(password);

        // The answerer must exist before the press, since the warning box is modal and would
        // otherwise block the test.
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        press(dialog, QDialogButtonBox::Ok);

        // Either empty field raises exactly one warning box.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Wrong input"));
        QCOMPARE(boxes.lastText(), QStringLiteral("Please enter all the data necessary to connect to the "
                                                  "database.\nDon't leave any fields empty!"));
        QVERIFY(dialog.isVisible());
        // The result stays 0, its value before any accept, so the dialog neither accepted nor
        // closed.
        QCOMPARE(dialog.result(), 0);
    }

    // On OK the dialog writes the login back into the caller's struct and leaves server and
    // database as they were.
    void okHandsTheLoginBack()
    {
        sDBData data = upgradeData();
        DBUpdate dialog(data);
        dialog.show();
        edit(dialog, "lineUser")->setText(QStringLiteral("admin"));
        edit(dialog, "linePassword")->setText(QStringLiteral("secret"));
        press(dialog, QDialogButtonBox::Ok);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(data.user, QStringLiteral("admin"));
        QCOMPARE(data.password, QStringLiteral("secret"));
        QCOMPARE(data.server, QStringLiteral("127.0.0.1,1433"));
        QCOMPARE(data.database, QStringLiteral("hvshared"));
    }

    void cancelRejects()
    {
        sDBData data = upgradeData();
        // exec blocks until the dialog closes, so Cancel has to be pressed from the answerer's
        // callback when the dialog shows. That dialog counts as the one modal seen.
        ModalBoxAnswerer dialogs(QMessageBox::Ok,
                                 [](QDialog* shown) { press(*shown, QDialogButtonBox::Cancel); });
        DBUpdate dialog(data);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(dialogs.count(), 1);
        // Cancel writes nothing back, so the user field that upgradeData never set is still null.
        QVERIFY(data.user.isNull());
    }
};

QTEST_MAIN(TestDBUpdate)
#include "test_dbupdate.moc"
