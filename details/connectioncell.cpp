#include "connectioncell.h"

#include "tablehelper.h"

ConnectionCell::ConnectionCell(const QString& text, Qt::ItemFlags flags, Qt::Alignment alignment,
                               int connectionID)
    : QTableWidgetItem(UserType)
{
    reset(text, flags, alignment, connectionID);
}

void ConnectionCell::reset(const QString& text, Qt::ItemFlags flags, Qt::Alignment alignment,
                           int connectionID)
{
    shownText = text;
    this->connectionID = connectionID;
    this->alignment = alignment;
    ownRoles = OwnText | (alignment ? OwnAlignment : 0) | (connectionID > 0 ? OwnConnectionID : 0);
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
