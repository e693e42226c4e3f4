#include "namewithid.h"

#include <QList>
#include <QStringBuilder>

#include <algorithm>

namespace {

const QChar leftToRightIsolate(0x2066);
const QChar popDirectionalIsolate(0x2069);

} // namespace

QString NameWithID::text(const QString& name, const QString& id)
{
    if (!isolatesID(name, id))
        return plainText(name, id);
    return name % QLatin1String(" (") % leftToRightIsolate % id % popDirectionalIsolate % QLatin1Char(')');
}

QString NameWithID::plainText(const QString& name, const QString& id)
{
    if (id.isEmpty())
        return name;
    if (name.isEmpty())
        return id;
    return name % QLatin1String(" (") % id % QLatin1Char(')');
}

bool NameWithID::isolatesID(const QString& name, const QString& id)
{
    return !name.isEmpty() && !id.isEmpty() && (turnsNeighbours(name) || turnsNeighbours(id));
}

bool NameWithID::turnsNeighbours(const QString& text)
{
    // Below the Hebrew block no character has one of those directions: most names are decided without
    // looking up a single one (a table shows a name on each of its rows).
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x0590; }))
        return false;
    const QList<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        switch (QChar::direction(char32_t(codePoint))) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}
