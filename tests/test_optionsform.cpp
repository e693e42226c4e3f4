// The options dialog on a real SQLite database: every page's values from the settings file and the
// database into the dialog and back, what Cancel keeps, the currencies added and removed with OK, the
// immediate password change,
// refused input, the logging folder's buttons, the SQLite file page and the database-only mode.

#include "dialogtestsupport.h"
#include "enginedatabase.h"
#include "formhelper.h"
#include "longtext.h"
#include "modalscript.h"
#include "nativeapi.h"
#include "optionsform.h"
#include "recordstestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTcpServer>
#include <QToolButton>

#include <memory>

using namespace DialogTest;

namespace {

// The currencies of a new database.
const QStringList seedCurrencies{QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("\u20AC"),
                                 QStringLiteral("$")};

// Finds the dialog's page widget by object name. From the checks below, page 0 holds the general
// values, page 1 the database settings, page 2 the field captions, page 3 the protection and page
// 4 logging.
QTabWidget* tabs(QWidget* window)
{
    return child<QTabWidget>(window, "tabWidget");
}

// Returns the lower-case hex digest that QByteArray::toHex produces. Tests compare it with the
// stored Manager.AdminPwd text, so they expect the dialog to store this hex form of the password,
// not the password itself.
QString md5Hex(const QByteArray& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

// The set-password dialog answered with the same password twice.
ModalScript::Step setPassword(const QString& password)
{
    // Matched by the dialog's class name, so the script answers the set-password dialog whenever
    // it is the next window to appear, even while a click in the options dialog is still running.
    return {QStringLiteral("SetAdminPwdForm"), [password](QWidget* window) {
                // Both fields get the same text; a mismatch between them would leave the dialog
                // waiting for input the script never gives.
                retype(edit(window, "lineEditProtectionPassword"), password);
                retype(edit(window, "lineEditProtectionPasswordConfirm"), password);
                click(child<QPushButton>(window, "pushButtonOK"));
            }};
}

// A step that presses Cancel in any dialog with the given class name. It is used for the
// set-password dialog and for the options dialog itself after a refusal.
ModalScript::Step cancelDialog(const QString& className)
{
    return {className, [](QWidget* window) { click(child<QPushButton>(window, "pushButtonCancel")); }};
}

} // namespace

// Each test function, and each data row, gets a new fixture in init() and a new database in
// open(). cleanup() releases both, so no settings file, database row or manager state carries over
// from one test to the next.
class TestOptionsForm : public QObject {
    Q_OBJECT

private:
    // Supplies the working and home folders, the SQLite file path and the settings writer used by
    // these tests. The database below is built on it, so the fixture must outlive it.
    std::unique_ptr<DbTestFixture> fixture;
    // Stays null in the tests that only write settings and never call open(). In those tests the
    // dialog runs with no database manager at all.
    std::unique_ptr<EngineDatabase> database;

    // A fresh SQLite database with its seed rows, opened by the program with these settings keys.
    void open(const QVariantMap& keys = {})
    {
        // Builds a SQLite database on the fixture with the given settings keys. create() must
        // succeed before openManager(), or the manager would open a file with no tables.
        database = std::make_unique<EngineDatabase>(*fixture, EngineDatabase::SQLite, keys);
        // QVERIFY returns only from this helper, so a failure here is recorded but the calling
        // test goes on running.
        QVERIFY(database->create());
        database->openManager();
        // The options dialog reads connection types, qualities and currencies through this
        // manager. The unreachable-database test shows that without it the dialog offers only one
        // page.
        QVERIFY(DBObjectManager::isInitialized());
    }

    // A connection of 5,400 seconds at the given price, of a partner with its ID record.
    void addConnection(double price) { QVERIFY(database->addPartnerWithConnection(price)); }

    QString userSetting(const QString& name)
    {
        return database
            ->column(QStringLiteral("SELECT Value FROM UserSetting WHERE Name=? AND UserName='All'"), {name})
            .value(0, QStringLiteral("<none>"));
    }

    // Everything the dialog could write to the database, without the dialog's own window-state rows
    // (written whenever it closes) and without the row keys that a rewrite renews.
    QMap<QString, QStringList> databaseState()
    {
        // Snapshots every table without the ID columns that a rewrite renews, so a before/after
        // comparison sees only real changes in values.
        QMap<QString, QStringList> state =
            database->snapshot({QStringLiteral("UserSetting.ID"), QStringLiteral("UserSetting.UniqueID"),
                                QStringLiteral("ChangeLog.ID")});
        // operator[] inserts an empty list when the snapshot has no UserSetting entry, so the
        // filter below works on an empty list in that case.
        QStringList& settings = state[QStringLiteral("UserSetting")];
        // Uses the erase-remove idiom: remove_if moves the kept rows to the front, and erase cuts
        // off the tail.
        settings.erase(std::remove_if(settings.begin(), settings.end(),
                                      [](const QString& row) {
                                          // Snapshot rows carry their columns as name=value text,
                                          // which is why this substring picks out the dialog's own
                                          // geometry rows.
                                          return row.contains(QLatin1String("Name=OptionsForm."));
                                      }),
                       settings.end());
        return state;
    }

    // Runs the dialog's modal loop while the script answers each window as it opens. A script that
    // did not finish is only reported as a warning here, so the caller can still compare the
    // result first.
    int exec(OptionsForm& form, ModalScript& script)
    {
        const int result = form.exec();
        if (!script.finished())
            qWarning("%s", qPrintable(script.report()));
        return result;
    }

private slots:
    // Runs once before every test function, so this login name stays set for the whole run.
    void initTestCase() { qputenv("LOGNAME", "alice"); }
    // Runs before each test function and before each data row of a data-driven test.
    void init() { fixture = std::make_unique<DbTestFixture>(); }
    // The database is released before the fixture, because it was built from the fixture and holds
    // on to it.
    void cleanup()
    {
        database.reset();
        fixture.reset();
    }

