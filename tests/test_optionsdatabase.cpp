// The options dialog against the SQL Server stand-in (a TDS server on loopback, reached through the real
// QODBC -> unixODBC -> FreeTDS stack): the options stored by one OK after another on either engine and a
// refused OK; on the database page, connection tests that succeed and fail, the creation of a new
// database with and without the data of the current SQLite database, and the program opening the new
// database afterwards.

#include "applicationstart.h"
#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "enginedatabase.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "hvtreewidget.h"
#include "mainwindowwatcher.h"
#include "modalscript.h"
#include "openresultswatch.h"
#include "optionsform.h"
#include "partner.h"
#include "partnergroup.h"
#include "tdsstandin.h"
#include "warningbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <optional>

// Registers the engine enum with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// carry it as a data column.
Q_DECLARE_METATYPE(EngineDatabase::Engine)

using namespace DialogTest;

namespace {

// A database, login and password created once on the server in initTestCase and never dropped, so
// every test can connect to it, and creating a database of the same name fails.
const QString existingDatabase = QStringLiteral("hvexisting");
const QString existingUser = QStringLiteral("existuser");
const QString existingPassword = QStringLiteral("Exist-pw-1");

// What a warning box showed.
struct ShownWarning {
    // Each field is filled by readWarning from the box's labels and text edit, read just before it
    // is closed.
    QString windowTitle;
    QString title;
    QString userInformation;
    QString link;
    QString headline;
    QString message;
};

// Reads every text of the next WarningBox into shown and closes it; shown is captured by
// reference, so it must outlive the ModalScript that runs this step.
ModalScript::Step readWarning(ShownWarning& shown)
{
    return {QStringLiteral("WarningBox"), [&shown](QWidget* window) {
                shown.windowTitle = window->windowTitle();
                shown.title = child<QLabel>(window, "labelTitle")->text();
                shown.userInformation = child<QLabel>(window, "labelUserInformation")->text();
                shown.link = child<QLabel>(window, "labelLink")->text();
                shown.headline = child<QLabel>(window, "labelTextEditHeadline")->text();
                shown.message = child<QTextEdit>(window, "textEditMessage")->toPlainText();
                click(child<QPushButton>(window, "pushButtonClose"));
            }};
}

// Closes the options dialog with Cancel, so exec() returns Rejected; used as the last step after a
// box the dialog showed.
ModalScript::Step cancelOptions()
{
    return {QStringLiteral("OptionsForm"),
            [](QWidget* window) { click(child<QPushButton>(window, "pushButtonCancel")); }};
}

// The set-password dialog answered with the same password twice.
ModalScript::Step setPassword(const QString& password)
{
    // The password is captured by value, because the step runs later inside exec(), after a
    // temporary argument would be gone.
    return {QStringLiteral("SetAdminPwdForm"), [password](QWidget* window) {
                retype(edit(window, "lineEditProtectionPassword"), password);
                retype(edit(window, "lineEditProtectionPasswordConfirm"), password);
                click(child<QPushButton>(window, "pushButtonOK"));
            }};
}

// The partners, groups and connections as the program reads them, passwords decrypted.
QStringList recordsAsTheProgramReadsThem()
{
    // Reads through the database manager the program is using, so after a restart the same
    // function shows what the new database yields.
    DBObjectManager* manager = DBObjectManager::current();
    QStringList lines;
    // The getters return heap objects that this function deletes once each list is printed, so the
    // caller keeps only the strings.
    const QList<Partner*> partners = manager->getAllPartner();
    for (Partner* partner : partners) {
        // The line order is partners, then groups, then connections; callers compare whole lists,
        // so both databases must give them in the same order.
        lines << QStringLiteral("partner %1 %2 group=%3 favourite=%4 id=%5 password=%6 mode=%7 quality=%8 "
                                "rdp=%9 contact=%10")
                     .arg(partner->Name, partner->UniqueID.toString())
                     .arg(partner->PartnerGroup_ID)
                     .arg(partner->IsFavorite)
                     .arg(partner->halvora()->Address, partner->halvora()->Password)
                     .arg(partner->halvora()->M_ID)
                     .arg(partner->halvora()->Q_ID)
                     .arg(partner->rdpData().mainPassword, partner->getFFByType(Partner::Contact));
    }
    // Deleted only after the loop, because every line above still reads each partner's data.
    qDeleteAll(partners);
    // Only top-level groups come back here; each one's children are printed right after it, one
    // level deep.
    const QList<PartnerGroup*> groups = manager->getPartnerGroupsWithoutParent();
    for (PartnerGroup* group : groups) {
        lines << QStringLiteral("group %1 %2").arg(group->Name, group->UniqueID.toString());
        const QList<PartnerGroup*> children = group->getChildren();
        for (PartnerGroup* child : children)
            lines << QStringLiteral("group %1 in %2").arg(child->Name).arg(child->ParentGroup_ID);
        qDeleteAll(children);
    }
    qDeleteAll(groups);
    // Start and finish are printed as ISO text, so a time zone or seconds lost in the copy shows
    // up as a different line.
    const QList<HalvoraConnection*> connections = manager->getAllHalvoraConnections();
    for (HalvoraConnection* connection : connections) {
        lines << QStringLiteral("connection %1 %2 %3 %4 %5 %6")
                     .arg(connection->Start.toString(Qt::ISODate), connection->Finish.toString(Qt::ISODate))
                     .arg(connection->Price)
                     .arg(connection->Hash)
                     .arg(connection->WindowsUser)
                     .arg(connection->Halvora_ID);
    }
    qDeleteAll(connections);
    return lines;
}

} // namespace

