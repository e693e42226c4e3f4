#include "connectioncell.h"

#include "tablehelper.h"

ConnectionCell::ConnectionCell(const QString& text, Qt::ItemFlags flags, Qt::Alignment alignment,
                               int connectionID, const QDateTime& instant)
    : QTableWidgetItem(UserType)
{
    reset(text, flags, alignment, connectionID, instant);
}

void ConnectionCell::reset(const QString& text, Qt::ItemFlags flags, Qt::Alignment alignment,
                           int connectionID, const QDateTime& instant)
{
    shownText = text;
    this->connectionID = connectionID;
    this->alignment = alignment;
    this->instant = instant.isValid() ? instant.toMSecsSinceEpoch() : 0;
    ownRoles = OwnText | (alignment ? OwnAlignment : 0) | (connectionID > 0 ? OwnConnectionID : 0) |
               (instant.isValid() ? OwnInstant : 0);
    setFlags(flags);
}

int ConnectionCell::ownRoleOf(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return OwnText;
    case Qt::TextAlignmentRole:
        return OwnAlignment;
    case TableHelper::ConnectionIDRole:
        return OwnConnectionID;
    case TableHelper::InstantRole:
        return OwnInstant;
    default:
        return 0;
    }
}

QVariant ConnectionCell::data(int role) const
{
    switch (ownRoleOf(role) & ownRoles) {
    case OwnText:
        return shownText;
    case OwnAlignment:
        // As QTableWidgetItem::setTextAlignment(Qt::Alignment) stores it.
        return QVariant::fromValue(alignment);
    case OwnConnectionID:
        return connectionID;
    case OwnInstant:
        return QDateTime::fromMSecsSinceEpoch(instant, Qt::UTC);
    default:
        return QTableWidgetItem::data(role);
    }
}

// The toolkit's list takes the value and tells the table, as for any cell. As there, a value equal to the
// one held changes nothing and tells nobody: a comment's editor closed without a change stores nothing.
void ConnectionCell::setData(int role, const QVariant& value)
{
    if ((ownRoleOf(role) & ownRoles) && data(role) == value)
        return;
    givenData = true;
    ownRoles &= quint8(~ownRoleOf(role));
    QTableWidgetItem::setData(role, value);
}

QTableWidgetItem* ConnectionCell::clone() const
{
    return new ConnectionCell(*this);
}