    // The stored values are chosen to differ from the defaults, so each field that shows them
    // proves that the value came from the settings file.
    void opensOnTheGeneralTabWithTheStoredValues()
    {
        open({{QStringLiteral("standardRate"), QStringLiteral("12.5")},
              {QStringLiteral("currency"), QStringLiteral("USD")},
              {QStringLiteral("standardMode"), 3},
              {QStringLiteral("standardQuality"), 2},
              {QStringLiteral("mergeDistanceMin"), 4},
              {QStringLiteral("minSecForConnectionImport"), 9},
              {QStringLiteral("isLoggingActivated"), false}});
        // The caption is set before the dialog is built, because the dialog reads captions when it
        // is constructed.
        AppSettings::setFFDescByType(Partner::Company, QStringLiteral("Firma"));
        // The false second argument builds the full dialog. The tests that pass true get only the
        // Database page.
        OptionsForm form(nullptr, false);
        QCOMPARE(form.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(tabs(&form)->currentIndex(), 0);
        QCOMPARE(edit(&form, "lineEditStandardRate")->text(), QStringLiteral("12.5"));
        QCOMPARE(child<QComboBox>(&form, "comboBoxCurrency")->currentText(), QStringLiteral("USD"));
        auto* type = child<QComboBox>(&form, "comboBoxType");
        // Three entries remain out of the modes, and the VPN mode is the one left out, as the next
        // check confirms.
        QCOMPARE(type->count(), 3); // every mode but "VPN"
        QCOMPARE(type->findText(QStringLiteral("VPN")), -1);
        // Each entry carries its mode number as item data, and the stored number 3 picks the entry
        // whose data is 3, whatever its position in the list.
        QCOMPARE(type->currentData().toInt(), 3);
        QCOMPARE(child<QComboBox>(&form, "comboBoxQuality")->count(), 4);
        QCOMPARE(child<QComboBox>(&form, "comboBoxQuality")->currentData().toInt(), 2);
        QCOMPARE(edit(&form, "lineEditInterruptionTime")->text(), QStringLiteral("4"));
        QCOMPARE(edit(&form, "lineEditMinConTime")->text(), QStringLiteral("9"));
        // Captions fall back to defaults when none is stored: field 1 reads "Contact", field 2
        // shows the caption set above, and field 8 reads "Free field 8".
        QCOMPARE(edit(&form, "lineEditFF1")->text(), QStringLiteral("Contact"));
        QCOMPARE(edit(&form, "lineEditFF2")->text(), QStringLiteral("Firma"));
        QCOMPARE(edit(&form, "lineEditFF8")->text(), QStringLiteral("Free field 8"));
        QVERIFY(!child<QCheckBox>(&form, "checkBoxActivateLogging")->isChecked());
        // The stored path is shown with the platform's separators, so the check converts it in the
        // same way.
        QCOMPARE(edit(&form, "lineEditLoggingFolder")->text(),
                 QDir::toNativeSeparators(AppSettings::getLoggingPath()));
        QVERIFY(!child<QCheckBox>(&form, "checkBoxProtectManager")->isChecked());
        // The set-password button follows the protection box, so it is disabled while the box is
        // unticked.
        QVERIFY(!child<QPushButton>(&form, "pushButtonSetPwd")->isEnabled());
        // Hidden in this set-up; the portable test shows the group with a changed title instead.
        QVERIFY(child<QGroupBox>(&form, "groupBoxRecordings")->isHidden());
        // Cancel is left of OK.
        auto* buttons = form.findChild<QHBoxLayout*>(QStringLiteral("hboxLayoutButtons"));
        // The layout is looked up by object name. A null result here means the dialog's layout was
        // renamed.
        QVERIFY(buttons);
        // The OK button sits at the last index of the layout and Cancel at the one before it.
        QCOMPARE(buttons->indexOf(child<QPushButton>(&form, "pushButtonOK")), buttons->count() - 1);
        QCOMPARE(buttons->indexOf(child<QPushButton>(&form, "pushButtonCancel")), buttons->count() - 2);
    }

    // Every field is changed through the interface, then read back from the settings file, the
    // database and a second dialog.
    void everyValueRoundTrips()
    {
        open();
        // Price 0 cannot come from any rate that is positive, so a nonzero price afterwards shows
        // that OK repriced the connection.
        addConnection(0);
        // The folder is created first, because the logging folder typed below must exist.
        const QString loggingFolder = QDir(fixture->workPath()).filePath(QStringLiteral("logs"));
        QVERIFY(QDir().mkpath(loggingFolder));
        // The last caption is left empty, to check that an emptied field is stored as empty and
        // shows its default again when reopened.
        const QStringList captions = {QStringLiteral("Ansprechpartner"),
                                      QStringLiteral("Firma"),
                                      QStringLiteral("Mail"),
                                      QStringLiteral("Telefon"),
                                      QStringLiteral("System"),
                                      QStringLiteral("Rechner"),
                                      QStringLiteral("Standort"),
                                      QString()};
        OptionsForm form(nullptr, false);
        ModalScript script(
            {{QStringLiteral("OptionsForm"),
              [&](QWidget* window) {
                  // retype replaces the whole text of the field, not just the end of it.
                  retype(edit(window, "lineEditStandardRate"), QStringLiteral("40"));
                  // Key_Down on a closed combo box selects the next item. The settings checks
                  // below show where each combo box landed: USD, mode 2 and quality 3 after two
                  // presses.
                  QTest::keyClick(child<QComboBox>(window, "comboBoxCurrency"), Qt::Key_Down);
                  QTest::keyClick(child<QComboBox>(window, "comboBoxType"), Qt::Key_Down);
                  QTest::keyClick(child<QComboBox>(window, "comboBoxQuality"), Qt::Key_Down);
                  QTest::keyClick(child<QComboBox>(window, "comboBoxQuality"), Qt::Key_Down);
                  retype(edit(window, "lineEditInterruptionTime"), QStringLiteral("7"));
                  retype(edit(window, "lineEditMinConTime"), QStringLiteral("30"));
                  // Page 2 holds the eight caption fields, named lineEditFF1 to lineEditFF8.
                  clickTab(tabs(window), 2);
                  // Field n takes captions[n-1], so the captions are stored in field order, and
                  // they are read back ordered by Type.
                  for (int field = 1; field <= 8; ++field)
                      retype(window->findChild<QLineEdit*>(QStringLiteral("lineEditFF%1").arg(field)),
                             captions.at(field - 1));
                  clickTab(tabs(window), 3);
                  // Ticking the box opens the set-password dialog during the click, and the
                  // script's second step answers it.
                  clickIndicator(child<QCheckBox>(window, "checkBoxProtectManager"));
                  clickTab(tabs(window), 4);
                  // The settings file is expected to hold false after this single click, so the
                  // box starts ticked in a new database.
                  clickIndicator(child<QCheckBox>(window, "checkBoxActivateLogging"));
                  // Blanks are added on both sides; the stored loggingPath is expected without
                  // them.
                  retype(edit(window, "lineEditLoggingFolder"),
                         QStringLiteral("  ") + loggingFolder + QStringLiteral(" "));
                  click(child<QPushButton>(window, "pushButtonOK"));
              }},
             setPassword(QStringLiteral("  geheim  "))});
        // The comparison is made through int, because exec() returns an int and QDialog::Accepted
        // is an enum.
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));

        // Reads the settings file itself, so values only held in memory would not pass these
        // checks.
        const QVariantMap ini = settingsOnDisk();
        QCOMPARE(ini.value(QStringLiteral("standardRate")).toString(), QStringLiteral("40"));
        QCOMPARE(ini.value(QStringLiteral("currency")).toString(), QStringLiteral("USD"));
        QCOMPARE(ini.value(QStringLiteral("standardMode")).toInt(), 2);
        QCOMPARE(ini.value(QStringLiteral("standardQuality")).toInt(), 3);
        QCOMPARE(ini.value(QStringLiteral("mergeDistanceMin")).toInt(), 7);
        QCOMPARE(ini.value(QStringLiteral("minSecForConnectionImport")).toInt(), 30);
        QCOMPARE(ini.value(QStringLiteral("isLoggingActivated")).toBool(), false);
        QCOMPARE(ini.value(QStringLiteral("loggingPath")).toString(), loggingFolder);
        // OK writes these keys even though no test step touched them.
        QCOMPARE(ini.value(QStringLiteral("useSqlServer")).toBool(), false);
        QCOMPARE(ini.value(QStringLiteral("UseHalvoraSessionFolder")).toBool(), false);

        QCOMPARE(userSetting(QStringLiteral("Manager.UseLogin")), QStringLiteral("true"));
        // The password was typed as "  geheim  " but the hash is of "geheim", so the blanks are
        // trimmed before hashing.
        QCOMPARE(userSetting(QStringLiteral("Manager.AdminPwd")), md5Hex("geheim"));
        // Eight rows are expected, including an empty name for field 8, because the emptied
        // caption is stored rather than dropped.
        QCOMPARE(database->column(QStringLiteral("SELECT Name FROM CustomFieldDesc ORDER BY Type")),
                 captions);
        // 1.5 hours at the new rate of 40.
        QCOMPARE(database->column(QStringLiteral("SELECT Price FROM HalvoraConnection")),
                 QStringList{QStringLiteral("60")});

        // Opened again, the dialog shows what was stored; the emptied caption shows its default again.
        OptionsForm again(nullptr, false);
        // A second dialog built after OK reads the stored values; nothing from the first dialog
        // object carries over.
        QCOMPARE(edit(&again, "lineEditStandardRate")->text(), QStringLiteral("40"));
        QCOMPARE(child<QComboBox>(&again, "comboBoxCurrency")->currentText(), QStringLiteral("USD"));
        QCOMPARE(child<QComboBox>(&again, "comboBoxType")->currentData().toInt(), 2);
        QCOMPARE(child<QComboBox>(&again, "comboBoxQuality")->currentData().toInt(), 3);
        QCOMPARE(edit(&again, "lineEditFF1")->text(), captions.at(0));
        // The stored caption is empty, so the field shows its default text again.
        QCOMPARE(edit(&again, "lineEditFF8")->text(), QStringLiteral("Free field 8"));
        QVERIFY(child<QCheckBox>(&again, "checkBoxProtectManager")->isChecked());
        QVERIFY(!child<QCheckBox>(&again, "checkBoxActivateLogging")->isChecked());
        // The settings file holds the path with forward slashes, while the field shows it with
        // native separators.
        QCOMPARE(edit(&again, "lineEditLoggingFolder")->text(), QDir::toNativeSeparators(loggingFolder));
    }

