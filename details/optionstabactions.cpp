// What the user does with the rows of the connections table: comments, re-pricing at a typed rate,
// deleting connections, and the recordings of a connection (play, delete, show the folder).

#include "optionstab.h"

#include "appsettings.h"
#include "blocksignals.h"
#include "connectionprices.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "halvoraconnection.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "modalhold.h"
#include "nativeapi.h"
#include "recorddeletion.h"
#include "tablehelper.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <memory>

namespace {

int connectionIDOf(const QTableWidgetItem* cell)
{
    return cell ? cell->data(TableHelper::ConnectionIDRole).toInt() : 0;
}

// The connections of the IDs, loaded in a few statements, by ID; the caller deletes them.
QHash<int, HalvoraConnection*> loadConnections(const QList<int>& ids)
{
    QHash<int, HalvoraConnection*> byID;
    const QList<HalvoraConnection*> loaded = DBObjectManager::current()->getHalvoraConnectionsByIDs(ids);
    for (HalvoraConnection* connection : loaded)
        byID.insert(connection->ID, connection);
    return byID;
}

// A question whose text may hold a file name, which must show as it is.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, OptionsTab::tr("Halvora Manager"), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(ModalHold::exec(box));
}

} // namespace

// ---- comments

// Only a comment cell edited by the user gets here: fills, sorts and re-pricing write the cells with the
// table's signals blocked.
void OptionsTab::tableItemChanged(QTableWidgetItem* item)
{
    if (!item || item->column() != TableHelper::CommentColumn)
        return;
    const int id = connectionIDOf(item);
    if (id < 1)
        return;
    std::unique_ptr<HalvoraConnection> connection(DBObjectManager::current()->getHalvoraConnectionByID(id));
    if (!connection)
        return;
    const QString storedNotes = connection->Notes;
    connection->Notes = item->text();
    if (connection->storeRow(false))
        return;
    // The cell shows what is stored, not a comment that was never saved.
    {
        BlockSignals blocked(ui.tableWidget);
        item->setText(storedNotes);
    }
    showWarning(tr("The comment could not be stored. The table shows the comment as it is stored."));
}

// ---- re-pricing

void OptionsTab::pushButtonRecalculate_Click()
{
    BlockSignals blocked(ui.tableWidget);
    if (recalculatePrice()) {
        ModalHold::information(this, tr("Halvora Manager"), tr("Recalculation successfully finished"),
                               QMessageBox::Ok);
        return;
    }
    showWarning(tr("Not every price could be stored. The table shows the prices as they are stored."));
}

// Every connection shown is priced at the typed rate (an empty field counts as 0), its costs cell and its
// group's summary show the new prices. The connections are read in the transaction that stores their
// prices, so that what is priced is what is stored: one that another user deleted since the table was
// filled is not priced, and the table is filled again from the database, so that its rows and summaries
// are what is stored. False when a price could not be stored: its row then keeps the stored price, and
// when the whole transaction failed the table is filled again from the database.
bool OptionsTab::recalculatePrice()
{
    HVWaitCursor wait;
    HVTableWidget* table = ui.tableWidget;
    const double rate = ui.lineEditRate->text().toDouble();
    QList<int> ids;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (TableHelper::rowKind(table, row) == TableHelper::DataRow)
            ids << connectionIDOf(table->item(row, TableHelper::CostsColumn));
    }
    DBTransaction transaction;
    const QHash<int, HalvoraConnection*> connections = loadConnections(ids);
    const bool goneMeanwhile =
        std::any_of(ids.cbegin(), ids.cend(), [&connections](int id) { return !connections.contains(id); });
    QList<ConnectionPrices::Price> prices;
    for (const int id : std::as_const(ids)) {
        if (const HalvoraConnection* connection = connections.value(id))
            prices.append({id, rate * (connection->Start.secsTo(connection->Finish) / 60.0 / 60)});
    }
    const QSet<int> notStored = ConnectionPrices::store(prices);
    for (const ConnectionPrices::Price& price : std::as_const(prices)) {
        if (!notStored.contains(price.connectionID))
            connections.value(price.connectionID)->Price = price.price;
    }
    double sum = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* costs = table->item(row, TableHelper::CostsColumn);
        const int kind = TableHelper::rowKind(table, row);
        if (kind == TableHelper::DataRow) {
            HalvoraConnection* connection = connections.value(connectionIDOf(costs));
            if (!connection)
                continue;
            if (!notStored.contains(connection->ID))
                costs->setText(TableHelper::costsText(connection->Price));
            sum += connection->Price;
        } else if (kind == TableHelper::SummaryRow && costs) {
            costs->setText(TableHelper::costsText(sum));
            sum = 0;
        }
    }
    const bool committed = transaction.commit();
    qDeleteAll(connections);
    if (!committed || goneMeanwhile)
        refillConnections();
    return notStored.isEmpty() && committed;
}

