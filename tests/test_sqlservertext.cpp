// Texts on SQL Server through the real client stack (QODBC, unixODBC, the project's driver shim, FreeTDS)
// against the stand-in: every script stored and read back whole, long notes kept, a copy from SQLite, the
// refusal of what a column cannot hold, the narrow fallback without the shim, and the installed program.

#include "buildinstall.h"
#include "dbtestfixture.h"
#include "enginedatabase.h"
#include "partner.h"
#include "sqlserverdriver.h"

#include <QFileInfo>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlField>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A single code point above U+FFFF, so each copy takes two UTF-16 code units; 150 copies make
// exactly 300 units, the limit of Partner.Name.
const QString emoji = QStringLiteral("\U0001F600");

// A text of exactly `units` UTF-16 code units in every script the program meets, emoji included.
QString longText(int units)
{
    // The pattern is repeated and cut to length, so every long text mixes all these scripts, an
    // emoji, both quote characters, a euro sign and a line break.
    const QString pattern = QStringLiteral("Za\u017C\u00F3\u0142\u0107 \u0159 \u03A9\u03BC\u03AD\u03B3\u03B1 "
                                           "\u041F\u0440\u0438\u0432\u0435\u0442 \u6F22\u5B57\u304B\u306A "
                                           "\uD55C\uAD6D\uC5B4 \U0001F600 '\" \u20AC\n");
    // Repeating units / size + 1 times always gives at least `units` code units before the cut;
    // with a 40-unit pattern and 70000 units, 1751 copies make 70040 units and left() keeps 70000.
    QString text = pattern.repeated(units / pattern.size() + 1).left(units);
    // If the cut falls inside a surrogate pair, the last unit is a lone high surrogate; replacing
    // it with 'x' keeps the text valid UTF-16 and its length still exactly `units`.
    if (text.back().isHighSurrogate())
        text.back() = QLatin1Char('x');
    return text;
}

// One data row: the label becomes the QTest row name, which is why it is a plain const char*.
struct ScriptText {
    const char* label;
    QString text;
};

// The order is relied on: copyFromSQLiteKeepsEveryText takes row 4 ("Asian") as a group name. The
// 200- and 300-unit rows test the limit of Partner.Name, and the 70,000- and 200,000-unit rows go
// beyond it, so nameFor turns them into "long".
QList<ScriptText> scriptTexts()
{
    return {
        {"Polish", QStringLiteral("Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144")},
        {"Czech", QStringLiteral("P\u0159\u00EDli\u0161 \u017Elu\u0165ou\u010Dk\u00FD k\u016F\u0148 "
                                 "\u00FAp\u011Bl \u010F\u00E1belsk\u00E9 \u00F3dy")},
        {"Greek", QStringLiteral("\u039E\u03B5\u03C3\u03BA\u03B5\u03C0\u03AC\u03B6\u03C9 \u03C4\u03B7\u03BD "
                                 "\u03C8\u03C5\u03C7\u03BF\u03C6\u03B8\u03CC\u03C1\u03B1")},
        {"Cyrillic", QStringLiteral("\u0421\u044A\u0435\u0448\u044C \u0436\u0435 \u0435\u0449\u0451 "
                                    "\u044D\u0442\u0438\u0445 \u043C\u044F\u0433\u043A\u0438\u0445")},
        {"Asian", QStringLiteral("\u6F22\u5B57 \u304B\u306A \u30AB\u30CA \uD55C\uAD6D\uC5B4 \u4E2D\u6587")},
        {"emoji", QStringLiteral("\U0001F600\U0001F44D\U0001F3FD\U0001F1F5\U0001F1F1")},
        {"a quote", QStringLiteral("O'Brien's \"quote\" ''; --")},
        {"200 r with caron", QString(200, QChar(0x0159))},
        {"300 euro signs", QString(300, QChar(0x20AC))},
        {"150 emoji fill 300 code units", emoji.repeated(150)},
        {"70,000 code units", longText(70000)},
        {"200,000 code units", longText(200000)}};
}

// What Partner.Name (nvarchar(300)) holds of a text; its notes (ntext) hold it whole.
QString nameFor(const QString& text)
{
    // The limit is counted in UTF-16 code units, as SQL Server counts nvarchar: 150 emoji (300
    // units) are kept, and a 70,000-unit text becomes "long".
    return text.size() <= 300 ? text : QStringLiteral("long");
}

