#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class BoundedFile;
class ContentDigest;

// How far the connection log has been read into the database: the log (its path and its identity on
// disk), the bytes of whole lines read from its start, a digest of those bytes, the import settings its
// lines were judged by and the database they went to, with the connection of the greatest ID among those
// that hold its sessions (the witness). A log whose start still holds those bytes is read on from there;
// any other log is read whole. Between runs it is kept in the profile, written after the pass's commit,
// and believed only when the database still holds the witness as it was: a database restored from before
// the pass, or another one, does not, and its log is read whole.
class LogPosition {
public:
    QString path;
    QString identity;
    qint64 end = 0;
    QByteArray digest;
    int minSecs = 0;
    int mergeDistanceMin = 0;
    QString database;
    // 0 when no connection holds a session of the lines read.
    int witnessID = 0;
    QString witnessUniqueID;
    qint64 witnessHash = 0;

    // The settings and the database that a pass of now judges lines by and writes to.
    static LogPosition ofThisPass(const QString& path, const QString& identity);
    // Whether lines judged as this position's were judged as a pass of now would judge them.
    bool judgesAlike(const LogPosition& now) const;
    // Whether the log, open, starts with the bytes read, read through the digest given (which then goes
    // on from there).
    bool isStartOf(BoundedFile& log, ContentDigest& digest) const;
    // Takes the witness's unique ID and hash from the database: the connection with the ID given, or none
    // for 0. False when it cannot be read.
    bool takeWitness(int id);
    // One statement: whether the database in use holds the witness as it was.
    bool isHeldByDatabase() const;

    // The position kept in the profile, when there is one that is whole, the owner's and not planted.
    static std::optional<LogPosition> remembered();
    // Keeps the position in the profile, for its owner only; forgets it for nothing.
    static void remember(const std::optional<LogPosition>& position);

private:
    QByteArray text() const;
    static std::optional<LogPosition> fromText(const QByteArray& text);
};
