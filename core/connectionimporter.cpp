#include "connectionimporter.h"

#include "appsettings.h"
#include "boundedfile.h"
#include "changelog.h"
#include "connectionlogline.h"
#include "contentdigest.h"
#include "dbobjectmanager.h"
#include "dbrefusals.h"
#include "dbsavepoint.h"
#include "dbtransaction.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "nativeapi.h"
#include "parentclimb.h"
#include "partner.h"
#include "partnergroup.h"
#include "partnerrecordlookup.h"
#include "passstatements.h"
#include "sessionhashes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString logFileName = QStringLiteral("connections.txt");
// Two million sessions and more: no log of a real application grows this far, but a file of any size may
// stand at its place.
constexpr qint64 maxLogBytes = 512LL * 1024 * 1024;
// A session line holds an ID, two times, a user, a connection type and a GUID.
constexpr qsizetype maxLineLength = 4096;
// About what such a line takes in the file.
constexpr qint64 typicalLineBytes = 128;

// True when the tree shows the group: it and every group above it exist and are not deleted. The tree
// shows the groups of a loop of parents below its root.
bool groupIsShown(int groupID)
{
    bool shown = true;
    const ParentClimb climb(groupID, [&shown](int id) {
        const std::unique_ptr<PartnerGroup> group(
            DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(id));
        if (!group || group->IsDeleted) {
            shown = false;
            return 0;
        }
        return group->ParentGroup_ID;
    });
    return shown;
}

// The partner called by the session, stored: a new one without a name when nobody has the ID, or the
// deleted one brought back (out of a group the tree no longer shows, where it could not be reached).
void storeCalledPartner(std::unique_ptr<Partner>& partner, const QString& address, PassStatements& statements)
{
    if (!partner) {
        partner = std::make_unique<Partner>();
        auto* record = Halvora::createForNewPartner();
        record->Address = address;
        partner->setHalvora(record);
    } else {
        partner->IsDeleted = false;
        if (partner->PartnerGroup_ID > 0 && !groupIsShown(partner->PartnerGroup_ID))
            partner->PartnerGroup_ID = -1;
    }
    partner->store(false, statements);
}

enum class LineOutcome { Skipped, Stored, Refused, NeverStorable };

// A session that ends before it starts (a clock set back while it ran, or a line written by someone
// else) is under every minimum, whatever the settings hold: stored, it would cost less than nothing and
// shorten the session it merges into.
bool isUnderMinimum(const ConnectionLogLine& session, int minSecs)
{
    return session.durationSecs() < std::max(minSecs, 0);
}

// Most passes know of no such session: the key is not even made then.
bool isKnownNeverStorable(const ConnectionLogLine& session, const QSet<QString>& neverStorable)
{
    return !neverStorable.isEmpty() && neverStorable.contains(session.sessionKey());
}

