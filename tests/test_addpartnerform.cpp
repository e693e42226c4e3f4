// The new-partner dialog: its form, the check of the typed ID, the partner that OK builds (and that the
// caller stores), Cancel and the window's close control, and the geometry it keeps per user.

#include "addpartnerform.h"
#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "formhelper.h"
#include "halvora.h"
#include "nativeapi.h"
#include "partner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// Runs a one-value query on the current connection and returns its first column as an int. A
// failed statement or an empty result gives -1, which makes a broken query show up as a count
// mismatch.
int count(const QString& statement)
{
    QSqlQuery query(DBObjectManager::current()->database());
    if (!query.exec(statement) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Shows a parentless new-partner dialog for one test and finds its controls by object name; an
// accessor returns null when no child has that name. groupID -1 means no group.
struct Form {
    explicit Form(int groupID = -1) : dialog(nullptr, groupID) { DialogTest::show(dialog); }

    QLineEdit* alias() const { return dialog.findChild<QLineEdit*>(QStringLiteral("lineEditAlias")); }
    QLineEdit* partnerID() const { return dialog.findChild<QLineEdit*>(QStringLiteral("lineEditPartnerID")); }
    QCheckBox* notKnown() const { return dialog.findChild<QCheckBox*>(QStringLiteral("checkBoxPartnerID")); }
    QPushButton* ok() const { return dialog.findChild<QPushButton*>(QStringLiteral("buttonOK")); }
    QPushButton* cancel() const { return dialog.findChild<QPushButton*>(QStringLiteral("buttonCancel")); }

    AddPartnerForm dialog;
};

} // namespace

class TestAddPartnerForm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every test function and data row gets a fresh fixture and SQLite profile.
        fixture = std::make_unique<DbTestFixture>();
        QVERIFY(fixture->openSQLite()->isInitialized());
        // The baseline for cleanup's check. Rows that store a partner on purpose raise it.
        partnersBefore = count(QStringLiteral("SELECT COUNT(*) FROM Partner"));
    }

    // The dialog itself never writes a partner.
    void cleanup()
    {
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Partner")), partnersBefore);
        // Reset only after the comparison, which still queries the database.
        fixture.reset();
    }

    void formAsBuilt()
    {
        Form form;
        QCOMPARE(form.dialog.objectName(), QStringLiteral("AddPartnerFormClass"));
        QCOMPARE(form.dialog.windowTitle(), QStringLiteral("New partner"));
        QCOMPARE(form.dialog.findChild<QLabel*>(QStringLiteral("labelAlias"))->text(),
                 QStringLiteral("Alias:"));
        QCOMPARE(form.dialog.findChild<QLabel*>(QStringLiteral("labelPartnerID"))->text(),
                 QStringLiteral("Partner ID:"));
        QCOMPARE(form.notKnown()->text(), QStringLiteral("Not known"));
        QVERIFY(!form.notKnown()->isChecked());
        QCOMPARE(form.ok()->text(), QStringLiteral("OK"));
        QCOMPARE(form.cancel()->text(), QStringLiteral("Cancel"));
        // This limit is why the 1,000-character row keeps only 20 digits of the ID.
        QCOMPARE(form.partnerID()->maxLength(), 20);
        QCOMPARE(form.dialog.minimumSize(), QSize(285, 120));
        // OK sits behind Cancel, at the end of the row.
        QVERIFY(form.ok()->x() > form.cancel()->x());
        // Before OK there is no partner.
        QVERIFY(!form.dialog.getPartner());
    }

    // Columns: the alias and ID as typed, whether "Not known" is ticked, and the Name and Address
    // expected in the built partner. A null Address means no ID.
    void acceptedInput_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("typedID");
        QTest::addColumn<bool>("notKnown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");

        // Blanks inside and around the ID are removed: "  123 456 789 " becomes "123456789".
        QTest::newRow("ID in groups with blanks between and around") << "Smith"
                                                                     << "  123 456 789 " << false << "Smith"
                                                                     << "123456789";
        QTest::newRow("alias with leading and trailing blanks") << "   Jane Doe  "
                                                                << "987654321" << false << "Jane Doe"
                                                                << "987654321";
        // An empty or all-blank alias falls back to the name "New partner".
        QTest::newRow("empty alias") << ""
                                     << "111222333" << false << "New partner"
                                     << "111222333";
        QTest::newRow("alias of blanks") << "      "
                                         << "444555666" << false << "New partner"
                                         << "444555666";
        // Remote-control IDs are not only digits: letters are kept.
        QTest::newRow("ID with letters") << "Kiosk"
                                         << "ab12 CD34 ef" << false << "Kiosk"
                                         << "ab12CD34ef";
        QTest::newRow("not known") << "Lobby PC"
                                   << "" << true << "Lobby PC" << QString();
        // Ticking the box after typing "777" discards the typed ID, so the address is null.
        QTest::newRow("not known, an ID typed before") << "Lab"
                                                       << "777" << true << "Lab" << QString();
        // keyClicks types each character, so maxLength cuts the ID to 20 sevens. The alias keeps
        // all 1,000 characters.
        QTest::newRow("1,000 characters typed")
            << QString(1000, QLatin1Char('n')) << QString(1000, QLatin1Char('7')) << false
            << QString(1000, QLatin1Char('n')) << QString(20, QLatin1Char('7'));
    }

    void acceptedInput()
    {
        QFETCH(QString, alias);
        QFETCH(QString, typedID);
        QFETCH(bool, notKnown);
        QFETCH(QString, name);
        QFETCH(QString, address);

        Form form;
        QTest::keyClicks(form.alias(), alias);
        QTest::keyClicks(form.partnerID(), typedID);
        if (notKnown) {
            DialogTest::click(form.notKnown());
            QVERIFY(!form.partnerID()->isEnabled());
        }
        // The check below requires that no box was raised for accepted input.
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        DialogTest::click(form.ok());

        QCOMPARE(boxes.count(), 0);
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
        QVERIFY(!form.dialog.isVisible());
        // The test takes ownership of the returned partner, so unique_ptr deletes it.
        std::unique_ptr<Partner> partner(form.dialog.getPartner());
        QVERIFY(partner);
        QCOMPARE(partner->Name, name);
        QVERIFY(partner->halvora());
        QCOMPARE(partner->halvora()->Address, address);
        // QString's == treats null and empty as equal, so nullness is checked separately: "not
        // known" must give a null address, not "".
        QCOMPARE(partner->halvora()->Address.isNull(), address.isNull());
        QVERIFY(partner->IsEmpty());
        QVERIFY(!partner->IsDeleted);
        QVERIFY(!partner->IsFavorite);
        QVERIFY(partner->Notes.isNull());
        QCOMPARE(partner->PartnerGroup_ID, -1);

        // What the caller then stores is what the user typed.
        partner->Store(false);
        QSqlQuery stored(DBObjectManager::current()->database());
        stored.prepare(
            QStringLiteral("SELECT Partner.Name, Halvora.Address, Partner.PartnerGroup_ID FROM "
                           "Partner JOIN Halvora ON Halvora.Partner_ID = Partner.ID WHERE Partner.ID = ?"));
        stored.addBindValue(partner->ID);
        QVERIFY(stored.exec() && stored.next());
        QCOMPARE(stored.value(0).toString(), name);
        QCOMPARE(stored.value(1).toString(), address);
        // Group -1 is stored as NULL.
        QVERIFY(stored.value(2).isNull());
        ++partnersBefore;
    }

    void refusedInput_data()
    {
        QTest::addColumn<QString>("typedID");
        // Once the blanks are removed, each of these IDs is empty and is refused while "Not known"
        // is unticked.
        QTest::newRow("no ID") << "";
        QTest::newRow("an ID of blanks") << "     ";
        QTest::newRow("1,000 blanks") << QString(1000, QLatin1Char(' '));
    }

    void refusedInput()
    {
        QFETCH(QString, typedID);
        Form form;
        QTest::keyClicks(form.alias(), QStringLiteral("Smith"));
        QTest::keyClicks(form.partnerID(), typedID);
        {
            // The answerer is limited to this block, so the later OK runs without it.
            ModalBoxAnswerer boxes(QMessageBox::Ok);
            DialogTest::click(form.ok());
            // Waits, processing events, until the box has been counted, since it can appear after
            // the click returns.
            QTRY_COMPARE(boxes.count(), 1);
            QCOMPARE(boxes.lastTitle(), QStringLiteral("Halvora Manager"));
            QCOMPARE(boxes.lastText(), QStringLiteral("Please verify your details."));
        }
        // The dialog stays open with what was typed; nothing was built.
        QVERIFY(form.dialog.isVisible());
        QVERIFY(!form.dialog.getPartner());
        QCOMPARE(form.alias()->text(), QStringLiteral("Smith"));
        // The field keeps the blanks as typed, cut to maxLength: 1,000 blanks leave 20.
        QCOMPARE(form.partnerID()->text(), typedID.left(20));

        // The user ticks "Not known" instead: now it is accepted.
        DialogTest::click(form.notKnown());
        DialogTest::click(form.ok());
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
        std::unique_ptr<Partner> partner(form.dialog.getPartner());
        QVERIFY(partner && partner->halvora()->Address.isNull());
    }

    void notKnownSwitchesTheIDField()
    {
        Form form;
        QVERIFY(form.partnerID()->isEnabled());
        DialogTest::click(form.notKnown());
        QVERIFY(!form.partnerID()->isEnabled());
        DialogTest::click(form.notKnown());
        QVERIFY(form.partnerID()->isEnabled());
    }

    void group_data()
    {
        QTest::addColumn<int>("groupID");
        QTest::newRow("group 5") << 5;
        QTest::newRow("no group") << -1;
    }

    void group()
    {
        QFETCH(int, groupID);
        // The group passed to the dialog reaches the partner unchanged, -1 included.
        Form form(groupID);
        QTest::keyClicks(form.partnerID(), QStringLiteral("123"));
        DialogTest::click(form.ok());
        std::unique_ptr<Partner> partner(form.dialog.getPartner());
        QVERIFY(partner);
        QCOMPARE(partner->PartnerGroup_ID, groupID);
    }

    void cancelAndCloseBuildNothing()
    {
        {
            Form form;
            QTest::keyClicks(form.partnerID(), QStringLiteral("123"));
            DialogTest::click(form.cancel());
            QCOMPARE(form.dialog.result(), int(QDialog::Rejected));
            QVERIFY(!form.dialog.getPartner());
        }
        // Cancel left no AddPartnerForm.* rows behind.
        QCOMPARE(stateRows(), 0); // Cancel saves no geometry
        {
            Form form;
            QTest::keyClicks(form.partnerID(), QStringLiteral("123"));
            // close() returning true means the close was accepted; it builds no partner.
            QVERIFY(form.dialog.close()); // the window's close control
            QVERIFY(!form.dialog.getPartner());
        }
    }

    // The geometry is kept per user: saved by the close control, restored at the next first show.
    void geometryKeptPerUser()
    {
        // The saved size is read back under "alice", the name set here.
        qputenv("LOGNAME", "alice");
        QSize builtSize;
        {
            Form form;
            builtSize = form.dialog.size();
            form.dialog.resize(420, 180);
            QVERIFY(form.dialog.close());
        }
        // Closing wrote five AddPartnerForm.* rows; Width and Height are checked below.
        QCOMPARE(stateRows(), 5);
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("AddPartnerForm.Width"), QStringLiteral("alice"))
                     .toInt(),
                 420);
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("AddPartnerForm.Height"), QStringLiteral("alice"))
                     .toInt(),
                 180);
        {
            Form form;
            QCOMPARE(form.dialog.size(), QSize(420, 180));
            form.dialog.resize(500, 300);
            QTest::keyClicks(form.partnerID(), QStringLiteral("123"));
            DialogTest::click(form.ok());
            // The partner is taken only so that it is deleted.
            std::unique_ptr<Partner> partner(form.dialog.getPartner());
        }
        // OK saved nothing: the size of the close control stays.
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("AddPartnerForm.Width"), QStringLiteral("alice"))
                     .toInt(),
                 420);
        // bob has no saved rows, so his dialog opens at the size it was built with.
        qputenv("LOGNAME", "bob");
        Form other;
        QCOMPARE(other.dialog.size(), builtSize);
    }

private:
    // Counts saved dialog rows for any user.
    static int stateRows()
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM UserSetting WHERE Name LIKE 'AddPartnerForm.%'"));
    }

    std::unique_ptr<DbTestFixture> fixture;
    int partnersBefore = 0;
};

// Creates the application and runs each private slot, with init before and cleanup after every
// test function and data row.
QTEST_MAIN(TestAddPartnerForm)
#include "test_addpartnerform.moc"
