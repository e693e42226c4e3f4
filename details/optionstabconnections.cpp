// The Connections page of the details pane: which partners it lists, the date range with its presets,
// the grouping and the table fill. The actions on its rows are in optionstabactions.cpp, its output
// files in optionstaboutput.cpp.

#include "optionstab.h"

#include "appsettings.h"
#include "blocksignals.h"
#include "commentcolumnfit.h"
#include "connectioncell.h"
#include "costssum.h"
#include "dbobjectmanager.h"
#include "halvoraconnection.h"
#include "hvtreewidgetitem.h"
#include "hvwaitcursor.h"
#include "modalhold.h"
#include "namewithid.h"
#include "partner.h"
#include "partnerconnectionsreader.h"
#include "qobjecthelper.h"
#include "ratevalidator.h"
#include "tablehelper.h"
#include "timespan.h"
#include "treehelper.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// Durations and costs stand right-aligned, so that their digits line up.
const Qt::Alignment numberAlignment = Qt::AlignRight | Qt::AlignVCenter;

const Qt::ItemFlags dataFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// A page of up to this many connections is filled in the turn that asks for it.
constexpr int rowsInOneGo = 1000;
// The time a turn of a longer fill reads or puts rows in before the window takes its events again.
constexpr int sliceMs = 40;

} // namespace

// ---- building the page

void OptionsTab::initializeConnectionsPage()
{
    HVTableWidget* table = ui.tableWidget;
    // The currency as it is now, whatever the settings say later.
    QStringList headers = columnTitles(AppSettings::getStandardCurrency());
    headers.prepend(QString());
    table->setHorizontalHeaderLabels(headers);
    // The hint stays out of the header's text, where it would widen the column past the pane's edge.
    table->horizontalHeaderItem(TableHelper::CommentColumn)->setToolTip(tr("Double click to edit"));
    table->setColumnHidden(TableHelper::MarkerColumn, true);
    table->verticalHeader()->hide();
    QHeaderView* header = table->horizontalHeader();
    header->setFont(QFont(QStringLiteral("Lucida Grande"), 12));
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    commentFit = new CommentColumnFit(table, TableHelper::PartnerColumn, TableHelper::CommentColumn);
    connectionsFillTimer = new QTimer(this);
    connectionsFillTimer->setSingleShot(true);
    connectionsFillTimer->setInterval(0);

    tableMenu = new QMenu(table);
    recordChoiceMenu = new QMenu(table);
    deleteConnectionAction = new QAction(QIcon(QStringLiteral(":/HVManager/Resources/delete2.png")),
                                         tr("Delete Connection"), table);

    auto* calendarMenu = new QMenu(ui.toolButtonCalendar);
    calendarMenu->addAction(QIcon(QStringLiteral(":/HVManager/Resources/calendar_1.png")), tr("Today"), this,
                            &OptionsTab::setCalendarToday);
    calendarMenu->addAction(QIcon(QStringLiteral(":/HVManager/Resources/calendar_7.png")), tr("Current week"),
                            this, &OptionsTab::setCalendarThisWeek);
    calendarMenu->addAction(QIcon(QStringLiteral(":/HVManager/Resources/calendar_31.png")),
                            tr("Current month"), this, &OptionsTab::setCalendarThisMonth);
    calendarMenu->addAction(QIcon(QStringLiteral(":/HVManager/Resources/calendar.png")), tr("Current year"),
                            this, &OptionsTab::setCalendarThisYear);
    ui.toolButtonCalendar->setMenu(calendarMenu);

    // Rates up to 999.99, in the language of the costs shown: with its decimal comma where it writes one.
    ui.lineEditRate->setValidator(new RateValidator(QLocale::system(), ui.lineEditRate));
    ui.lineEditRate->setText(AppSettings::getStandardRate());

    ui.comboBoxGroupBy->addItem(tr("[None]"), NoGrouping);
    ui.comboBoxGroupBy->addItem(tr("Partner"), ByPartner);
    ui.comboBoxGroupBy->addItem(tr("User"), ByUser);
    ui.comboBoxGroupBy->setCurrentIndex(0);

    // Before the date fields are listened to: building the pane fills nothing.
    setCalendarThisMonth();
}

