/*
 * Reads the text header of a session recording line by line, taking the client and server IDs, the
 * GUID, the date and the start time from lines that match fixed patterns. The patterns are
 * compiled once and shared. read stops after maxLines lines, at the end of the device, or after
 * the line that matches BEGIN, and reports whether any line gave a GUID.
 */
#include "recordingheader.h"

#include "legacyregexp.h"

#include <QRegularExpression>

namespace {

struct HeaderPatterns {
    QRegularExpression date = LegacyRegExp::compile(
        QStringLiteral("^.*(Date).*(\\d{4,4}.\\d{2,2}.\\d{2,2}).(\\d{2,2}).(\\d{2,2}).*$"));
    QRegularExpression guid = LegacyRegExp::compile(QStringLiteral("^.*(GUID).*(\\{.*\\}).*$"));
    QRegularExpression clientID = LegacyRegExp::compile(QStringLiteral("^.*(ClientID).*(\\d+).*$"));
    QRegularExpression serverID = LegacyRegExp::compile(QStringLiteral("^.*(ServerID).*(\\d+).*$"));
    QRegularExpression begin = LegacyRegExp::compile(QStringLiteral("^.*(BEGIN).*$"));
};

const HeaderPatterns& patterns()
{
    // A function-local static: it is compiled on first use and reused by every later call.
    static const HeaderPatterns compiled;
    return compiled;
}

// Group 2 of the pattern on the line; empty when it does not match.
QString secondGroup(const QRegularExpression& pattern, const QString& line, QRegularExpressionMatch& match)
{
    // The caller's match is overwritten on each call, so the date's groups 3 and 4 are read right
    // after the date pattern, which runs last.
    match = pattern.match(line);
    return match.hasMatch() ? match.captured(2) : QString();
}

} // namespace

bool RecordingHeader::readLine(const QString& line, RecordingsImporter::ConnectionStruct& recording,
                               bool& hasGuid)
{
    const HeaderPatterns& header = patterns();
    QRegularExpressionMatch match;
    // A BEGIN line is still searched for the other fields before it ends the header.
    const bool endsHeader = header.begin.match(line).hasMatch();

    const QString clientID = secondGroup(header.clientID, line, match);
    if (!clientID.isEmpty())
        recording.clientID = clientID.toInt();
    const QString serverID = secondGroup(header.serverID, line, match);
    if (!serverID.isEmpty())
        recording.serverID = serverID.toInt();
    const QString guid = secondGroup(header.guid, line, match);
    if (!guid.isEmpty()) {
        recording.guid = guid.trimmed().toLower();
        hasGuid = true;
    }
    const QString date = secondGroup(header.date, line, match);
    if (!date.isEmpty()) {
        // Hours and minutes become text such as "14:05h" for the groups "14" and "05"; the date
        // keeps the separators it was written with.
        recording.startTime =
            match.captured(3).trimmed() + QLatin1Char(':') + match.captured(4).trimmed() + QLatin1Char('h');
        recording.date = date.trimmed();
    }
    return endsHeader;
}

bool RecordingHeader::read(QIODevice& device, RecordingsImporter::ConnectionStruct& recording)
{
    bool hasGuid = false;
    for (int lineNumber = 0; lineNumber < maxLines && !device.atEnd(); ++lineNumber) {
        // At most maxLineBytes are taken at once, so an overlong line comes in pieces, each
        // counted against maxLines; an empty result ends the header.
        QByteArray bytes = device.readLine(maxLineBytes);
        if (bytes.isEmpty())
            break;
        // The line feed and a carriage return before it are both cut, so LF and CRLF files give
        // the same text.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (readLine(QString::fromUtf8(bytes), recording, hasGuid))
            break;
    }
    return hasGuid;
}
