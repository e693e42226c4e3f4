/*
 * Rewrites a pattern so that QRegularExpression reads it as the old syntax did. The escapes \d, \w
 * and \s and their negations become bracketed Unicode property classes, and an unbracketed "$"
 * becomes "\z". The pattern is scanned once, and the only state tracked is whether the scan is
 * inside brackets. compile then adds dot-matches-everything.
 */
#include "legacyregexp.h"

namespace {

struct ClassEscape {
    QChar letter;
    QString members; // what the class holds, as it stands inside brackets
    bool negated;
};

const QString digitMembers = QStringLiteral("\\p{Nd}");
const QString wordMembers = QStringLiteral("\\p{L}\\p{N}\\p{M}_");
// \t-\r is the range from tab to carriage return. It is followed by U+0085 and every Unicode
// separator.
const QString spaceMembers = QStringLiteral("\\t-\\r\\x{85}\\p{Z}");

const ClassEscape* findEscape(QChar letter)
{
    static const ClassEscape escapes[] = {
        {QLatin1Char('d'), digitMembers, false}, {QLatin1Char('w'), wordMembers, false},
        {QLatin1Char('s'), spaceMembers, false}, {QLatin1Char('D'), digitMembers, true},
        {QLatin1Char('W'), wordMembers, true},   {QLatin1Char('S'), spaceMembers, true},
    };
    for (const ClassEscape& escape : escapes) {
        if (escape.letter == letter)
            return &escape;
    }
    return nullptr;
}

} // namespace

QString LegacyRegExp::translate(const QString& pattern)
{
    QString translated;
    bool insideBrackets = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A backslash consumes the character after it. A lone backslash at the very end falls
        // through and is copied as it stands.
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            const QChar next = pattern.at(++i);
            const ClassEscape* escape = findEscape(next);
            if (!escape)
                translated += c + QString(next);
            else if (insideBrackets)
                // Negated classes inside brackets have no spelled-out form; none of our patterns needs one.
                translated += escape->negated ? QStringLiteral("\\") + next : escape->members;
            else
                translated += (escape->negated ? QStringLiteral("[^") : QStringLiteral("[")) +
                              escape->members + QLatin1Char(']');
            continue;
        }
        if (c == QLatin1Char('$') && !insideBrackets) {
            // The old "$" matched only at the very end, never before a final line feed.
            translated += QStringLiteral("\\z");
            continue;
        }
        // Escaped brackets never reach this point because escapes continue above, so "\[" does not
        // open a bracket.
        if (c == QLatin1Char('[') && !insideBrackets)
            insideBrackets = true;
        else if (c == QLatin1Char(']') && insideBrackets)
            insideBrackets = false;
        translated += c;
    }
    return translated;
}

QRegularExpression LegacyRegExp::compile(const QString& pattern)
{
    // DotMatchesEverythingOption lets "." match a line feed as well.
    return QRegularExpression(translate(pattern), QRegularExpression::DotMatchesEverythingOption);
}
