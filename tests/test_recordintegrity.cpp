// Records keep to their own rows: a refused new partner takes over no other partner's rows, every write
// is announced in the change log whoever runs the program, a day's connections are that day's where the
// clock skips midnight, and rows copied out of a SQL Server keep the stored form of this program.

#include "dbtransaction.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "nativeapi.h"
#include "partner.h"
#include "recordstestsupport.h"

#include <QSqlQuery>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

#include <memory>
#include <optional>

using RecordsTest::Peer;
using RecordsTest::TimeZoneScope;

namespace {

std::unique_ptr<Partner> newPartner(const QString& name, const QString& address, const QString& computer)
{
    std::unique_ptr<Partner> partner = TestData::newPartner(name, -1, address);
    partner->rdpData().mainComputer = computer;
    return partner;
}

QString accountName()
{
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

// Sets or removes environment variables for one scope.
class EnvironmentScope {
public:
    void set(const char* name, const QByteArray& value)
    {
        remember(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    void remember(const char* name)
    {
        saved.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    }
    QList<std::pair<const char*, QByteArray>> saved;
};

QDateTime utc(const QDate& day, int hour, int minute, int second = 0)
{
    return QDateTime(day, QTime(hour, minute, second), Qt::UTC);
}

int storeConnection(int recordID, const QDateTime& start, quint32 hash)
{
    HalvoraConnection connection;
    connection.Start = start;
    connection.Finish = start.addSecs(1800);
    connection.Halvora_ID = recordID;
    connection.Hash = hash;
    connection.Store(false);
    return connection.ID;
}

QList<int> connectionIDs(const QList<HalvoraConnection*>& connections)
{
    QList<int> ids;
    for (const HalvoraConnection* connection : connections)
        ids << connection->ID;
    qDeleteAll(connections);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class TestRecordIntegrity : public QObject {
    Q_OBJECT

private slots:
    // A new partner whose row the database refuses stays new, and nothing is written for it: not its
    // Remote Desktop row, not its ID record, and above all nothing onto another partner's rows.
    void refusedNewPartnerTakesNoOtherRows_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<bool>("nameTooLong");
        QTest::newRow("SQLite, unique ID taken") << EngineDatabase::SQLite << false;
        QTest::newRow("SQL Server, unique ID taken") << EngineDatabase::SqlServer << false;
        QTest::newRow("SQL Server, 301-character name") << EngineDatabase::SqlServer << true;
    }

    void refusedNewPartnerTakesNoOtherRows()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(bool, nameTooLong);
        HV_OPEN_RUN(run, engine);
        const std::unique_ptr<Partner> alice =
            newPartner(QStringLiteral("Alice"), QStringLiteral("111"), QStringLiteral("alice-pc"));
        alice->Store(false);
        QVERIFY(alice->ID > 0);

        const std::unique_ptr<Partner> bob =
            newPartner(QStringLiteral("Bob"), QStringLiteral("222"), QStringLiteral("bob-pc"));
        const QUuid bobsOwnID = bob->UniqueID;
        if (nameTooLong)
            bob->Name = QString(301, QLatin1Char('b'));
        else
            bob->UniqueID = alice->UniqueID;
        {
            // As the details pane stores: inside a transaction, where a failed statement is not retried
            // on a new connection.
            DBTransaction transaction;
            bob->Store(false);
        }

        QVERIFY(bob->IsEmpty());
        QVERIFY(bob->halvora()->IsEmpty());
        QCOMPARE(bob->rdpData().ID, 0);
        QCOMPARE(run.count(QStringLiteral("Partner")), 1);
        QCOMPARE(run.count(QStringLiteral("Halvora")), 1);
        QCOMPARE(run.count(QStringLiteral("RemoteDesktop")), 1);
        const QString id = QString::number(alice->ID);
        QCOMPARE(run.value(QStringLiteral("SELECT Name FROM Partner WHERE ID=") + id),
                 QStringLiteral("Alice"));
        QCOMPARE(run.value(QStringLiteral("SELECT Address FROM Halvora WHERE Partner_ID=") + id),
                 QStringLiteral("111"));
        QCOMPARE(run.value(QStringLiteral("SELECT mainComputer FROM RemoteDesktop WHERE Partner_ID=") + id),
                 QStringLiteral("alice-pc"));

        // Stored again once the reason is gone, it becomes a partner of its own.
        bob->Name = QStringLiteral("Bob");
        bob->UniqueID = bobsOwnID;
        bob->Store(false);
        QVERIFY(bob->ID > 0 && bob->ID != alice->ID);
        QCOMPARE(run.count(QStringLiteral("Partner")), 2);
        QCOMPARE(run.value(QStringLiteral("SELECT Name FROM Partner WHERE ID=") + id),
                 QStringLiteral("Alice"));
        QCOMPARE(run.value(QStringLiteral("SELECT Partner_ID FROM Halvora WHERE Address='222'")),
                 QString::number(bob->ID));
        QCOMPARE(run.value(QStringLiteral("SELECT mainComputer FROM RemoteDesktop WHERE Partner_ID=") + id),
                 QStringLiteral("alice-pc"));
        QCOMPARE(run.value(QStringLiteral("SELECT mainComputer FROM RemoteDesktop WHERE Partner_ID=") +
                           QString::number(bob->ID)),
                 QStringLiteral("bob-pc"));
    }

    // A stored partner's store refused in part (its own row refused after a custom field was written, as
    // the details pane writes them), or not begun at all (another program holds SQLite's write lock), is
    // reported by the transaction's commit, leaves no row changed, and leaves the record's stamp as the
    // database holds it.
    void storeThatDoesNotStandWholeIsReported_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("SQL Server, 301-character name") << EngineDatabase::SqlServer << "name";
        QTest::newRow("SQLite, a trigger refusing the row") << EngineDatabase::SQLite << "trigger";
        QTest::newRow("SQLite, another program's write lock") << EngineDatabase::SQLite << "lock";
    }

    void storeThatDoesNotStandWholeIsReported()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QString, refusal);
        HV_OPEN_RUN(run, engine);
        const std::unique_ptr<Partner> alice =
            newPartner(QStringLiteral("Alice"), QStringLiteral("111"), QStringLiteral("alice-pc"));
        alice->Store(false);
        QVERIFY(alice->ID > 0);
        const QDateTime stamp = alice->DateModified;
        const QMap<QString, QStringList> before = run.database.snapshot();
        std::optional<RecordsTest::Peer> peer;
        if (refusal == QLatin1String("trigger")) {
            QVERIFY(run.database.exec(QStringLiteral("CREATE TRIGGER refuseRow BEFORE UPDATE ON Partner BEGIN "
                                                     "SELECT RAISE(ABORT, 'refused by the test'); END")));
        } else if (refusal == QLatin1String("lock")) {
            peer.emplace(run.fixture);
            QVERIFY(peer->ready());
            QCOMPARE(peer->ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
            RecordsTest::shortenLockWait(200);
        }

        bool committed = true;
        {
            DBTransaction transaction;
            QCOMPARE(transaction.isBegun(), refusal != QLatin1String("lock"));
            alice->setFFByType(Partner::Company, QStringLiteral("ACME"));
            alice->Name = refusal == QLatin1String("name") ? QString(301, QLatin1Char('a')) : QStringLiteral("Alicia");
            alice->Store(false);
            committed = transaction.commit();
        }
        QVERIFY(!committed);
        QVERIFY(!DBObjectManager::current()->isTransactionOpen());
        QCOMPARE(alice->DateModified, stamp);
        if (peer) {
            QCOMPARE(peer->ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
            QCOMPARE(peer->finish(), 0);
        }
        QCOMPARE(run.database.snapshot(), before);
    }

    // An INSERT that was refused before it was sent (the manager refuses texts a server cannot hold) has
    // no new ID either, whatever the connection inserted before.
    void insertNeverSentHasNoID_data() { RecordsTest::addEngineRows(); }

    void insertNeverSentHasNoID()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        newPartner(QStringLiteral("Alice"), QStringLiteral("111"), QString())->Store(false);
        DBObjectManager* db = DBObjectManager::current();
        QSqlQuery notSent = db->getNewQuery();
        notSent.prepare(db->insertReturningID(
            QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (:uuid, :value)")));
        QCOMPARE(DBObjectManager::lastInsertID(notSent), 0);
    }

    // The user's name comes from LOGNAME, else USER, else the account the program runs under.
    void userNameFallsBack_data()
    {
        QTest::addColumn<QByteArray>("logname");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LOGNAME") << QByteArray("alice") << QByteArray("bob") << QStringLiteral("alice");
        QTest::newRow("only USER") << QByteArray() << QByteArray("bob") << QStringLiteral("bob");
        QTest::newRow("neither") << QByteArray() << QByteArray() << accountName();
        QTest::newRow("LOGNAME empty") << QByteArray("") << QByteArray() << accountName();
    }

    void userNameFallsBack()
    {
        QFETCH(QByteArray, logname);
        QFETCH(QByteArray, user);
        QFETCH(QString, expected);
        QVERIFY(!expected.isEmpty());
        EnvironmentScope environment;
        environment.set("LOGNAME", logname);
        environment.set("USER", user);
        QCOMPARE(NativeAPI::getEnvironmentUserName(), expected);
    }

    // A program started without LOGNAME (a service, some desktop sessions) still announces its writes.
    void writeWithoutLogNameIsAnnounced()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        QVERIFY(run.database.exec(
            QStringLiteral("INSERT INTO ChangeLog (UniqueID, UserName, DateModified) "
                           "VALUES (?, ?, ?)"),
            {EngineDatabase::newUuid(), RecordsTest::localUser, QDateTime::currentDateTime().addSecs(-600)}));
        QVERIFY(!ChangeLog::Changes());

        Peer service(run.fixture, QString());
        QVERIFY(service.ready());
        QVERIFY(service
                    .ask({QStringLiteral("store-partner"), QStringLiteral("Written by a service"),
                          QStringLiteral("555")})
                    .toInt() > 0);
        QCOMPARE(run.value(QStringLiteral("SELECT UserName FROM ChangeLog")), accountName());
        QVERIFY(ChangeLog::Changes());
        QCOMPARE(service.finish(), 0);
    }

    // Where the clock jumps from 23:59:59 to 01:00:00 the day begins at 01:00:00.
    void dayStartsWhereTheClockSkipsMidnight()
    {
        const TimeZoneScope saoPaulo("America/Sao_Paulo");
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        const std::unique_ptr<Partner> partner =
            newPartner(QStringLiteral("Smith"), QStringLiteral("111"), QString());
        partner->Store(false);
        const int record = partner->halvora()->ID;
        const QDate lastDay(2018, 11, 3);
        const QDate gapDay(2018, 11, 4);
        const int evening = storeConnection(record, utc(gapDay, 1, 0), 1);         // 22:00 on the 3rd
        const int lastSecond = storeConnection(record, utc(gapDay, 2, 59, 59), 2); // 23:59:59 on the 3rd
        const int firstInstant = storeConnection(record, utc(gapDay, 3, 0), 3);    // 01:00 on the 4th

        DBObjectManager* db = DBObjectManager::current();
        QCOMPARE(connectionIDs(db->getHalvoraConnectionsByPartner(partner.get(), gapDay, gapDay)),
                 QList<int>{firstInstant});
        QCOMPARE(connectionIDs(db->getHalvoraConnectionsByPartner(partner.get(), lastDay, lastDay)),
                 (QList<int>{evening, lastSecond}));
    }

    // The portable copy of a SQL Server database is a SQLite file: its connection times must read and
    // compare as the ones this program stores there itself, those of a local clock change included.
    void rowsCopiedFromSqlServerKeepTheStoredForm()
    {
        const TimeZoneScope berlin("Europe/Berlin");
        HV_OPEN_RUN(run, EngineDatabase::SqlServer);
        const std::unique_ptr<Partner> partner =
            newPartner(QStringLiteral("Smith"), QStringLiteral("111"), QString());
        partner->Store(false);
        // The second session's times lie in the hour that Berlin's clocks skipped on 29 March 2009.
        QVERIFY(storeConnection(partner->halvora()->ID, utc(QDate(2009, 2, 1), 10, 0), 1) > 0);
        QVERIFY(storeConnection(partner->halvora()->ID, utc(QDate(2009, 3, 29), 1, 45), 2) > 0);

        const QString path = run.fixture.workPath() + QStringLiteral("/portable.db");
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, false));
        {
            QSqlDatabase target =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
            target.setDatabaseName(path);
            QVERIFY(target.open());
            for (const QString& table : DBObjectManager::getTableNames())
                QVERIFY2(DBObjectManager::CopyTable(DBObjectManager::current()->database(), target, table),
                         qPrintable(table));
            QSqlQuery times(target);
            QVERIFY(times.exec(QStringLiteral("SELECT Start, Finish FROM HalvoraConnection ORDER BY Hash")));
            QStringList texts;
            while (times.next())
                texts << times.value(0).toString() << times.value(1).toString();
            QCOMPARE(texts, (QStringList{QStringLiteral("2009-02-01T10:00:00.000Z"),
                                         QStringLiteral("2009-02-01T10:30:00.000Z"),
                                         QStringLiteral("2009-03-29T01:45:00.000Z"),
                                         QStringLiteral("2009-03-29T02:15:00.000Z")}));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));
        // Read on the server itself, the skipped hour's time is kept as well.
        const QList<HalvoraConnection*> read = DBObjectManager::current()->getAllHalvoraConnections();
        QCOMPARE(read.size(), 2);
        for (const HalvoraConnection* connection : read)
            QCOMPARE(connection->Finish, connection->Start.addSecs(1800));
        qDeleteAll(read);
    }
};

QTEST_MAIN(TestRecordIntegrity)
#include "test_recordintegrity.moc"
