#include "sessionhashes.h"

#include "connectionlogline.h"
#include "dbobjectmanager.h"
#include "recordsql.h"

#include <QCryptographicHash>
#include <QSqlQuery>

namespace {

// The line hash keeps below 2^28; SQL Server's INT holds the values up to 2^31 - 1 as they are.
constexpr quint32 firstFreeValue = 1u << 28;
constexpr quint32 freeValues = (1u << 31) - firstFreeValue;
// The free values are nearly two thousand million, so a session's sequence ends after a step or two; one
// that runs longer meets a table filled on purpose and is not walked further.
constexpr int maxAttempts = 64;

const QString lookUpColumns =
    QStringLiteral("SELECT HalvoraConnection.Hash, HalvoraConnection.Start, HalvoraConnection.WindowsUser, "
                   "HalvoraConnection.UniqueID, Halvora.Address, HalvoraConnection.Finish, HalvoraConnection.ID FROM "
                   "HalvoraConnection "
                   "LEFT JOIN Halvora ON Halvora.ID = HalvoraConnection.Halvora_ID WHERE ");

// IDs are compared as the application dials them: the blanks between the groups do not count.
bool isSameAddress(const QString& stored, const QString& logged)
{
    qsizetype s = 0;
    qsizetype l = 0;
    for (;;) {
        while (s < stored.size() && stored.at(s).isSpace())
            ++s;
        while (l < logged.size() && logged.at(l).isSpace())
            ++l;
        if (s == stored.size() || l == logged.size())
            return s == stored.size() && l == logged.size();
        if (stored.at(s++) != logged.at(l++))
            return false;
    }
}

} // namespace

quint32 SessionHashes::candidate(const ConnectionLogLine& session, int attempt)
{
    if (attempt == 0)
        return session.hash();
    // A start of its own for every line, independent of the line hash and the same on every platform and
    // in every version: the first eight bytes of the SHA-1 of the text the line hash is computed over.
    const QByteArray digest = QCryptographicHash::hash(session.hashText().toUtf8(), QCryptographicHash::Sha1);
    quint64 start = 0;
    for (int i = 0; i < 8; ++i)
        start = (start << 8) | quint8(digest.at(i));
    return firstFreeValue + quint32((start + quint64(attempt - 1)) % freeValues);
}

SessionHashes::Session SessionHashes::identity(const ConnectionLogLine& session)
{
    Session logged;
    logged.hasAddress = true;
    logged.logged = true;
    logged.address = session.address;
    logged.start = session.start;
    // The user as the importer stores it.
    logged.user = DBObjectManager::current()->storableText(session.user);
    logged.guid = session.guid;
    return logged;
}

bool SessionHashes::isSameSession(const Session& stored, const Session& logged)
{
    // The GUID keeps a session recognised after its partner's ID was corrected.
    if (!logged.guid.isNull() && stored.guid == logged.guid)
        return true;
    if (stored.user != logged.user ||
        RecordSql::utcWallClock(stored.start.toDateTime()) != logged.start.toDateTime())
        return false;
    // A connection whose ID record is gone cannot be told apart by its ID: it stays what older
    // versions took it for, this line's session.
    if (!stored.hasAddress || isSameAddress(stored.address, logged.address))
        return true;
    // Another ID: either the partner's ID was corrected since the connection was stored from this line,
    // or the connection is another session that took the same value.
    return !stored.logged && !isUnderItsOwnHash(stored);
}

bool SessionHashes::isUnderItsOwnHash(const Session& stored)
{
    ConnectionLogLine line;
    line.address = stored.address;
    line.start = RecordSql::connectionTime(stored.start);
    line.finish = RecordSql::connectionTime(stored.finish);
    line.user = stored.user;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        if (candidate(line, attempt) == stored.hash)
            return true;
    }
    return false;
}

SessionHashes::Slot SessionHashes::walk(const Session& logged, const ConnectionLogLine& session,
                                        const Known& claims, std::optional<quint32>& wanted) const
{
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const quint32 hash = candidate(session, attempt);
        const Session* stored = nullptr;
        if (const auto claim = claims.constFind(hash); claim != claims.cend())
            stored = &claim.value();
        else if (const auto found = known.constFind(hash); found != known.cend())
            stored = &found.value();
        if (!stored && allRead) {
            const auto found = storedGuids.constFind(hash);
            if (found == storedGuids.cend())
                return Slot{State::Free, hash};
            if (!logged.guid.isNull() && found->guid == logged.guid)
                return Slot{State::Imported, hash, found->id};
        }
        if (!stored) {
            wanted = hash;
            return Slot{State::Unknown, hash};
        }
        if (stored->free)
            return Slot{State::Free, hash};
        if (isSameSession(*stored, logged))
            return Slot{State::Imported, hash, stored->id};
    }
    return Slot{State::Unknown, 0};
}