// Name and notes of a partner through a scrollable query, the kind the toolkit makes by default.
QStringList readScrollable(QSqlDatabase db, int id)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT Name, Notes FROM Partner WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    // Any failure returns an empty list, which never equals the expected pair. first() after
    // next() checks that the cursor can really scroll back, and isForwardOnly() rejects a query
    // the driver made forward-only.
    if (!query.exec() || query.isForwardOnly() || !query.next() || !query.first())
        return {};
    // The values are read after first(), so they come from the row reached by scrolling back.
    return {query.value(0).toString(), query.value(1).toString()};
}

// Every value of every row of every table by "Table.Column#ID", so that two databases compare.
QMap<QString, QVariant> valuesOf(QSqlDatabase db)
{
    // A QMap keeps the keys sorted, and a repeated key keeps only the last value.
    QMap<QString, QVariant> values;
    for (const QString& table : DBObjectManager::getTableNames()) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // One failed SELECT empties the whole result. The caller's size check then fails instead
        // of comparing nothing.
        if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
            return {};
        while (query.next()) {
            const QSqlRecord record = query.record();
            // Every column is keyed by the row's ID column, so rows match across databases
            // whatever order the server returns them in.
            for (int i = 0; i < record.count(); ++i)
                values.insert(table + QLatin1Char('.') + record.fieldName(i) + QLatin1Char('#') +
                                  record.value(QStringLiteral("ID")).toString(),
                              record.value(i));
        }
    }
    return values;
}

// The texts of the source that the target does not hold exactly, as "key: source -> target".
QStringList differingTexts(const QMap<QString, QVariant>& source, const QMap<QString, QVariant>& target)
{
    QStringList differences;
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        // Only texts are compared. Numbers and other types may come back with a different variant
        // type from another driver.
        if (it.value().typeId() != QMetaType::QString)
            continue;
        // A key missing from the target gives an invalid QVariant, which is null and converts to
        // an empty string.
        const QVariant copied = target.value(it.key());
        // A null source text must stay null, and any other text must match exactly. A missing key
        // therefore counts as a difference unless the source value was null.
        const bool same = it.value().isNull() ? copied.isNull() : copied.toString() == it.value().toString();
        // Both sides are cut to 40 units in the report, so 200,000-unit texts do not flood the
        // failure message.
        if (!same)
            differences << it.key() + QStringLiteral(": ") + it.value().toString().left(40) +
                               QStringLiteral(" -> ") + copied.toString().left(40);
    }
    return differences;
}

// A new partner stored by the program; its ID.
int storedPartner(const QString& name, const QString& notes)
{
    // The partner comes from the test data helper and is stored by the program's own records. The
    // ID read after Store is what the tests look the row up by.
    std::unique_ptr<Partner> partner = TestData::newPartner(name);
    partner->Notes = notes;
    partner->Store(false);
    return partner->ID;
}

// The environment for the probe and the installed program. The offscreen platform lets them run
// without a display.
QProcessEnvironment probeEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The login name starts with a letter outside Windows-1252. In narrow mode the change log must
    // hold it with "?" in that place, which narrowFallbackKeepsToTheCodePage checks.
    environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("\u0141ukasz"));
    return environment;
}

} // namespace