// Stores the session of one log line unless it is no session line, is too short, was imported before or
// is known to be never storable. The line's writes (the new connection, the earlier one it merges into,
// the partner it creates or brings back) stand or fall together: a line the database refuses changes
// nothing and is tried again, unchanged, on the next pass, unless the database refused its values, which
// it would refuse again: such a line is logged once and its session kept in neverStorable (another session
// may share its line hash).
LineOutcome importLine(const QString& line, const std::optional<ConnectionLogLine>& session, int minSecs,
                       int mergeDistanceMin, PartnerRecordLookup& partners, SessionHashes& hashes,
                       PassStatements& statements, QSet<QString>& neverStorable, int& latestConnectionID)
{
    if (!session)
        return LineOutcome::Skipped;
    Logging::LogDebug(QStringLiteral("ConnectionImporter: matching line found!"));
    if (isUnderMinimum(*session, minSecs)) {
        Logging::LogDebug(QStringLiteral("Connection: '") + line +
                          QStringLiteral("' will not be imported because connection time is under minimum"));
        return LineOutcome::Skipped;
    }

    if (isKnownNeverStorable(*session, neverStorable))
        return LineOutcome::Skipped;
    const SessionHashes::Slot slot = hashes.slotFor(*session);
    if (slot.state == SessionHashes::State::Imported) {
        latestConnectionID = std::max(latestConnectionID, slot.storedID);
        return LineOutcome::Skipped;
    }
    if (slot.state == SessionHashes::State::Unknown)
        return LineOutcome::Refused;

    DBObjectManager* db = DBObjectManager::current();
    HalvoraConnection connection;
    if (!session->guid.isNull())
        connection.UniqueID = session->guid;
    connection.Start = session->start;
    connection.Finish = session->finish;
    // The user named by the log is kept even where the server cannot hold every letter of it.
    connection.WindowsUser = db->storableText(session->user);
    connection.Price = ConnectionImporter::calculatePrice(session->start, session->finish);
    connection.Hash = slot.hash;

    // Without a merge distance the window is empty; asking would only cost a scan of every connection.
    const std::unique_ptr<HalvoraConnection> earlier(
        mergeDistanceMin > 0
            ? db->getHalvoraConnectionMerge(
                  session->address, session->start.addSecs(-60 * qint64(mergeDistanceMin)), session->start)
            : nullptr);
    const PartnerRecordLookup::Found found = partners.find(session->address);
    const bool partnerToStore = found.partnerID <= 0 || found.deleted;

    const DBRefusals lineRefusals(DBRefusals::Gathered);
    // A line that writes the new connection alone sends no savepoint: the refused statement writes nothing.
    DBSavepoint savepoint(QStringLiteral("hv_import_line"), earlier || partnerToStore
                                                                ? DBSavepoint::SeveralStatements
                                                                : DBSavepoint::OneStatement);
    std::unique_ptr<Partner> partner;
    if (partnerToStore) {
        if (found.partnerID > 0)
            partner.reset(db->getPartnerByID(found.partnerID, DBObjectManager::AllRows));
        storeCalledPartner(partner, session->address, statements);
        connection.Halvora_ID = partner->halvora() ? partner->halvora()->ID : 0;
    } else {
        connection.Halvora_ID = found.recordID;
    }
    if (earlier)
        ConnectionImporter::mergeConnections(earlier.get(), &connection);
    const bool stored = connection.Halvora_ID > 0 && connection.storeRow(false, statements) &&
                        (!earlier || earlier->storeRow(false, statements));
    if (!stored || savepoint.isRefused()) {
        savepoint.rollback();
        if (!lineRefusals.onlyOfTheValues())
            return LineOutcome::Refused;
        neverStorable.insert(session->sessionKey());
        Logging::LogError(QStringLiteral("ConnectionImporter: the line '%1' cannot be stored and is not "
                                         "imported: %2")
                              .arg(line, lineRefusals.firstReason()));
        return LineOutcome::NeverStorable;
    }
    // Only a partner whose line stood is known to the rest of the pass: a rolled-back line took it along.
    if (partner)
        partners.remember(session->address, partner->ID, connection.Halvora_ID);
    hashes.taken(slot.hash, *session, connection.ID);
    latestConnectionID = std::max(latestConnectionID, connection.ID);
    return LineOutcome::Stored;
}

// Imports a batch of lines in their order, after asking in one statement what is stored under the
// hashes their sessions may take.
template <typename CountOutcome>
void importBatch(const QStringList& lines, int minSecs, int mergeDistanceMin, PartnerRecordLookup& partners,
                 SessionHashes& hashes, PassStatements& statements, QSet<QString>& neverStorable,
                 int& latestConnectionID, CountOutcome countOutcome)
{
    std::vector<std::optional<ConnectionLogLine>> sessions;
    sessions.reserve(lines.size());
    QList<const ConnectionLogLine*> toStore;
    for (const QString& line : lines) {
        sessions.push_back(ConnectionLogLine::parse(line));
        if (sessions.back() && !isUnderMinimum(*sessions.back(), minSecs) &&
            !isKnownNeverStorable(*sessions.back(), neverStorable))
            toStore << &*sessions.back();
    }
    hashes.prepare(toStore);
    for (qsizetype i = 0; i < lines.size(); ++i)
        countOutcome(
            importLine(lines.at(i), sessions.at(i), minSecs, mergeDistanceMin, partners, hashes, statements,
                       neverStorable, latestConnectionID));
}

// The passes running now: one, or none (a pass lets no other begin while it reports its progress).
int runningPasses = 0;

class RunningPass {
public:
    RunningPass() { ++runningPasses; }
    ~RunningPass() { --runningPasses; }
    RunningPass(const RunningPass&) = delete;
    RunningPass& operator=(const RunningPass&) = delete;
};

} // namespace

ConnectionImporter::ConnectionImporter(QObject* parent) : QObject(parent)
{
    initialize();
}

void ConnectionImporter::initialize()
{
    findAndImport();
}

