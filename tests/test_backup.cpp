// Dated copies of the SQLite file beside it: when one is due, how many stay, which names count, and
// that the opening of the database makes one only where it should.

#include "dbtestfixture.h"
#include "enginedatabase.h"
#include "filemode.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The fixed "today" that the rule tests pass to BackupSQLite, so which copy is due depends on the
// rows and not on the clock.
const QDate fakeToday(2026, 12, 14);

// Builds a copy's name as the database file name, a dot, the date and ".bak"; for 2026-12-14 that
// is the name followed by ".2026-12-14.bak".
QString backupName(const QString& date)
{
    return gDatabaseFileName + QLatin1Char('.') + date + QStringLiteral(".bak");
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, which never equals the non-empty
    // contents that the tests compare against.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY in a helper returns only from the helper on failure. The file is flushed and closed
    // when the QFile goes out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file of the folder except the database, the settings and the log.
QStringList backupFolderEntries(const QString& folder)
{
    // Lists files only, sorted by name, so the result can be compared in order with a sorted
    // expected list.
    QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Name);
    entries.removeAll(gDatabaseFileName);
    entries.removeAll(gProfileFileName);
    entries.removeAll(gLogfileName);
    return entries;
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT

private slots:
    void backupRules_data()
    {
        // "existing" holds the copies written before the backup runs; "expected" holds every file
        // other than the database, settings and log afterwards.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no copy yet") << QStringList() << QStringList{backupName("2026-12-14")};
        // The newest copy is one day older than fakeToday (13 against 14), so no copy is due and
        // nothing changes.
        QTest::newRow("newest from yesterday")
            << QStringList{backupName("2026-12-13")} << QStringList{backupName("2026-12-13")};
        QTest::newRow("newest from today")
            << QStringList{backupName("2026-12-14")} << QStringList{backupName("2026-12-14")};
        // No copy is due, yet five copies are pruned to the newest three: 09 and 10 go.
        QTest::newRow("yesterday, five copies: oldest removed down to three")
            << QStringList{backupName("2026-12-09"), backupName("2026-12-10"), backupName("2026-12-11"),
                           backupName("2026-12-12"), backupName("2026-12-13")}
            << QStringList{backupName("2026-12-11"), backupName("2026-12-12"), backupName("2026-12-13")};
        // Two days old (12 against 14) makes a copy due, and with two copies none is removed.
        QTest::newRow("day before yesterday: due")
            << QStringList{backupName("2026-12-12")}
            << QStringList{backupName("2026-12-12"), backupName("2026-12-14")};
        // Today's copy would make four, so the oldest, 11-01, is removed to keep three.
        QTest::newRow("due with three copies: the oldest goes first")
            << QStringList{backupName("2026-11-01"), backupName("2026-11-20"), backupName("2026-12-01")}
            << QStringList{backupName("2026-11-20"), backupName("2026-12-01"), backupName("2026-12-14")};
        // A newest copy dated after fakeToday makes no copy due and removes nothing.
        QTest::newRow("newest in the future: no copy")
            << QStringList{backupName("2026-12-01"), backupName("2027-01-05")}
            << QStringList{backupName("2026-12-01"), backupName("2027-01-05")};
        // The two names whose dates are not valid are neither among the three kept nor removed.
        // Today's copy plus 12-02 and 12-03 make three, so 12-01 goes.
        QTest::newRow("odd names neither counted nor removed")
            << QStringList{backupName("2026-1a-01"), backupName("2026-12-0x"), backupName("2026-12-01"),
                           backupName("2026-12-02"), backupName("2026-12-03")}
            << QStringList{backupName("2026-12-02"), backupName("2026-12-03"), backupName("2026-12-0x"),
                           backupName("2026-12-14"), backupName("2026-1a-01")};
        // With no valid date, there is no newest copy, and one is due.
        QTest::newRow("only odd names: a copy is due")
            << QStringList{backupName("2026-1a-01")}
            << QStringList{backupName("2026-12-14"), backupName("2026-1a-01")};
        // Names not made of this database's name, a date and ".bak" are ignored, so a copy is due.
        QTest::newRow("copies of another file are not ours")
            << QStringList{QStringLiteral("other.db.2026-12-13.bak"), QStringLiteral("hvmanager.db.bak")}
            << QStringList{backupName("2026-12-14"), QStringLiteral("hvmanager.db.bak"),
                           QStringLiteral("other.db.2026-12-13.bak")};
    }

    void backupRules()
    {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, expected);
        TestEnvironment env;
        const QDir folder(env.workPath());
        const QByteArray content("database bytes");
        writeFile(folder.filePath(gDatabaseFileName), content);
        for (const QString& name : existing)
            writeFile(folder.filePath(name), "older copy");

        DBObjectManager::BackupSQLite(folder.filePath(gDatabaseFileName), fakeToday);

        // Sorting lets the data rows list expected names in any order.
        expected.sort();
        QCOMPARE(backupFolderEntries(env.workPath()), expected);
        const QString todays = folder.filePath(backupName("2026-12-14"));
        // A copy of today that existed beforehand holds "older copy", so only a copy made by this
        // call is compared with the database.
        if (!existing.contains(backupName("2026-12-14")) && QFile::exists(todays))
            QCOMPARE(fileBytes(todays), content);
        // The database itself must be left unchanged.
        QCOMPARE(fileBytes(folder.filePath(gDatabaseFileName)), content);
    }

    void fileNameWithPatternCharacters()
    {
        // The file name stands in the pattern literally: "+" must not repeat the letter before it.
        TestEnvironment env;
        const QDir folder(env.workPath());
        const QString name = QStringLiteral("hv+1 (copy).db");
        writeFile(folder.filePath(name), "x");
        writeFile(folder.filePath(name + QStringLiteral(".2026-12-13.bak")), "y");

        DBObjectManager::BackupSQLite(folder.filePath(name), fakeToday);

        // Yesterday's copy makes none due. Had the name been read as a pattern, that copy would
        // not count, a copy would become due and a third file would appear.
        QCOMPARE(QDir(env.workPath()).entryList(QDir::Files, QDir::Name),
                 (QStringList{name, name + QStringLiteral(".2026-12-13.bak")}));
    }

    void openingBacksUpAnExistingFile()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        // The file exists before opening, so opening has something to copy.
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(fixture.databasePath(), true));
        const QByteArray before = fileBytes(fixture.databasePath());

        QVERIFY(fixture.openSQLite() != nullptr);
        QVERIFY(DBObjectManager::isInitialized());

        // Opening uses the real clock, not fakeToday.
        const QString todays = backupName(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(backupFolderEntries(fixture.workPath()), QStringList{todays});
        // The copy equals the bytes from before opening, so it is taken before opening writes to
        // the file.
        QCOMPARE(fileBytes(QDir(fixture.workPath()).filePath(todays)), before);
    }

    // A database that an older program made readable for everybody stays so (others may rely on it), but
    // its copy, which the program makes, is its owner's only.
    void copyOfAReadableFileIsTheOwnersOnly()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(fixture.databasePath(), true));
        // This gives the database mode 0644.
        QVERIFY(QFile::setPermissions(fixture.databasePath(), QFile::ReadOwner | QFile::WriteOwner |
                                                                  QFile::ReadGroup | QFile::ReadOther));
        DBObjectManager::BackupSQLite(fixture.databasePath(), fakeToday);
        const QString copy = QDir(fixture.workPath()).filePath(backupName(QStringLiteral("2026-12-14")));
        // The copy is 0600 whatever the source's mode; the failure message shows the actual mode.
        QVERIFY2(FileMode::of(copy) == 0600, qPrintable(FileMode::text(copy)));
        QCOMPARE(FileMode::of(fixture.databasePath()), 0644);
    }

    void openingANewFileMakesNoCopy()
    {
        DbTestFixture fixture;
        // No database was created beforehand, so opening makes a new file and there is nothing to
        // copy.
        QVERIFY(fixture.openSQLite() != nullptr);
        QVERIFY(DBObjectManager::isInitialized());
        QCOMPARE(backupFolderEntries(fixture.workPath()), QStringList());
    }

    void portableCopyMakesNoCopy()
    {
        DbTestFixture fixture;
        // The portable flag goes both into the settings and into the open call.
        const QVariantMap portable{{gManagerPortable, true}};
        fixture.writeSettings(portable);
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(fixture.databasePath(), true));

        QVERIFY(fixture.openSQLite(portable) != nullptr);
        QVERIFY(DBObjectManager::isInitialized());
        QCOMPARE(backupFolderEntries(fixture.workPath()), QStringList());
    }

    void sqlServerMakesNoCopy()
    {
        DbTestFixture fixture;
        // The manager opens SQL Server here, so the SQLite file at the profile path is not the one
        // in use.
        EngineDatabase database(fixture, EngineDatabase::SqlServer);
        QVERIFY(database.create());
        // A SQLite file of the profile is not the database in use and is left alone.
        writeFile(fixture.databasePath(), "an unused SQLite file");

        QVERIFY(database.openManager() != nullptr);
        QVERIFY(DBObjectManager::isInitialized());
        QCOMPARE(backupFolderEntries(fixture.workPath()), QStringList());
    }
};

// The class's Q_OBJECT is declared in this .cpp, so its moc output is included below QTEST_MAIN.
QTEST_MAIN(TestBackup)
#include "test_backup.moc"