void OptionsTab::wireupConnectionsPage()
{
    connect(ui.toolButtonCalendar, &QToolButton::clicked, this, &OptionsTab::setCalendarToday);
    connect(ui.tableWidget, &QTableWidget::itemChanged, this, &OptionsTab::tableItemChanged);
    connect(connectionsFillTimer, &QTimer::timeout, this, &OptionsTab::continueConnectionsFill);
    connect(ui.tableWidget, &QWidget::customContextMenuRequested, this,
            &OptionsTab::tableContextMenuRequested);
    connect(deleteConnectionAction, &QAction::triggered, this, &OptionsTab::deleteConnections);
    connect(ui.pushButtonRecalculate, &QPushButton::clicked, this, &OptionsTab::pushButtonRecalculate_Click);
    connect(ui.pushButtonExport, &QPushButton::clicked, this, &OptionsTab::pushButtonExport_Click);
    connect(ui.pushButtonPrint, &QPushButton::clicked, this, &OptionsTab::pushButtonPrint_Click);
}

// The titles of the columns Partner to Comment, costs in the currency.
QStringList OptionsTab::columnTitles(const QString& currency) const
{
    return {tr("Partner"),
            tr("Start"),
            tr("Finish"),
            tr("Duration"),
            tr("Costs") + QStringLiteral(" (") + currency + QLatin1Char(')'),
            tr("User"),
            tr("Comment")};
}

// ---- which partners

// The shown partner alone, or the partners that the tree shows below the shown group or folder.
QList<Partner*> OptionsTab::partnersOfShownItem() const
{
    if (!currentItem)
        return {};
    DBObjectBase* record = currentItem->getDBObject();
    if (QObjectHelper::isTypeOf(record, QStringLiteral("Partner")))
        return {static_cast<Partner*>(record)};
    return TreeHelper::getFilteredPartnerListFromNode(currentItem);
}

// The table is filled only while its page is shown. A comment being typed, or one that waits for its
// store, is stored before its row goes; a question about it may run anything (a rebuild of the tree that
// frees every node), so the node and its partners are taken afterwards.
void OptionsTab::refillConnections()
{
    storeTypedComment();
    if (currentItem && ui.tabWidget->currentWidget() == ui.tab_connections)
        fillConnectionsTable(partnersOfShownItem());
}

void OptionsTab::standardRateChanged()
{
    ui.lineEditRate->setText(AppSettings::getStandardRate());
    refillConnections();
}

// ---- the date range and the grouping

// A new range or grouping refills the table alone: the other pages may hold edits that are still pending.
void OptionsTab::selectedDateChanged(const QDate&)
{
    HVWaitCursor wait;
    refillConnections();
}

void OptionsTab::selectedGroupByIndexChanged(int)
{
    HVWaitCursor wait;
    refillConnections();
}

void OptionsTab::setCalendarToday()
{
    setCalendarRange(DateRangePreset::Today);
}

void OptionsTab::setCalendarThisWeek()
{
    setCalendarRange(DateRangePreset::CurrentWeek);
}

void OptionsTab::setCalendarThisMonth()
{
    setCalendarRange(DateRangePreset::CurrentMonth);
}

void OptionsTab::setCalendarThisYear()
{
    setCalendarRange(DateRangePreset::CurrentYear);
}

// Each field that changes refills the table.
void OptionsTab::setCalendarRange(DateRangePreset::Preset preset)
{
    const QPair<QDate, QDate> range = DateRangePreset::range(preset, DateRangePreset::today());
    ui.dateEditFrom->setDate(range.first);
    ui.dateEditTo->setDate(range.second);
}

// ---- the fill