int ConnectionImporter::findAndImport(const Progress& progress)
{
    // Named pipes and devices are listed too, so that one at the log's place is told of, not passed over.
    const QFileInfoList entries =
        AppSettings::getHalvoraAppDirectory().entryInfoList(QDir::AllEntries | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().toLower() != logFileName)
            continue;
        path = entry.absoluteFilePath();
        return importChanged(versionOf(entry), progress);
    }
    Logging::LogWarn(QStringLiteral("ConnectionImporter: 'Connections.txt' not found"));
    return 0;
}

bool ConnectionImporter::isPassRunning()
{
    return runningPasses > 0;
}

bool ConnectionImporter::import(const Progress& progress)
{
    const QFileInfo log(path);
    // A log that appears only now (the application's first session ever, or a log that was removed)
    // brings sessions like any changed one: the caller must learn of them to show them.
    if (path.isEmpty() || !log.exists())
        return findAndImport(progress) > 0;
    const LogVersion version = versionOf(log);
    if (version == lastImported)
        return false;
    return importChanged(version, progress) > 0;
}

ConnectionImporter::LogVersion ConnectionImporter::versionOf(const QFileInfo& log)
{
    return LogVersion{log.lastModified(), log.metadataChangeTime(), log.size()};
}

int ConnectionImporter::importChanged(const LogVersion& version, const Progress& progress)
{
    // What the last run read is believed only where the database still holds it.
    if (!positionLoaded) {
        positionLoaded = true;
        position = LogPosition::remembered();
        if (position && !position->isHeldByDatabase())
            position.reset();
    }
    ImportResult pass;
    BoundedFile log(path, maxLogBytes);
    if (!openLog(log, pass)) {
        reportUnread(pass);
        return 0;
    }
    const LogPosition now = LogPosition::ofThisPass(path, NativeAPI::fileIdentity(log.file()));
    // The log is read on from where the last pass ended when it still starts with what that pass read;
    // any other log (shrunk, replaced, rotated, changed in what was read) is read whole, and the lines that
    // are stored already are known by their hashes.
    ContentDigest checked;
    const bool readOn = position && position->judgesAlike(now) && position->isStartOf(log, checked);
    ContentDigest fresh;
    ContentDigest& digest = readOn ? checked : fresh;
    if (readOn && log.file().size() == position->end) {
        lastImported = version;
        return 0;
    }
    if (!log.startAt(readOn ? position->end : 0)) {
        Logging::LogError(QStringLiteral("Can't open file 'Connections.txt'"));
        return 0;
    }
    log.setLineBytes([&digest](QByteArrayView bytes) { digest.add(bytes); });
    pass = passOver(log, DBTransaction::GiveUpWhenLocked, progress, neverStorable);
    reportUnread(pass);
    // A pass that failed, or that stored some lines and not others, is tried again on the next call,
    // whether or not the application writes again, from where the last whole pass ended.
    if (pass.failed || pass.refused > 0)
        return pass.stored;
    lastImported = version;
    rememberPosition(now, readOn, log.linesEnd(), digest, pass.latestConnectionID);
    return pass.stored;
}

void ConnectionImporter::rememberPosition(const LogPosition& now, bool readOn, std::optional<qint64> linesEnd,
                                          const ContentDigest& digest, int latestConnectionID)
{
    if (!linesEnd || *linesEnd != digest.size()) {
        position.reset();
        LogPosition::remember(position);
        return;
    }
    LogPosition next = now;
    next.end = *linesEnd;
    next.digest = digest.value();
    if (readOn && position->witnessID >= latestConnectionID) {
        next.witnessID = position->witnessID;
        next.witnessUniqueID = position->witnessUniqueID;
        next.witnessHash = position->witnessHash;
    } else if (!next.takeWitness(latestConnectionID)) {
        position.reset();
        LogPosition::remember(position);
        return;
    }
    position = next;
    LogPosition::remember(position);
}

void ConnectionImporter::reportUnread(const ImportResult& pass)
{
    if (pass.unread != lastUnread && !pass.unread.isEmpty())
        Logging::LogWarn(QStringLiteral("ConnectionImporter: ") + pass.unread);
    lastUnread = pass.unread;
}

int ConnectionImporter::importConnections(QFile& file)
{
    const ImportResult pass = importPass(file, DBTransaction::WaitForLock);
    if (!pass.unread.isEmpty())
        Logging::LogWarn(QStringLiteral("ConnectionImporter: ") + pass.unread);
    return pass.failed ? -1 : pass.stored;
}

