#pragma once

#include <QRegularExpression>
#include <QString>

// Patterns written for the toolkit's old regular-expression class, evaluated by QRegularExpression with
// their old meaning: "$" matches only at the very end (not before a final line feed), "." matches
// every character, and \d, \w, \s (and \D, \W, \S outside brackets) mean what QChar says: a decimal
// digit, a letter, number, mark or "_", and a separator, tab, line feed, vertical tab, form feed,
// carriage return or next-line character.
class LegacyRegExp {
public:
    static QRegularExpression compile(const QString& pattern);
    // The same pattern in QRegularExpression's syntax, character classes spelled out.
    static QString translate(const QString& pattern);
};
