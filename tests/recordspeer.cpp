// A second program on the test's database: opens the profile of its working folder like the real program
// and runs one command per line of its standard input, answering each with one line:
//   poll                       -> "true" or "false" (ChangeLog::Changes)
//   store-partner NAME ADDRESS -> the new partner's ID
//   rename-partner ID NAME [NOTES] -> "ok", or "missing" when no such partner row exists; with NOTES
//                                 the partner's notes are written too
//   delete-partner ID          -> "ok" or "missing"
//   rename-group ID NAME [NOTES] -> "ok" or "missing"; with NOTES the group's notes are written too
//   delete-group ID            -> "ok" or "missing"
//   move-group ID PARENT       -> "moved", "would-loop" or "refused": the group moved below PARENT (0: to
//                                 the top) as a drop in the tree moves it
//   move-partner ID PARENT     -> "moved" or "refused": the partner moved into the group PARENT (0: none)
//                                 as a drop in the tree moves it
//   set-address ID ADDRESS     -> "ok" or "missing": the partner's remote-control ID changed and the
//                                 partner stored, as the details pane stores it
//   hold-read                  -> "holding": a read transaction stays open (on SQLite, its shared lock)
//   hold-write-lock            -> "holding": SQLite's write lock stays taken (BEGIN IMMEDIATE): others
//                                 may still read
//   hold-write-lock-for MS     -> "holding": the same, given up MS milliseconds after the answer
//   hold-exclusive-lock        -> "holding": SQLite's exclusive lock stays taken (BEGIN EXCLUSIVE): others
//                                 can neither read nor write
//   hold-write COUNT           -> "holding": a transaction that wrote COUNT groups stays open; the page
//                                 cache is kept small, so that SQLite writes pages into the file before the
//                                 commit
//   end-transaction            -> "ended": commits the transaction held open
//   load-partner ID            -> "loaded" or "missing": the partner is read, as a window shows it
//   store-loaded-notes NOTES   -> "stored", "asked" or "not stored": the partner read last gets the notes
//                                 and is stored as the details pane stores it, through the check against
//                                 other users' changes; a question is answered No ("asked")
// Fields are separated by tabs. It ends when its standard input closes.

#include "appsettings.h"
#include "changelog.h"
#include "dbobjectmanager.h"
#include "halvora.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordmove.h"
#include "simplelockinghelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace {

QString storePartner(const QString& name, const QString& address)
{
    Partner partner;
    partner.Name = name;
    auto* record = new Halvora;
    record->Address = address;
    partner.setHalvora(record);
    partner.Store(false);
    return QString::number(partner.ID);
}

// A plain BEGIN takes no lock until the first read, which takes SQLite's shared lock.
QString holdRead(DBObjectManager* db)
{
    QSqlQuery read = db->getNewQuery();
    if (!read.exec(QStringLiteral("BEGIN")) || !read.exec(QStringLiteral("SELECT COUNT(*) FROM Partner")) ||
        !read.next())
        return QStringLiteral("failed");
    return QStringLiteral("holding");
}

// BEGIN IMMEDIATE takes SQLite's write lock, BEGIN EXCLUSIVE keeps readers out as well.
QString holdLock(DBObjectManager* db, const QString& kind)
{
    QSqlQuery begin = db->getNewQuery();
    return begin.exec(QStringLiteral("BEGIN %1").arg(kind)) ? QStringLiteral("holding")
                                                              : QStringLiteral("failed");
}

QString holdWrite(DBObjectManager* db, int count)
{
    QSqlQuery query = db->getNewQuery();
    if (!query.exec(QStringLiteral("PRAGMA cache_size = 5")))
        return QStringLiteral("failed");
    if (!query.exec(QStringLiteral("BEGIN")))
        return QStringLiteral("failed");
    query.prepare(
        QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, Notes, IsDeleted) VALUES (?, ?, ?, 0)"));
    for (int i = 0; i < count; ++i) {
        query.bindValue(0, QUuid::createUuid().toString());
        query.bindValue(1, QStringLiteral("group %1").arg(i));
        query.bindValue(2, QString(400, QLatin1Char('n')));
        if (!query.exec())
            return QStringLiteral("failed");
    }
    return QStringLiteral("holding");
}

QString moveRecord(DBObjectBase* loaded, int parentID)
{
    const std::unique_ptr<DBObjectBase> record(loaded);
    if (!record)
        return QStringLiteral("missing");
    switch (RecordMove::moveTo({record.get()}, parentID)) {
    case RecordMove::Outcome::Moved:
        return QStringLiteral("moved");
    case RecordMove::Outcome::WouldLoop:
        return QStringLiteral("would-loop");
    case RecordMove::Outcome::Refused:
    case RecordMove::Outcome::KeepTheirs:
    case RecordMove::Outcome::Deleted:
    case RecordMove::Outcome::TargetDeleted:
        break;
    }
    return QStringLiteral("refused");
}

