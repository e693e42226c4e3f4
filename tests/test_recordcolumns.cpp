// Writing chosen columns of partners' and groups' rows on a real SQLite file and on the SQL Server
// stand-in: what another program wrote into the other columns since the record was read stays, and a
// write the database refuses leaves the rows and the records as they were.

#include "dbtransaction.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordcolumns.h"
#include "recordsql.h"
#include "recordstestsupport.h"

#include <QTest>

#include <memory>
#include <optional>

// Each test opens its own run with HV_OPEN_RUN. A slot's _data function must supply every column
// its test fetches; for the engine tests that is the engine column added by
// RecordsTest::addEngineRows.
class TestRecordColumns : public QObject {
    Q_OBJECT

private slots:
    void writesOnlyItsColumns_data() { RecordsTest::addEngineRows(); }

    // Another program renamed the partners and wrote their notes after this one read them: moving the
    // stale records changes their group and stamp and nothing else.
    void writesOnlyItsColumns()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        const int office = TestData::storeGroup(QStringLiteral("Office"));
        const std::unique_ptr<Partner> bob =
            TestData::storePartner(QStringLiteral("Bob"), -1, QStringLiteral("111"));
        const std::unique_ptr<Partner> carol =
            TestData::storePartner(QStringLiteral("Carol"), -1, QStringLiteral("222"));
        for (const Partner* partner : {bob.get(), carol.get()}) {
            // The raw UPDATE plays the other program. It changes Name, Notes and IsFavorite under
            // the records read earlier, so bob->Name still reads "Bob" in memory while the row now
            // reads "Name of Bob".
            QVERIFY(run.database.exec(
                QStringLiteral(
                    "UPDATE Partner SET Name = ?, Notes = 'their notes', IsFavorite = 1 WHERE ID = ?"),
                {QStringLiteral("Name of ") + partner->Name, partner->ID}));
        }
        // Emptying ChangeLog after the setup writes means the single row counted later can only
        // come from the store call.
        run.database.exec(QStringLiteral("DELETE FROM ChangeLog"));
        // This is one second back, so a DateModified stamped within the same second, even one cut
        // to whole seconds, still compares as >= before.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

        // One call stores both records from a single column map. Its only key is PartnerGroup_ID,
        // so Name, Notes and IsFavorite must come back as the other program left them.
        QCOMPARE(RecordColumns::store({bob.get(), carol.get()},
                                      {{QStringLiteral("PartnerGroup_ID"), RecordSql::reference(office)}}),
                 RecordColumns::Outcome::Stored);

