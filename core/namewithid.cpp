#include "namewithid.h"

#include <QList>

namespace {

const QChar leftToRightIsolate(0x2066);
const QChar popDirectionalIsolate(0x2069);

} // namespace

QString NameWithID::text(const QString& name, const QString& id)
{
    if (id.isEmpty())
        return name;
    if (name.isEmpty())
        return id;
    if (!turnsNeighbours(name) && !turnsNeighbours(id))
        return QStringLiteral("%1 (%2)").arg(name, id);
    return name + QStringLiteral(" (") + leftToRightIsolate + id + popDirectionalIsolate + QLatin1Char(')');
}

bool NameWithID::turnsNeighbours(const QString& text)
{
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
