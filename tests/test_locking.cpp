// The optimistic check and the store it guards: rows changed or deleted by another program since they
// were loaded raise the question or the warning, and the answer decides what is written.

#include "connectioncomment.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordstestsupport.h"
#include "simplelockinghelper.h"

#include <QApplication>
#include <QTest>

#include <memory>

using RecordsTest::Peer;

namespace {

using Outcome = SimpleLockingHelper::Outcome;

// The checked store of the whole row, as the details pane runs it.
Outcome store(Partner* partner)
{
    return SimpleLockingHelper::storePartner(partner, [partner] { partner->Store(false); });
}

Outcome store(PartnerGroup* group)
{
    return SimpleLockingHelper::storePartnerGroup(group, [group] { group->Store(false); });
}

// Every box must carry this title; texts() adds an "unexpected title" entry for any box that does
// not, so the list comparison fails and shows the wrong title.
const QString title = QStringLiteral("Halvora Manager");
// The box texts are compared word for word with what the boxes show, so a change to any wording
// shown to the user must be made here as well.
const QString groupDeletedText = QStringLiteral("The current group was deleted by another user.");
const QString partnerDeletedText = QStringLiteral("This partner has been deleted by another user.");
const QString partnerModifiedText =
    QStringLiteral("This partner has been modified. Do you want to overwrite those changes?");
const QString groupDeletedByOtherText =
    QStringLiteral("This partner group has been deleted by another user.");
const QString groupModifiedText =
    QStringLiteral("This partner group has been modified. Do you want to overwrite this changes?");

// Stores a partner with a fixed address through TestData, passing the group through as given; -1
// is the default when the caller names no group.
std::unique_ptr<Partner> storedPartner(const QString& name, int group = -1)
{
    return TestData::storePartner(name, group, QStringLiteral("123 456 789"));
}

// What another program's store leaves in the row: a later time, and for a change a new name.
bool changeElsewhere(RecordsTest::Run& run, const QString& table, int id, bool deleted)
{
    // The time is set an hour past now, so the row's stamp can never equal the one the record
    // loaded. The new name tells the tests whose row survived, and the flag decides whether it
    // reads as a deletion. The table name is put into the text and the values are bound, and the
    // result of exec is returned for QVERIFY.
    return run.database.exec(
        QStringLiteral("UPDATE %1 SET Name=?, IsDeleted=?, DateModified=? WHERE ID=?").arg(table),
        {QStringLiteral("changed elsewhere"), deleted ? 1 : 0, QDateTime::currentDateTime().addSecs(3600),
         id});
}

// Lists the texts of the boxes in the order they were shown. The comparison with an expected list
// therefore also checks how many boxes appeared and in what order.
QStringList texts(const ModalBoxAnswerer& boxes)
{
    QStringList list;
    for (const ModalBoxAnswerer::SeenBox& box : boxes.boxes()) {
        if (box.title != title)
            list << QStringLiteral("unexpected title: ") + box.title;
        list << box.text;
    }
    return list;
}

} // namespace

// Each case opens a run on one engine and stores rows. It then changes or deletes them behind the
// record's back, through SQL or a second process, and checks the outcome, the box texts, the
// record and the row.
class TestLocking : public QObject {
    Q_OBJECT

private slots:
    // Supplies the engine column that the test fetches.
    void unchangedRowsPass_data() { RecordsTest::addEngineRows(); }

    void unchangedRowsPass()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        // The answerer counts any box that appears; none is expected, and the count is checked at
        // the end.
        ModalBoxAnswerer boxes(QMessageBox::No);
        Partner neverStored;
        // A record that was never stored has no stored row to compare with, and passes without a
        // box.
        QCOMPARE(store(&neverStored), Outcome::Stored);
        PartnerGroup neverStoredGroup;
        QCOMPARE(store(&neverStoredGroup), Outcome::Stored);

