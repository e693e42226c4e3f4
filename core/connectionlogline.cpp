#include "connectionlogline.h"

#include "legacyregexp.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace {

const QRegularExpression& sessionLinePattern()
{
    static const QRegularExpression pattern = LegacyRegExp::compile(QStringLiteral(
        "^([\\d\\w\\s]+)\\s+(\\S+\\s\\S+)\\s+(\\S+\\s\\S+)\\s+(.+)\\s+(?:(\\S+)\\s+(\\{.+\\})\\s*)*$"));
    return pattern;
}

// The time as the hash has always seen it: ISO date and time without a zone, nothing when invalid.
QString hashTimeText(const QDateTime& time)
{
    if (!time.isValid())
        return QString();
    return time.date().toString(Qt::ISODate) + QLatin1Char('T') + time.time().toString(Qt::ISODate);
}

} // namespace

std::optional<ConnectionLogLine> ConnectionLogLine::parse(const QString& line)
{
    const QRegularExpressionMatch match = sessionLinePattern().match(line);
    if (!match.hasMatch())
        return std::nullopt;

    ConnectionLogLine parsed;
    parsed.address = match.captured(1).trimmed();
    parsed.start = parseTime(match.captured(2).trimmed());
    parsed.finish = parseTime(match.captured(3).trimmed());
    parsed.user = match.captured(4).trimmed();
    parsed.guid = QUuid::fromString(match.captured(6).trimmed());
    // A session without a valid start or end cannot be timed or priced.
    if (!parsed.start.isValid() || !parsed.finish.isValid())
        return std::nullopt;
    return parsed;
}

QDateTime ConnectionLogLine::parseTime(const QString& text)
{
    // Date and time are read apart so that no local-time rule (a gap at a clock change) can reject a
    // UTC time; the blank between them is part of the format.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return QDateTime();
    const QDate date = QDate::fromString(text.left(blank), QStringLiteral("dd-MM-yyyy"));
    const QTime time = QTime::fromString(text.mid(blank + 1), QStringLiteral("hh:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QString ConnectionLogLine::hashText() const
{
    return address + hashTimeText(start) + hashTimeText(finish) + user;
}

QString ConnectionLogLine::sessionKey() const
{
    // A line end, which no field of a line holds, keeps the fields apart.
    const QChar apart = QLatin1Char('\n');
    return address + apart + hashTimeText(start) + apart + hashTimeText(finish) + apart + user + apart +
           guid.toString(QUuid::WithBraces);
}

quint32 ConnectionLogLine::hash() const
{
    return textHash(hashText());
}

quint32 ConnectionLogLine::textHash(QStringView text)
{
    quint32 h = 0;
    for (const QChar unit : text) {
        h = (h << 4) + unit.unicode();
        const quint32 g = h & 0xf0000000u;
        if (g != 0)
            h ^= g >> 23;
        h &= 0x0fffffffu;
    }
    return h;
}
