// The connection log is read on from where the last pass ended when it only grew, and read whole
// whenever that could miss a session: a log truncated, rotated, replaced by an older copy or changed in
// what was read, and at a start whose database does not hold what the last run read. Real SQLite files,
// the real importer.

#include "appsettings.h"
#include "connectionimporter.h"
#include "connectionlogline.h"
#include "connectionlogtext.h"
#include "dbtestfixture.h"
#include "sqlitestatementtrace.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QDateTime firstStart(QDate(2024, 3, 4), QTime(9, 0), Qt::UTC);

// The log's session n: an hour long, a day after the one before.
QByteArray session(int n, const QString& user = QStringLiteral("john"))
{
    const QDateTime start = firstStart.addDays(n);
    return connectionLogLine(QStringLiteral("123 456 789"), start, start.addSecs(3600), user) + '\n';
}

quint32 hashOf(const QByteArray& line)
{
    return ConnectionLogLine::parse(QString::fromUtf8(line.trimmed()))->hash();
}

void appendFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    QCOMPARE(file.write(content), content.size());
}

int count(const QString& statement)
{
    QSqlQuery query(DBObjectManager::current()->database());
    if (!query.exec(statement) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool isStored(const QByteArray& line)
{
    QSqlQuery query(DBObjectManager::current()->database());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE Hash = ?"));
    query.addBindValue(hashOf(line));
    return query.exec() && query.next() && query.value(0).toInt() == 1;
}

// Takes the session's connection out of the database behind the importer's back: a pass that reads the
// log whole stores it again, one that reads on from where the last one ended does not.
void forget(const QByteArray& line)
{
    QSqlQuery query(DBObjectManager::current()->database());
    query.prepare(QStringLiteral("DELETE FROM HalvoraConnection WHERE Hash = ?"));
    query.addBindValue(hashOf(line));
    QVERIFY(query.exec());
    QCOMPARE(query.numRowsAffected(), 1);
}

} // namespace

class TestLogReadOn : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DbTestFixture> fixture;

    QString logPath() const
    {
        return fixture->homePath() + QStringLiteral("/Library/Logs/Halvora/connections.txt");
    }
    QString positionPath() const
    {
        return AppSettings::getProfileDir().filePath(QStringLiteral("connectionlog.position"));
    }

private slots:
    void init() { fixture = std::make_unique<DbTestFixture>(); }
    void cleanup() { fixture.reset(); }

    // After a pass over sessions 0 to 2 (session 0 then taken out of the database), the log changes as
    // the case says, and the next tick stores what the log holds: only what was added when the log only
    // grew (or nothing when it was only touched), every session not stored when it was read whole.
    void tickReadsOnlyWhatWasAdded_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("readWhole");
        QTest::newRow("grew by a line") << "grew" << false;
        QTest::newRow("grew by a line in two writes") << "grew in two writes" << false;
        QTest::newRow("grew by a line, lines ending in CR LF") << "grew, CR LF" << false;
        QTest::newRow("touched") << "touched" << false;
        QTest::newRow("truncated, then grew") << "truncated" << true;
        QTest::newRow("rotated") << "rotated" << true;
        QTest::newRow("replaced by an older copy with its date kept") << "older copy" << true;
        QTest::newRow("edited in its known part, same size, date kept") << "edited" << true;
        QTest::newRow("edited in its known part and grew") << "edited and grew" << true;
    }
    void tickReadsOnlyWhatWasAdded()
    {
        QFETCH(QString, change);
        QFETCH(bool, readWhole);
        QVERIFY(fixture->openSQLite());
        const QString log = logPath();
        const bool crlf = change == QLatin1String("grew, CR LF");
        const auto line = [crlf](int n) {
            QByteArray text = session(n);
            return crlf ? text.replace('\n', "\r\n") : text;
        };
        writeFile(log, line(0) + line(1));
        ConnectionImporter importer;
        appendFile(log, line(2));
        // A pass that reads on, before the one the case follows.
        QVERIFY(importer.import());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 3);
        forget(session(0));
        const QDateTime modified = QFileInfo(log).lastModified();

        QList<QByteArray> expected;
        if (change == QLatin1String("grew") || crlf) {
            appendFile(log, line(3));
            expected = {session(1), session(2), session(3)};
        } else if (change == QLatin1String("grew in two writes")) {
            const QByteArray line = session(3);
            appendFile(log, line.first(20));
            QVERIFY(!importer.import());
            appendFile(log, line.sliced(20));
            expected = {session(1), session(2), session(3)};
        } else if (change == QLatin1String("touched")) {
            setModified(log, modified.addSecs(60));
            expected = {session(1), session(2)};
        } else if (change == QLatin1String("truncated")) {
            writeFile(log, session(0) + session(3));
            expected = {session(0), session(1), session(2), session(3)};
        } else if (change == QLatin1String("rotated")) {
            QVERIFY(QFile::rename(log, log + QStringLiteral(".1")));
            writeFile(log, session(0) + session(1) + session(2) + session(3));
            expected = {session(0), session(1), session(2), session(3)};
        } else if (change == QLatin1String("older copy")) {
            const QString copy = fixture->workPath() + QStringLiteral("/older.txt");
            writeFile(copy, session(0) + session(1));
            setModified(copy, modified.addSecs(-3600));
            QVERIFY(QFile::remove(log));
            QVERIFY(QFile::copy(copy, log));
            setModified(log, modified.addSecs(-3600));
            expected = {session(0), session(1), session(2)};
        } else if (change == QLatin1String("edited")) {
            writeFile(log, session(0) + session(1, QStringLiteral("joan")) + session(2));
            setModified(log, modified);
            expected = {session(0), session(1), session(1, QStringLiteral("joan")), session(2)};
        } else if (change == QLatin1String("edited and grew")) {
            writeFile(log, session(0) + session(1, QStringLiteral("joan")) + session(2) + session(3));
            expected = {session(0), session(1), session(1, QStringLiteral("joan")), session(2), session(3)};
        }
        importer.import();

        for (const QByteArray& line : std::as_const(expected))
            QVERIFY2(isStored(line), line.constData());
        QCOMPARE(isStored(session(0)), readWhole);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), expected.size());
        // And what the pass read is known: nothing is stored again.
        QVERIFY(!importer.import());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), expected.size());
    }

    // A pass whose line the database refused reads it again at the next pass, although the log did not
    // change since.
    void refusedLineIsReadAgain()
    {
        QVERIFY(fixture->openSQLite());
        const QString log = logPath();
        writeFile(log, session(0));
        ConnectionImporter importer;
        QSqlQuery trigger(DBObjectManager::current()->database());
        QVERIFY(trigger.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON HalvoraConnection BEGIN SELECT RAISE(ABORT, 'busy'); END")));
        appendFile(log, session(1));
        QVERIFY(!importer.import());
        QVERIFY(!isStored(session(1)));
        QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(importer.import());
        QVERIFY(isStored(session(1)));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 2);
    }

    // The next start reads on from where the last run ended only where the database holds what that run
    // read; otherwise it reads the log whole. Sessions 0 to 2 are read by two runs, session 0 is taken out
    // of the database, session 3 is added, and the third run starts as the case says.
    void startReadsOnOnlyWhereTheDatabaseHoldsIt_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("readWhole");
        QTest::newRow("the same database") << "same" << false;
        QTest::newRow("a copy of the database from before the last pass") << "restored" << true;
        QTest::newRow("another database") << "other" << true;
        QTest::newRow("a damaged position") << "damaged" << true;
        QTest::newRow("a position others may write") << "planted" << true;
        QTest::newRow("other import settings") << "settings" << true;
    }
    void startReadsOnOnlyWhereTheDatabaseHoldsIt()
    {
        QFETCH(QString, start);
        QFETCH(bool, readWhole);
        QVERIFY(fixture->openSQLite());
        const QString log = logPath();
        writeFile(log, session(0) + session(1));
        { const ConnectionImporter firstRun; }
        const QString database = fixture->databasePath();
        const QString before = fixture->workPath() + QStringLiteral("/before.db");
        fixture->closeDatabase();
        QVERIFY(QFile::copy(database, before));
        QVERIFY(fixture->openSQLite());
        appendFile(log, session(2));
        { const ConnectionImporter secondRun; }
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 3);
        QVERIFY(QFileInfo::exists(positionPath()));
        fixture->closeDatabase();

        QVariantMap settings;
        if (start == QLatin1String("restored")) {
            QVERIFY(QFile::remove(database));
            QVERIFY(QFile::copy(before, database));
        } else if (start == QLatin1String("other")) {
            settings.insert(QStringLiteral("sqliteDatabase"), fixture->workPath() + QStringLiteral("/other.db"));
        } else if (start == QLatin1String("damaged")) {
            QFile position(positionPath());
            QVERIFY(position.open(QIODevice::ReadWrite));
            QByteArray text = position.readAll();
            text.replace("end=", "end=1");
            QVERIFY(position.seek(0));
            QCOMPARE(position.write(text), text.size());
        } else if (start == QLatin1String("planted")) {
            QVERIFY(QFile::setPermissions(positionPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::WriteOther));
        } else if (start == QLatin1String("settings")) {
            settings.insert(QStringLiteral("minSecForConnectionImport"), 30);
        }
        QVERIFY(fixture->openSQLite(settings));
        if (start != QLatin1String("other"))
            forget(session(0));
        appendFile(log, session(3));
        { const ConnectionImporter thirdRun; }

        QCOMPARE(isStored(session(0)), readWhole);
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(isStored(session(n)), qPrintable(QString::number(n)));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), readWhole ? 4 : 3);
    }

    // What the profile keeps of the log is its owner's only.
    void positionIsTheOwnersOnly()
    {
        QVERIFY(fixture->openSQLite());
        writeFile(logPath(), session(0));
        { const ConnectionImporter run; }
        QCOMPARE(QFileInfo(positionPath()).permissions() &
                     (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A pass over a long log whose sessions are all stored reads the stored connections in one go, not
    // batch by batch (sessions whose line hash another one took are still asked for: users of their own
    // keep them apart).
    void passOverStoredLinesReadsTheStoredOnesInOneGo()
    {
        QVERIFY(fixture->openSQLite());
        const QString log = fixture->workPath() + QStringLiteral("/connections.txt");
        QByteArray lines;
        for (int n = 0; n < 2000; ++n)
            lines += session(n, QStringLiteral("user %1").arg(n));
        writeFile(log, lines);
        QFile file(log);
        QCOMPARE(ConnectionImporter::importConnections(file), 2000);

        const StatementTrace trace(DBObjectManager::current()->database());
        QCOMPARE(ConnectionImporter::importConnections(file), 0);
        const QStringList reads = trace.statements.filter(QStringLiteral("FROM HalvoraConnection"));
        QVERIFY2(reads.size() <= 3, qPrintable(reads.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLogReadOn)
#include "test_logreadon.moc"