// Each slot runs with a new fixture from init, and most build a database on the one server started
// in initTestCase.
class TestOptionsDatabase : public QObject {
    Q_OBJECT

private:
    // One server for the whole run: started in initTestCase and shared by every test and data row.
    TdsStandIn server;
    std::unique_ptr<DbTestFixture> fixture;
    // Set only by openEngine; tests that start from a filled SQLite database leave it empty.
    std::unique_ptr<EngineDatabase> database;

    // A fresh database of the engine with its seed rows and a connection of 5,400 seconds, opened by the
    // program with these settings keys.
    void openEngine(EngineDatabase::Engine engine, const QVariantMap& keys)
    {
        // Replaces any earlier engine database; the fixture is passed by reference, so it has to
        // outlive this object.
        database = std::make_unique<EngineDatabase>(*fixture, engine, keys);
        QVERIFY(database->create());
        // With 0 the partner gets the connection of 5,400 seconds that price() reads back; its
        // price then follows the standard rate of each OK.
        QVERIFY(database->addPartnerWithConnection(0));
        // From here on DBObjectManager::current() is the program's view of this database, and the
        // test reads its rows through database.
        database->openManager();
        QVERIFY(DBObjectManager::isInitialized());
    }

    QString userSetting(const QString& name)
    {
        return database
            ->column(QStringLiteral("SELECT Value FROM UserSetting WHERE Name=? AND UserName='All'"), {name})
            .value(0, QStringLiteral("<none>"));
    }

    double price()
    {
        // Reads the first connection's price; openEngine stores exactly one, so there is no doubt
        // which row that is.
        return database->column(QStringLiteral("SELECT Price FROM HalvoraConnection")).value(0).toDouble();
    }

    // A SQLite database holding two groups, two partners with their passwords and a connection, opened
    // by the program; the settings then name a SQL Server, as the dialog's SQL Server page needs.
    void openFilledSQLite()
    {
        // The program opens its own SQLite database first; every Store below then writes into it.
        QVERIFY(fixture->openSQLite()->isInitialized());
        PartnerGroup customers;
        customers.Name = QStringLiteral("Kunden");
        // Store sets ID, which berlin needs next as its parent, so the order of these writes
        // matters.
        customers.Store(false);
        PartnerGroup berlin;
        berlin.Name = QStringLiteral("Berlin");
        berlin.ParentGroup_ID = customers.ID;
        berlin.Store(false);

        Partner alice;
        alice.Name = QStringLiteral("Alice");
        alice.PartnerGroup_ID = berlin.ID;
        // The partner is given a new Halvora object before any of its fields are set, since
        // halvora() is read at once below.
        alice.setHalvora(new Halvora);
        alice.halvora()->Address = QStringLiteral("123 456 789");
        alice.halvora()->Password = QStringLiteral("pw-Alice-1");
        alice.halvora()->M_ID = 2;
        alice.halvora()->Q_ID = 3;
        alice.rdpData().mainPassword = QStringLiteral("rdp-Alice");
        alice.Store(false);
        // Custom fields are written at once, for the partner's stored ID.
        alice.setFFByType(Partner::Contact, QStringLiteral("Alice A."));
        // Bob has no group, a favourite flag and no custom field, so copied rows cover empty
        // references as well as filled ones.
        Partner bob;
        bob.Name = QStringLiteral("Bob");
        bob.IsFavorite = true;
        bob.setHalvora(new Halvora);
        bob.halvora()->Address = QStringLiteral("987 654 321");
        bob.halvora()->Password = QStringLiteral("pw-Bob-2");
        bob.Store(false);

        HalvoraConnection session;
        // The connection points at Alice's stored Halvora ID, which exists only after alice.Store
        // above.
        session.Halvora_ID = alice.halvora()->ID;
        // 9:00 to 10:30 in UTC is 5,400 seconds, the same length as the connection openEngine
        // creates.
        session.Start = QDateTime(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
        session.Finish = QDateTime(QDate(2026, 3, 4), QTime(10, 30), Qt::UTC);
        session.Price = 60;
        // A hash of 4,000,000,000 is above 2,147,483,647, so the comparison after the copy shows
        // whether it came through as an unsigned value.
        session.Hash = 4000000000u;
        session.WindowsUser = QStringLiteral("alice");
        session.Store(false);

        // Only the settings change here; the SQLite database stays open as the current one, and
        // "hvold" is just a name for the SQL Server page to show.
        AppSettings::setUseSqlServer(true);
        AppSettings::setSqlHost(server.host());
        AppSettings::setSqlDatabase(QStringLiteral("hvold"));
    }

    // The program at its next start: the settings file read again, the database opened from it, without a
    // box (one that says that the database cannot be reached fails the test).
    void restartOnTheStoredSettings()
    {
        // The connection is closed and the settings written to disk first, so Init reads only what
        // the earlier OK stored.
        fixture->closeDatabase();
        flushSettings();
        AppSettings::Init();
        // An empty script accepts no modal window at all: any box that opens while the database is
        // reached is left unplayed and shows in the report.
        ModalScript noBox({});
        // Calling current() opens the database named by the settings just read.
        DBObjectManager::current();
        QVERIFY2(noBox.finished(), qPrintable(noBox.report()));
    }

private slots:
    void initTestCase()
    {
        // Sets the login name the process sees; the SQLite session row created later carries the
        // same name "alice".
        qputenv("LOGNAME", "alice");
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        // A fixture of its own just to write a settings file before the server database is
        // created; it is gone when this slot ends.
        DbTestFixture setup;
        setup.writeSettings();
        QVERIFY2(
            EngineDatabase::createOnServer(server, existingDatabase, existingUser, existingPassword, &error),
            qPrintable(error));
    }

    // Each test gets a new working fixture, so settings and database files from one slot never
    // reach the next.
    void init()
    {
        fixture = std::make_unique<DbTestFixture>();
        fixture->installHalvora();
    }
    void cleanup()
    {
        // The engine database goes first, since it was built on the fixture that is reset next.
        database.reset();
        fixture.reset();
    }

    // One OK after another, each changing a caption, the rate and the protection switch: each is stored,
    // on either engine, and none of them runs a statement while another one's rows are open on the
    // connection (which a SQL Server connection refuses).
    void optionsStoredAtEveryOK_data()
    {
        // Each row runs the whole three-OK sequence on one engine.
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::newRow("SQLite") << EngineDatabase::SQLite;
        QTest::newRow("SQL Server") << EngineDatabase::SqlServer;
    }

    void optionsStoredAtEveryOK()
    {
        QFETCH(EngineDatabase::Engine, engine);
        openEngine(engine, {{QStringLiteral("standardRate"), QStringLiteral("10")}});
        // Only SQLite gets a watch: there, open result sets that overlap would pass silently,
        // while a SQL Server connection refuses them and the test would fail on its own.
        std::optional<OpenResultsWatch> watch;
        if (engine == EngineDatabase::SQLite)
            watch.emplace(DBObjectManager::current()->database());
        // Round 1 uses rate 20 and protection on, round 2 uses 30 and off, round 3 uses 40 and on,
        // so each OK turns the switch, starting from off.
        for (int round = 1; round <= 3; ++round) {
            // Only rounds that turn protection on get the password dialog, so that step is added
            // to the script on odd rounds alone.
            const bool protect = round % 2 == 1;
            const QString rate = QString::number(10 * (round + 1));
            const QString caption = QStringLiteral("Kontakt %1").arg(round);
            // A new dialog for each round, so every OK starts from what the previous one stored,
            // not from widgets left behind.
            OptionsForm form(nullptr, false);
            QList<ModalScript::Step> steps{{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                                retype(edit(window, "lineEditStandardRate"), rate);
                                                // Tab 2 holds the custom-field captions and tab 3
                                                // the protection switch; the indices follow the
                                                // order of the dialog's tabs.
                                                clickTab(child<QTabWidget>(window, "tabWidget"), 2);
                                                retype(edit(window, "lineEditFF1"), caption);
                                                clickTab(child<QTabWidget>(window, "tabWidget"), 3);
                                                // One click flips the switch, so what it ends up as
                                                // depends on what the last round stored.
                                                clickIndicator(
                                                    child<QCheckBox>(window, "checkBoxProtectManager"));
                                                click(child<QPushButton>(window, "pushButtonOK"));
                                            }}};
            if (protect)
                steps << setPassword(QStringLiteral("geheim %1").arg(round));
            ModalScript script(steps);
            // Every round must end with Accepted; a refused OK would have left the dialog open and
            // the script unfinished.
            QCOMPARE(form.exec(), int(QDialog::Accepted));
            QVERIFY2(script.finished(), qPrintable(QStringLiteral("OK %1:\n").arg(round) + script.report()));
            // Exactly one caption row of type 1 must be found, so an OK that adds rows instead of
            // updating them also fails here.
            QCOMPARE(database->column(QStringLiteral("SELECT Name FROM CustomFieldDesc WHERE Type=1")),
                     QStringList{caption});
            QCOMPARE(userSetting(QStringLiteral("Manager.UseLogin")), QVariant(protect).toString());
            // 5,400 seconds at the rate of this OK.
            QCOMPARE(price(), 1.5 * rate.toDouble());
            QCOMPARE(settingsOnDisk().value(QStringLiteral("standardRate")).toString(), rate);
        }
        // Overlaps are collected over all three rounds and checked once, with every one listed in
        // the failure message.
        if (watch)
            QVERIFY2(watch->overlaps.isEmpty(), qPrintable(watch->overlaps.join(QLatin1Char('\n'))));
    }