// Each test builds its own fixture and database. Through the program's manager it checks what is
// written, then checks again through a separate connection.
class TestSqlServerText : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and data row, so the static manager of one test never serves
    // the next.
    void cleanup() { DBObjectManager::dispose(); }

    void unicodeIsOnThroughTheShimBesideTheProgram()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SqlServer);
        QVERIFY(database.create());
        DBObjectManager* manager = database.openManager();
        QVERIFY(DBObjectManager::isInitialized());
        // The driver must report Unicode, not the narrow mode.
        QVERIFY(SqlServerDriver::hasUnicode(manager->database().driver()));
        const QString shim = QCoreApplication::applicationDirPath() + QStringLiteral("/libhvodbcshim.so");
        // The connection string must name the shim next to the running executable as its driver.
        // The trailing ';' keeps a longer file name with the same start from passing.
        QVERIFY2(manager->database().databaseName().startsWith(QStringLiteral("DRIVER=") + shim +
                                                               QLatin1Char(';')),
                 qPrintable(manager->database().databaseName()));
        // The code-page warning is logged only in narrow mode, so its absence confirms the Unicode
        // path.
        QVERIFY(!DbTestFixture::logText().contains(QLatin1String("limited to the server's code page")));
    }

    void textsRoundTripThroughStoreAndFinder_data()
    {
        QTest::addColumn<QString>("text");
        for (const ScriptText& row : scriptTexts())
            QTest::newRow(row.label) << row.text;
    }

    // Written by the records, read by a finder (forward-only), by a scrollable query and by the test's
    // own connection, each compared exactly.
    void textsRoundTripThroughStoreAndFinder()
    {
        QFETCH(QString, text);
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SqlServer);
        QVERIFY(database.create());
        DBObjectManager* manager = database.openManager();
        QVERIFY(DBObjectManager::isInitialized());
        const int id = storedPartner(nameFor(text), text);
        QVERIFY(id > 0);
        std::unique_ptr<Partner> loaded(manager->getPartnerByID(id, DBObjectManager::AllRows));
        QVERIFY(loaded);
        // Sets the contact field on the loaded copy only. Reading it back checks that the field
        // keeps the whole text.
        loaded->setFFByType(Partner::Contact, text);
        QCOMPARE(loaded->Name, nameFor(text));
        QCOMPARE(loaded->Notes, text);
        QCOMPARE(loaded->getFFByType(Partner::Contact), text);
        // The scrollable read goes through the program's own connection, so scrolled cursors must
        // also return the full text.
        QCOMPARE(readScrollable(manager->database(), id), (QStringList{nameFor(text), text}));
        // The test's own connection binds the ID positionally and must return the note exactly.
        QCOMPARE(database.column(QStringLiteral("SELECT Notes FROM Partner WHERE ID=?"), {id}),
                 QStringList{text});
        // The row is found only if the bound name reaches the server unchanged, so this checks
        // parameters as well as results.
        QCOMPARE(database.column(QStringLiteral("SELECT Name FROM Partner WHERE Name=?"), {nameFor(text)}),
                 QStringList{nameFor(text)});
    }

    // Notes far beyond what a narrow read or a default text size returns are loaded whole, so that
    // storing the partner after a change elsewhere (its name and flag) writes them back unchanged.
    void longNotesSurviveLoadChangeAndStore()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SqlServer);
        QVERIFY(database.create());
        DBObjectManager* manager = database.openManager();
        const QString notes = longText(100000);
        const int id = storedPartner(QStringLiteral("Notes keeper"), notes);
        std::unique_ptr<Partner> loaded(manager->getPartnerByID(id, DBObjectManager::AllRows));
        QVERIFY(loaded);
        // Only the length is compared before the change, so that is where a cut note would show
        // first.
        QCOMPARE(loaded->Notes.size(), notes.size());
        loaded->Name = QStringLiteral("Renamed \u0141ukasz");
        loaded->IsFavorite = true;
        // This store changes the name and flag; the notes it writes back are the ones that were
        // loaded.
        loaded->Store(false);

        // The separate connection sees the notes exactly as first stored, so the second store did
        // not cut them.
        QCOMPARE(database.column(QStringLiteral("SELECT Notes FROM Partner WHERE ID=?"), {id}),
                 QStringList{notes});
        std::unique_ptr<Partner> again(manager->getPartnerByID(id, DBObjectManager::AllRows));
        QCOMPARE(again->Name, QStringLiteral("Renamed \u0141ukasz"));
        QVERIFY(again->IsFavorite);
        QCOMPARE(again->Notes, notes);
    }

    // The stand-in returns text and ntext values cut to the session's TEXTSIZE, as SQL Server does; a
    // connection given a smaller size (as FreeTDS sends a configured one) reads a cut note, the
    // program's connection reads it whole.
    void longTextsAreReadWholeWhateverTextSizeOthersUse()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SqlServer);
        QVERIFY(database.create());
        DBObjectManager* manager = database.openManager();
        const QString notes = longText(200000);
        const int id = storedPartner(QString(), notes);

        const QString name = QStringLiteral("smallTextSize");
        {
            QSqlDatabase small = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
            // The program's connection string must contain TextSize=2147483647 (the largest
            // int32). Otherwise replace() changes nothing and the @@TEXTSIZE check below fails.
            small.setDatabaseName(manager->database().databaseName().replace(
                QLatin1String("TextSize=2147483647"), QLatin1String("TextSize=64512")));
            small.setUserName(database.standIn.adminUser());
            small.setPassword(database.standIn.adminPassword());
            QVERIFY2(small.open(), qPrintable(small.lastError().text()));
            QSqlQuery query(small);
            query.setForwardOnly(true);
            QVERIFY(query.exec(QStringLiteral("SELECT @@TEXTSIZE")) && query.next());
            // The server confirms the smaller size was sent at login.
            QCOMPARE(query.value(0).toInt(), 64512);
            QVERIFY(query.exec(QStringLiteral("SELECT Notes FROM Partner WHERE ID=%1").arg(id)) &&
                    query.next());
            // TEXTSIZE counts bytes and ntext stores two per UTF-16 code unit, so 64512 bytes hold
            // 32256 units of the note.
            QCOMPARE(query.value(0).toString(), notes.left(32256));
        }
        // Called only after the block has destroyed the QSqlDatabase and its query. Otherwise Qt
        // warns that the connection is still in use.
        QSqlDatabase::removeDatabase(name);

        QSqlQuery size = manager->getNewQuery();
        QVERIFY(size.exec(QStringLiteral("SELECT @@TEXTSIZE")) && size.next());
        // The program's own session keeps the largest size, so nothing it reads is cut.
        QCOMPARE(size.value(0).toInt(), 2147483647);
        // Frees the pending result before the finder runs on the same connection.
        size.finish();
        std::unique_ptr<Partner> loaded(manager->getPartnerByID(id, DBObjectManager::AllRows));
        QCOMPARE(loaded->Notes, notes);
    }

    void copyFromSQLiteKeepsEveryText()
    {
        DbTestFixture fixture;
        // The source is the program's SQLite database, filled directly with SQL below rather than
        // through the records.
        DBObjectManager* manager = fixture.openSQLite();
        QSqlQuery arrange = manager->getNewQuery();
        QVERIFY(arrange.prepare(QStringLiteral(
            "INSERT INTO PartnerGroup (UniqueID, Name, Notes, IsDeleted) VALUES (:uuid, :name, :notes, 0)")));
        arrange.bindValue(QStringLiteral(":uuid"), QStringLiteral("{group}"));
        // Row 4 of scriptTexts is the "Asian" text, and the group also gets a 70,000-unit note.
        arrange.bindValue(QStringLiteral(":name"), scriptTexts().at(4).text);
        arrange.bindValue(QStringLiteral(":notes"), longText(70000));
        QVERIFY(arrange.exec());
        int id = 0;
        for (const ScriptText& row : scriptTexts()) {
            // Every partner refers to group ID 1, the one group inserted just before in this new
            // database.
            QVERIFY(
                arrange.prepare(QStringLiteral("INSERT INTO Partner (UniqueID, Name, Notes, IsDeleted, "
                                               "IsFavorite, PartnerGroup_ID) VALUES (:uuid, :name, :notes, "
                                               "0, 0, 1)")));
            arrange.bindValue(QStringLiteral(":uuid"), QStringLiteral("{partner-%1}").arg(++id));
            arrange.bindValue(QStringLiteral(":name"), nameFor(row.text));
            arrange.bindValue(QStringLiteral(":notes"), row.text);
            QVERIFY(arrange.exec());
            QVERIFY(
                arrange.prepare(QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) "
                                               "VALUES (:uuid, :user, :name, :value)")));
            arrange.bindValue(QStringLiteral(":uuid"), QStringLiteral("{setting-%1}").arg(id));
            // The user name is limited like a partner name, so long texts are stored as "long".
            arrange.bindValue(QStringLiteral(":user"), nameFor(row.text));
            arrange.bindValue(QStringLiteral(":name"), QStringLiteral("Text.%1").arg(id));
            arrange.bindValue(QStringLiteral(":value"), row.text);
            QVERIFY(arrange.exec());
        }
        // The change-log user name contains characters outside Windows-1252, so the copy has to
        // keep it in Unicode.
        QVERIFY(arrange.exec(QStringLiteral("INSERT INTO ChangeLog (UniqueID, UserName) VALUES ('{log}', "
                                            "'\u0141ukasz \u738B')")));
        arrange.finish();

        TdsStandIn server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        const QString copyDatabase = QStringLiteral("hvcopy");
        const QString copyUser = QStringLiteral("copier");
        const QString copyPassword = QStringLiteral("Hv-user-1");
        // createOnServer must leave the copy holding the SQLite rows, because the comparison below
        // reads them from the new database.
        QVERIFY2(EngineDatabase::createOnServer(server, copyDatabase, copyUser, copyPassword, &error, true),
                 qPrintable(error));

        const QString name = QStringLiteral("copyCheck");
        {
            QSqlDatabase copy =
                DBObjectManager::InitMicrosoftSQL(server.host(), copyDatabase, copyUser, copyPassword, name);
            QVERIFY2(copy.open(), qPrintable(copy.lastError().text()));
            const QMap<QString, QVariant> source = valuesOf(manager->database());
            // With 12 script rows this requires more than 120 values. It guards against an empty
            // or partial source, which would make an empty list of differences meaningless.
            QVERIFY(source.size() > 10 * scriptTexts().size());
            const QStringList differences = differingTexts(source, valuesOf(copy));
            QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
        }
        // Removed only after the block has destroyed the connection handle.
        QSqlDatabase::removeDatabase(name);
    }

    void textOverTheDeclaredSizeIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        // The rows sit on both sides of the limit, counted in code units: 300 fits, 301 does not,
        // and 150 emoji (300 units) fit although they are only 150 characters.
        QTest::newRow("300 letters") << QString(300, QLatin1Char('a')) << true;
        QTest::newRow("301 letters") << QString(301, QLatin1Char('a')) << false;
        QTest::newRow("150 emoji, 300 code units") << emoji.repeated(150) << true;
        QTest::newRow("150 emoji and a letter, 301 code units")
            << emoji.repeated(150) + QLatin1Char('a') << false;
    }

    // SQL Server counts nvarchar(300) in UTF-16 code units; a longer name is refused by the server and
    // the store fails the way every failed statement does (logged, nothing written), never cut.
    void textOverTheDeclaredSizeIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SqlServer);
        QVERIFY(database.create());
        database.openManager();
        Partner partner;
        partner.Name = QStringLiteral("Before");
        // The first store creates the row that the oversized store then tries to update. Clearing
        // the log after it leaves only the second store's messages.
        partner.Store(false);
        DbTestFixture::clearLog();

        partner.Name = name;
        partner.Store(false);
        QCOMPARE(database.column(QStringLiteral("SELECT Name FROM Partner WHERE ID=?"), {partner.ID}),
                 QStringList{fits ? name : QStringLiteral("Before")});
        const QStringList lines = DbTestFixture::logLines();
        // The refusal must be logged as a Partner error carrying the server's truncation message,
        // and only when the name does not fit.
        const bool refused = std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
            return line.startsWith(QLatin1String("[ERROR] - Partner: ")) &&
                   line.contains(QLatin1String("String or binary data would be truncated"));
        });
        QCOMPARE(refused, !fits);
    }

    void narrowFallbackKeepsToTheCodePage_data()
    {
        QTest::addColumn<QString>("besideTheProgram");
        QTest::addColumn<QString>("reason");
        // An empty value leaves no file beside the program; any other relative text is written as
        // a file that is not a library.
        QTest::newRow("no shim beside the program") << ""
                                                    << "the driver libhvodbcshim.so was found neither";
        QTest::newRow("a shim that cannot be loaded") << "not a library"
                                                      << "could not be loaded";
        // FreeTDS itself under the shim's name: a stack on which the toolkit still turns Unicode off.
        QTest::newRow("a driver that the toolkit keeps narrow")
            << HV_FREETDS_DRIVER << "the ODBC driver of the toolkit turned Unicode off";
    }

    // A copy of a program without a working shim beside it still opens the database, says why its texts
    // are limited, keeps the guard of the narrow mode and names the writer with "?" in the change log.
    void narrowFallbackKeepsToTheCodePage()
    {
        QFETCH(QString, besideTheProgram);
        QFETCH(QString, reason);
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SqlServer);
        QVERIFY(database.create());
        QTemporaryDir folder;
        // The probe is copied into the temporary folder, so the shim is looked for in that folder,
        // where this row decides what lies.
        const QString probe = folder.filePath(QFileInfo(QStringLiteral(HV_TEXT_PROBE)).fileName());
        QVERIFY(QFile::copy(QStringLiteral(HV_TEXT_PROBE), probe));
        const QString shim = folder.filePath(QStringLiteral("libhvodbcshim.so"));
        // Three cases: an absolute path copies a real library, another non-empty value writes
        // garbage bytes, and empty creates nothing.
        if (QFileInfo(besideTheProgram).isAbsolute()) {
            QVERIFY(QFile::copy(besideTheProgram, shim));
        } else if (!besideTheProgram.isEmpty()) {
            QFile garbage(shim);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(besideTheProgram.toUtf8());
        }

        QProcess program;
        program.setProcessEnvironment(probeEnvironment());
        program.setWorkingDirectory(fixture.workPath());
        const QString western = QStringLiteral("Caf\u00E9 \u20AC \u201Cquoted\u201D");
        // The first argument fits Windows-1252; the second does not and must be refused before it
        // is sent.
        program.start(probe, {western, QStringLiteral("\u0141\u00F3d\u017A")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Only the first three lines are checked: narrow mode, the first text stored whole, and a
        // zero result for the second.
        QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("unicode false"),
                                               QStringLiteral("1=") + western, QStringLiteral("2=0")}));

        const QString log = DbTestFixture::logText();
        const QString warning =
            QStringLiteral("[WARN] - SQL Server texts are limited to the server's code page "
                           "(Windows-1252): the ");
        QVERIFY2(log.contains(warning), qPrintable(log));
        // The reason must appear on the same line as the warning: section() keeps only the text
        // from the warning up to the next line break.
        QVERIFY2(log.mid(log.indexOf(warning)).section(QLatin1Char('\n'), 0, 0).contains(reason),
                 qPrintable(log));
        QVERIFY(log.contains(QLatin1String("[ERROR] - FormHelper: text holds characters outside the server's "
                                           "code page (Windows-1252), statement not sent")));
        // Only the text that fits the code page reached the UserSetting table.
        QCOMPARE(database.column(QStringLiteral("SELECT Value FROM UserSetting WHERE Name LIKE 'probe.%'")),
                 QStringList{western});
        // The letter outside the code page arrives as "?", and the rest of the login name is kept.
        QCOMPARE(database.column(QStringLiteral("SELECT UserName FROM ChangeLog")), QStringList{"?ukasz"});
    }

    // "cmake --install" puts the program and the shim where the program finds it: the installed program
    // opens the database in Unicode (then it is ended; it would wait at the login the database asks for).
    void installedProgramFindsItsShim()
    {
        QTemporaryDir prefix;
        // Installs the build tree into a temporary prefix, and the result carries the install
        // output for the failure message.
        const BuildInstall install = installBuildTree(prefix.path());
        QVERIFY2(install.succeeded, qPrintable(install.output));
        QVERIFY(QFileInfo(prefix.filePath(QStringLiteral(HV_INSTALLED_SHIM))).isFile());

        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SqlServer);
        QVERIFY(database.create());
        QVERIFY(
            database.exec(QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) VALUES "
                                         "(?, 'All', 'Manager.UseLogin', 'true')"),
                          {EngineDatabase::newUuid()}));
        // With the Halvora application installed the window's check for it shows no folder dialog.
        QDir(fixture.homePath()).mkpath(gFileNameHalvora);
        QProcess program;
        program.setProcessEnvironment(probeEnvironment());
        program.setWorkingDirectory(fixture.workPath());
        program.start(prefix.filePath(QStringLiteral(HV_INSTALLED_PROGRAM)));
        const QString connected =
            QStringLiteral("Connected to database: %1.hvtest").arg(database.standIn.host());
        // Polls the shared log for up to 20 seconds until the installed program reports the
        // connection to this server's test database.
        QTRY_VERIFY_WITH_TIMEOUT(DbTestFixture::logText().contains(connected), 20000);
        // The process is still running, so it was waiting and not crashed when the connection was
        // logged.
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        const QString log = DbTestFixture::logText();
        // No code-page warning means the installed program found the installed shim and opened the
        // database in Unicode.
        QVERIFY2(!log.contains(QLatin1String("limited to the server's code page")), qPrintable(log));
    }

private:
    TestEnvironment environment;
};

// QTEST_MAIN creates the application object, which applicationDirPath() needs to locate the shim
// beside the test.
QTEST_MAIN(TestSqlServerText)
#include "test_sqlservertext.moc"