    // A caption far longer than a line edit takes by default, written by another program, is stored back
    // whole by an OK that did not touch it.
    void longCaptionSurvivesOK()
    {
        // The caption is written by SQL rather than through the dialog, as another program might
        // write it.
        open();
        // 40003 characters is more than QLineEdit's default maximum length of 32767. The sizes can
        // match only if the field takes longer texts than that default.
        const QString caption = longText(QStringLiteral("Standort "), 40003);
        QVERIFY(database->exec(
            QStringLiteral("INSERT INTO CustomFieldDesc (UniqueID, Name, Type) VALUES (?, ?, 7)"),
            {EngineDatabase::newUuid(), caption}));
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                 clickTab(tabs(window), 2);
                                 // Checked while the dialog is open and the page is shown, so a
                                 // cut made on display is caught before OK.
                                 QCOMPARE(edit(window, "lineEditFF7")->text().size(), caption.size());
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        const QString stored =
            database->column(QStringLiteral("SELECT Name FROM CustomFieldDesc WHERE Type=7")).value(0);
        QCOMPARE(stored.size(), caption.size());
        // Equal sizes alone could hide a changed character, so the full texts are compared as
        // well.
        QVERIFY(stored == caption);
    }

    // A currency far longer than a line edit takes by default, written by another program and standard:
    // passing through the currency field and OK add no shortened currency, and keep the standard whole.
    void longCurrencySurvivesOK()
    {
        // The same length as in the caption test, beyond the default line-edit limit, so a
        // shortened copy would be a different, shorter value.
        const QString currency = longText(QStringLiteral("Kurant "), 40003);
        // The long currency is also the standard one, so the combo box must show it as its current
        // text.
        open({{QStringLiteral("currency"), currency}});
        QVERIFY(database->exec(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (?, ?)"),
                               {EngineDatabase::newUuid(), currency}));
        // The list taken here is the expected list after OK, so no currency may be added or
        // removed.
        const QStringList currencies =
            database->column(QStringLiteral("SELECT Value FROM Currency ORDER BY ID"));
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                 auto* combo = child<QComboBox>(window, "comboBoxCurrency");
                                 QCOMPARE(combo->currentText().size(), currency.size());
                                 // Moving focus into the currency field and out again runs the
                                 // field's editing-finished path without typing anything.
                                 combo->setFocus();
                                 edit(window, "lineEditMinConTime")->setFocus();
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // An unchanged list shows that no shortened currency was inserted when focus left the
        // field.
        QCOMPARE(database->column(QStringLiteral("SELECT Value FROM Currency ORDER BY ID")), currencies);
        // The standard currency in the file must still be the whole text.
        QVERIFY(settingsOnDisk().value(QStringLiteral("currency")).toString() == currency);
    }