    // An OK that the database refuses (the connection to the server is lost in the middle of the options'
    // writes) changes nothing, neither in the database nor in the settings file; the dialog stays open
    // with what was typed, and the next OK stores it all.
    void refusedOKChangesNothing()
    {
        // Both a rate and a minimum import time are set beforehand, so the refused OK has settings
        // file values it must leave as they were.
        openEngine(EngineDatabase::SqlServer, {{QStringLiteral("standardRate"), QStringLiteral("10")},
                                               {QStringLiteral("minSecForConnectionImport"), 5}});
        // The captions have rows, which the next OK updates.
        for (int type = Partner::Contact; type <= Partner::FreeField8; ++type)
            AppSettings::setFFDescByType(static_cast<Partner::CustomFieldType>(type),
                                         QStringLiteral("Feld %1").arg(type));
        // Protection starts on, so the click in the dialog turns it off, and "false" after the
        // second OK shows that the change was stored.
        AppSettings::setUseLogin(true);
        // Both the settings file and every table are captured before the OK, to compare against
        // while the dialog is still open after the refusal.
        const QVariantMap iniBefore = settingsOnDisk();
        const QMap<QString, QStringList> before = database->snapshot();
        QString error;
        // Drops the server connection at the first UPDATE of the caption table, which falls in the
        // middle of the options' writes.
        QVERIFY2(database->standIn.dropConnectionOnNext(1, QStringLiteral("UPDATE CustomFieldDesc"), &error),
                 qPrintable(error));

        QString currency;
        OptionsForm form(nullptr, false);
        ModalScript script(
            {{QStringLiteral("OptionsForm"),
              [&](QWidget* window) {
                  retype(edit(window, "lineEditStandardRate"), QStringLiteral("55"));
                  retype(edit(window, "lineEditMinConTime"), QStringLiteral("9"));
                  auto* currencies = child<QComboBox>(window, "comboBoxCurrency");
                  // One step down from the current currency; the text is kept so the settings file
                  // can be checked against it after the second OK.
                  QTest::keyClick(currencies, Qt::Key_Down);
                  currency = currencies->currentText();
                  clickTab(child<QTabWidget>(window, "tabWidget"), 2);
                  retype(edit(window, "lineEditFF1"), QStringLiteral("Abgelehnt"));
                  clickTab(child<QTabWidget>(window, "tabWidget"), 3);
                  clickIndicator(child<QCheckBox>(window, "checkBoxProtectManager"));
                  click(child<QPushButton>(window, "pushButtonOK"));
              }},
             ModalScript::box(QStringLiteral("The options could not be saved in the database."),
                              QMessageBox::Ok),
             {QStringLiteral("OptionsForm"), [&](QWidget* window) {
                  QCOMPARE(settingsOnDisk(), iniBefore);
                  QCOMPARE(database->snapshot(), before);
                  click(child<QPushButton>(window, "pushButtonOK"));
              }}});
        // Accepted comes only from the second OK, since the first was refused and the dialog
        // stayed open.
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(currency, QStringLiteral("USD"));
        QCOMPARE(database->column(QStringLiteral("SELECT Name FROM CustomFieldDesc WHERE Type=1")),
                 QStringList{QStringLiteral("Abgelehnt")});
        // Protection started on and was clicked once, so the stored value is "false".
        QCOMPARE(userSetting(QStringLiteral("Manager.UseLogin")), QStringLiteral("false"));
        // The connection is priced again at 55: 1.5 × 55 = 82.5.
        QCOMPARE(price(), 1.5 * 55);
        const QVariantMap ini = settingsOnDisk();
        QCOMPARE(ini.value(QStringLiteral("standardRate")).toString(), QStringLiteral("55"));
        // The minimum connection time goes into the settings file as 9, replacing the 5 that
        // openEngine gave it.
        QCOMPARE(ini.value(QStringLiteral("minSecForConnectionImport")).toInt(), 9);
        QCOMPARE(ini.value(QStringLiteral("currency")).toString(), currency);
    }