// ---- deleting connections

void OptionsTab::deleteConnections()
{
    HVWaitCursor wait;
    HVTableWidget* table = ui.tableWidget;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    if (ranges.isEmpty())
        return;
    QList<int> ids;
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            const int id = connectionIDOf(table->item(row, TableHelper::CommentColumn));
            if (id >= 1)
                ids << id;
        }
    }
    const QHash<int, HalvoraConnection*> connections = loadConnections(ids);
    // Every question first, then the rows in one transaction: the recordings go only with connections
    // that the database let go.
    QList<int> going;
    QSet<int> asked;
    QStringList filesToRemove;
    for (int id : std::as_const(ids)) {
        const HalvoraConnection* connection = connections.value(id);
        if (!connection || asked.contains(id))
            continue;
        asked.insert(id);
        const QList<Recording> files = recordings.values(connection->UniqueID);
        if (!files.isEmpty()) {
            wait.restore();
            const bool removeFiles =
                ask(this, QMessageBox::Question,
                    tr("Do You want to remove the .hvs files belonging to this session, too?")) ==
                QMessageBox::Yes;
            wait.setWait();
            for (const Recording& file : files) {
                if (removeFiles)
                    filesToRemove << file.filePath;
            }
        }
        going << id;
    }
    qDeleteAll(connections);
    bool deleted = false;
    {
        DBTransaction transaction;
        RecordDeletion::markConnectionsDeleted(going);
        deleted = transaction.commit();
    }
    QStringList kept;
    for (const QString& path : std::as_const(filesToRemove)) {
        if (deleted && !QFile::remove(path) && QFile::exists(path))
            kept << path;
    }
    refillConnections();
    wait.restore();
    if (!deleted)
        showWarning(tr("The connections could not be deleted. The table shows them as they are stored."));
    else if (!kept.isEmpty())
        showWarning(tr("These recordings could not be removed:\n%1").arg(kept.join(QLatin1Char('\n'))));
}

// ---- the context menu and the recordings

void OptionsTab::tableContextMenuRequested(const QPoint&)
{
    if (ui.tableWidget->selectedItems().isEmpty())
        return;
    tableMenu->clear();
    recordMenuCreate();
    if (!tableMenu->isEmpty())
        tableMenu->popup(QCursor::pos());
}

// The menu for the row of the first selected cell: "Delete Connection" (not in read-only mode), then one
// submenu per recording of its connection, the earliest first.
void OptionsTab::recordMenuCreate()
{
    if (!readOnly)
        tableMenu->addAction(deleteConnectionAction);
    qDeleteAll(recordSubmenus);
    recordSubmenus.clear();
    const QList<QTableWidgetItem*> selected = ui.tableWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const QTableWidgetItem* marker = ui.tableWidget->item(selected.first()->row(), TableHelper::MarkerColumn);
    if (!marker)
        return;
    const QString key = marker->data(TableHelper::RecordingKeyRole).toString();
    for (const Recording& recording : recordingsOf(key)) {
        auto* submenu = new QMenu(tr("Record at ") + recording.startTime, ui.tableWidget);
        submenu->setIcon(TableHelper::recordingIcon());
        submenu->addAction(tr("Play"), this, &OptionsTab::recordPlay)->setData(recording.filePath);
        submenu->addAction(tr("Delete"), this, &OptionsTab::recordDelete)
            ->setData(QStringList{recording.filePath, key});
        submenu->addAction(tr("Goto"), this, &OptionsTab::recordGotoPath)->setData(recording.filePath);
        tableMenu->addMenu(submenu);
        recordSubmenus << submenu;
    }
}

