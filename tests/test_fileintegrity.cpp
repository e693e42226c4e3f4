// The files beside the database: a dated backup is a sound copy even while another program writes, a
// damaged database never pushes a good backup out, and the settings file (which holds the SQL Server
// password) is readable by its owner only.

#include "appsettings.h"
#include "exportsource.h"
#include "recordstestsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <sys/stat.h>

using RecordsTest::Peer;

namespace {

const QDate day(2026, 12, 14);

QString backupName(const QDate& date)
{
    return gDatabaseFileName + QLatin1Char('.') + date.toString(Qt::ISODate) + QStringLiteral(".bak");
}

QStringList backups(const QString& folder)
{
    return QDir(folder).entryList({gDatabaseFileName + QStringLiteral(".*.bak")}, QDir::Files, QDir::Name);
}

// SQLite's full check of a file, through a connection of its own that writes nothing.
QString integrity(const QString& path)
{
    const QString name = QStringLiteral("integrityCheck");
    QString result;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        check.setDatabaseName(path);
        check.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(check);
        if (!check.open())
            result = check.lastError().text();
        else if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next())
            result = query.lastError().text();
        else
            result = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// The first column of the statement's first row in the file, or -1.
int countIn(const QString& path, const QString& statement)
{
    const QString name = QStringLiteral("countIn");
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(statement) && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

int groupCount(const QString& path)
{
    return countIn(path, QStringLiteral("SELECT COUNT(*) FROM PartnerGroup"));
}

// Rows that the other program's transaction will have to move about.
bool addGroups(const QString& path, int count)
{
    const QString name = QStringLiteral("addGroups");
    bool added = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        added = db.open() && db.transaction();
        QSqlQuery insert(db);
        added =
            added && insert.prepare(QStringLiteral(
                         "INSERT INTO PartnerGroup (UniqueID, Name, Notes, IsDeleted) VALUES (?, ?, ?, 0)"));
        for (int i = 0; added && i < count; ++i) {
            insert.bindValue(0, QUuid::createUuid().toString());
            insert.bindValue(1, QStringLiteral("existing %1").arg(i));
            insert.bindValue(2, QString(300, QLatin1Char('e')));
            added = insert.exec();
        }
        added = added && db.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return added;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites the root page of table PartnerGroup: the file still opens, its check fails.
void damageDatabase(const QString& path)
{
    int rootPage = 0;
    int pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='PartnerGroup'")));
        QVERIFY(query.next());
        rootPage = query.value(0).toInt();
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_size")) && query.next());
        pageSize = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(qint64(rootPage - 1) * pageSize));
    QCOMPARE(file.write(QByteArray(pageSize, '\xff')), qint64(pageSize));
}

// The process's file-creation mask for one scope.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous); }

private:
    mode_t previous;
};

} // namespace

