#pragma once

#include <QDateTime>
#include <QTableWidgetItem>

// A cell of the connections table that keeps its text, its alignment, the connection's ID and the
// instant of a time in members of its own. The toolkit's cell keeps each value in a list that it makes for
// every cell: a page of tens of thousands of cells is made, read and freed with a third fewer pieces of
// memory without it. A value that comes later through setData (an edited comment, a new price, a font)
// goes into the toolkit's list, and from then on that list answers for its role.
class ConnectionCell : public QTableWidgetItem {
public:
    // A connection ID below 1 is none: the cell then has no value in the ID role; nor has a cell of a
    // null instant in the instant role.
    ConnectionCell(const QString& text, Qt::ItemFlags flags, Qt::Alignment alignment = {},
                   int connectionID = 0, const QDateTime& instant = QDateTime());

    // Gives a cell that lies in no table and holdsOnlyItsMembers() the contents a new cell of these
    // values would have.
    void reset(const QString& text, Qt::ItemFlags flags, Qt::Alignment alignment = {}, int connectionID = 0,
               const QDateTime& instant = QDateTime());
    // Whether setData was never called, so that the members are all the cell holds.
    bool holdsOnlyItsMembers() const { return !givenData; }
    // The text the cell was made with, whatever was typed over it since.
    const QString& textAsMade() const { return shownText; }

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QTableWidgetItem* clone() const override;

private:
    // The roles that the members answer for.
    enum OwnRole : quint8 { OwnText = 1, OwnAlignment = 2, OwnConnectionID = 4, OwnInstant = 8 };

    static int ownRoleOf(int role);

    QString shownText;
    // In milliseconds since 1970 (UTC), which takes no memory of its own.
    qint64 instant = 0;
    int connectionID = 0;
    Qt::Alignment alignment;
    quint8 ownRoles = 0;
    bool givenData = false;
};