    void cancelKeepsEverythingButThePassword()
    {
        // A price of 15 at a rate of 10 would change if Cancel repriced anything.
        open({{QStringLiteral("standardRate"), QStringLiteral("10")}});
        addConnection(15);
        // Both snapshots are taken before the dialog opens, so any write made while it is open
        // shows up in the comparisons below.
        const QVariantMap iniBefore = settingsOnDisk();
        QMap<QString, QStringList> before = databaseState();

        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [&](QWidget* window) {
                                 retype(edit(window, "lineEditStandardRate"), QStringLiteral("99"));
                                 // Changes the connection type, which Cancel must not store.
                                 QTest::keyClick(child<QComboBox>(window, "comboBoxType"), Qt::Key_Down);
                                 QLineEdit* currency =
                                     child<QComboBox>(window, "comboBoxCurrency")->lineEdit();
                                 retype(currency, QStringLiteral("CHF"));
                                 // Return adds the typed currency to the combo box. The check
                                 // after Cancel shows that it never reached the Currency table.
                                 QTest::keyClick(currency, Qt::Key_Return);
                                 // "$" is already a seed currency; the delete button below then
                                 // removes whatever is current.
                                 retype(currency, QStringLiteral("$"));
                                 QTest::keyClick(currency, Qt::Key_Return);
                                 click(child<QToolButton>(window, "toolButtonDeleteCurrency"));
                                 clickTab(tabs(window), 2);
                                 retype(edit(window, "lineEditFF1"), QStringLiteral("Kunde"));
                                 clickTab(tabs(window), 3);
                                 // Ticking the box opens the set-password dialog, which the second
                                 // step answers with "neu" before Cancel is pressed.
                                 clickIndicator(child<QCheckBox>(window, "checkBoxProtectManager"));
                                 click(child<QPushButton>(window, "pushButtonCancel"));
                             }},
                            setPassword(QStringLiteral("neu"))});
        QCOMPARE(exec(form, script), int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));

        // The whole settings file, every key, must be unchanged.
        QCOMPARE(settingsOnDisk(), iniBefore);
        QMap<QString, QStringList> after = databaseState();
        // The currencies typed and removed went with the dialog.
        QCOMPARE(database->column(QStringLiteral("SELECT Value FROM Currency ORDER BY ID")), seedCurrencies);
        // The password is written as soon as the set-password dialog is accepted, so it survives
        // the Cancel of the options dialog.
        QCOMPARE(userSetting(QStringLiteral("Manager.AdminPwd")), md5Hex("neu"));
        // The protection switch itself is written only by OK, so no row exists after Cancel.
        QCOMPARE(userSetting(QStringLiteral("Manager.UseLogin")), QStringLiteral("<none>"));
        // Nothing else: prices, captions and the other rows stand as they were.
        before.remove(QStringLiteral("UserSetting"));
        after.remove(QStringLiteral("UserSetting"));
        QCOMPARE(after, before);
        // The price stays 15, so no repricing took place at the rate of 99 typed before Cancel.
        QCOMPARE(database->column(QStringLiteral("SELECT Price FROM HalvoraConnection")),
                 QStringList{QStringLiteral("15")});
    }

    // Each row types one text into the currency field, presses Return and OK, then checks the
    // Currency table and the standard currency in the file.
    void typedCurrencies_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("currencies");
        QTest::addColumn<QString>("stored");
        const QStringList& seeds = seedCurrencies;
        // The blanks are trimmed, the text then matches an existing currency, and no row is added.
        QTest::newRow("an existing one, with blanks") << " USD " << seeds << "USD";
        // No currency is typed: the standard one stays.
        QTest::newRow("blanks only") << "   " << seeds << "EUR";
        // A new currency is appended after the seeds, because the table is read back in ID order,
        // and it also becomes the standard one.
        const QString longCurrency(200, QLatin1Char('K'));
        QTest::newRow("200 characters")
            << longCurrency << (QStringList(seeds) << longCurrency) << longCurrency;
        // Markup and quotes are stored literally; they are neither escaped nor rendered.
        QTest::newRow("markup and quotes")
            << "<b>'x'</b>" << (QStringList(seeds) << "<b>'x'</b>") << "<b>'x'</b>";
    }

    void typedCurrencies()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, currencies);
        QFETCH(QString, stored);
        // EUR is set as the standard so the "blanks only" row has a known value to keep.
        open({{QStringLiteral("currency"), QStringLiteral("EUR")}});
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                 QLineEdit* currency =
                                     child<QComboBox>(window, "comboBoxCurrency")->lineEdit();
                                 retype(currency, typed);
                                 // Return commits the typed text as an item of the combo box
                                 // before OK reads it.
                                 QTest::keyClick(currency, Qt::Key_Return);
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        // ORDER BY ID puts new rows last, which matches the appended expectations.
        QCOMPARE(database->column(QStringLiteral("SELECT Value FROM Currency ORDER BY ID")), currencies);
        QCOMPARE(settingsOnDisk().value(QStringLiteral("currency")).toString(), stored);
    }

    // A currency added only in the combo box is removed from the combo box alone, and the database
    // never sees it.
    void removingATypedCurrencyRemovesOnlyItsItem()
    {
        open();
        OptionsForm form(nullptr, false);
        // The pointer is taken before exec() so it can be checked after the loop ends. The form,
        // and the combo box with it, live until the end of the function.
        auto* combo = child<QComboBox>(&form, "comboBoxCurrency");
        ModalScript script({{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                 retype(combo->lineEdit(), QStringLiteral("CHF"));
                                 QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
                                 QCOMPARE(combo->currentText(), QStringLiteral("CHF"));
                                 // The delete button removes the current item, which is the CHF
                                 // just entered.
                                 click(child<QToolButton>(window, "toolButtonDeleteCurrency"));
                                 click(child<QPushButton>(window, "pushButtonCancel"));
                             }}});
        exec(form, script);
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(combo->findText(QStringLiteral("CHF")), -1);
        // The four seed currencies remain; none of them was removed along with CHF.
        QCOMPARE(combo->count(), 4);
        // CHF never reached the table, because Cancel was pressed and it was never stored.
        QCOMPARE(database->column(QStringLiteral("SELECT COUNT(*) FROM Currency WHERE Value='CHF'")),
                 QStringList{QStringLiteral("0")});
    }

    // Remove takes a currency away with OK: Cancel leaves the currencies as they were, so that the next
    // OK finds the standard one; OK removes it and takes the currency then shown as the standard one.
    void removeTakesEffectWithOK()
    {
        open({{QStringLiteral("currency"), QStringLiteral("EUR")}});
        // Three runs: remove then Cancel; a plain OK, marked by the null string; then remove then
        // OK. The plain OK checks that an earlier Cancel left nothing pending.
        const QStringList removeAndPress = {QStringLiteral("pushButtonCancel"), QString(),
                                            QStringLiteral("pushButtonOK")};
        // Each run builds a new dialog, so every run starts from what is stored at that point.
        for (const QString& button : removeAndPress) {
            OptionsForm form(nullptr, false);
            auto* combo = child<QComboBox>(&form, "comboBoxCurrency");
            ModalScript script(
                {{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                      // EUR is shown at the start of every run, including the runs after Cancel,
                      // because Cancel stored nothing.
                      QCOMPARE(combo->currentText(), QStringLiteral("EUR"));
                      // The null entry presses OK without removing anything, and then returns.
                      if (button.isNull()) {
                          click(child<QPushButton>(window, "pushButtonOK"));
                          return;
                      }
                      click(child<QToolButton>(window, "toolButtonDeleteCurrency"));
                      QCOMPARE(combo->findText(QStringLiteral("EUR")), -1);
                      // After EUR is removed, the combo box shows USD, the next seed in its list.
                      QCOMPARE(combo->currentText(), QStringLiteral("USD"));
                      // Nothing is removed before OK.
                      QCOMPARE(database->column(QStringLiteral("SELECT Value FROM Currency ORDER BY ID")),
                               seedCurrencies);
                      // The button to press is looked up by its object name, taken from the list.
                      click(window->findChild<QPushButton*>(button));
                  }}});
            exec(form, script);
            QVERIFY2(script.finished(), qPrintable(button + QLatin1Char('\n') + script.report()));
            // The loop ends after the OK run so that its result is checked below. The two earlier
            // runs are checked inside the loop.
            if (button == QLatin1String("pushButtonOK"))
                break;
            // After the Cancel run and after the plain OK, the table still holds all four seeds
            // and EUR is still the standard.
            QCOMPARE(database->column(QStringLiteral("SELECT Value FROM Currency ORDER BY ID")),
                     seedCurrencies);
            QCOMPARE(settingsOnDisk().value(QStringLiteral("currency")).toString(), QStringLiteral("EUR"));
        }
        // Only the OK run removed EUR from the table, and USD, shown when OK was pressed, became
        // the standard.
        QCOMPARE(database->column(QStringLiteral("SELECT Value FROM Currency ORDER BY ID")),
                 (QStringList{QStringLiteral("USD"), QStringLiteral("\u20AC"), QStringLiteral("$")}));
        QCOMPARE(settingsOnDisk().value(QStringLiteral("currency")).toString(), QStringLiteral("USD"));
    }

    // No OK stores an empty currency: with none shown (none matches the standard one, or every one was
    // removed) the standard currency stays as stored.
    void noCurrencyShownKeepsTheStandardOne_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<bool>("removeAll");
        // The lower-case "eur" matches no seed, so the matching is case-sensitive, as the index of
        // -1 below shows.
        QTest::newRow("none matches the standard one") << "eur" << false;
        // The stored standard matches the first seed, and then every currency is removed through
        // the interface.
        QTest::newRow("every one removed") << "EUR" << true;
    }

    void noCurrencyShownKeepsTheStandardOne()
    {
        QFETCH(QString, standard);
        QFETCH(bool, removeAll);
        open({{QStringLiteral("currency"), standard}});
        OptionsForm form(nullptr, false);
        auto* combo = child<QComboBox>(&form, "comboBoxCurrency");
        // -1 means no item is shown; 0 is EUR, the first seed.
        QCOMPARE(combo->currentIndex(), removeAll ? 0 : -1);
        // With no item shown there is nothing to remove, so the delete button is disabled.
        QCOMPARE(child<QToolButton>(&form, "toolButtonDeleteCurrency")->isEnabled(), removeAll);
        ModalScript script({{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                 // Each click removes one item, so the four seeds are gone after
                                 // four clicks.
                                 while (removeAll && combo->count() > 0)
                                     click(child<QToolButton>(window, "toolButtonDeleteCurrency"));
                                 QCOMPARE(combo->currentText(), QString());
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // The standard is kept as stored, even when it matches nothing that is left.
        QCOMPARE(settingsOnDisk().value(QStringLiteral("currency")).toString(), standard);
        // Removal takes effect with OK, so all four rows are gone when all were removed; otherwise
        // all four stay.
        QCOMPARE(database->column(QStringLiteral("SELECT COUNT(*) FROM Currency")),
                 QStringList{removeAll ? QStringLiteral("0") : QStringLiteral("4")});
    }

    void protection_data()
    {
        QTest::addColumn<bool>("protectedBefore");
        QTest::addColumn<bool>("acceptPassword");
        QTest::addColumn<bool>("protectedAfter");
        QTest::addColumn<QString>("passwordAfter");
        // Ticked from unticked and the password accepted: protection is on and the new hash is
        // stored.
        QTest::newRow("ticked, password set") << false << true << true << md5Hex("zweites");
        // Cancelling the password dialog leaves the box unticked, and the old hash stays.
        QTest::newRow("ticked, password cancelled") << false << false << false << md5Hex("erstes");
        // Unticking opens no dialog; the protection switch turns off and the hash is kept.
        QTest::newRow("unticked") << true << false << false << md5Hex("erstes");
    }

    void protection()
    {
        QFETCH(bool, protectedBefore);
        QFETCH(bool, acceptPassword);
        QFETCH(bool, protectedAfter);
        QFETCH(QString, passwordAfter);
        open();
        // The plain text "erstes" is given, yet the rows above expect its MD5 hex, so this setter
        // hashes its argument.
        AppSettings::setAdminPwdHash(QStringLiteral("erstes"));
        AppSettings::setUseLogin(protectedBefore);
        OptionsForm form(nullptr, false);
        QList<ModalScript::Step> steps{
            {QStringLiteral("OptionsForm"), [&](QWidget* window) {
                 clickTab(tabs(window), 3);
                 auto* box = child<QCheckBox>(window, "checkBoxProtectManager");
                 QCOMPARE(box->isChecked(), protectedBefore);
                 // When the box is ticked from unticked, the password dialog opens and is answered
                 // during this click, so the state checked next already reflects that answer.
                 clickIndicator(box);
                 QCOMPARE(box->isChecked(), protectedAfter);
                 // The set-password button is enabled exactly when the box ends up ticked.
                 QCOMPARE(child<QPushButton>(window, "pushButtonSetPwd")->isEnabled(), protectedAfter);
                 click(child<QPushButton>(window, "pushButtonOK"));
             }}};
        // A dialog step is added only when the box starts unticked, because only ticking opens the
        // password dialog.
        if (!protectedBefore)
            steps << (acceptPassword ? setPassword(QStringLiteral("zweites"))
                                     : cancelDialog(QStringLiteral("SetAdminPwdForm")));
        ModalScript script(steps);
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // QVariant(bool).toString() gives "true" or "false", the same text the setting row holds.
        QCOMPARE(userSetting(QStringLiteral("Manager.UseLogin")), QVariant(protectedAfter).toString());
        QCOMPARE(userSetting(QStringLiteral("Manager.AdminPwd")), passwordAfter);
    }

    void setPasswordButtonSetsAtOnce()
    {
        open();
        // Protection is already on, so the set-password button is enabled from the start.
        AppSettings::setUseLogin(true);
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [](QWidget* window) {
                                 clickTab(tabs(window), 3);
                                 // The set-password dialog is answered by the second step before
                                 // this click returns.
                                 click(child<QPushButton>(window, "pushButtonSetPwd"));
                                 click(child<QPushButton>(window, "pushButtonCancel"));
                             }},
                            setPassword(QStringLiteral("sofort"))});
        QCOMPARE(exec(form, script), int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // The new hash is stored even though the options dialog was cancelled.
        QCOMPARE(userSetting(QStringLiteral("Manager.AdminPwd")), md5Hex("sofort"));
        // The protection switch set before the dialog opened stays on.
        QCOMPARE(userSetting(QStringLiteral("Manager.UseLogin")), QStringLiteral("true"));
    }

    // Each row names a field, the rate stored before opening, the text typed, the text the field
    // then shows, and whether OK is refused.
    void badInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("storedRate");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("refused");
        // Stored texts reach the field unchecked (a file edited by hand); typed ones pass the field's
        // validator. A null typed text types nothing.
        const auto row = [](const char* name, const char* field, const char* stored, const char* typed,
                            const char* shown, bool refused) {
            // A nullptr typed becomes a null QString, meaning nothing is typed; "" becomes an
            // empty, non-null text, meaning the field is emptied.
            QTest::newRow(name) << QString::fromLatin1(field) << QString::fromLatin1(stored)
                                << (typed ? QString::fromLatin1(typed) : QString())
                                << QString::fromLatin1(shown) << refused;
        };
        // Most rows use the standard-rate field; the last four rows use the minimum-time and
        // merge-distance fields.
        const char* rate = "lineEditStandardRate";
        // These stored rates reach the field as they stand and are refused only when OK is
        // pressed.
        row("rate abc, stored", rate, "abc", nullptr, "abc", true);
        row("rate -5, stored", rate, "-5", nullptr, "-5", true);
        row("rate 1e309, stored", rate, "1e309", nullptr, "1e309", true);
        // The validator lets "1e309" through, but it lies beyond the largest double, so OK refuses
        // it.
        row("rate 1e309, typed", rate, "0", "1e309", "1e309", true);
        // 1000 is refused while 999.99 is accepted, so the accepted upper limit lies between the
        // two.
        row("rate 1000, typed", rate, "0", "1000", "1000", true);
        // The validator rejects the letters, so the field keeps the stored "0" and OK goes
        // through.
        row("rate abc, typed: letters are not taken", rate, "0", "abc", "0", false);
        row("rate emptied", rate, "0", "", "", true);
        // The minus sign is not taken, so only "5" arrives and is stored.
        row("rate -5, typed: no minus", rate, "0", "-5", "5", false);
        // A comma is typed through but refused on OK.
        row("rate 10,5, typed", rate, "0", "10,5", "10,5", true);
        row("rate 999.99, typed", rate, "0", "999.99", "999.99", false);
        // The Connections page's rate field takes no exponent: a rate it would refuse is refused here too.
        row("rate 1e2, typed", rate, "0", "1e2", "1e2", true);
        row("rate 1e2, stored", rate, "1e2", nullptr, "1e2", true);
        // As with the rate, the minus sign is dropped, and 99999 is stored.
        row("minimum time -99999, typed: no minus", "lineEditMinConTime", "0", "-99999", "99999", false);
        row("minimum time emptied", "lineEditMinConTime", "0", "", "", true);
        // The letters are not taken, so the field keeps the value it opened with, "5", since the
        // test stores no minimum time.
        row("minimum time abc: letters are not taken", "lineEditMinConTime", "0", "abc", "5", false);
        // The merge distance was stored as 3; emptying the field is accepted and stores 0.
        row("merge distance emptied stores 0", "lineEditInterruptionTime", "0", "", "", false);
    }

    void badInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, storedRate);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        // mergeDistanceMin is set to 3 so that the emptied-field row shows a change to 0.
        open({{QStringLiteral("standardRate"), storedRate}, {QStringLiteral("mergeDistanceMin"), 3}});
        // A price of 7 lets the database snapshot show any repricing that a refused OK might have
        // done.
        addConnection(7);
        const QVariantMap iniBefore = settingsOnDisk();
        const QMap<QString, QStringList> before = databaseState();

        OptionsForm form(nullptr, false);
        QList<ModalScript::Step> steps{{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                            QLineEdit* target = window->findChild<QLineEdit*>(field);
                                            // A null typed text leaves the stored value in the
                                            // field as it was loaded.
                                            if (!typed.isNull())
                                                retype(target, typed);
                                            QCOMPARE(target->text(), shown);
                                            click(child<QPushButton>(window, "pushButtonOK"));
                                        }}};
        // A refusal shows a message box, after which the options dialog is still open and is
        // cancelled.
        if (refused) {
            steps << ModalScript::box(QMessageBox::Ok)
                  << ModalScript::Step{QStringLiteral("OptionsForm"), [](QWidget* window) {
                                           // Still open after the refusal.
                                           click(child<QPushButton>(window, "pushButtonCancel"));
                                       }};
        }
        ModalScript script(steps);
        // A refused OK followed by Cancel ends the dialog as Rejected; otherwise the first OK
        // accepts it.
        QCOMPARE(exec(form, script), refused ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        if (refused) {
            // Index 0 of the seen windows is the options dialog, and index 1 is the message box.
            QCOMPARE(script.seen().at(1).title, QStringLiteral("Halvora Manager"));
            QCOMPARE(script.seen().at(1).text, QStringLiteral("Please check your input."));
            // Neither the file nor the database changed before the refusal.
            QCOMPARE(settingsOnDisk(), iniBefore);
            QCOMPARE(databaseState(), before);
            return;
        }
        const QVariantMap ini = settingsOnDisk();
        // Each field is checked against its own settings key. The merge distance is compared as a
        // number, because its expected value 0 differs from the empty text shown.
        if (field == QLatin1String("lineEditStandardRate"))
            QCOMPARE(ini.value(QStringLiteral("standardRate")).toString(), shown);
        else if (field == QLatin1String("lineEditMinConTime"))
            QCOMPARE(ini.value(QStringLiteral("minSecForConnectionImport")).toString(), shown);
        else
            QCOMPARE(ini.value(QStringLiteral("mergeDistanceMin")).toInt(), 0);
    }

    // A minimum connection time below zero, from a settings file edited by hand, is refused: the import
    // would otherwise take it as it stands.
    void storedNegativeMinimumTimeIsRefused()
    {
        // The value is stored as an int below zero, which the field cannot be typed into but can
        // load.
        open({{QStringLiteral("minSecForConnectionImport"), -99999}});
        const QVariantMap iniBefore = settingsOnDisk();
        OptionsForm form(nullptr, false);
        ModalScript script(
            {{QStringLiteral("OptionsForm"),
              [](QWidget* window) {
                  // The stored text is shown as it stands; nothing is checked when the value is
                  // loaded.
                  QCOMPARE(edit(window, "lineEditMinConTime")->text(), QStringLiteral("-99999"));
                  click(child<QPushButton>(window, "pushButtonOK"));
              }},
             ModalScript::box(QMessageBox::Ok),
             {QStringLiteral("OptionsForm"), [](QWidget* window) {
                  // Nothing was written by the refused OK.
                  QCOMPARE(settingsOnDisk().value(QStringLiteral("minSecForConnectionImport")).toInt(),
                           -99999);
                  // Once corrected to 7, the second OK is accepted.
                  retype(edit(window, "lineEditMinConTime"), QStringLiteral("7"));
                  click(child<QPushButton>(window, "pushButtonOK"));
              }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(script.seen().at(1).text, QStringLiteral("Please check your input."));
        // Confirms that the fixture really wrote -99999, so the refusal was tested against that
        // value.
        QCOMPARE(iniBefore.value(QStringLiteral("minSecForConnectionImport")).toInt(), -99999);
        QCOMPARE(settingsOnDisk().value(QStringLiteral("minSecForConnectionImport")).toInt(), 7);
    }

    void repricingFollowsTheRateText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("price");
        // The rate text is unchanged, so no repricing takes place and the price stays 99.
        QTest::newRow("unchanged: prices stay") << "10" << QString() << "99";
        // "10.0" is a different text from "10", so repricing runs: 5,400 s is 1.5 h, and 1.5 × 10
        // = 15.
        QTest::newRow("10 to 10.0 counts as a change") << "10"
                                                       << "10.0"
                                                       << "15";
        // 1.5 × 20 = 30.
        QTest::newRow("a new rate") << "10"
                                    << "20"
                                    << "30";
        // The field shows a rate of six characters whole, and takes one.
        QTest::newRow("two decimals unchanged: prices stay") << "150.75" << QString() << "99";
        // 1.5 × 120.25 = 180.375, so the field takes six characters with two decimals, and the
        // price keeps three decimals.
        QTest::newRow("three digits and two decimals typed") << "10"
                                                             << "120.25"
                                                             << "180.375";
    }

    void repricingFollowsTheRateText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, price);
        open({{QStringLiteral("standardRate"), stored}});
        // 99 is not 1.5 times any rate used in the rows, so it stays only if no repricing took
        // place.
        addConnection(99);
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                 if (!typed.isNull())
                                     retype(edit(window, "lineEditStandardRate"), typed);
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        // Price is read as text, so "15" and "15.0" would count as different values.
        QCOMPARE(database->column(QStringLiteral("SELECT Price FROM HalvoraConnection")), QStringList{price});
    }

    // Re-pricing at a new standard rate is the database's part of the options: when its commit fails (a
    // second program reads the file), the user is told and the dialog stays open with what was typed; the
    // prices stand as they were, and OK stores them once the reader has gone.
    void failedCommitKeepsTheDialogOpen()
    {
        open({{QStringLiteral("standardRate"), QStringLiteral("10")}});
        addConnection(15);
        // A second process working on the same fixture's database.
        RecordsTest::Peer peer(*fixture);
        QVERIFY(peer.ready());
        // The peer reports "holding" once it holds a read on the file, so the commit below meets
        // the lock.
        QCOMPARE(peer.ask({QStringLiteral("hold-read")}), QStringLiteral("holding"));
        // The test's own delay: the program does not wait long for the reader's lock.
        QVERIFY(QSqlQuery(DBObjectManager::current()->database())
                    .exec(QStringLiteral("PRAGMA busy_timeout = 100")));
        OptionsForm form(nullptr, false);
        // Captured in the second step, while the dialog is open again after the failure.
        QString typedRate;
        ModalScript script(
            {{QStringLiteral("OptionsForm"),
              [](QWidget* window) {
                  // A new rate means OK must reprice the connection, which needs a commit that the
                  // held read blocks.
                  retype(edit(window, "lineEditStandardRate"), QStringLiteral("40"));
                  click(child<QPushButton>(window, "pushButtonOK"));
              }},
             ModalScript::box(QStringLiteral("The options could not be saved in the database."),
                              QMessageBox::Ok),
             {QStringLiteral("OptionsForm"), [&peer, &typedRate](QWidget* window) {
                  // Read before the reader lets go, to show that the typed text survived the
                  // failed save.
                  typedRate = edit(window, "lineEditStandardRate")->text();
                  // The peer ends its transaction, so the next commit can go through.
                  QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
                  // The second OK stores the rate and reprices the connection.
                  click(child<QPushButton>(window, "pushButtonOK"));
              }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // The field still held the typed "40" after the error box closed.
        QCOMPARE(typedRate, QStringLiteral("40"));
        // The peer process must exit with status 0.
        QCOMPARE(peer.finish(), 0);
        // 5,400 seconds at 40 an hour.
        QCOMPARE(database->column(QStringLiteral("SELECT Price FROM HalvoraConnection")),
                 QStringList{QStringLiteral("60")});
    }

    // The database could not be opened (its server is not there): what the dialog would have read from it
    // (the connection types, qualities and currencies) is not there to be stored. The dialog offers the
    // Database page alone, where the settings can be mended, and OK stores that page only: no value the
    // dialog could not read replaces what the settings file holds.
    void unreachableDatabaseOffersOnlyTheDatabasePage()
    {
        // The server listens on a free local port; closing it leaves a port on which nothing
        // listens.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        // The host is written as address, comma and port.
        const QString host = QStringLiteral("127.0.0.1,%1").arg(gone.serverPort());
        gone.close();
        // The stored values differ from the defaults, so any value the dialog wrote in their place
        // would show.
        fixture->useSqlServer(host, QStringLiteral("hvgone"), QStringLiteral("hvuser"), QStringLiteral("pw"),
                              {{QStringLiteral("currency"), QStringLiteral("CHF")},
                               {QStringLiteral("standardMode"), 2},
                               {QStringLiteral("standardQuality"), 3},
                               {QStringLiteral("standardRate"), QStringLiteral("12.5")}});
        {
            // The scope ends the script before the dialog is built. The attempt to connect shows
            // this error box, which the script accepts.
            ModalScript error(
                {ModalScript::box(QStringLiteral("Connection to database failed."), QMessageBox::Ok)});
            // The call is made only for its side effect, the failed attempt to connect.
            DBObjectManager::current();
            QVERIFY2(error.finished(), qPrintable(error.report()));
        }
        // After the failure no manager is set up, and the dialog below runs without one.
        QVERIFY(!DBObjectManager::isInitialized());

        OptionsForm form(nullptr, false);
        QStringList enabledPages;
        ModalScript script({{QStringLiteral("OptionsForm"), [&enabledPages](QWidget* window) {
                                 QTabWidget* pages = tabs(window);
                                 // Collects the texts of the enabled pages only.
                                 for (int i = 0; i < pages->count(); ++i) {
                                     if (pages->isTabEnabled(i))
                                         enabledPages << pages->tabText(i);
                                 }
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // Only the page titled "Database" is enabled.
        QCOMPARE(enabledPages, QStringList{QStringLiteral("Database")});
        const QVariantMap ini = settingsOnDisk();
        // The values the dialog could not read from the database are left as the file held them.
        QCOMPARE(ini.value(QStringLiteral("currency")).toString(), QStringLiteral("CHF"));
        QCOMPARE(ini.value(QStringLiteral("standardMode")).toString(), QStringLiteral("2"));
        QCOMPARE(ini.value(QStringLiteral("standardQuality")).toString(), QStringLiteral("3"));
        QCOMPARE(ini.value(QStringLiteral("standardRate")).toString(), QStringLiteral("12.5"));
        // The host on the Database page is written back as it was stored.
        QCOMPARE(ini.value(QStringLiteral("sqlHost")).toString(), host);
    }

    void readOnlyDatabaseRefusesTheChanges()
    {
        open();
        // Marks the database as read-only for all users before the dialog opens.
        FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), true);
        const QVariantMap iniBefore = settingsOnDisk();
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [](QWidget* window) {
                                 // A changed rate gives OK something to write, which read-only
                                 // mode refuses.
                                 retype(edit(window, "lineEditStandardRate"), QStringLiteral("50"));
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }},
                            ModalScript::box(QMessageBox::Ok),
                            cancelDialog(QStringLiteral("OptionsForm"))});
        QCOMPARE(exec(form, script), int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // The box is seen at index 1, after the options dialog.
        QCOMPARE(script.seen().at(1).text,
                 QStringLiteral("Changes could not be saved because Halvora Manager is in read-only mode"));
        QCOMPARE(script.seen().at(1).title, QStringLiteral("Halvora Manager (Read-Only)"));
        // The settings file is unchanged, so the refusal wrote nothing.
        QCOMPARE(settingsOnDisk(), iniBefore);
    }

    void recordingFolderOfHalvoraNotFound()
    {
        // The switch says to take the folder from the Halvora application, which names none here.
        open({{QStringLiteral("UseHalvoraSessionFolder"), true},
              {QStringLiteral("SessionFolder"), QStringLiteral("/rec")}});
        // The switch is stored on, but no folder is found, so the box is shown unticked and the
        // field empty.
        OptionsForm form(nullptr, false);
        QVERIFY(!child<QCheckBox>(&form, "checkHalvoraRecordPath")->isChecked());
        QCOMPARE(edit(&form, "lineEditSessionFolder")->text(), QString());
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [](QWidget* window) { click(child<QPushButton>(window, "pushButtonOK")); }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        const QVariantMap ini = settingsOnDisk();
        // OK writes the switch as off and clears the stored "/rec" folder.
        QCOMPARE(ini.value(QStringLiteral("UseHalvoraSessionFolder")).toString(), QStringLiteral("false"));
        QCOMPARE(ini.value(QStringLiteral("SessionFolder")).toString(), QString());
    }

    void portableCopyLeavesTheRecordingSettings()
    {
        // The portable flag disables the recordings group; the stored values must then pass
        // through OK untouched.
        open({{QStringLiteral("ManagerPortable"), true},
              {QStringLiteral("UseHalvoraSessionFolder"), true},
              {QStringLiteral("SessionFolder"), QStringLiteral("/rec")}});
        OptionsForm form(nullptr, false);
        // The group's title gets this suffix instead of the group being hidden.
        QVERIFY(
            child<QGroupBox>(&form, "groupBoxRecordings")
                ->title()
                .endsWith(QLatin1String(" - this feature is not available with Halvora Manager portable")));
        QVERIFY(!child<QCheckBox>(&form, "checkHalvoraRecordPath")->isEnabled());
        QVERIFY(!edit(&form, "lineEditSessionFolder")->isEnabled());
        // The field is both disabled and read-only, so no input can reach it.
        QVERIFY(edit(&form, "lineEditSessionFolder")->isReadOnly());
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [](QWidget* window) { click(child<QPushButton>(window, "pushButtonOK")); }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        const QVariantMap ini = settingsOnDisk();
        // OK leaves both recording settings as they were stored.
        QCOMPARE(ini.value(QStringLiteral("UseHalvoraSessionFolder")).toString(), QStringLiteral("true"));
        QCOMPARE(ini.value(QStringLiteral("SessionFolder")).toString(), QStringLiteral("/rec"));
    }

    void loggingFolderBrowseAndOpen()
    {
        open();
        // The opener records the arguments of each request to open a folder, which the check below
        // reads.
        FolderOpenerStandIn opener;
        // The folder name contains a blank, and the folder is created before it is chosen.
        const QString chosen = QDir(fixture->homePath()).filePath(QStringLiteral("log folder"));
        QVERIFY(QDir().mkpath(chosen));
        QString startFolder;
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [&](QWidget* window) {
                                 clickTab(tabs(window), 4);
                                 // The click opens a file dialog, which the second step answers.
                                 click(child<QPushButton>(window, "pushButtonBrowseLoggingFolder"));
                                 // The chosen folder is shown with native separators.
                                 QCOMPARE(edit(window, "lineEditLoggingFolder")->text(),
                                          QDir::toNativeSeparators(chosen));
                                 // Blanks around the path are trimmed before the folder is opened,
                                 // because the arguments below are expected to be exactly the
                                 // chosen path.
                                 retype(edit(window, "lineEditLoggingFolder"),
                                        QStringLiteral(" ") + chosen + QStringLiteral("  "));
                                 click(child<QPushButton>(window, "pushButtonOpenLoggingFolder"));
                                 // QTRY_COMPARE retries for a while, so the request to open may
                                 // arrive after the click has returned.
                                 QTRY_COMPARE(opener.arguments(), QStringList{chosen});
                                 click(child<QPushButton>(window, "pushButtonCancel"));
                             }},
                            {QStringLiteral("QFileDialog"), [&](QWidget* window) {
                                 auto* dialog = static_cast<QFileDialog*>(window);
                                 // The folder the dialog started in is captured; it is expected to
                                 // be the current path.
                                 startFolder = dialog->directory().absolutePath();
                                 dialog->setDirectory(chosen);
                                 // accept() is called through the meta-object, so it runs as the
                                 // dialog's own slot.
                                 QMetaObject::invokeMethod(dialog, "accept");
                             }}});
        exec(form, script);
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // Index 1 is the file dialog; its title is checked.
        QCOMPARE(script.seen().at(1).title, QStringLiteral("Open logging folder"));
        QCOMPARE(startFolder, QDir::currentPath());
        // Cancelled: the folder was only shown, not stored.
        QVERIFY(!settingsOnDisk().contains(QStringLiteral("loggingPath")));
    }

    void openingAFolderNamedLikeAnOption()
    {
        open();
        FolderOpenerStandIn opener;
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                 clickTab(tabs(window), 4);
                                 // A relative folder name that begins with two dashes.
                                 retype(edit(window, "lineEditLoggingFolder"), QStringLiteral("--help"));
                                 click(child<QPushButton>(window, "pushButtonOpenLoggingFolder"));
                                 // The name is expected to be handed over with "./" in front, so
                                 // that it no longer begins with a dash.
                                 QTRY_COMPARE(opener.arguments(), QStringList{QStringLiteral("./--help")});
                                 click(child<QPushButton>(window, "pushButtonCancel"));
                             }}});
        exec(form, script);
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }

    void sqliteDatabaseFile()
    {
        open();
        OptionsForm form(nullptr, false);
        // This database is SQLite; the system choice is disabled here and set to index 1.
        QVERIFY(!child<QComboBox>(&form, "comboBoxDatabaseSystem")->isEnabled());
        QCOMPARE(child<QComboBox>(&form, "comboBoxDatabaseSystem")->currentIndex(), 1);
        // The field shows the fixture's database file with native separators.
        QCOMPARE(edit(&form, "lineEditSQLite")->text(), QDir::toNativeSeparators(fixture->databasePath()));
        // A file that does not exist yet; the last check shows that OK does not create it.
        const QString other = QDir(fixture->homePath()).filePath(QStringLiteral("elsewhere.db"));
        QString filter;
        ModalScript script(
            {{QStringLiteral("OptionsForm"),
              [&](QWidget* window) {
                  clickTab(tabs(window), 1);
                  // The SQLite frame is visible and the server frame is hidden, checked while the
                  // modal dialog is on screen.
                  QVERIFY(child<QFrame>(window, "frameSQLiteOptions")->isVisible());
                  QVERIFY(!child<QFrame>(window, "frame")->isVisible());
                  // Opens the file dialog, which the second step answers.
                  click(child<QPushButton>(window, "pushButtonBrowseDatabase"));
                  QCOMPARE(edit(window, "lineEditSQLite")->text(), QDir::toNativeSeparators(other));
                  click(child<QPushButton>(window, "pushButtonOK"));
              }},
             {QStringLiteral("QFileDialog"), [&](QWidget* window) {
                  auto* dialog = static_cast<QFileDialog*>(window);
                  // The name filter selected when the dialog opened is captured.
                  filter = dialog->selectedNameFilter();
                  // A file that does not exist yet may be named.
                  QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), other);
                  QMetaObject::invokeMethod(dialog, "accept");
              }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(script.seen().at(1).title, QStringLiteral("Open database file"));
        QCOMPARE(filter, QStringLiteral("Database file (*.db)"));
        const QVariantMap ini = settingsOnDisk();
        QCOMPARE(ini.value(QStringLiteral("sqliteDatabase")).toString(), QDir::toNativeSeparators(other));
        QCOMPARE(ini.value(QStringLiteral("useSqlServer")).toBool(), false);
        // OK stores the new path without creating the file.
        QVERIFY(!QFile::exists(other));
    }

    void sqlServerWithoutHostOffersNoCopy()
    {
        open();
        // The server is switched on, but no host is stored.
        AppSettings::setUseSqlServer(true);
        OptionsForm form(nullptr, false);
        // The dialog is shown without exec(), so no script is needed for these checks.
        form.show();
        // The server frame is shown and the SQLite frame is hidden.
        QVERIFY(!child<QFrame>(&form, "frame")->isHidden());
        QVERIFY(child<QFrame>(&form, "frameSQLiteOptions")->isHidden());
        QVERIFY(child<QRadioButton>(&form, "radioButtonUseexsitingdb")->isChecked());
        // Choosing to create a new database, with no host given.
        clickIndicator(child<QRadioButton>(&form, "radioButtonCreateNewHVMdb"));
        // With no host there is no database to copy, so the copy box is disabled and the label
        // empty.
        QVERIFY(!child<QCheckBox>(&form, "checkInsertOldDB")->isEnabled());
        QCOMPARE(child<QLabel>(&form, "labelDBtoInsertName")->text(), QString());
    }

    void databaseOnlyMode_data()
    {
        QTest::addColumn<QString>("typedHost");
        QTest::addColumn<QString>("storedHost");
        QTest::addColumn<QString>("serverValue");
        // The blanks are trimmed for storage, and a plain instance name is written without braces.
        QTest::newRow("instance, blanks around") << "  db01\\SQLEXPRESS  "
                                                 << "db01\\SQLEXPRESS"
                                                 << "SERVER=db01\\SQLEXPRESS;";
        // A host containing ";" is wrapped in braces in the connection string, so its text cannot
        // add a keyword.
        QTest::newRow("host with ;") << "db01;Trusted_Connection=yes"
                                     << "db01;Trusted_Connection=yes"
                                     << "SERVER={db01;Trusted_Connection=yes};";
        // A host containing "}" is also written inside braces, as this exact value expects.
        QTest::newRow("host with }") << "db01}x"
                                     << "db01}x"
                                     << "SERVER={db01}x};";
    }

    void databaseOnlyMode()
    {
        QFETCH(QString, typedHost);
        QFETCH(QString, storedHost);
        QFETCH(QString, serverValue);
        // The settings are written without a database. The invalid rate "abc" would be refused if
        // the general page were checked, yet OK succeeds below.
        fixture->writeSettings({{QStringLiteral("useSqlServer"), true},
                                {QStringLiteral("SessionFolder"), QStringLiteral("/recordings")},
                                {QStringLiteral("standardRate"), QStringLiteral("abc")}});
        const QVariantMap iniBefore = settingsOnDisk();
        // The password contains ";" and "}", so any stored or connection-string use of it must
        // cope with both.
        const QString password = QStringLiteral("Geheim-7;}");
        // The true argument builds the dialog with the Database page alone.
        OptionsForm form(nullptr, true);
        QCOMPARE(tabs(&form)->currentIndex(), 1);
        for (int tab = 0; tab < tabs(&form)->count(); ++tab)
            QCOMPARE(tabs(&form)->isTabEnabled(tab), tab == 1);
        // The properties group is disabled in this mode.
        QVERIFY(!child<QGroupBox>(&form, "groupBoxProperties")->isEnabled());
        QVERIFY(child<QRadioButton>(&form, "radioButtonUseexsitingdb")->isChecked());
        QVERIFY(!child<QCheckBox>(&form, "checkInsertOldDB")->isEnabled());
        QVERIFY(!child<QCheckBox>(&form, "checkInsertOldDB")->isChecked());
        // With no database named, the label reads " - is not a valid database".
        QCOMPARE(child<QLabel>(&form, "labelDBtoInsertName")->text(),
                 QStringLiteral(" - is not a valid database"));
        ModalScript script({{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                 retype(edit(window, "lineEditHost"), typedHost);
                                 // The blanks around the database name are trimmed; "hvteam" is
                                 // stored.
                                 retype(edit(window, "lineEditDatabase"), QStringLiteral(" hvteam "));
                                 retype(edit(window, "lineEditUserName"), QStringLiteral("engineer"));
                                 retype(edit(window, "lineEditPassword"), password);
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }}});
        QCOMPARE(exec(form, script), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));

        // The expected file is the old one plus these keys; the other keys, such as the rate
        // "abc", stay as they were.
        QVariantMap expected = iniBefore;
        expected.insert(QStringLiteral("useSqlServer"), QStringLiteral("true"));
        expected.insert(QStringLiteral("sqlHost"), storedHost);
        expected.insert(QStringLiteral("sqlDatabase"), QStringLiteral("hvteam"));
        expected.insert(QStringLiteral("sqlUser"), QStringLiteral("engineer"));
        expected.insert(QStringLiteral("UseHalvoraSessionFolder"), QStringLiteral("false"));
        QVariantMap ini = settingsOnDisk();
        // The encrypted password must be present. It is removed before the comparison because its
        // encrypted text is not a fixed value.
        QVERIFY(ini.contains(QStringLiteral("sqlPwdEncrypted")));
        ini.remove(QStringLiteral("sqlPwdEncrypted"));
        QCOMPARE(ini, expected);
        // The plain password appears nowhere in the file's text.
        QVERIFY(!settingsFileText().contains(password));
        // The stored password decrypts back to the typed one.
        QCOMPARE(AppSettings::getSqlPwd(), password);
        // The connection string built from the stored host contains the server value the row
        // expects.
        QVERIFY(DBObjectManager::microsoftConnectionString(AppSettings::getSqlHost(),
                                                           AppSettings::getSqlDatabase())
                    .contains(serverValue));
        // Nothing reached a database: none was opened, none was made.
        QVERIFY(!DBObjectManager::isInitialized());
        // No SQLite file was created, so the fixture's path still does not exist.
        QVERIFY(!QFile::exists(fixture->databasePath()));
    }

    void switchingChoicesRestoresTheStoredServer()
    {
        // A complete stored server is written, so the existing-database choice shows it.
        fixture->writeSettings({{QStringLiteral("useSqlServer"), true},
                                {QStringLiteral("sqlHost"), QStringLiteral("db01")},
                                {QStringLiteral("sqlDatabase"), QStringLiteral("hvteam")},
                                {QStringLiteral("sqlUser"), QStringLiteral("engineer")}});
        // The password is stored through the setter, which encrypts it as the dialog expects.
        AppSettings::setSqlPwd(QStringLiteral("stored-pw"));
        OptionsForm form(nullptr, true);
        // The dialog is shown without exec(); the radio clicks below run directly.
        form.show();
        QCOMPARE(edit(&form, "lineEditHost")->text(), QStringLiteral("db01"));
        // The stored password is shown masked.
        QCOMPARE(edit(&form, "lineEditPassword")->text(), QStringLiteral("stored-pw"));
        QCOMPARE(edit(&form, "lineEditPassword")->echoMode(), QLineEdit::Password);
        // The lineUser field is disabled while the existing database is chosen.
        QVERIFY(!edit(&form, "lineUser")->isEnabled());
        // The typed host is not kept: switching back below restores the stored "db01".
        retype(edit(&form, "lineEditHost"), QStringLiteral("typed"));

        // Choosing a new database clears the host and the password, shows the password in clear
        // and enables lineUser with "sa".
        clickIndicator(child<QRadioButton>(&form, "radioButtonCreateNewHVMdb"));
        QCOMPARE(edit(&form, "lineEditHost")->text(), QString());
        QCOMPARE(edit(&form, "lineEditPassword")->text(), QString());
        QCOMPARE(edit(&form, "lineEditPassword")->echoMode(), QLineEdit::Normal);
        QVERIFY(edit(&form, "lineUser")->isEnabled());
        QCOMPARE(edit(&form, "lineUser")->text(), QStringLiteral("sa"));
        QCOMPARE(child<QLabel>(&form, "labelPutDownDemand")->text(),
                 QStringLiteral("Please enter the information for the new database below."));

        // Switching back restores every stored value, not what was typed before, and masks the
        // password again.
        clickIndicator(child<QRadioButton>(&form, "radioButtonUseexsitingdb"));
        QCOMPARE(edit(&form, "lineEditHost")->text(), QStringLiteral("db01"));
        QCOMPARE(edit(&form, "lineEditDatabase")->text(), QStringLiteral("hvteam"));
        QCOMPARE(edit(&form, "lineEditUserName")->text(), QStringLiteral("engineer"));
        QCOMPARE(edit(&form, "lineEditPassword")->text(), QStringLiteral("stored-pw"));
        QCOMPARE(edit(&form, "lineEditPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLabel>(&form, "labelPutDownDemand")->text(),
                 QStringLiteral("Please enter the information of your exsiting database below."));
    }

    void missingServerDataIsWrongInput()
    {
        // Only the server switch is stored, so every server field starts empty.
        fixture->writeSettings({{QStringLiteral("useSqlServer"), true}});
        const QVariantMap iniBefore = settingsOnDisk();
        OptionsForm form(nullptr, true);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [](QWidget* window) {
                                 // Choosing a new database, then filling every field except the
                                 // new login's password.
                                 clickIndicator(child<QRadioButton>(window, "radioButtonCreateNewHVMdb"));
                                 retype(edit(window, "lineEditHost"), QStringLiteral("db01"));
                                 retype(edit(window, "linePasswordUser"), QStringLiteral("admin-pw"));
                                 retype(edit(window, "lineEditDatabase"), QStringLiteral("hvnew"));
                                 retype(edit(window, "lineEditUserName"), QStringLiteral("engineer"));
                                 // No password for the new login.
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }},
                            ModalScript::box(QMessageBox::Ok),
                            cancelDialog(QStringLiteral("OptionsForm"))});
        QCOMPARE(exec(form, script), int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // The box seen after the options dialog is titled "Wrong input".
        QCOMPARE(script.seen().at(1).title, QStringLiteral("Wrong input"));
        QCOMPARE(
            script.seen().at(1).text,
            QStringLiteral("Please enter all the data necessary to connect to the server and to create the "
                           "database.\nDon't leave any fields empty!"));
        // Nothing is written when the input is refused.
        QCOMPARE(settingsOnDisk(), iniBefore);
    }

    void geometryIsRemembered()
    {
        open();
        {
            // The scope destroys the dialog, so its window-state rows have been written by the
            // time the user settings are read below.
            OptionsForm form(nullptr, false);
            ModalScript script({{QStringLiteral("OptionsForm"), [](QWidget* window) {
                                     window->resize(600, 610);
                                     // Both size and position are changed before Cancel, which
                                     // still stores the geometry.
                                     window->move(40, 30);
                                     click(child<QPushButton>(window, "pushButtonCancel"));
                                 }}});
            exec(form, script);
        }
        // The geometry rows are stored under the environment's user name, not under 'All'.
        const QString user = NativeAPI::getEnvironmentUserName();
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("OptionsForm.Width"), user).toInt(), 600);
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("OptionsForm.Height"), user).toInt(), 610);
        OptionsForm again(nullptr, false);
        // show() applies the stored size to the new dialog.
        again.show();
        QCOMPARE(again.size(), QSize(600, 610));
    }
};

// Builds a main() that creates the application object and runs every private slot of the class in
// turn.
QTEST_MAIN(TestOptionsForm)
#include "test_optionsform.moc"
