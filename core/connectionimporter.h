#pragma once

#include "dbtransaction.h"
#include "logposition.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class BoundedFile;
class ContentDigest;
class QFile;
class QFileInfo;
class HalvoraConnection;

// Turns the Halvora application's connection log into stored connections: finds "connections.txt" in
// the application's log folder, reads what was added whenever it grew (all of it when it changed
// otherwise, see LogPosition), and stores each session line once.
class ConnectionImporter : public QObject {
    Q_OBJECT

public:
    // Looks for the log and imports it once when it is found.
    explicit ConnectionImporter(QObject* parent = nullptr);

    // Told after every read of the file during a pass (a few hundred lines) how many lines it has read,
    // so that the caller can show it; it may let the window's events run, which must then not start
    // another pass.
    using Progress = std::function<void(qint64 linesRead)>;

    void initialize();
    // True when this call stored at least one connection: from a log that changed since the last pass,
    // or from one found only now.
    bool import(const Progress& progress = {});
    // True while a pass runs (its progress can let timers run in the middle of it).
    static bool isPassRunning();

    // What one pass over a log stored, and what the database refused of it.
    struct ImportResult {
        // The connections committed.
        int stored = 0;
        // The session lines that the database refused: each undone whole, and tried again by the next
        // pass.
        int refused = 0;
        // The session lines whose values the database refuses (a constraint they break, a text too long
        // for its column): each undone whole and logged, and not tried again, since it would be refused
        // again.
        int neverStorable = 0;
        // Nothing of the pass stands: the file could not be read, or the database not written (its
        // transaction could not begin, or did not commit).
        bool failed = false;
        // What of the file was not read, and why, for the log: the whole file (it is not a regular file, or
        // far too large for a log), or its lines too long for a session line. Empty when all of it was read.
        QString unread;
        // The greatest ID of the connections that hold the sessions of the lines read (stored by the pass
        // or before it); 0 when none does.
        int latestConnectionID = 0;
    };

    // Imports every session line of the file in one transaction; the number of connections stored, or
    // -1 when the file could not be read or the transaction was rolled back (nothing of it stored).
    static int importConnections(QFile& file);
    // The same pass with what it refused; wait says whether it waits out another program's lock on
    // the database or gives up at once; progress hears of the lines read. The sessions that can never be
    // stored are added to neverStorable (by ConnectionLogLine::sessionKey), and lines of a session in it are
    // passed over, so that each is tried and logged once.
    static ImportResult importPass(QFile& file, DBTransaction::LockWait wait, const Progress& progress = {},
                                   QSet<QString>* neverStorable = nullptr);
    static double calculatePrice(const QDateTime& start, const QDateTime& finish);
    // Lengthens the earlier session by the later one's duration; the later one is kept as deleted.
    static void mergeConnections(HalvoraConnection* earlier, HalvoraConnection* later);

private:
    // What tells that the log changed since a pass: its modification time, its size and the time of its
    // last change of any kind, which a copy put back with its old date (a restore, "cp -p", "rsync -t") or
    // new content of the same size under the same date also changes.
    struct LogVersion {
        QDateTime modified;
        QDateTime changed;
        qint64 size = -1;
        bool operator==(const LogVersion& other) const
        {
            return modified == other.modified && changed == other.changed && size == other.size;
        }
        bool operator!=(const LogVersion& other) const { return !(*this == other); }
    };
    static LogVersion versionOf(const QFileInfo& log);

    // Looks for the log and imports it when it is found; the number of connections stored.
    int findAndImport(const Progress& progress = {});
    // Imports the log at path in the version given, from where the last pass ended when the log only
    // grew since; the version and the position are remembered only after a pass that stood, so that a
    // failed one is tried again. The number of connections stored.
    int importChanged(const LogVersion& version, const Progress& progress);
    void rememberPosition(const LogPosition& now, bool readOn, std::optional<qint64> linesEnd,
                          const ContentDigest& digest, int latestConnectionID);
    void reportUnread(const ImportResult& pass);
    static bool openLog(BoundedFile& log, ImportResult& result);
    static ImportResult passOver(BoundedFile& log, DBTransaction::LockWait wait, const Progress& progress,
                                 QSet<QString>& passedOver);

    QString path;
    LogVersion lastImported;
    // How far the log is known to be stored in the database; read from the profile at the first pass.
    std::optional<LogPosition> position;
    bool positionLoaded = false;
    QSet<QString> neverStorable;
    // What the last pass could not read, as logged: a log that stays as it is is not reported at every tick.
    QString lastUnread;
};
