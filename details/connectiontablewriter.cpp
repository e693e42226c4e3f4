/*
 * Turns the cells of the connections table into two output texts, each walking every row once and
 * picking its layout by the row kind that TableHelper reports. csv() writes one line per row from
 * the texts as stored, with fields quoted only where a reader would otherwise split or break them.
 * html() builds a page of the texts as shown, escaped for HTML, that asks the browser to print
 * itself shortly after it loads. Rows of any other kind are left out of both outputs.
 */
#include "connectiontablewriter.h"

#include "tablehelper.h"

#include <QTableWidget>

namespace {

// The fixed ";;;" runs in csv() are written by hand and must stay in step with this character.
const QChar separator = QLatin1Char(';');

// Text from the table or the settings as the text of an HTML element. A line break stays one (the page
// keeps one line per row of the table).
QString htmlText(const QString& text)
{
    // Escaping has to come first, or the <BR> tags added below would be escaped too.
    QString escaped = text.toHtmlEscaped();
    // "\r\n" must be replaced before its parts, or it would turn into two <BR> tags.
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("<BR>"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<BR>"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("<BR>"));
    return escaped;
}

QString cell(const QString& text)
{
    return QStringLiteral("<TD>") + htmlText(text) + QStringLiteral("</TD>");
}

} // namespace

ConnectionTableWriter::ConnectionTableWriter(const QTableWidget* table, const QStringList& titles)
    : table(table), titles(titles)
{
}

QString ConnectionTableWriter::csvField(const QString& text, bool alwaysQuoted)
{
    // For example, say "hi" becomes "say ""hi""", quotes included, and a text without any of these
    // characters comes back unchanged.
    const bool quoted = alwaysQuoted || text.contains(separator) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted)
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString ConnectionTableWriter::cellText(int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

QString ConnectionTableWriter::storedText(int row, int column) const
{
    return TableHelper::storedText(table->item(row, column));
}

// The texts as stored: marks that the table adds for showing them stay out of the file.
QString ConnectionTableWriter::csv() const
{
    QStringList header;
    for (const QString& title : titles)
        header << csvField(title);
    QString text = header.join(separator) + QLatin1Char('\n');
    for (int row = 0; row < table->rowCount(); ++row) {
        // Computed before the switch, even though only group headers and summary rows use it.
        const QString label = csvField(storedText(row, TableHelper::labelColumn));
        switch (TableHelper::rowKind(table, row)) {
        case TableHelper::GroupHeaderRow:
            // The label followed by seven separators makes eight fields, as many as a summary line
            // has.
            text += label + QStringLiteral(";;;;;;;\n");
            break;
        case TableHelper::DataRow: {
            QStringList fields;
            for (int column = TableHelper::PartnerColumn; column <= TableHelper::UserColumn; ++column)
                fields << csvField(storedText(row, column));
            // The comment is always quoted, so a comment that is empty or has no special
            // characters still reads as a field of text.
            fields << csvField(storedText(row, TableHelper::CommentColumn), true);
            text += fields.join(separator) + QLatin1Char('\n');
            break;
        }
        case TableHelper::SummaryRow:
            // The duration goes in the fourth field and the costs in the fifth; the fields in
            // between stay empty.
            text += label + QStringLiteral(";;;") + csvField(storedText(row, TableHelper::DurationColumn)) +
                    separator + csvField(storedText(row, TableHelper::CostsColumn)) + QStringLiteral(";;;\n");
            break;
        // Rows of any other kind write no line.
        default:
            break;
        }
    }
    return text;
}

QString ConnectionTableWriter::html() const
{
    // The onload handler calls window.print 800 ms after the page loads.
    QString page = QStringLiteral(
        "<HTML><HEAD><META charset=\"utf-8\"><TITLE>Connections</TITLE><SCRIPT>function load(){ "
        "window.print(); } </SCRIPT></HEAD><BODY onload='setTimeout( load , 800 )' style=\"font-family: "
        "Arial;\" > \n");
    page += QStringLiteral("<TABLE border=\"1\" cellpadding=\"5\" "
                           "style=\"font-family:Arial;border-collapse:collapse;\">\n");
    page += QStringLiteral("<THEAD><TR style=\"background-color:#c0c0c0;font-weight:bold;\">");
    for (qsizetype i = 0; i < titles.size(); ++i) {
        page +=
            (i == 0 ? QStringLiteral("<TD align=\"center\" >") : QStringLiteral("<TD align=\"center\">")) +
            htmlText(titles.at(i)) + QStringLiteral("</TD>");
    }
    page += QStringLiteral("</TR></THEAD>\n<TBODY style=\"font-size: 10pt;\">\n");
    for (int row = 0; row < table->rowCount(); ++row) {
        // Unlike csv(), the page uses the texts as the table shows them.
        const QString label = htmlText(cellText(row, TableHelper::labelColumn));
        switch (TableHelper::rowKind(table, row)) {
        case TableHelper::GroupHeaderRow:
            page += QStringLiteral("<TR><TD colspan=\"7\" style=\"font-weight:bold;\">") + label +
                    QStringLiteral("</TD></TR>\n");
            break;
        case TableHelper::DataRow:
            page += QStringLiteral("<TR>");
            for (int column = TableHelper::PartnerColumn; column <= TableHelper::CommentColumn; ++column)
                page += cell(cellText(row, column));
            page += QStringLiteral("</TR>\n");
            break;
        case TableHelper::SummaryRow:
            // Seven cells: the label, two empty cells, the duration, the costs and two more empty
            // cells.
            page += QStringLiteral("<TR style=\"font-weight:bold\"><TD>") + label + QStringLiteral("</TD>") +
                    QStringLiteral("<TD></TD><TD></TD>") + cell(cellText(row, TableHelper::DurationColumn)) +
                    cell(cellText(row, TableHelper::CostsColumn)) +
                    QStringLiteral("<TD></TD><TD></TD></TR>\n");
            break;
        default:
            break;
        }
    }
    page += QStringLiteral("</TBODY>\n</TABLE>\n</BODY>\n</HTML>\n");
    return page;
}