ConnectionImporter::ImportResult ConnectionImporter::importPass(QFile& file, DBTransaction::LockWait wait,
                                                                const Progress& progress,
                                                                QSet<QString>* neverStorable)
{
    QSet<QString> neverStorableInThisPass;
    ImportResult result;
    BoundedFile log(file.fileName(), maxLogBytes);
    if (!openLog(log, result))
        return result;
    return passOver(log, wait, progress, neverStorable ? *neverStorable : neverStorableInThisPass);
}

bool ConnectionImporter::openLog(BoundedFile& log, ImportResult& result)
{
    if (log.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    if (log.refusal() == BoundedFile::Refusal::NotRegularFile || log.refusal() == BoundedFile::Refusal::TooLarge)
        result.unread = QStringLiteral("'%1' is not read: it %2").arg(log.file().fileName(), log.why());
    else
        Logging::LogError(QStringLiteral("Can't open file 'Connections.txt'"));
    result.failed = true;
    return false;
}

ConnectionImporter::ImportResult ConnectionImporter::passOver(BoundedFile& log, DBTransaction::LockWait wait,
                                                              const Progress& progress,
                                                              QSet<QString>& passedOver)
{
    const RunningPass running;
    HVWaitCursor waitCursor;
    ImportResult result;
    const auto notWritten = [&result] {
        Logging::LogWarn(
            QStringLiteral("ConnectionImporter: the database cannot be written now (another "
                           "program may hold it); the connections are imported at a later pass"));
        result.stored = 0;
        result.failed = true;
        return result;
    };
    DBTransaction transaction(wait);
    if (!transaction.isBegun())
        return notWritten();
    const int minSecs = AppSettings::getMinSecForConnectionImport();
    const int mergeDistanceMin = AppSettings::getMergeDistanceMin();
    PartnerRecordLookup partners;
    SessionHashes hashes;
    hashes.readAllFor((log.file().size() - log.file().pos()) / typicalLineBytes);
    PassStatements statements;
    ChangeLog::OncePerPass changeLog;
    {
        // A database that refuses one line mostly refuses the next ones too: the pass says so once.
        const DBRefusals refusals(DBRefusals::Gathered);
        const auto countOutcome = [&result](LineOutcome outcome) {
            switch (outcome) {
            case LineOutcome::Stored:
                ++result.stored;
                break;
            case LineOutcome::Refused:
                ++result.refused;
                break;
            case LineOutcome::NeverStorable:
                ++result.neverStorable;
                break;
            case LineOutcome::Skipped:
                break;
            }
        };
        DBObjectManager* db = DBObjectManager::current();
        qint64 linesRead = 0;
        // Hashes are computed on the decoded text, so every pass must decode alike: UTF-8 (or what a
        // byte-order mark names), invalid bytes becoming replacement characters. The lines that each read
        // of the file finishes are looked up together. A pass whose transaction cannot stand any more
        // (the database ended it) stops: nothing more of it would be stored.
        QStringList lines;
        while (!db->isTransactionRefused() && log.readLines(lines, maxLineLength)) {
            if (lines.isEmpty())
                continue;
            importBatch(lines, minSecs, mergeDistanceMin, partners, hashes, statements, passedOver,
                        result.latestConnectionID, countOutcome);
            linesRead += lines.size();
            lines.clear();
            if (progress)
                progress(linesRead);
        }
        if (log.linesPassedOver() > 0)
            result.unread =
                QStringLiteral("'%1': %2").arg(log.file().fileName(), log.passedOverText(maxLineLength));
        if (result.refused > 0)
            Logging::LogError(QStringLiteral("ConnectionImporter: %1 connections could not be stored and are "
                                             "tried again at the next import: %2")
                                  .arg(result.refused)
                                  .arg(refusals.firstReasonNotOfTheValues()));
    }
    log.file().close();
    // Connections count once committed: a pass whose commit failed has been rolled back, and so has one
    // whose change log was refused (the destructor's commit of a refused transaction rolls it back).
    if (!changeLog.write() || !transaction.commit())
        return notWritten();
    return result;
}

double ConnectionImporter::calculatePrice(const QDateTime& start, const QDateTime& finish)
{
    return start.secsTo(finish) / 60.0 / 60 * AppSettings::getStandardRateValue();
}

void ConnectionImporter::mergeConnections(HalvoraConnection* earlier, HalvoraConnection* later)
{
    const qint64 duration = later->Start.secsTo(later->Finish);
    earlier->Finish = earlier->Finish.addSecs(duration);
    earlier->Price = calculatePrice(earlier->Start, earlier->Finish);
    later->IsDeleted = true;
}