    void connectionTestSucceeds_data()
    {
        QTest::addColumn<bool>("createNew");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // With an empty user the administrator's name is left as the dialog filled it; only the
        // password is typed.
        QTest::newRow("new database: the administrator on master") << true << ""
                                                                   << "";
        QTest::newRow("existing database: its own login") << false << existingUser << existingPassword;
    }

    void connectionTestSucceeds()
    {
        QFETCH(bool, createNew);
        QFETCH(QString, user);
        QFETCH(QString, password);
        // Only the switch to SQL Server is set, so the dialog opens on its SQL Server page with
        // nothing else filled in.
        fixture->writeSettings({{QStringLiteral("useSqlServer"), true}});
        const QVariantMap iniBefore = settingsOnDisk();
        const QString admin = server.adminPassword();
        // Passing true opens the dialog for the database settings.
        OptionsForm form(nullptr, true);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [&](QWidget* window) {
                                 retype(edit(window, "lineEditHost"), server.host());
                                 if (createNew) {
                                     clickIndicator(child<QRadioButton>(window, "radioButtonCreateNewHVMdb"));
                                     retype(edit(window, "lineEditHost"), server.host());
                                     retype(edit(window, "linePasswordUser"), admin);
                                 } else {
                                     retype(edit(window, "lineEditDatabase"), existingDatabase);
                                     retype(edit(window, "lineEditUserName"), user);
                                     retype(edit(window, "lineEditPassword"), password);
                                 }
                                 // The test button shows one box; the script closes it with Ok and
                                 // then cancels the dialog.
                                 click(child<QPushButton>(window, "buttonTestConnection"));
                             }},
                            ModalScript::box(QMessageBox::Ok),
                            cancelOptions()});
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // Entry 0 of seen() is the options dialog itself, so entry 1 is the box the test button
        // showed.
        QCOMPARE(script.seen().at(1).title, QStringLiteral("Connection"));
        QCOMPARE(script.seen().at(1).text, QStringLiteral("Connection test was successful !"));
        // A test stores nothing, and the test connection is gone.
        QCOMPARE(settingsOnDisk(), iniBefore);
        // The name of the connection the test button opens; it must be removed once the test ends.
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("UserTestConnection")));
    }

    void connectionTestFailureShowsTheServersText_data()
    {
        QTest::addColumn<bool>("createNew");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        // The administrator row types a user into lineUser; the other rows fill in the existing
        // database's own login fields.
        QTest::newRow("wrong administrator password") << true << "sa"
                                                      << "Wrong-Admin-9"
                                                      << "Login failed for user 'sa'.";
        QTest::newRow("wrong password of the login") << false << existingUser << "Wrong-User-9"
                                                     << "Login failed for user 'existuser'.";
        // The server repeats the login's name; here it is the password as well.
        QTest::newRow("a password the server repeats") << false << "Echo-Secret-9"
                                                       << "Echo-Secret-9"
                                                       << "Login failed for user '*************'.";
    }

    void connectionTestFailureShowsTheServersText()
    {
        QFETCH(bool, createNew);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        fixture->writeSettings({{QStringLiteral("useSqlServer"), true}});
        ShownWarning warning;
        OptionsForm form(nullptr, true);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [&](QWidget* window) {
                                 if (createNew) {
                                     clickIndicator(child<QRadioButton>(window, "radioButtonCreateNewHVMdb"));
                                     retype(edit(window, "lineUser"), user);
                                     retype(edit(window, "linePasswordUser"), password);
                                 } else {
                                     retype(edit(window, "lineEditDatabase"), existingDatabase);
                                     retype(edit(window, "lineEditUserName"), user);
                                     retype(edit(window, "lineEditPassword"), password);
                                 }
                                 // The host is typed last here, after the mode and the login
                                 // fields are set.
                                 retype(edit(window, "lineEditHost"), server.host());
                                 click(child<QPushButton>(window, "buttonTestConnection"));
                             }},
                            readWarning(warning),
                            cancelOptions()});
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(warning.windowTitle, QStringLiteral("Connection test"));
        // The title is rich text, so only the words between the tags are matched.
        QVERIFY2(warning.title.contains(QLatin1String(">Connection test failed !<")),
                 qPrintable(warning.title));
        QCOMPARE(warning.userInformation,
                 QStringLiteral(
                     "Please note that some key settings are required in Microsoft SQL Server if you "
                     "wish to use Microsoft SQL Server as the database system for the Halvora Manager."));
        // The %1 stays in the link as shown; the test expects the placeholder left in the link
        // text.
        QCOMPARE(warning.link,
                 QStringLiteral("<a href=\"SQLServer_Configuration_%1.pdf\">Show more information</a>"));
        QCOMPARE(warning.headline, QStringLiteral("Error message:"));
        // The server's own error text must reach the box, but never the password typed, neither in
        // the box nor in the log.
        QVERIFY2(warning.message.contains(expected), qPrintable(warning.message));
        QVERIFY2(!warning.message.contains(password), qPrintable(warning.message));
        QVERIFY(!DbTestFixture::logText().contains(password));
    }

    void unreachablePortAnswersWithinTheLoginTimeOut()
    {
        // Listening and closing at once gives a loopback port that was free a moment ago and has
        // nothing listening on it now.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 closedPort = probe.serverPort();
        probe.close();
        fixture->writeSettings({{QStringLiteral("useSqlServer"), true}});
        ShownWarning warning;
        QElapsedTimer clock;
        qint64 untilTheBox = -1;
        OptionsForm form(nullptr, true);
        ModalScript::Step timedWarning = readWarning(warning);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [&](QWidget* window) {
                                 clickIndicator(child<QRadioButton>(window, "radioButtonCreateNewHVMdb"));
                                 // The host field takes the address and the port after a comma, so
                                 // the connection goes to the closed port.
                                 retype(edit(window, "lineEditHost"),
                                        QStringLiteral("127.0.0.1,%1").arg(closedPort));
                                 retype(edit(window, "linePasswordUser"), QStringLiteral("Any-Admin-1"));
                                 // The clock starts just before the click, so the time measured is
                                 // only the connection attempt up to the warning.
                                 clock.start();
                                 click(child<QPushButton>(window, "buttonTestConnection"));
                             }},
                            {QStringLiteral("WarningBox"),
                             [&](QWidget* window) {
                                 untilTheBox = clock.elapsed();
                                 timedWarning.action(window);
                             }},
                            cancelOptions()});
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // The box must come within 5,000 milliseconds; -1 means the step never ran.
        QVERIFY2(untilTheBox >= 0 && untilTheBox < 5000, qPrintable(QString::number(untilTheBox)));
        QCOMPARE(warning.windowTitle, QStringLiteral("Connection test"));
        QVERIFY(!warning.message.isEmpty());
        // Even when the attempt fails before any login, the typed administrator password must not
        // be shown in the message.
        QVERIFY(!warning.message.contains(QLatin1String("Any-Admin-1")));
    }

    // The names and the password as typed; the program connects to the new database with what it stored.
    void createsANewDatabase_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("copy");
        // The semicolon and quote check that a password with characters that have meaning in SQL
        // or a connection string is stored and used as typed.
        QTest::newRow("empty") << "hvfresh"
                               << "hvfreshuser"
                               << "New-Login-7;'" << false;
        QTest::newRow("with the current SQLite data") << "hvcopy"
                                                      << "hvcopyuser"
                                                      << "New-Login-7;'" << true;
        // A trailing blank must stay part of the password, while the names in the next row are
        // trimmed.
        QTest::newRow("a password ending in a blank") << "hvblank"
                                                      << "hvblankuser"
                                                      << "New-Login-7 " << false;
        QTest::newRow("names with blanks around") << "  hvnames "
                                                  << " hvnamesuser  "
                                                  << "New-Login-8" << false;
    }

    void createsANewDatabase()
    {
        QFETCH(QString, database);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, copy);
        // Each row starts from the filled SQLite database, so with and without copying the same
        // five records are the reference.
        openFilledSQLite();
        const QStringList sqliteRecords = recordsAsTheProgramReadsThem();
        QCOMPARE(sqliteRecords.size(), 5); // two partners, two groups, one connection
        const QString admin = server.adminPassword();
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [&](QWidget* window) {
                                 clickIndicator(child<QRadioButton>(window, "radioButtonCreateNewHVMdb"));
                                 // With SQLite in use the option to copy its data must be offered
                                 // and set at first; rows without copying untick it.
                                 auto* insert = child<QCheckBox>(window, "checkInsertOldDB");
                                 QVERIFY(insert->isEnabled());
                                 QVERIFY(insert->isChecked());
                                 if (!copy)
                                     clickIndicator(insert);
                                 retype(edit(window, "lineEditHost"), server.host());
                                 retype(edit(window, "lineEditDatabase"), database);
                                 retype(edit(window, "lineEditUserName"), user);
                                 retype(edit(window, "lineEditPassword"), password);
                                 retype(edit(window, "linePasswordUser"), admin);
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }},
                            ModalScript::box(QMessageBox::Ok)});
        // A single OK creates the database, shows the success box and closes the dialog with
        // Accepted.
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(script.seen().at(1).title, QStringLiteral("Create database: Success"));
        // The copy holds the current database as the OK left it: its captions, its protection switch; the
        // dialog's own window state is written after the copy.
        QMap<QString, QStringList> sqliteKeys;
        // Keys are read from the SQLite database, which is still the current one: the new database
        // takes over only after the restart below.
        if (copy) {
            // Every table's keys are kept, so after the restart each table in the new database can
            // be compared row for row.
            for (const QString& table : DBObjectManager::getTableNames())
                sqliteKeys.insert(table, tableKeys(DBObjectManager::current()->database(), table));
            // Eight caption rows, one for each type from Contact to FreeField8, are expected to
            // exist at the time of the copy.
            QCOMPARE(sqliteKeys.value(QStringLiteral("CustomFieldDesc")).size(), 8);
            QSqlQuery state(DBObjectManager::current()->database());
            // The dialog's own window rows are left out, because they are written after the copy
            // and differ between the two databases.
            QVERIFY(state.exec(QStringLiteral("SELECT ID, UniqueID FROM UserSetting WHERE Name NOT LIKE "
                                              "'OptionsForm.%' ORDER BY ID")));
            QStringList settingRows;
            while (state.next())
                settingRows << state.value(0).toString() + QLatin1Char('=') + state.value(1).toString();
            sqliteKeys.insert(QStringLiteral("UserSetting"), settingRows);
        }

        // The new database is the one in use; its login's password is in the file only encrypted.
        const QVariantMap ini = settingsOnDisk();
        QCOMPARE(ini.value(QStringLiteral("useSqlServer")).toString(), QStringLiteral("true"));
        QCOMPARE(ini.value(QStringLiteral("sqlHost")).toString(), server.host());
        // Names are stored trimmed: "  hvnames " is stored as "hvnames".
        QCOMPARE(ini.value(QStringLiteral("sqlDatabase")).toString(), database.trimmed());
        QCOMPARE(ini.value(QStringLiteral("sqlUser")).toString(), user.trimmed());
        // The password is read back through the settings, decrypted, exactly as typed, including a
        // trailing blank.
        QCOMPARE(AppSettings::getSqlPwd(), password);
        QVERIFY(ini.contains(QStringLiteral("sqlPwdEncrypted")));
        QVERIFY(!ini.contains(QStringLiteral("sqlPwd")));
        // The password must appear nowhere in the file's text or in the log; the administrator
        // password must not be in the log either.
        QVERIFY(!settingsFileText().contains(password));
        QVERIFY(!DbTestFixture::logText().contains(password));
        QVERIFY(!DbTestFixture::logText().contains(admin));

        // Only a restart that reads the stored settings shows that the program can open the new
        // database with them.
        restartOnTheStoredSettings();
        QVERIFY(DBObjectManager::isInitialized());
        QCOMPARE(DBObjectManager::current()->getDBType(), int(DBObjectManager::MicrosoftSQL));
        if (copy) {
            QCOMPARE(recordsAsTheProgramReadsThem(), sqliteRecords);
            for (const QString& table : DBObjectManager::getTableNames())
                QCOMPARE(tableKeys(DBObjectManager::current()->database(), table), sqliteKeys.value(table));
        } else {
            // Without copying the new database has no partners, groups or connections, only its
            // seed rows: four in each of the two tables checked.
            QCOMPARE(recordsAsTheProgramReadsThem(), QStringList());
            QCOMPARE(tableKeys(DBObjectManager::current()->database(), QStringLiteral("Currency")).size(), 4);
            QCOMPARE(tableKeys(DBObjectManager::current()->database(), QStringLiteral("HalvoraMode")).size(),
                     4);
        }
    }

    // On SQL Server, with the captions stored already: "Create a new database" twice in one run, each
    // creation followed by the options' OK on the database in use; both are stored.
    void createsTwiceInOneRunOnSqlServer()
    {
        // Empty keys: the program opens the engine database with the fixture's default settings.
        openEngine(EngineDatabase::SqlServer, {});
        // Caption rows exist beforehand, so each round's OK updates them instead of inserting
        // them.
        for (int type = Partner::Contact; type <= Partner::FreeField8; ++type)
            AppSettings::setFFDescByType(static_cast<Partner::CustomFieldType>(type),
                                         QStringLiteral("Feld %1").arg(type));
        // Two creations in one run; the second starts while the program uses the database the
        // first one opened.
        for (int round = 1; round <= 2; ++round) {
            const QString caption = QStringLiteral("Kontakt %1").arg(round);
            OptionsForm form(nullptr, false);
            ModalScript script(
                {{QStringLiteral("OptionsForm"),
                  [&](QWidget* window) {
                      clickTab(child<QTabWidget>(window, "tabWidget"), 2);
                      retype(edit(window, "lineEditFF1"), caption);
                      // Tab 1 is the database page; the caption typed on tab 2 stays in the dialog
                      // and is stored with the same OK.
                      clickTab(child<QTabWidget>(window, "tabWidget"), 1);
                      clickIndicator(child<QRadioButton>(window, "radioButtonCreateNewHVMdb"));
                      auto* insert = child<QCheckBox>(window, "checkInsertOldDB");
                      // The copy option is unticked only if it is ticked, since whether it starts
                      // ticked may differ between rounds.
                      if (insert->isChecked())
                          clickIndicator(insert);
                      retype(edit(window, "lineEditHost"), server.host());
                      retype(edit(window, "lineEditDatabase"), QStringLiteral("hvtwice%1").arg(round));
                      retype(edit(window, "lineEditUserName"), QStringLiteral("hvtwiceuser%1").arg(round));
                      retype(edit(window, "lineEditPassword"), QStringLiteral("Twice-Login-%1").arg(round));
                      retype(edit(window, "linePasswordUser"), server.adminPassword());
                      click(child<QPushButton>(window, "pushButtonOK"));
                  }},
                 ModalScript::box(QMessageBox::Ok)});
            QCOMPARE(form.exec(), int(QDialog::Accepted));
            QVERIFY2(script.finished(),
                     qPrintable(QStringLiteral("round %1:\n").arg(round) + script.report()));
            QCOMPARE(script.seen().at(1).title, QStringLiteral("Create database: Success"));
            // The caption is read back through the database now in use, so each round's OK has
            // stored it there.
            QCOMPARE(AppSettings::getFFDescByType(Partner::Contact), caption);
            // The settings name the database of this round: hvtwice1, then hvtwice2.
            QCOMPARE(settingsOnDisk().value(QStringLiteral("sqlDatabase")).toString(),
                     QStringLiteral("hvtwice%1").arg(round));
        }
    }

    // The captions of the free fields, stored in the current database, are those of the new one: the
    // restarted program shows them.
    void createAndCopyKeepsTheCaptions()
    {
        // A caption is stored in the SQLite database before the dialog opens, and another one is
        // only typed into it, so both ways must end up in the new database.
        openFilledSQLite();
        AppSettings::setFFDescByType(Partner::Contact, QStringLiteral("Ansprechpartner"));
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [&](QWidget* window) {
                                 clickTab(child<QTabWidget>(window, "tabWidget"), 2);
                                 retype(edit(window, "lineEditFF8"), QStringLiteral("LostCaption"));
                                 clickTab(child<QTabWidget>(window, "tabWidget"), 1);
                                 clickIndicator(child<QRadioButton>(window, "radioButtonCreateNewHVMdb"));
                                 // The copy option must be ticked by default here, since the
                                 // captions can only reach the new database through the copy.
                                 QVERIFY(child<QCheckBox>(window, "checkInsertOldDB")->isChecked());
                                 retype(edit(window, "lineEditHost"), server.host());
                                 retype(edit(window, "lineEditDatabase"), QStringLiteral("hvcaptions"));
                                 retype(edit(window, "lineEditUserName"), QStringLiteral("captions"));
                                 retype(edit(window, "lineEditPassword"), QStringLiteral("Captions-1"));
                                 retype(edit(window, "linePasswordUser"), server.adminPassword());
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }},
                            ModalScript::box(QMessageBox::Ok)});
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QVERIFY2(script.finished(), qPrintable(script.report()));

        // The captions are read after the restart, through the SQL Server database named by the
        // stored settings.
        restartOnTheStoredSettings();
        QCOMPARE(DBObjectManager::current()->getDBType(), int(DBObjectManager::MicrosoftSQL));
        QCOMPARE(AppSettings::getFFDescByType(Partner::Contact), QStringLiteral("Ansprechpartner"));
        // The caption typed in the dialog arrives, along with the one that was stored before.
        QCOMPARE(AppSettings::getFFDescByType(Partner::FreeField8), QStringLiteral("LostCaption"));
    }

    void failedCreationStoresNothing()
    {
        // The settings file is captured before the OK, so a failed creation can be shown to have
        // left it as it was.
        openFilledSQLite();
        const QVariantMap iniBefore = settingsOnDisk();
        const QString password = QStringLiteral("Other-Login-8");
        ShownWarning warning;
        const QString admin = server.adminPassword();
        OptionsForm form(nullptr, false);
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [&](QWidget* window) {
                                 clickTab(child<QTabWidget>(window, "tabWidget"), 2);
                                 // A caption is typed as well, to see that a failed creation
                                 // stores no options either.
                                 retype(edit(window, "lineEditFF8"), QStringLiteral("NotStored"));
                                 clickTab(child<QTabWidget>(window, "tabWidget"), 1);
                                 clickIndicator(child<QRadioButton>(window, "radioButtonCreateNewHVMdb"));
                                 retype(edit(window, "lineEditHost"), server.host());
                                 // The name of the database that initTestCase created, so creating
                                 // it again must fail.
                                 retype(edit(window, "lineEditDatabase"), existingDatabase);
                                 retype(edit(window, "lineEditUserName"), QStringLiteral("otheruser"));
                                 retype(edit(window, "lineEditPassword"), password);
                                 retype(edit(window, "linePasswordUser"), admin);
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }},
                            readWarning(warning),
                            cancelOptions()});
        // The error box is read and closed, and the dialog stays open until the script cancels it.
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(warning.windowTitle, QStringLiteral("Database error"));
        QVERIFY(warning.title.contains(QLatin1String(">Creating database failed !<")));
        // The message begins with the database's name and goes on with the server's text; the
        // administrator password must not be part of it.
        QVERIFY2(warning.message.startsWith(
                     QStringLiteral("Could not create database hvexisting. Error message:\n")),
                 qPrintable(warning.message));
        QVERIFY(!warning.message.contains(admin));
        QCOMPARE(settingsOnDisk(), iniBefore);
        // Nor did the options reach the current database.
        QCOMPARE(tableKeys(DBObjectManager::current()->database(), QStringLiteral("CustomFieldDesc")),
                 QStringList());
        // The database that was there is untouched.
        QCOMPARE(
            DBObjectManager::TestConnection(server.host(), existingDatabase, existingUser, existingPassword)
                .ok,
            true);
    }

    // Last: the start sets the program's style sheet and translations on the application.
    void firstStartAsksForTheServer()
    {
        // A partner in the server's database, to see that the window shows that database.
        {
            // The block ends before removeDatabase, so no QSqlDatabase handle to the "arrange"
            // connection is still alive when it is removed.
            QSqlDatabase arrange = DBObjectManager::InitMicrosoftSQL(
                server.host(), existingDatabase, existingUser, existingPassword, QStringLiteral("arrange"));
            QVERIFY2(arrange.open(), qPrintable(arrange.lastError().text()));
            QSqlQuery insert(arrange);
            // The row is written straight into the server database, so the partner's name in the
            // main window can only have come from there.
            QVERIFY2(insert.exec(QStringLiteral("INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite) "
                                                "VALUES ('{0c0ffee0-0000-4000-8000-000000000001}', "
                                                "'Server partner', 0, 0)")),
                     qPrintable(insert.lastError().text()));
        }
        // Removing the named connection keeps it from remaining in Qt's list of connections
        // alongside the program's own.
        QSqlDatabase::removeDatabase(QStringLiteral("arrange"));

        // The working folder's file points at a profile of its own that has not started yet.
        const QString profile = QDir(fixture->workPath()).filePath(QStringLiteral("profile"));
        // The profile folder must exist before its path is written into the settings file.
        QVERIFY(QDir().mkpath(profile));
        {
            // The block closes the QSettings object, which writes the file before
            // AppSettings::Init reads it.
            QSettings bootstrap(settingsFilePath(), QSettings::IniFormat);
            bootstrap.setValue(QStringLiteral("profileDir"), profile);
            // With this key set the start opens the options first, as the check below confirms.
            bootstrap.setValue(QStringLiteral("showsqlconfig"), true);
        }
        AppSettings::Init();
        // Statics the earlier tests left in the process are reset, so the start behaves as a first
        // start.
        DbTestFixture::resetProcessStatics();
        QVERIFY(AppSettings::isShowOptionsOnStart());

        bool databaseOpenAtTheDialog = true;
        bool onlyTheDatabasePage = false;
        // The only step: if the start shows any other window, such as a notice to restart, the
        // script is not finished and the test fails.
        ModalScript script({{QStringLiteral("OptionsForm"), [&](QWidget* window) {
                                 // Recorded while the dialog is open: the database must not yet be
                                 // open then.
                                 databaseOpenAtTheDialog = DBObjectManager::isInitialized();
                                 auto* tabs = child<QTabWidget>(window, "tabWidget");
                                 // Only tab 1, the database page, may be shown and enabled; tabs 0
                                 // and 4 are checked as disabled.
                                 onlyTheDatabasePage = tabs->currentIndex() == 1 && tabs->isTabEnabled(1) &&
                                                       !tabs->isTabEnabled(0) && !tabs->isTabEnabled(4);
                                 // A first start offers the existing-database option, set at
                                 // first; its name is used as the object name spells it.
                                 QVERIFY(
                                     child<QRadioButton>(window, "radioButtonUseexsitingdb")->isChecked());
                                 retype(edit(window, "lineEditHost"), server.host());
                                 retype(edit(window, "lineEditDatabase"), existingDatabase);
                                 retype(edit(window, "lineEditUserName"), existingUser);
                                 retype(edit(window, "lineEditPassword"), existingPassword);
                                 click(child<QPushButton>(window, "pushButtonOK"));
                             }}});
        QStringList shownNodes;
        // Collects the text of every node in the tree once the main window is shown, to look for
        // the server's partner.
        MainWindowWatcher watcher([&shownNodes](HVManager* window) {
            for (QTreeWidgetItemIterator it(window->findChild<HVTreeWidget*>(QStringLiteral("tree"))); *it;
                 ++it)
                shownNodes << (*it)->text(0);
        });
        // Runs the whole program start on this application, including the main window; it must end
        // with 0.
        QCOMPARE(ApplicationStart::run(*qApp), 0);
        // One dialog only (no notice to restart), before the database was opened.
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QVERIFY(!databaseOpenAtTheDialog);
        QVERIFY(onlyTheDatabasePage);
        QVERIFY(watcher.shown);
        QVERIFY2(shownNodes.contains(QStringLiteral("Server partner")),
                 qPrintable(shownNodes.join(QLatin1Char('|'))));

        // The settings are read from the profile's file, not from the working folder's file that
        // only points to it.
        const QString profileSettings = QDir(profile).filePath(QStringLiteral("hvmanager.ini"));
        const QVariantMap ini = settingsOnDisk(profileSettings);
        QCOMPARE(ini.value(QStringLiteral("useSqlServer")).toString(), QStringLiteral("true"));
        QCOMPARE(ini.value(QStringLiteral("sqlHost")).toString(), server.host());
        QCOMPARE(ini.value(QStringLiteral("sqlDatabase")).toString(), existingDatabase);
        QCOMPARE(ini.value(QStringLiteral("sqlUser")).toString(), existingUser);
        // The start is marked as done, so the next start does not ask again.
        QCOMPARE(ini.value(QStringLiteral("firstStart")).toString(), QStringLiteral("false"));
        QVERIFY(!settingsFileText(profileSettings).contains(existingPassword));
        const QString log = DbTestFixture::logText();
        // The log names the host and database it connected to, and the password appears neither in
        // the log nor in the profile's settings text.
        QVERIFY2(
            log.contains(QStringLiteral("Connected to database: %1.%2").arg(server.host(), existingDatabase)),
            qPrintable(log));
        QVERIFY(!log.contains(existingPassword));
        // The program never fell back to a database file of its own.
        QVERIFY(!QFile::exists(QDir(profile).filePath(QStringLiteral("hvmanager.db"))));
    }
};

// Builds the test program's main function, which runs every private slot of this class in order.
QTEST_MAIN(TestOptionsDatabase)
#include "test_optionsdatabase.moc"