        QCOMPARE(run.database.column(QStringLiteral("SELECT Name FROM Partner ORDER BY ID")),
                 QStringList({QStringLiteral("Name of Bob"), QStringLiteral("Name of Carol")}));
        // All three conditions sit in one count. A result of 2 means both rows kept the other
        // program's notes and favourite flag and also carry the new group.
        QCOMPARE(run.count(QStringLiteral("Partner"),
                           QStringLiteral("Notes = 'their notes' AND IsFavorite = 1 AND PartnerGroup_ID = ?"),
                           {office}),
                 2);
        for (const Partner* partner : {bob.get(), carol.get()}) {
            QVERIFY(partner->DateModified >= before);
            const std::unique_ptr<Partner> stored(
                DBObjectManager::current()->getPartnerByID(partner->ID, DBObjectManager::AllRows));
            // A secsTo of 0 means the record's stamp matches, to the second, the one read back
            // from the database with AllRows.
            QCOMPARE(stored->DateModified.secsTo(partner->DateModified), 0);
        }
        // The other programs learn of the change.
        QCOMPARE(
            run.count(QStringLiteral("ChangeLog"), QStringLiteral("UserName = ?"), {RecordsTest::localUser}),
            1);
        // The records hold their stored rows, the other program's values included.
        QCOMPARE(bob->PartnerGroup_ID, office);
        // The record held "Bob" before the store, so this passes only if the store loads the
        // stored rows into the records instead of setting just the written column.
        QCOMPARE(bob->Name, QStringLiteral("Name of Bob"));
        QCOMPARE(carol->Notes, QStringLiteral("their notes"));
    }

    void writesSeveralColumnsOfAGroup_data() { RecordsTest::addEngineRows(); }

    void writesSeveralColumnsOfAGroup()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        const int office = TestData::storeGroup(QStringLiteral("Office"));
        std::unique_ptr<PartnerGroup> lab(DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(
            TestData::storeGroup(QStringLiteral("Lab"))));
        // With no WHERE clause, both groups get the other program's notes after lab was read. The
        // count of 2 below shows that lab's stale Notes were not written back.
        QVERIFY(run.database.exec(QStringLiteral("UPDATE PartnerGroup SET Notes = 'their notes'")));

        // Two columns go to one record in a single map. ParentGroup_ID is given as
        // RecordSql::reference(office), not as the plain int.
        QCOMPARE(RecordColumns::store(lab.get(),
                                      {{QStringLiteral("Name"), QStringLiteral("Laboratory")},
                                       {QStringLiteral("ParentGroup_ID"), RecordSql::reference(office)}}),
                 RecordColumns::Outcome::Stored);

        QCOMPARE(run.value(QStringLiteral("SELECT Name FROM PartnerGroup WHERE ID = ?"), {lab->ID}),
                 QStringLiteral("Laboratory"));
        // run.value returns the column as text, so the ID is compared through QString::number;
        // office 1 would compare as "1".
        QCOMPARE(run.value(QStringLiteral("SELECT ParentGroup_ID FROM PartnerGroup WHERE ID = ?"), {lab->ID}),
                 QString::number(office));
        QCOMPARE(run.count(QStringLiteral("PartnerGroup"), QStringLiteral("Notes = 'their notes'")), 2);
        // Office's own row keeps its name, because only lab's row is written.
        QCOMPARE(run.value(QStringLiteral("SELECT Name FROM PartnerGroup WHERE ID = ?"), {office}),
                 QStringLiteral("Office"));
    }

    // All rows run on SQLite. A refusal of "trigger" makes every UPDATE on Partner abort, and
    // "lock" has a peer process hold the write lock. inCallersTransaction wraps the store in a
    // DBTransaction opened by the test; no row pairs the lock with the caller's transaction.
    void refusedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("inCallersTransaction");
        QTest::newRow("a trigger refusing the row") << QStringLiteral("trigger") << false;
        QTest::newRow("another program's write lock") << QStringLiteral("lock") << false;
        QTest::newRow("a trigger, in the caller's transaction") << QStringLiteral("trigger") << true;
    }

    void refusedWriteChangesNothing()
    {
        QFETCH(QString, refusal);
        QFETCH(bool, inCallersTransaction);
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        const int office = TestData::storeGroup(QStringLiteral("Office"));
        const std::unique_ptr<Partner> bob =
            TestData::storePartner(QStringLiteral("Bob"), -1, QStringLiteral("111"));
        const QDateTime stamp = bob->DateModified;
        // The stamp and snapshot are taken before the trigger or lock exist, so the final
        // comparisons show that the refused write left the record and this snapshot as they were.
        const QMap<QString, QStringList> before = run.database.snapshot();
        std::optional<RecordsTest::Peer> peer;
        if (refusal == QLatin1String("trigger")) {
            QVERIFY(
                run.database.exec(QStringLiteral("CREATE TRIGGER refuseRow BEFORE UPDATE ON Partner BEGIN "
                                                 "SELECT RAISE(ABORT, 'refused by the test'); END")));
        } else {
            peer.emplace(run.fixture);
            QVERIFY(peer->ready());
            // The peer must answer "holding" before the store starts; otherwise the store could
            // finish before the lock exists and the test would prove nothing.
            QCOMPARE(peer->ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
            // This lowers the lock wait to 200 so the store gives up quickly instead of waiting on
            // the peer.
            RecordsTest::shortenLockWait(200);
        }

        bool stored = true;
        // Inside the caller's transaction, store's own outcome is ignored; the failure has to show
        // up as commit returning false.
        if (inCallersTransaction) {
            DBTransaction transaction;
            RecordColumns::store(bob.get(),
                                 {{QStringLiteral("PartnerGroup_ID"), RecordSql::reference(office)}});
            stored = transaction.commit();
        } else {
            stored = RecordColumns::store(bob.get(), {{QStringLiteral("PartnerGroup_ID"),
                                                       RecordSql::reference(office)}}) ==
                     RecordColumns::Outcome::Stored;
        }

        QVERIFY(!stored);
        // Neither path may leave a transaction open on the manager, whichever refusal occurred.
        QVERIFY(!DBObjectManager::current()->isTransactionOpen());
        QCOMPARE(bob->DateModified, stamp);
        if (peer) {
            // The peer ends its transaction and must exit with 0 before the snapshot is taken, so
            // the snapshot is read with the lock released.
            QCOMPARE(peer->ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
            QCOMPARE(peer->finish(), 0);
        }
        QCOMPARE(run.database.snapshot(), before);
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRecordColumns)
#include "test_recordcolumns.moc"
