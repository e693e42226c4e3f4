#include "halvoramode.h"

#include <QtDebug>

HalvoraMode::HalvoraMode() = default;

HalvoraMode::~HalvoraMode()
{
    qDebug() << "Object destroyed: HalvoraMode";
}

void HalvoraMode::Load(const QSqlQuery& query)
{
    ID = query.value(QStringLiteral("ID")).toInt();
    UniqueID = QUuid(query.value(QStringLiteral("UniqueID")).toString());
    Name = query.value(QStringLiteral("Name")).toString();
    SamName = query.value(QStringLiteral("SamName")).toString();
}

// The display text comes from the ID, so that it follows the program's language rather than the row.
QString HalvoraMode::name() const
{
    switch (ID) {
    case 1:
        return tr("Remote control");
    case 2:
        return tr("Presentation");
    case 3:
        return tr("File transfer");
    case 4:
        return tr("VPN");
    default:
        return QString();
    }
}
