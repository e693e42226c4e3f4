#pragma once

#include "passstatements.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

class ConnectionLogLine;

// Which hash a session of the connection log is stored under, and whether it is stored already. The line
// hash has 28 bits and is shared by many different sessions, so a connection stored under it is this
// session only when it is the same session: the same ID, start and user (a merged connection keeps its
// own start), or the session GUID of the line. A connection whose partner's ID was corrected after it was
// stored is still the session of its line: its start and user are the line's, and its own fields no longer
// give the hash it is stored under. A different session whose line hash is taken goes to the
// first free value of a sequence of its own from 2^28 on, which the line hash never gives and which the
// next pass walks the same way, so that every session is stored once and found again. Rows stored by
// older versions keep their line hashes and are found under them.
//
// What is stored under the values a batch of sessions may take is asked for the whole batch in one
// statement (a second one only where the batch holds collisions), before the batch is stored; what the
// batch itself stores is learnt from taken(). A pass over many lines reads instead, once, the hash and
// the session GUID of every stored connection (readAll()): most stored sessions are told by their GUID,
// and only the others are asked for by batch. Kept for one pass inside one transaction.
class SessionHashes {
public:
    enum class State { Free, Imported, Unknown };
    struct Slot {
        State state = State::Unknown; // Unknown: the database could not be asked
        quint32 hash = 0;             // for Free: the hash to store the session under
        int storedID = 0;             // for Imported: the ID of the connection that holds the session
    };

    // Reads, in one statement, the hash, session GUID and ID of every stored connection when a pass of
    // about the number of lines given costs more by asking batch by batch (an eighth of the stored
    // connections or more); when the statement fails, the batches ask as they would without.
    void readAllFor(qint64 expectedLines);

    // Forgets the last batch and learns what is stored under every hash that the sessions, stored in
    // this order, may take.
    void prepare(const QList<const ConnectionLogLine*>& sessions);
    Slot slotFor(const ConnectionLogLine& session);
    // The session is stored under the hash now, as the connection with the ID.
    void taken(quint32 hash, const ConnectionLogLine& session, int storedID);

    // The value the session tries at the given attempt: its line hash first, then values from 2^28 up to
    // below 2^31, which both engines' columns hold as they are.
    static quint32 candidate(const ConnectionLogLine& session, int attempt);

private:
    // A session as the log names it or as a connection holds it. The start stays as the engine hands it
    // over until it is needed: most sessions are told by their GUID.
    struct Session {
        bool free = false;       // nothing is stored under the hash
        bool hasAddress = false; // false for a stored connection whose ID record is gone
        bool logged = false;     // a session of the log (of this batch), not a stored connection
        QString address;
        QVariant start;
        QVariant finish;
        QString user;
        QUuid guid;
        quint32 hash = 0; // of a stored connection
        int id = 0;       // of a stored connection
    };
    using Known = QHash<quint32, Session>;
    // What readAll() learns of a stored connection.
    struct StoredGuid {
        QUuid guid;
        int id = 0;
    };

    static Session identity(const ConnectionLogLine& session);
    static bool isSameSession(const Session& stored, const Session& logged);
    // Whether a stored connection's own fields (its ID record's address, start, end and user) give the
    // hash it is stored under, as they did when it was stored from its line.
    static bool isUnderItsOwnHash(const Session& stored);
    // Walks the session's values over what is known (and what the batch would have stored before it);
    // stops at the first value not known yet, which wanted receives.
    Slot walk(const Session& logged, const ConnectionLogLine& session, const Known& claims,
              std::optional<quint32>& wanted) const;
    bool lookUp(const QList<quint32>& hashes);
    bool readAll();
    // A session stored under its line hash with its GUID, which most lines of a long pass are, told from
    // what readAll() read alone.
    std::optional<Slot> storedWithItsGuid(const ConnectionLogLine& session) const;

    Known known;
    QHash<quint32, StoredGuid> storedGuids;
    bool allRead = false;
    PassStatements statements;
};