void OptionsTab::fillConnectionsTable(const QList<Partner*>& partners)
{
    HVTableWidget* table = ui.tableWidget;
    BlockSignals blocked(table);
    connectionsFill.reset();
    connectionsFillTimer->stop();
    recordings = RecordingsImporter::FileList;
    // The zone's own rules convert far faster than the C library's local time, which looks at the zone's
    // file again for every time. The texts of days and seconds made for earlier fills serve again.
    tableTimes.useZone(QTimeZone::systemTimeZone());
    durationTexts = {};
    costsTexts = {};
    rowKinds.clear();
    commentsKnownStored.clear();
    recycledCells.takeFrom(table);
    table->clearContents();
    table->setRowCount(0);
    // One list in the order of the partners, each partner's connections as the finder returns them
    // (DBObjectManager::getHalvoraConnectionsByPartners), read in a few statements for the whole list.
    connectionsFill = std::make_unique<ConnectionsFill>();
    connectionsFill->reader = std::make_unique<PartnerConnectionsReader>(
        DBObjectManager::current(), partners, ui.dateEditFrom->date(), ui.dateEditTo->date());
    // A click on a header would sort the rows that are in, and the rest would come after them unsorted.
    table->horizontalHeader()->setSectionsClickable(false);
    continueConnectionsFill();
    if (isFillingConnections())
        updateUI();
}

// Each turn reads, or puts rows in, until its slice of time is over; the clock is read only every few
// hundred rows, and not before the first thousand, so that a page of up to a thousand rows is whole in the
// turn that asked for it. Reading is a stretch of its own: the rows go in from the next turn on. Under a
// box, whose caller may be reading the table, the rest waits for the box to close.
void OptionsTab::continueConnectionsFill()
{
    if (!connectionsFill || ModalHold::postpones(this, &OptionsTab::continueConnectionsFill))
        return;
    ConnectionsFill& fill = *connectionsFill;
    QElapsedTimer slice;
    slice.start();
    if (fill.reader) {
        if (!readConnections(fill, slice)) {
            connectionsFillTimer->start();
            return;
        }
        groupConnections(fill);
        if (fill.connections.size() > rowsInOneGo) {
            connectionsFillTimer->start();
            return;
        }
    }
    addConnectionRows(fill, slice);
    if (fill.group < fill.groups.size())
        connectionsFillTimer->start();
    else
        finishConnectionsFill();
}

bool OptionsTab::readConnections(ConnectionsFill& fill, const QElapsedTimer& slice)
{
    while (fill.reader->hasMore()) {
        fill.reader->readMore();
        if (fill.reader->rowsRead() > rowsInOneGo && slice.elapsed() >= sliceMs)
            return !fill.reader->hasMore();
    }
    return true;
}

void OptionsTab::groupConnections(ConnectionsFill& fill)
{
    HVTableWidget* table = ui.tableWidget;
    BlockSignals blocked(table);
    fill.connections = fill.reader->takeAll();
    fill.reader.reset();
    if (fill.connections.isEmpty())
        return;
    fill.by = static_cast<GroupByColumn>(ui.comboBoxGroupBy->currentData().toInt());
    if (fill.by == ByPartner || fill.by == ByUser) {
        table->setGrouped(true);
        fill.groups = groupConnectionList(fill.connections, fill.by);
        table->setRowCount(int(fill.connections.size() + 2 * fill.groups.size()));
    } else {
        fill.by = NoGrouping;
        table->setGrouped(false);
        fill.groups = {{fill.connections, QString()}};
        table->setRowCount(int(fill.connections.size() + 1));
    }
}

// Each group's summary goes in right after its last row, with the sums of its rows: none stands before
// its rows are in.
void OptionsTab::addConnectionRows(ConnectionsFill& fill, const QElapsedTimer& slice)
{
    constexpr int rowsBetweenLooks = 256;
    HVTableWidget* table = ui.tableWidget;
    BlockSignals blocked(table);
    int rowsInSlice = 0;
    const auto sliceIsOver = [&] {
        ++rowsInSlice;
        return rowsInSlice >= rowsInOneGo && rowsInSlice % rowsBetweenLooks == 0 &&
               slice.elapsed() >= sliceMs;
    };
    bool over = false;
    {
        // The cells go in without a signal each (for which the view would work out whether it shows the
        // cell): it is repainted once below.
        const QSignalBlocker heldCells(table->model());
        while (!over && fill.group < fill.groups.size()) {
            const ConnectionGroup& group = fill.groups.at(fill.group);
            if (fill.inGroup == 0 && fill.by != NoGrouping) {
                const HalvoraConnection* first = group.first.first();
                if (fill.by == ByPartner)
                    addGroupHeaderRowToTable(fill.row++, first->getIntelliPartnerString(), fill.by,
                                             NameWithID::plainText(first->Partner, first->Address));
                else
                    addGroupHeaderRowToTable(fill.row++, group.second, fill.by, group.second);
            }
            while (!over && fill.inGroup < group.first.size()) {
                HalvoraConnection* connection = group.first.at(fill.inGroup++);
                fill.duration = fill.duration.addSecs(addRowToTable(fill.row++, connection, false));
                fill.costs.add(connection->Price);
                over = sliceIsOver();
            }
            if (fill.inGroup == group.first.size()) {
                addSummaryRowToTable(fill.row++, fill.duration.seconds(), fill.costs);
                fill.duration = TimeSpan();
                fill.costs = CostsSum();
                fill.inGroup = 0;
                ++fill.group;
            }
        }
    }
    table->viewport()->update();
}

