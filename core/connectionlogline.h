#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

// One session line of the Halvora application's connection log, taken apart: the remote-control ID,
// start and end (UTC), the user who ran it and the session GUID, and the hash that recognises the line
// in the database.
class ConnectionLogLine {
public:
    QString address;
    QDateTime start;
    QDateTime finish;
    QString user;
    QUuid guid; // null when the line has none or it is malformed

    // Nothing when the line is not a session line or one of its times is not a date and time. The line
    // hash is computed here, once: a pass asks for it several times per line.
    static std::optional<ConnectionLogLine> parse(const QString& line);
    // A time of the log, "dd-MM-yyyy hh:mm:ss", as UTC; invalid when it does not parse.
    static QDateTime parseTime(const QString& text);

    // The text the line hash is computed over: ID, start and end in ISO form, and user, run together.
    QString hashText() const;
    // Every field that makes the line one session (ID, start, end, user and session GUID): lines with the
    // same key are the same session, lines with the same hash need not be.
    QString sessionKey() const;
    // The line hash: computed by parse(), or from the fields of a line put together field by field.
    quint32 hash() const;
    qint64 durationSecs() const { return start.secsTo(finish); }

    // The hash of stored connections: over the UTF-16 code units, four bits per step, the top four
    // bits folded back in. Lines imported long ago carry it, so it must never change.
    static quint32 textHash(QStringView text);

private:
    std::optional<quint32> lineHash;
};
