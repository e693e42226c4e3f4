#pragma once

#include <QIcon>
#include <QString>
#include <Qt>

class QTableWidget;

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

    static int rowKind(const QTableWidget* table, int row);

    // Costs as the table shows them: in the system locale, with two decimals.
    static QString costsText(double costs);
    // The marker of a connection with recordings.
    static QIcon recordingIcon();

    // Whether a cell of the text alone, in the table's font, is as high as any other such cell: a single
    // line in characters of the Latin-1 range, which every font the table may take holds (others may
    // come from fonts of other heights).
    static bool isPlainText(const QString& text);

    // Removes every span that starts in the row (a table's spans all lie within one row); nothing for a
    // null table.
    static void resetSpanForRow(QTableWidget* table, int row);
};