void OptionsTab::finishConnectionsFill()
{
    HVTableWidget* table = ui.tableWidget;
    BlockSignals blocked(table);
    // The comment's column is the header's to stretch: sized to its contents it would push past the pane.
    table->fitColumnsToContents(TableHelper::CommentColumn);
    commentFit->columnsSized();
    table->fitRowsToContents(rowKinds.kinds());
    recycledCells.clear();
    connectionsFill.reset();
    table->horizontalHeader()->setSectionsClickable(true);
    updateUI();
}

void OptionsTab::cancelConnectionsFill()
{
    if (!connectionsFill)
        return;
    connectionsFillTimer->stop();
    HVTableWidget* table = ui.tableWidget;
    BlockSignals blocked(table);
    recycledCells.takeFrom(table);
    table->clearContents();
    table->setRowCount(0);
    recycledCells.clear();
    connectionsFill.reset();
    table->horizontalHeader()->setSectionsClickable(true);
    updateUI();
}

OptionsTab::ConnectionsFill::~ConnectionsFill()
{
    qDeleteAll(connections);
}

// Groups in the order of their keys (by UTF-16 code unit: upper-case letters before lower-case ones),
// the connections of a group in the order of the list.
QList<OptionsTab::ConnectionGroup>
OptionsTab::groupConnectionList(const QList<HalvoraConnection*>& connections, GroupByColumn by)
{
    QList<ConnectionGroup> groups;
    QHash<QString, qsizetype> groupOfKey;
    for (HalvoraConnection* connection : connections) {
        const QString key = by == ByPartner ? connection->Address
                            : by == ByUser  ? connection->WindowsUser
                                            : QString();
        const auto known = groupOfKey.constFind(key);
        if (known != groupOfKey.cend()) {
            groups[known.value()].first.append(connection);
        } else {
            groupOfKey.insert(key, groups.size());
            groups.append({{connection}, key});
        }
    }
    std::stable_sort(groups.begin(), groups.end(), groupItemLessThan);
    return groups;
}

bool OptionsTab::groupItemLessThan(const ConnectionGroup& a, const ConnectionGroup& b)
{
    return a.second < b.second;
}

