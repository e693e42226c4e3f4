#include "connectionlogline.h"

#include "isodatetimetext.h"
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

void appendDigits(QString& text, int value, int count)
{
    for (int divisor = count == 4 ? 1000 : 10; divisor > 0; divisor /= 10)
        text += QLatin1Char(char('0' + value / divisor % 10));
}

// The time as the hash has always seen it: the ISO date and time without a zone (the toolkit's
// Qt::ISODate form of the date and of the time), nothing when invalid. Written digit by digit: the
// toolkit's own writing goes through its locale machinery, which counts at a million lines.
void appendHashTimeText(QString& text, const QDateTime& time)
{
    if (!time.isValid())
        return;
    const QDate date = time.date();
    if (date.year() < 1 || date.year() > 9999) {
        text += date.toString(Qt::ISODate) + QLatin1Char('T') + time.time().toString(Qt::ISODate);
        return;
    }
    const QTime clock = time.time();
    appendDigits(text, date.year(), 4);
    text += QLatin1Char('-');
    appendDigits(text, date.month(), 2);
    text += QLatin1Char('-');
    appendDigits(text, date.day(), 2);
    text += QLatin1Char('T');
    appendDigits(text, clock.hour(), 2);
    text += QLatin1Char(':');
    appendDigits(text, clock.minute(), 2);
    text += QLatin1Char(':');
    appendDigits(text, clock.second(), 2);
}

QString hashTimeText(const QDateTime& time)
{
    QString text;
    appendHashTimeText(text, time);
    return text;
}

// "dd-MM-yyyy" read digit by digit, as the toolkit reads it with that format: exactly those ASCII
// digits, a date that exists (invalid otherwise). The toolkit's reading with a format string costs more
// than the rest of the line.
QDate parseDate(QStringView text)
{
    if (text.size() != 10 || text.at(2) != u'-' || text.at(5) != u'-')
        return QDate();
    const int day = IsoDateTimeText::digits(text, 0, 2);
    const int month = IsoDateTimeText::digits(text, 3, 2);
    const int year = IsoDateTimeText::digits(text, 6, 4);
    if (day < 0 || month < 0 || year < 0)
        return QDate();
    return QDate(year, month, day);
}

// "hh:mm:ss" the same way.
QTime parseClock(QStringView text)
{
    if (text.size() != 8 || text.at(2) != u':' || text.at(5) != u':')
        return QTime();
    const int hour = IsoDateTimeText::digits(text, 0, 2);
    const int minute = IsoDateTimeText::digits(text, 3, 2);
    const int second = IsoDateTimeText::digits(text, 6, 2);
    if (hour < 0 || minute < 0 || second < 0)
        return QTime();
    return QTime(hour, minute, second);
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
    parsed.lineHash = textHash(parsed.hashText());
    return parsed;
}

QDateTime ConnectionLogLine::parseTime(const QString& text)
{
    // Date and time are read apart so that no local-time rule (a gap at a clock change) can reject a
    // UTC time; the blank between them is part of the format.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return QDateTime();
    const QDate date = parseDate(QStringView(text).left(blank));
    const QTime time = parseClock(QStringView(text).mid(blank + 1));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QString ConnectionLogLine::hashText() const
{
    QString text;
    text.reserve(address.size() + 2 * 19 + user.size());
    text += address;
    appendHashTimeText(text, start);
    appendHashTimeText(text, finish);
    text += user;
    return text;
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
    return lineHash ? *lineHash : textHash(hashText());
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