        auto partner = storedPartner(QStringLiteral("Smith"));
        QCOMPARE(store(partner.get()), Outcome::Stored);
        // Stored twice: the record holds the stamp as the database holds it.
        QCOMPARE(store(partner.get()), Outcome::Stored);
        // A fresh copy loaded from the database passes too, so the stamp read on loading matches
        // the one written by the store.
        std::unique_ptr<Partner> loaded(DBObjectManager::current()->getPartnerByID(partner->ID, 1));
        QCOMPARE(store(loaded.get()), Outcome::Stored);
        // Zero boxes across all five stores.
        QCOMPARE(boxes.count(), 0);
    }

    // Another store within the same second is another store all the same.
    void millisecondsCount()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        auto partner = storedPartner(QStringLiteral("Smith"));
        // 10:20:30.100 and 10:20:30.800 fall in the same second. A comparison made only to the
        // second would miss the other store, and the test expects it to be caught.
        const QDateTime second = QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30, 100));
        partner->DateModified = second;
        QVERIFY(run.database.exec(QStringLiteral("UPDATE Partner SET DateModified=?, Name=? WHERE ID=?"),
                                  {second.addMSecs(700), QStringLiteral("Theirs"), partner->ID}));
        partner->Name = QStringLiteral("Mine");
        ModalBoxAnswerer boxes(QMessageBox::No);
        // Answering No keeps their row: nothing is written, and the record is refilled from the
        // stored row.
        QCOMPARE(store(partner.get()), Outcome::KeepTheirs);
        QCOMPARE(texts(boxes), QStringList{partnerModifiedText});
        QCOMPARE(run.value("SELECT Name FROM Partner WHERE ID=" + QString::number(partner->ID)),
                 QStringLiteral("Theirs"));
        // The record holds the stored row now.
        QCOMPARE(partner->Name, QStringLiteral("Theirs"));
        QCOMPARE(partner->DateModified, second.addMSecs(700));
    }

    // Both engines, each with both answers: Yes means overwrite, and No means keep theirs.
    void partnerChangedElsewhere_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("SQLite, keep theirs") << EngineDatabase::SQLite << QMessageBox::No;
        QTest::newRow("SQLite, overwrite") << EngineDatabase::SQLite << QMessageBox::Yes;
        QTest::newRow("SQL Server, keep theirs") << EngineDatabase::SqlServer << QMessageBox::No;
        QTest::newRow("SQL Server, overwrite") << EngineDatabase::SqlServer << QMessageBox::Yes;
    }

    void partnerChangedElsewhere()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QMessageBox::StandardButton, answer);
        HV_OPEN_RUN(run, engine);
        auto partner = storedPartner(QStringLiteral("Mine"));
        QVERIFY(changeElsewhere(run, QStringLiteral("Partner"), partner->ID, false));
        partner->Name = QStringLiteral("My edit");

        // A wait cursor is active when the store starts. The check after the block requires that
        // no override cursor remains once the store and its box are done.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool stored = false;
        {
            // The answerer lives only in this block, so it is gone before the cursor check and
            // before the second answerer is made.
            ModalBoxAnswerer boxes(answer);
            stored = store(partner.get()) == Outcome::Stored;
            QCOMPARE(texts(boxes), QStringList{partnerModifiedText});
        }
        QVERIFY(!QApplication::overrideCursor());
        // Only the Yes answer writes the edit; No leaves the row as the other program stored it.
        QCOMPARE(stored, answer == QMessageBox::Yes);
        const QString name = "SELECT Name FROM Partner WHERE ID=" + QString::number(partner->ID);
        QCOMPARE(run.value(name), stored ? QStringLiteral("My edit") : QStringLiteral("changed elsewhere"));
        // Either way the record holds the stamp of the stored row and passes again.
        {
            // A second store meets no box, so either answer left the record with the stamp now in
            // the database.
            ModalBoxAnswerer boxes(QMessageBox::No);
            QCOMPARE(store(partner.get()), Outcome::Stored);
            QCOMPARE(boxes.count(), 0);
        }
    }

    void partnerDeletedElsewhere_data() { RecordsTest::addEngineRows(); }

    void partnerDeletedElsewhere()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        auto partner = storedPartner(QStringLiteral("Mine"));
        QVERIFY(changeElsewhere(run, QStringLiteral("Partner"), partner->ID, true));
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        // A deletion elsewhere only warns (the box is answered Ok). The store still goes ahead and
        // writes the row back as not deleted, and the record's flag stays clear.
        QCOMPARE(store(partner.get()), Outcome::Stored);
        QCOMPARE(texts(boxes), QStringList{partnerDeletedText});
        QVERIFY(!partner->IsDeleted);
        QCOMPARE(run.value("SELECT IsDeleted FROM Partner WHERE ID=" + QString::number(partner->ID)).toInt(),
                 0);
    }

    void groupOfPartnerDeletedElsewhere_data() { RecordsTest::addEngineRows(); }

    void groupOfPartnerDeletedElsewhere()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        PartnerGroup group;
        group.Store(false);
        auto partner = storedPartner(QStringLiteral("Mine"), group.ID);
        // Only the partner's group is deleted elsewhere; the partner row itself is left untouched.
        QVERIFY(changeElsewhere(run, QStringLiteral("PartnerGroup"), group.ID, true));
        ModalBoxAnswerer boxes(QMessageBox::No);
        // The deleted group is reported, and the store still writes the partner with the group
        // cleared. That is 0 in the record and NULL in the column, which run.value reports as
        // "<null>".
        QCOMPARE(store(partner.get()), Outcome::Stored);
        QCOMPARE(texts(boxes), QStringList{groupDeletedText});
        QCOMPARE(partner->PartnerGroup_ID, 0);
        QCOMPARE(run.value("SELECT PartnerGroup_ID FROM Partner WHERE ID=" + QString::number(partner->ID)),
                 QStringLiteral("<null>"));
    }

    // Four cases per engine. A deleted parent or a deleted group only warns and still stores. A
    // changed group asks, and only Yes stores. Outside the parent case, mayStore also decides
    // which name the row keeps.
    void groupChecks_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("mayStore");
        QTest::addColumn<QStringList>("expectedBoxes");
        for (const EngineDatabase::Engine engine : {EngineDatabase::SQLite, EngineDatabase::SqlServer}) {
            const QString name = EngineDatabase::engineName(engine);
            QTest::addRow("%s, parent deleted", qPrintable(name))
                << engine << "parent deleted" << QMessageBox::Ok << true << QStringList{groupDeletedText};
            QTest::addRow("%s, group deleted", qPrintable(name))
                << engine << "group deleted" << QMessageBox::Ok << true
                << QStringList{groupDeletedByOtherText};
            QTest::addRow("%s, group changed, keep theirs", qPrintable(name))
                << engine << "group changed" << QMessageBox::No << false << QStringList{groupModifiedText};
            QTest::addRow("%s, group changed, overwrite", qPrintable(name))
                << engine << "group changed" << QMessageBox::Yes << true << QStringList{groupModifiedText};
        }
    }

    void groupChecks()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QString, change);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, mayStore);
        QFETCH(QStringList, expectedBoxes);
        HV_OPEN_RUN(run, engine);
        PartnerGroup parent;
        parent.Store(false);
        PartnerGroup group;
        group.Name = QStringLiteral("Mine");
        group.ParentGroup_ID = parent.ID;
        group.Store(false);
        // Only the parent is deleted here. In the other cases the group's own row gets the new
        // name and, for "group deleted", the deletion flag as well.
        if (change == QLatin1String("parent deleted"))
            QVERIFY(changeElsewhere(run, QStringLiteral("PartnerGroup"), parent.ID, true));
        else
            QVERIFY(
                changeElsewhere(run, QStringLiteral("PartnerGroup"), group.ID, change == "group deleted"));

        ModalBoxAnswerer boxes(answer);
        QCOMPARE(store(&group), mayStore ? Outcome::Stored : Outcome::KeepTheirs);
        QCOMPARE(texts(boxes), expectedBoxes);
        // The parent link is cleared only when the parent was deleted; in every other case it
        // keeps the parent's ID.
        QCOMPARE(group.ParentGroup_ID, change == QLatin1String("parent deleted") ? 0 : parent.ID);
        QVERIFY(!group.IsDeleted);
        const QString name = "SELECT Name FROM PartnerGroup WHERE ID=" + QString::number(group.ID);
        // With No the row keeps the other program's name. Otherwise the row holds "Mine" and is
        // marked as not deleted, even in the case where the other program deleted it.
        if (!mayStore)
            QCOMPARE(run.value(name), QStringLiteral("changed elsewhere"));
        if (mayStore) {
            QCOMPARE(run.value(name), QStringLiteral("Mine"));
            QCOMPARE(
                run.value("SELECT IsDeleted FROM PartnerGroup WHERE ID=" + QString::number(group.ID)).toInt(),
                0);
        }
    }

    // The other program is a real second process that stores through the program's own code.
    void secondProgram_data() { RecordsTest::addEngineRows(); }

    void secondProgram()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        auto changed = storedPartner(QStringLiteral("Mine"));
        // This partner is stored directly, without the fixed address that storedPartner adds.
        auto deleted = std::make_unique<Partner>();
        deleted->Name = QStringLiteral("Also mine");
        deleted->Store(false);
        // The peer works on the same fixture's database. Each ask sends one command and returns
        // its reply, which must be "ok" before the checks begin.
        Peer peer(run.fixture);
        QVERIFY(peer.ready());
        QCOMPARE(peer.ask({"rename-partner", QString::number(changed->ID), "Theirs"}), QStringLiteral("ok"));
        QCOMPARE(peer.ask({"delete-partner", QString::number(deleted->ID)}), QStringLiteral("ok"));

        {
            ModalBoxAnswerer boxes(QMessageBox::No);
            // The rename by the peer is caught as a change: answering No keeps their row.
            QCOMPARE(store(changed.get()), Outcome::KeepTheirs);
            QCOMPARE(texts(boxes), QStringList{partnerModifiedText});
        }
        {
            ModalBoxAnswerer boxes(QMessageBox::Ok);
            // The peer's deletion only warns; the store still writes the row.
            QCOMPARE(store(deleted.get()), Outcome::Stored);
            QCOMPARE(texts(boxes), QStringList{partnerDeletedText});
        }
        std::unique_ptr<Partner> theirs(DBObjectManager::current()->getPartnerByID(changed->ID, 1));
        QCOMPARE(theirs->Name, QStringLiteral("Theirs"));
        // The partner the peer deleted can be loaded again after the store.
        std::unique_ptr<Partner> restored(DBObjectManager::current()->getPartnerByID(deleted->ID, 1));
        QVERIFY(restored);
        // The peer must end with exit code 0, which also shows that its own stores succeeded.
        QCOMPARE(peer.finish(), 0);
    }

    void commentWrittenOverTheCommentRead_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        // What the other program does to the row before the comment is written, as a statement.
        QTest::addColumn<QString>("elsewhere");
        // The value bound first, ahead of the ID. It is bound as text, including the price and the
        // deletion flag.
        QTest::addColumn<QString>("elsewhereValue");
        // The expected ConnectionComment outcome, carried as an int and compared as one.
        QTest::addColumn<int>("outcome");
        // The comment the row must hold after the store.
        QTest::addColumn<QString>("storedAfter");
        const QString price = QStringLiteral("UPDATE HalvoraConnection SET Price=? WHERE ID=?");
        const QString notes = QStringLiteral("UPDATE HalvoraConnection SET Notes=? WHERE ID=?");
        const QString deleted = QStringLiteral("UPDATE HalvoraConnection SET IsDeleted=? WHERE ID=?");
        for (const EngineDatabase::Engine engine : {EngineDatabase::SQLite, EngineDatabase::SqlServer}) {
            const QByteArray name = EngineDatabase::engineName(engine).toLatin1();
            // A price changed elsewhere does not block the comment: the comment still held "read",
            // so "mine" is written.
            QTest::newRow(name + ", their price, the comment unchanged")
                << engine << price << "99" << int(ConnectionComment::Outcome::Stored) << "mine";
            // A comment changed elsewhere is not overwritten: the outcome is Changed and the row
            // keeps "theirs".
            QTest::newRow(name + ", their comment")
                << engine << notes << "theirs" << int(ConnectionComment::Outcome::Changed) << "theirs";
            // On a deleted row nothing is written, and the comment stays "read".
            QTest::newRow(name + ", deleted")
                << engine << deleted << "1" << int(ConnectionComment::Outcome::Deleted) << "read";
        }
        // When the other program already stored exactly the comment being written, the store
        // counts as Stored.
        QTest::newRow("SQLite, their comment is mine")
            << EngineDatabase::SQLite << notes << "mine" << int(ConnectionComment::Outcome::Stored) << "mine";
    }

    // A comment is written only over the comment it was typed over: another program's comment stored
    // since is handed back instead, and nothing but the comment is written (another program's price
    // stays).
    void commentWrittenOverTheCommentRead()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QString, elsewhere);
        QFETCH(QString, elsewhereValue);
        QFETCH(int, outcome);
        QFETCH(QString, storedAfter);
        HV_OPEN_RUN(run, engine);
        auto partner = storedPartner(QStringLiteral("Smith"));
        HalvoraConnection connection;
        // The start and finish times, price and Hash give the row fixed values. Only the price is
        // checked afterwards, to show it is not written back.
        connection.Start = QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);
        connection.Finish = connection.Start.addSecs(3600);
        connection.Notes = QStringLiteral("read");
        connection.Price = 4;
        connection.Hash = 7;
        connection.Halvora_ID = partner->halvora()->ID;
        QVERIFY(connection.storeRow(false));
        // The other program's statement takes two parameters, the value and then the ID.
        QVERIFY(run.database.exec(elsewhere, {elsewhereValue, connection.ID}));

        QString stored;
        // The second argument is the comment the user typed over and the third is the new one.
        // When the outcome is Changed, the last argument receives the comment found in the row.
        const ConnectionComment::Outcome result =
            ConnectionComment::store(connection.ID, QStringLiteral("read"), QStringLiteral("mine"), &stored);
        QCOMPARE(int(result), outcome);
        const QString id = QString::number(connection.ID);
        QCOMPARE(run.value("SELECT Notes FROM HalvoraConnection WHERE ID=" + id), storedAfter);
        if (result == ConnectionComment::Outcome::Changed)
            QCOMPARE(stored, QStringLiteral("theirs"));
        // The price is 99 only in the row where the other program changed it. The comment store
        // leaves every other column as it found it.
        QCOMPARE(run.value("SELECT Price FROM HalvoraConnection WHERE ID=" + id).toDouble(),
                 elsewhere.contains(QLatin1String("Price")) ? 99.0 : 4.0);
    }
};

QTEST_MAIN(TestLocking)
#include "test_locking.moc"
