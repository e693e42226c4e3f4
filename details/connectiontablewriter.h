#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;

// The connections table as its output files show it, from the cells: a semicolon-separated text of the
// texts as stored (one line per row, group headers and summary rows included) and an HTML page of the
// texts as shown, which prints itself.
class ConnectionTableWriter {
public:
    // The titles are those of the columns Partner to Comment, as the files head them.
    ConnectionTableWriter(const QTableWidget* table, const QStringList& titles);

    QString csv() const;
    QString html() const;

    // A field as a CSV reader takes it back whole: in double quotes, its quotes doubled, when it holds a
    // separator, a quote or a line break (or always, when asked).
    static QString csvField(const QString& text, bool alwaysQuoted = false);

private:
    QString cellText(int row, int column) const;
    QString storedText(int row, int column) const;

    const QTableWidget* table;
    QStringList titles;
};