class TestFileIntegrity : public QObject {
    Q_OBJECT

private slots:
    // Another program is inside a large transaction: SQLite has already written some of its pages into
    // the file, the rest and the journal that undoes them are elsewhere.
    void backupWhileAnotherProgramWrites()
    {
        DbTestFixture fixture;
        // The writer's own opening makes no backup of its own.
        fixture.writeSettings({{gManagerPortable, true}});
        const QString path = fixture.databasePath();
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, true));
        QVERIFY(addGroups(path, 2000));
        Peer writer(fixture);
        QVERIFY(writer.ready());
        QCOMPARE(writer.ask({QStringLiteral("hold-write"), QStringLiteral("3000")}),
                 QStringLiteral("holding"));
        QVERIFY(QFile::exists(path + QStringLiteral("-journal")));

        // The test's own delay: the writer holds its lock until told.
        DBObjectManager::BackupSQLite(path, day, 100);
        for (const QString& backup : backups(fixture.workPath()))
            QCOMPARE(integrity(QDir(fixture.workPath()).filePath(backup)), QStringLiteral("ok"));

        QCOMPARE(writer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
        QCOMPARE(writer.finish(), 0);
        DBObjectManager::BackupSQLite(path, day);
        QCOMPARE(backups(fixture.workPath()), QStringList{backupName(day)});
        const QString made = QDir(fixture.workPath()).filePath(backupName(day));
        QCOMPARE(integrity(made), QStringLiteral("ok"));
        QCOMPARE(groupCount(made), 5000);
        QCOMPARE(integrity(path), QStringLiteral("ok"));
    }

    // Another tool put the database into WAL mode, which stays with the file: a second program has
    // committed a partner into the log beside the file (where it stays, the program keeps the file open)
    // and is inside a transaction of another. The backup holds the committed partner and not the
    // unfinished one, and no log files of its own stay beside it.
    void backupOfADatabaseInWalMode()
    {
        DbTestFixture fixture;
        fixture.writeSettings({{gManagerPortable, true}});
        const QString path = fixture.databasePath();
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, true));
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(HV_PYTHON), {QStringLiteral("-c"), QString::fromLatin1(ExportSource::writerScript), path});
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(10000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));

        DBObjectManager::BackupSQLite(path, day);
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitCode(), 0);

        const QDir folder(fixture.workPath());
        QCOMPARE(backups(fixture.workPath()), QStringList{backupName(day)});
        const QString made = folder.filePath(backupName(day));
        QCOMPARE(integrity(made), QStringLiteral("ok"));
        QCOMPARE(countIn(made, QStringLiteral("SELECT COUNT(*) FROM Partner WHERE Name='Committed'")), 1);
        QCOMPARE(countIn(made, QStringLiteral("SELECT COUNT(*) FROM Partner WHERE Name='Unfinished'")), 0);
        const QStringList beside = folder.entryList({gDatabaseFileName + QStringLiteral(".*")}, QDir::Files);
        QCOMPARE(beside, QStringList{backupName(day)});
    }

    // Three starts on three days with a damaged database: the good backups stay.
    void damagedDatabaseKeepsTheGoodBackups()
    {
        TestEnvironment environment;
        const QDir folder(environment.workPath());
        const QString path = folder.filePath(gDatabaseFileName);
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, true));
        const QStringList good{backupName(day.addDays(-10)), backupName(day.addDays(-9)),
                               backupName(day.addDays(-8))};
        for (const QString& name : good)
            QVERIFY(QFile::copy(path, folder.filePath(name)));
        const QByteArray goodBytes = fileBytes(path);
        damageDatabase(path);
        QVERIFY(integrity(path) != QLatin1String("ok"));

        for (int start = 0; start < 3; ++start)
            DBObjectManager::BackupSQLite(path, day.addDays(2 * start));

        QCOMPARE(backups(environment.workPath()), good);
        for (const QString& name : good)
            QCOMPARE(fileBytes(folder.filePath(name)), goodBytes);
    }

    void settingsFileIsReadableByItsOwnerOnly_data()
    {
        QTest::addColumn<bool>("localProfile");
        QTest::addColumn<bool>("existing");
        QTest::newRow("new profile folder") << false << false;
        QTest::newRow("readable file of an older version") << false << true;
        QTest::newRow("working folder as profile") << true << false;
    }

    void settingsFileIsReadableByItsOwnerOnly()
    {
        QFETCH(bool, localProfile);
        QFETCH(bool, existing);
        const UmaskScope usualMask(022);
        TestEnvironment environment;
        QString path = QDir(environment.workPath()).filePath(gProfileFileName);
        if (localProfile) {
            QSettings bootstrap(gProfileFileName, QSettings::IniFormat);
            bootstrap.setValue(gSettingProfile, gSettingProfile_Local);
        } else {
            const QString folder =
                environment.homePath() + QStringLiteral("/Library/Logs/") + gProfileDirName;
            QVERIFY(QDir().mkpath(folder));
            path = folder + QLatin1Char('/') + gProfileFileName;
        }
        if (existing) {
            QSettings older(path, QSettings::IniFormat);
            older.setValue(QStringLiteral("sqlHost"), QStringLiteral("db.example"));
        }

        AppSettings::Init();
        AppSettings::setSqlPwd(QStringLiteral("secret"));
        // A new run: the first one's settings are written out as it ends.
        AppSettings::Init();

        QVERIFY(fileBytes(path).contains("sqlPwdEncrypted"));
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(AppSettings::getSqlPwd(), QStringLiteral("secret"));
    }
};

QTEST_MAIN(TestFileIntegrity)
#include "test_fileintegrity.moc"