void SessionHashes::prepare(const QList<const ConnectionLogLine*>& sessions)
{
    known.clear();
    // What storedWithItsGuid() tells needs nothing more.
    QList<const ConnectionLogLine*> toWalk;
    toWalk.reserve(sessions.size());
    for (const ConnectionLogLine* session : sessions) {
        if (!storedWithItsGuid(*session))
            toWalk << session;
    }
    QList<Session> logged;
    logged.reserve(toWalk.size());
    for (const ConnectionLogLine* session : toWalk)
        logged << identity(*session);
    // Every round plays the batch's stores through on what is known and asks, in one statement, for
    // every value at which a session stops unanswered; a second round is needed only where sessions
    // collide, and every round knows more than the one before.
    for (;;) {
        Known claims;
        QList<quint32> wanted;
        for (qsizetype i = 0; i < toWalk.size(); ++i) {
            std::optional<quint32> next;
            const Slot slot = walk(logged.at(i), *toWalk.at(i), claims, next);
            if (next)
                wanted << *next;
            else if (slot.state == State::Free)
                claims.insert(slot.hash, logged.at(i));
        }
        if (wanted.isEmpty() || !lookUp(wanted))
            return;
    }
}

std::optional<SessionHashes::Slot> SessionHashes::storedWithItsGuid(const ConnectionLogLine& session) const
{
    if (!allRead || session.guid.isNull())
        return std::nullopt;
    // The walk would meet the same connection: known holds what the database or this pass stored under the
    // hash, and nothing of the batch claims a value that is taken.
    const quint32 hash = session.hash();
    const auto found = storedGuids.constFind(hash);
    if (found == storedGuids.cend() || found->guid != session.guid)
        return std::nullopt;
    return Slot{State::Imported, hash, found->id};
}

SessionHashes::Slot SessionHashes::slotFor(const ConnectionLogLine& session)
{
    if (const std::optional<Slot> stored = storedWithItsGuid(session))
        return *stored;
    const Session logged = identity(session);
    for (;;) {
        std::optional<quint32> next;
        const Slot slot = walk(logged, session, Known(), next);
        // A value that prepare() did not foresee (a line before this one was refused, and this one
        // takes another value than it would have) is asked for alone.
        if (!next || !lookUp({*next}))
            return slot;
    }
}

void SessionHashes::taken(quint32 hash, const ConnectionLogLine& session, int storedID)
{
    Session stored = identity(session);
    stored.id = storedID;
    known.insert(hash, stored);
    if (allRead)
        storedGuids.insert(hash, StoredGuid{session.guid, storedID});
}

void SessionHashes::readAllFor(qint64 expectedLines)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT MAX(ID) FROM HalvoraConnection"));
    qint64 greatestID = 0;
    if (!DBObjectManager::ExecLookup(query, QStringLiteral("DBObjectManager"),
                                     [&greatestID](const QSqlQuery& row) { greatestID = row.value(0).toLongLong(); }))
        return;
    // Reading a stored connection's hash and GUID costs about an eighth of asking for a line's values in a
    // batch.
    if (greatestID > 0 && expectedLines * 8 >= greatestID)
        readAll();
}

bool SessionHashes::readAll()
{
    DBObjectManager* db = DBObjectManager::current();
    QSqlQuery query = db->getNewQuery();
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT Hash, UniqueID, ID FROM HalvoraConnection")) ||
        !DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("DBObjectManager"))) {
        query.finish();
        return false;
    }
    storedGuids.clear();
    while (query.next())
        storedGuids.insert(static_cast<quint32>(query.value(0).toLongLong()),
                           StoredGuid{QUuid(query.value(1).toString()), query.value(2).toInt()});
    // An ODBC connection serves one open result at a time.
    query.finish();
    allRead = true;
    return true;
}

bool SessionHashes::lookUp(const QList<quint32>& hashes)
{
    QList<int> values;
    values.reserve(hashes.size());
    for (const quint32 hash : hashes)
        values << int(hash);
    for (const QList<int>& chunk : RecordSql::idChunks(values)) {
        QSqlQuery& query = statements.prepared(
            lookUpColumns + RecordSql::inCondition(QStringLiteral("HalvoraConnection.Hash"), chunk.size()));
        RecordSql::bindIDs(query, chunk);
        if (!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("DBObjectManager"))) {
            query.finish();
            return false;
        }
        Session free;
        free.free = true;
        for (const int value : chunk)
            known.insert(quint32(value), free);
        while (query.next()) {
            Session stored;
            stored.hasAddress = !query.value(4).isNull();
            stored.address = query.value(4).toString();
            stored.start = query.value(1);
            stored.finish = query.value(5);
            stored.user = query.value(2).toString();
            stored.guid = QUuid(query.value(3).toString());
            stored.hash = static_cast<quint32>(query.value(0).toLongLong());
            stored.id = query.value(6).toInt();
            known.insert(stored.hash, stored);
        }
        // An ODBC connection serves one open result at a time.
        query.finish();
    }
    return true;
}