int OptionsTab::addRowToTable(int row, HalvoraConnection* connection, bool)
{
    HVTableWidget* table = ui.tableWidget;
    const int seconds = int(connection->Start.secsTo(connection->Finish));
    TableHelper::resetSpanForRow(table, row);
    const qsizetype recordingCount = recordings.count(connection->UniqueID);
    if (recordingCount > 0) {
        QTableWidgetItem* marker = recycledCells.make(QString(), dataFlags);
        marker->setIcon(TableHelper::recordingIcon());
        marker->setToolTip(recordingCount == 1 ? tr("Double click to play the file")
                                               : tr("Double click to view the records"));
        marker->setData(TableHelper::RecordingKeyRole, connection->UniqueID.toString(QUuid::WithBraces));
        table->setItem(row, TableHelper::MarkerColumn, marker);
    }
    const QString partner = connection->getIntelliPartnerString();
    const QString start = tableTimes.text(connection->Start);
    const QString finish = tableTimes.text(connection->Finish);
    const QString& duration = durationTexts.text(seconds, [](int span) { return TimeSpan(span).toString(); });
    quint64 priceBits = 0;
    std::memcpy(&priceBits, &connection->Price, sizeof priceBits);
    const QString& costs = costsTexts.text(
        priceBits, [connection](quint64) { return TableHelper::costsText(connection->Price); });
    ConnectionCell* partnerCell = recycledCells.make(partner, dataFlags);
    if (NameWithID::isolatesID(connection->Partner, connection->Address))
        partnerCell->setData(TableHelper::StoredTextRole,
                             NameWithID::plainText(connection->Partner, connection->Address));
    table->setItem(row, TableHelper::PartnerColumn, partnerCell);
    table->setItem(row, TableHelper::StartColumn,
                   recycledCells.make(start, dataFlags, {}, 0, connection->Start));
    table->setItem(row, TableHelper::FinishColumn,
                   recycledCells.make(finish, dataFlags, {}, 0, connection->Finish));
    table->setItem(row, TableHelper::DurationColumn,
                   recycledCells.make(duration, dataFlags, numberAlignment));
    table->setItem(row, TableHelper::CostsColumn,
                   recycledCells.make(costs, dataFlags, numberAlignment, connection->ID));
    table->setItem(row, TableHelper::UserColumn, recycledCells.make(connection->WindowsUser, dataFlags));
    table->setItem(row, TableHelper::CommentColumn,
                   recycledCells.make(connection->Notes, dataFlags | Qt::ItemIsEditable, {}, connection->ID));
    rowKinds.note(row, TableHelper::DataRow,
                  {partner, start, finish, duration, costs, connection->WindowsUser, connection->Notes});
    return seconds;
}

// The summary's other cells are empty and, like its own, take no editor: nothing can be typed there that
// would be stored nowhere.
void OptionsTab::addSummaryRowToTable(int row, int seconds, const CostsSum& costs)
{
    HVTableWidget* table = ui.tableWidget;
    QFont bold = table->font();
    bold.setBold(true);
    const auto boldCell = [&bold](QTableWidgetItem* cell) {
        cell->setFont(bold);
        return cell;
    };
    const QString label = tr("Summary");
    const QString duration = TimeSpan(seconds).toString();
    const QString sum = costs.text();
    table->setSpan(row, TableHelper::labelColumn, 1, 3);
    table->setItem(row, TableHelper::labelColumn, boldCell(recycledCells.make(label, Qt::ItemIsEnabled)));
    table->setItem(row, TableHelper::DurationColumn,
                   boldCell(recycledCells.make(duration, Qt::ItemIsEnabled, numberAlignment)));
    table->setItem(row, TableHelper::CostsColumn,
                   boldCell(recycledCells.make(sum, Qt::ItemIsEnabled, numberAlignment)));
    for (const int empty : {int(TableHelper::UserColumn), int(TableHelper::CommentColumn)})
        table->setItem(row, empty, recycledCells.make(QString(), Qt::ItemIsEnabled));
    table->setColumnHidden(TableHelper::MarkerColumn, true);
    rowKinds.note(row, TableHelper::SummaryRow, {label, duration, sum});
}

// The span reaches as far as the column count although only seven columns lie from the label to the end:
// the rows' kinds are told by it.
void OptionsTab::addGroupHeaderRowToTable(int row, const QString& text, GroupByColumn by,
                                          const QString& asStored)
{
    HVTableWidget* table = ui.tableWidget;
    table->setSpan(row, TableHelper::labelColumn, 1, TableHelper::GroupHeaderRow);
    const QString prefix = by == ByPartner ? tr("Partner: ") : tr("User: ");
    const QString label = prefix + text;
    QTableWidgetItem* cell = recycledCells.make(label, Qt::ItemIsEnabled);
    if (asStored != text)
        cell->setData(TableHelper::StoredTextRole, prefix + asStored);
    QFont bold = table->font();
    bold.setBold(true);
    cell->setFont(bold);
    cell->setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
    table->setItem(row, TableHelper::labelColumn, cell);
    rowKinds.note(row, TableHelper::GroupHeaderRow, {label});
}