// The recordings of the connection with the unique ID, ordered by the text of their start times.
QList<OptionsTab::Recording> OptionsTab::recordingsOf(const QString& key) const
{
    QList<Recording> found = recordings.values(QUuid(key));
    std::stable_sort(found.begin(), found.end(),
                     [](const Recording& a, const Recording& b) { return a.startTime < b.startTime; });
    return found;
}

void OptionsTab::recordPlay()
{
    if (const auto* entry = qobject_cast<QAction*>(sender()))
        playRecord(entry->data().toString());
}

void OptionsTab::playRecord(const QString& path)
{
    const QString application = AppSettings::getHalvoraExecutablePath();
    if (!QProcess::startDetached(application, {QStringLiteral("--play"), path}))
        Logging::LogError(QStringLiteral("Could not start ") + application + QStringLiteral(" to play ") +
                          path);
}

void OptionsTab::recordDelete()
{
    const auto* entry = qobject_cast<QAction*>(sender());
    if (!entry)
        return;
    const QStringList data = entry->data().toStringList();
    const QString path = data.value(0);
    const QUuid key(data.value(1));
    if (ask(this, QMessageBox::Warning,
            tr("Do You really want to remove the file: %1 from your system?").arg(path)) != QMessageBox::Yes)
        return;
    if (!QFile::remove(path) && QFile::exists(path)) {
        showWarning(tr("The recording could not be removed:\n%1").arg(path));
        return;
    }
    const qsizetype before = recordings.count(key);
    for (auto it = recordings.find(key); it != recordings.end() && it.key() == key; ++it) {
        if (it->filePath == path) {
            recordings.erase(it);
            break;
        }
    }
    const QList<QTableWidgetItem*> selected = ui.tableWidget->selectedItems();
    QTableWidgetItem* marker = selected.isEmpty()
                                   ? nullptr
                                   : ui.tableWidget->item(selected.first()->row(), TableHelper::MarkerColumn);
    if (!marker)
        return;
    BlockSignals blocked(ui.tableWidget);
    if (before == 1) {
        marker->setText(QString());
        marker->setToolTip(QString());
        marker->setIcon(QIcon());
    } else if (before == 2) {
        marker->setText(QStringLiteral("1"));
        marker->setToolTip(tr("Doubleclick here to play the file"));
    }
}

void OptionsTab::recordGotoPath()
{
    const auto* entry = qobject_cast<QAction*>(sender());
    if (!entry)
        return;
    const QString folder = QFileInfo(entry->data().toString()).path();
    if (!NativeAPI::openInFileBrowser(folder))
        Logging::LogError(QStringLiteral("Could not open the folder ") + folder);
}

// Only the marker column acts; a double-click elsewhere keeps the table's own meaning (editing a comment).
void OptionsTab::on_tableWidget_cellDoubleClicked(int row, int column)
{
    if (column != TableHelper::MarkerColumn)
        return;
    const QTableWidgetItem* marker = ui.tableWidget->item(row, TableHelper::MarkerColumn);
    if (!marker)
        return;
    const QList<Recording> found = recordingsOf(marker->data(TableHelper::RecordingKeyRole).toString());
    if (found.isEmpty())
        return;
    if (found.size() == 1) {
        playRecord(found.first().filePath);
        return;
    }
    recordChoiceMenu->clear();
    for (const Recording& recording : found)
        recordChoiceMenu->addAction(recording.startTime, this, &OptionsTab::recordPlay)
            ->setData(recording.filePath);
    recordChoiceMenu->popup(QCursor::pos());
}
