#pragma once

#include <QObject>

class QTableView;

// Keeps the comment, the column of the connections table that the user edits, on screen: the header
// stretches it over the width the other columns leave, and where they leave less than its header needs,
// the partner column (sized to its contents by the fill) gives way down to a few letters and cuts its
// texts (and its header) short. Follows every change of the table's width.
class CommentColumnFit : public QObject {
    Q_OBJECT

public:
    CommentColumnFit(QTableView* table, int partnerColumn, int commentColumn);

    // The fill has sized the other columns to their contents.
    void columnsSized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The width of a column's header text with the header's margins and its sort mark.
    int headerWidth(int column) const;
    void fit();

    QTableView* table;
    const int partnerColumn;
    const int commentColumn;
    int partnerContentsWidth = 0;
};