std::unique_ptr<Partner> loadedPartner;

QString storeLoadedNotes(const QString& notes)
{
    if (!loadedPartner)
        return QStringLiteral("missing");
    bool asked = false;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
        }
    });
    answerer.start(20);
    Partner* partner = loadedPartner.get();
    const SimpleLockingHelper::Outcome outcome = SimpleLockingHelper::storePartner(partner, [partner, &notes] {
        partner->Notes = notes;
        partner->Store(false);
    });
    if (asked)
        return QStringLiteral("asked");
    return outcome == SimpleLockingHelper::Outcome::Stored ? QStringLiteral("stored")
                                                           : QStringLiteral("not stored");
}

// Loads the record with the given ID, changes it and stores or deletes it.
template <typename Record, typename Change> QString withRecord(Record* loaded, Change change)
{
    std::unique_ptr<Record> record(loaded);
    if (!record)
        return QStringLiteral("missing");
    change(*record);
    return QStringLiteral("ok");
}

QString run(const QStringList& command)
{
    DBObjectManager* db = DBObjectManager::current();
    const QString verb = command.value(0);
    const int id = command.value(1).toInt();
    if (verb == QLatin1String("poll"))
        return ChangeLog::Changes() ? QStringLiteral("true") : QStringLiteral("false");
    if (verb == QLatin1String("store-partner"))
        return storePartner(command.value(1), command.value(2));
    if (verb == QLatin1String("rename-partner"))
        return withRecord(db->getPartnerByID(id, DBObjectManager::AllRows), [&](Partner& partner) {
            partner.Name = command.value(2);
            if (command.size() > 3)
                partner.Notes = command.value(3);
            partner.Store(false);
        });
    if (verb == QLatin1String("delete-partner"))
        return withRecord(db->getPartnerByID(id, DBObjectManager::AllRows),
                          [](Partner& partner) { partner.Delete(); });
    if (verb == QLatin1String("rename-group"))
        return withRecord(db->getPartnerGroupByIDIgnoreDeleted(id), [&](PartnerGroup& group) {
            group.Name = command.value(2);
            if (command.size() > 3)
                group.Notes = command.value(3);
            group.Store(false);
        });
    if (verb == QLatin1String("delete-group"))
        return withRecord(db->getPartnerGroupByIDIgnoreDeleted(id),
                          [](PartnerGroup& group) { group.Delete(); });
    if (verb == QLatin1String("move-group"))
        return moveRecord(db->getPartnerGroupByIDIgnoreDeleted(id), command.value(2).toInt());
    if (verb == QLatin1String("move-partner"))
        return moveRecord(db->getPartnerByID(id, DBObjectManager::AllRows), command.value(2).toInt());
    if (verb == QLatin1String("set-address"))
        return withRecord(db->getPartnerByID(id, DBObjectManager::AllRows), [&](Partner& partner) {
            if (!partner.halvora())
                partner.setHalvora(new Halvora);
            partner.halvora()->Address = command.value(2);
            partner.Store(false);
        });
    if (verb == QLatin1String("hold-read"))
        return holdRead(db);
    if (verb == QLatin1String("hold-write"))
        return holdWrite(db, id);
    if (verb == QLatin1String("hold-write-lock") || verb == QLatin1String("hold-write-lock-for"))
        return holdLock(db, QStringLiteral("IMMEDIATE"));
    if (verb == QLatin1String("hold-exclusive-lock"))
        return holdLock(db, QStringLiteral("EXCLUSIVE"));
    if (verb == QLatin1String("load-partner")) {
        loadedPartner.reset(db->getPartnerByID(id, DBObjectManager::AllRows));
        return loadedPartner ? QStringLiteral("loaded") : QStringLiteral("missing");
    }
    if (verb == QLatin1String("store-loaded-notes"))
        return storeLoadedNotes(command.value(1));
    if (verb == QLatin1String("end-transaction")) {
        QSqlQuery commit = db->getNewQuery();
        commit.exec(QStringLiteral("COMMIT"));
        return QStringLiteral("ended");
    }
    return QStringLiteral("unknown command");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppSettings::Init();
    QTextStream out(stdout);
    if (!DBObjectManager::current()->isInitialized()) {
        out << "no database" << Qt::endl;
        DBObjectManager::dispose();
        return 1;
    }
    out << "ready" << Qt::endl;
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList command = line.split(QLatin1Char('\t'));
        out << run(command) << Qt::endl;
        // The answer goes first: the test must be able to act while the lock is held.
        if (command.value(0) == QLatin1String("hold-write-lock-for")) {
            QThread::msleep(command.value(1).toULong());
            QSqlQuery commit = DBObjectManager::current()->getNewQuery();
            commit.exec(QStringLiteral("COMMIT"));
        }
    }
    loadedPartner.reset();
    DBObjectManager::dispose();
    return 0;
}
