// What the user does with the rows of the connections table: comments, re-pricing at a typed rate,
// deleting connections, and the recordings of a connection (play, delete, show the folder).

#include "optionstab.h"

#include "appsettings.h"
#include "blocksignals.h"
#include "connectioncell.h"
#include "connectioncomment.h"
#include "connectionprices.h"
#include "costssum.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "halvoraconnection.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "modalhold.h"
#include "nativeapi.h"
#include "ratevalidator.h"
#include "recorddeletion.h"
#include "tablehelper.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QTimer>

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

// The normal cursor over a box, whatever busy cursors its callers hold (a fill runs under one).
class NormalCursor {
public:
    NormalCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalCursor() { QApplication::restoreOverrideCursor(); }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;
};

// A text shown in a box of its own, cut short where it is long.
QString shortened(const QString& text)
{
    constexpr qsizetype longest = 500;
    return text.size() <= longest ? text : text.left(longest) + QChar(0x2026);
}

} // namespace

// ---- comments

// Only a comment cell edited by the user gets here: fills, sorts and re-pricing write the cells with the
// table's signals blocked. The comment is written over the one the cell showed, and stored at once when
// nobody else stored another meanwhile. Whatever needs a box (the question about another user's comment,
// the word that it could not be stored) waits for the event loop: here the table's editor is in the
// middle of handing its text over, and a box's event loop could fill the table again and free the
// editor and the cell under it.
void OptionsTab::tableItemChanged(QTableWidgetItem* item)
{
    if (!item || item->column() != TableHelper::CommentColumn)
        return;
    const int id = connectionIDOf(item);
    const auto* cell = dynamic_cast<const ConnectionCell*>(item);
    if (id < 1 || !cell)
        return;
    PendingComment comment{id, commentsKnownStored.value(id, cell->textAsMade()), item->text(), {}, {}};
    if (comment.typed == comment.expected)
        return;
    comment.stored = comment.expected;
    comment.outcome = ConnectionComment::store(id, comment.expected, comment.typed, &comment.stored);
    if (comment.outcome == ConnectionComment::Outcome::Stored) {
        showStoredComment(id, comment.typed);
        return;
    }
    pendingComments.append(comment);
    QTimer::singleShot(0, this, [this] {
        if (storePendingComments())
            refillConnections();
    });
}

// What the user is typing into a comment, before Enter, is stored as Enter would store it, and so are the
// comments that still wait for their stores.
void OptionsTab::storeTypedComment()
{
    QTableWidgetItem* typedInto = nullptr;
    {
        BlockSignals blocked(ui.tableWidget);
        typedInto = ui.tableWidget->commitOpenEditor();
    }
    if (typedInto)
        tableItemChanged(typedInto);
    storePendingComments();
}

// Deals with the pending comments: asks whether the user's comment goes over another user's that was
// stored meanwhile (and then stores it over that one), or says that it could not be stored; afterwards the
// table shows the comment as it is stored. Nothing of the table is held across a box: the comment's cell
// is looked up again by the connection's ID. True when the table must be filled again (a connection was
// deleted meanwhile).
bool OptionsTab::storePendingComments()
{
    bool rowsGone = false;
    while (!pendingComments.isEmpty()) {
        PendingComment comment = pendingComments.takeFirst();
        if (!comment.outcome) {
            comment.stored = comment.expected;
            comment.outcome = ConnectionComment::store(comment.connectionID, comment.expected, comment.typed,
                                                       &comment.stored);
        }
        switch (*comment.outcome) {
        case ConnectionComment::Outcome::Stored:
            showStoredComment(comment.connectionID, comment.typed);
            break;
        case ConnectionComment::Outcome::Changed:
            if (askOverwriteComment(comment.stored))
                pendingComments.prepend({comment.connectionID, comment.stored, comment.typed, {}, {}});
            else
                showStoredComment(comment.connectionID, comment.stored);
            break;
        case ConnectionComment::Outcome::Deleted:
        case ConnectionComment::Outcome::NotStored: {
            // The cell shows what is stored, not a comment that was never saved.
            showStoredComment(comment.connectionID, comment.stored);
            rowsGone = rowsGone || comment.outcome == ConnectionComment::Outcome::Deleted;
            const NormalCursor normal;
            showWarning(tr("The comment could not be stored. The table shows the comment as it is stored."));
            break;
        }
        }
    }
    return rowsGone;
}

// The one question a comment's store asks.
bool OptionsTab::askOverwriteComment(const QString& theirs)
{
    const NormalCursor normal;
    return ask(this, QMessageBox::Question,
               tr("Another user has changed this comment since the table was filled. It now reads:\n\n%1\n\n"
                  "Do you want to overwrite it with yours?")
                   .arg(shortened(theirs))) == QMessageBox::Yes;
}

// The comment cell of the connection, where the table still shows it, takes the comment as stored, and
// the next comment typed over it is written over that.
void OptionsTab::showStoredComment(int connectionID, const QString& comment)
{
    commentsKnownStored.insert(connectionID, comment);
    HVTableWidget* table = ui.tableWidget;
    BlockSignals blocked(table);
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* cell = table->item(row, TableHelper::CommentColumn);
        if (connectionIDOf(cell) == connectionID && cell->text() != comment)
            cell->setText(comment);
    }
}

// ---- re-pricing

void OptionsTab::pushButtonRecalculate_Click()
{
    const QLocale locale = QLocale::system();
    const std::optional<double> rate = RateValidator::read(ui.lineEditRate->text(), locale);
    if (!rate) {
        showWarning(tr("The hourly rate \"%1\" cannot be read. Type a rate from 0 to %2 with at most two "
                       "decimals, such as %3. Nothing was recalculated.")
                        .arg(ui.lineEditRate->text(), locale.toString(999.99, 'f', 2),
                             locale.toString(80.5, 'f', 2)));
        return;
    }
    BlockSignals blocked(ui.tableWidget);
    if (recalculatePrice(*rate)) {
        ModalHold::information(this, tr("Halvora Manager"), tr("Recalculation successfully finished"),
                               QMessageBox::Ok);
        return;
    }
    showWarning(tr("Not every price could be stored. The table shows the prices as they are stored."));
}

// Every connection shown is priced at the rate, its costs cell and its group's summary show the new
// prices (the summary the sum of the amounts shown, CostsSum). The connections are read in the transaction
// that stores their prices, so that what is priced is what is stored: one that another user deleted since the
// table was filled is not priced, and the table is filled again from the database, so that its rows and
// summaries are what is stored. False when a price could not be stored: its row then keeps the stored price,
// and when the whole transaction failed the table is filled again from the database.
bool OptionsTab::recalculatePrice(double rate)
{
    HVWaitCursor wait;
    HVTableWidget* table = ui.tableWidget;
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
    CostsSum sum;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* costs = table->item(row, TableHelper::CostsColumn);
        const int kind = TableHelper::rowKind(table, row);
        if (kind == TableHelper::DataRow) {
            HalvoraConnection* connection = connections.value(connectionIDOf(costs));
            if (!connection)
                continue;
            if (!notStored.contains(connection->ID))
                costs->setText(TableHelper::costsText(connection->Price));
            sum.add(connection->Price);
        } else if (kind == TableHelper::SummaryRow && costs) {
            costs->setText(sum.text());
            sum = CostsSum();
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
