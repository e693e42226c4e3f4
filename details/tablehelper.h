#pragma once

#include <QIcon>
#include <QString>
#include <Qt>

class QTableWidget;
class QTableWidgetItem;

// The layout of the connections table that its fill, its sort, its actions and its output files share.
class TableHelper {
public:
    enum Column {
        MarkerColumn = 0, // hidden: the recordings of the connection
        PartnerColumn,
        StartColumn,
        FinishColumn,
        DurationColumn,
        CostsColumn,
        UserColumn,
        CommentColumn,
        ColumnCount
    };

    // The column span that covers a row's cell in the row-kind column tells the kind of the row.
    enum RowKind { DataRow = 1, SummaryRow = 3, GroupHeaderRow = 8 };
    static constexpr int rowKindColumn = StartColumn;
    // The labels of group header and summary rows stand in the column before the row-kind column.
    static constexpr int labelColumn = rowKindColumn - 1;

    // The connection's ID on its costs and comment cells; its unique ID (braced text) on the marker cell.
    static constexpr int ConnectionIDRole = Qt::UserRole;
    static constexpr int RecordingKeyRole = Qt::UserRole + 1;
    // On a cell whose shown text holds marks for showing alone (the isolated ID beside a right-to-left
    // name, NameWithID): the text as stored, which the exported file holds.
    static constexpr int StoredTextRole = Qt::UserRole + 2;
    // On the start and finish cells: the instant (UTC) that the local text shows, which they sort by.
    static constexpr int InstantRole = Qt::UserRole + 3;

    static int rowKind(const QTableWidget* table, int row);
    // The cell's text as stored (StoredTextRole where it has one), empty for no cell.
    static QString storedText(const QTableWidgetItem* cell);

    // Costs as the table shows them: in the system locale, with two decimals.
    static QString costsText(double costs);
    // The marker of a connection with recordings.
    static QIcon recordingIcon();

    // Removes every span that starts in the row (a table's spans all lie within one row); nothing for a
    // null table.
    static void resetSpanForRow(QTableWidget* table, int row);
};
