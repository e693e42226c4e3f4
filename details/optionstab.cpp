#include "optionstab.h"

#include "appsettings.h"
#include "blocksignals.h"
#include "dbobjectmanager.h"
#include "dbrefusals.h"
#include "halvora.h"
#include "hvtreewidgetitem.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "modalhold.h"
#include "nativeapi.h"
#include "partner.h"
#include "partnergroup.h"
#include "qobjecthelper.h"
#include "recordsnapshot.h"
#include "simplelockinghelper.h"
#include "toolkitdebug.h"
#include "treehelper.h"

#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlRecord>
#include <QTextCursor>
#include <QTreeWidget>

namespace {

const QChar editMark = QLatin1Char('*');

bool isPartner(const QObject* record)
{
    return QObjectHelper::isTypeOf(record, QStringLiteral("Partner"));
}

bool isGroup(const QObject* record)
{
    return QObjectHelper::isTypeOf(record, QStringLiteral("PartnerGroup"));
}

} // namespace

OptionsTab::OptionsTab(QWidget* parent) : QWidget(parent), readOnly(AppSettings::getIsReadOnlyMode())
{
    ui.setupUi(this);
    initialize();
}

void OptionsTab::initialize()
{
    initializeComponents();
    wireupSignals();
    updateTabs();
    updateUI();
    setTexts();
}

void OptionsTab::initializeComponents()
{
    initializeConnectionsPage();
}

void OptionsTab::wireupSignals()
{
    connect(ui.buttonRDPSettings, &QPushButton::clicked, this, &OptionsTab::buttonRDPSettings_Click);
    connect(ui.buttonDefaults, &QPushButton::clicked, this, &OptionsTab::buttonDefaults_Click);
    connect(ui.pushButtonTimestamp, &QPushButton::clicked, this, &OptionsTab::pushButtonTimestamp_Click);
    connect(ui.dateEditFrom, &QDateEdit::dateChanged, this, &OptionsTab::selectedDateChanged);
    connect(ui.dateEditTo, &QDateEdit::dateChanged, this, &OptionsTab::selectedDateChanged);
    connect(ui.comboBoxGroupBy, &QComboBox::currentIndexChanged, this,
            &OptionsTab::selectedGroupByIndexChanged);
    connect(ui.tabWidget, &QTabWidget::currentChanged, this, &OptionsTab::currentTabChanged);
    wireupConnectionsPage();
}

void OptionsTab::setTexts()
{
    ui.pushButtonExport->setText(tr("&Export"));
    ui.pushButtonPrint->setText(tr("&Print"));
    ui.pushButtonTimestamp->setText(tr("&Insert note"));
    ui.pushButtonRecalculate->setText(tr("&Recalculate"));
    ui.labelDateFrom->setText(tr("from"));
    ui.labelDateTo->setText(tr("until"));
    ui.labelGroupBy->setText(tr("Group by:"));
    ui.toolButtonCalendar->setToolTip(tr("Today"));
    ui.labelNotRead->setText(tr("The partner could not be read from the database; another program may be "
                                "holding it. Press F5 or select the partner again to read it once more."));
}

// ---- the pages

QList<QWidget*> OptionsTab::pagesForShownItem() const
{
    if (!currentItem)
        return {};
    if (currentItem->nodeKind != HVTreeWidgetItem::DBObjectNode)
        return {ui.tab_connections};
    const DBObjectBase* record = currentItem->getDBObject();
    // The Remote Desktop page is where the partner's Remote Desktop use is switched on.
    if (isPartner(record))
        return {ui.tab_partner, ui.tab_connections, ui.tab_notes, ui.tab_rdp};
    if (isGroup(record))
        return {ui.tab_notes, ui.tab_connections};
    qCDebug(hvToolkit) << "OptionsTab: Could not get type of object";
    return {};
}

QString OptionsTab::pageTitle(const QWidget* page) const
{
    if (page == ui.tab_partner)
        return tr("Common");
    if (page == ui.tab_connections)
        return tr("Connections");
    if (page == ui.tab_notes)
        return tr("Notes");
    return tr("Remote Desktop");
}

void OptionsTab::updateTabs()
{
    BlockSignals blocked(ui.tabWidget);
    QWidget* remembered = ui.tabWidget->currentWidget();
    const int previousCount = ui.tabWidget->count();
    ui.tabWidget->clear();
    for (QWidget* page : pagesForShownItem())
        ui.tabWidget->addTab(page, pageTitle(page));
    if (ui.tabWidget->count() == previousCount && ui.tabWidget->indexOf(remembered) >= 0)
        ui.tabWidget->setCurrentWidget(remembered);
    else
        ui.tabWidget->setCurrentIndex(0);
}

void OptionsTab::setReadOnly(bool on)
{
    readOnly = on;
    updateUI();
}

// A table that is not whole yet is neither written out nor re-priced.
void OptionsTab::updateUI()
{
    const bool whole = !isFillingConnections();
    const bool hasRows = whole && ui.tableWidget->rowCount() > 0;
    ui.widgetPartner->setReadOnlyMode(readOnly);
    ui.textEditNotes->setReadOnly(readOnly);
    ui.pushButtonTimestamp->setEnabled(!readOnly);
    ui.checkUseRDP->setEnabled(!readOnly);
    ui.checkConsole->setEnabled(!readOnly);
    for (QLineEdit* edit : {ui.lineComputer, ui.lineUser, ui.linePassword, ui.lineDomain})
        edit->setReadOnly(readOnly);
    // The advanced settings can still be looked at; only loading the defaults is an edit in itself.
    ui.buttonDefaults->setEnabled(!readOnly);
    if (readOnly) {
        ui.pushButtonRecalculate->setEnabled(false);
        ui.lineEditRate->setReadOnly(true);
        ui.pushButtonExport->setEnabled(whole);
        ui.pushButtonPrint->setEnabled(whole);
    } else {
        ui.lineEditRate->setEnabled(hasRows);
        ui.pushButtonRecalculate->setEnabled(hasRows);
        ui.pushButtonExport->setEnabled(hasRows);
        ui.pushButtonPrint->setEnabled(hasRows);
    }
}

// ---- showing a node

void OptionsTab::selectedItemChanged(HVTreeWidgetItem* item)
{
    stopListening();
    if (tabEditing && store(StoreMode::MayKeep) == StoreOutcome::Kept) {
        // The old node stays shown with its edits; the tree goes back to it as well.
        startListening();
        if (isPartner(currentItem->getDBObject()))
            emit selectPartner(currentItem->getDBObject()->ID);
        else
            TreeHelper::setFocusOnObject(currentItem->treeWidget(), currentItem);
        return;
    }
    settle();
    setShownItem(item);
    updateTabs();
    fillControls();
    updateUI();
}

// The rows of the node shown before go with it, whole or not.
void OptionsTab::setShownItem(HVTreeWidgetItem* item)
{
    cancelConnectionsFill();
    disconnect(recordWatch);
    currentItem = item;
    pendingRDP.reset();
    showRead(true);
    ui.tabWidget->setEnabled(true);
    if (!item)
        return;
    if (DBObjectBase* record = item->getDBObject())
        recordWatch = connect(record, &QObject::destroyed, this, &OptionsTab::shownRecordDestroyed);
    watchTree(item->treeWidget());
}

// Clearing the tree frees every node at once, without a delete command that could release the shown
// one first; the model announces it before any node goes.
void OptionsTab::watchTree(QTreeWidget* tree)
{
    if (!tree || tree == watchedTree)
        return;
    disconnect(treeWatch);
    watchedTree = tree;
    treeWatch = connect(tree->model(), &QAbstractItemModel::modelAboutToBeReset, this,
                        &OptionsTab::treeAboutToBeCleared);
}

void OptionsTab::fillControls()
{
    stopListening();
    showRead(true);
    if (!currentItem) {
        qCDebug(hvToolkit) << "Options Tab: No object present.";
        return;
    }
    DBObjectBase* record = currentItem->getDBObject();
    if (currentItem->nodeKind != HVTreeWidgetItem::DBObjectNode) {
        fillControlsByTopLevelNode();
    } else if (isPartner(record)) {
        if (!fillControlsByPartner(static_cast<Partner*>(record))) {
            showRead(false);
            return;
        }
    } else if (isGroup(record)) {
        fillControlsByPartnerGroup(static_cast<PartnerGroup*>(record));
    }
    startListening();
}

// A partner that could not be read is not shown at all: a field shown empty would claim that nothing is
// stored in it, and whatever the user typed there would be stored over what is.
void OptionsTab::showRead(bool read)
{
    ui.labelNotRead->setVisible(!read);
    ui.tabWidget->setVisible(read);
}

void OptionsTab::fillControlsByTopLevelNode()
{
    refillConnections();
}

void OptionsTab::fillControlsByPartnerGroup(PartnerGroup* group)
{
    ui.textEditNotes->setPlainText(group->Notes);
    refillConnections();
}

bool OptionsTab::fillControlsByPartner(Partner* partner)
{
    // The one read of the partner's own: under another program's lock it waits once and is refused.
    QMap<Partner::CustomFieldType, QString> customFields;
    if (!partner->readCustomFields(customFields))
        return false;
    OptionsPartner* form = ui.widgetPartner;
    ui.textEditNotes->setPlainText(partner->Notes);
    form->setName(partner->Name);
    form->setPartnerObjectID(partner->ID);
    for (int type = Partner::Contact; type <= Partner::FreeField8; ++type) {
        const auto field = static_cast<Partner::CustomFieldType>(type);
        form->setFFValue(field, customFields.value(field));
    }
    if (const Halvora* record = partner->halvora()) {
        form->setPassword(record->Password);
        form->setHVID(record->Address);
        form->setType(record->M_ID);
        form->setQuality(record->Q_ID);
    } else {
        // Nothing of another partner may stay in the fields that this one has no record for.
        form->setPassword(QString());
        form->setHVID(QString());
    }
    fillRDPTab(partner);
    refillConnections();
    return true;
}

void OptionsTab::fillRDPTab(Partner* partner)
{
    pendingRDP.reset();
    const sRDPData& rdp = partner->rdpData();
    ui.checkUseRDP->setChecked(rdp.mainUseRDP);
    ui.checkConsole->setChecked(rdp.mainUseConsole);
    ui.lineComputer->setText(rdp.mainComputer);
    ui.lineUser->setText(rdp.mainUser);
    ui.linePassword->setText(rdp.mainPassword);
    ui.lineDomain->setText(rdp.mainDomain);
    ui.labelRDPInfo->setText(
        tr("Notes on RDP:\n\nThe password will not be used by RDP 6 clients. (e.g. Windows Vista, Windows XP "
           "SP3)\nYou can still tell the RDP client to save your password once you entered it during the "
           "login.\n\nThe domain is ignored due to a bug in some versions of the RDP client. This is not a "
           "bug in Halvora Manager.\n\nPlease note that some options in the advanced settings dialog will "
           "have no effect on some versions of RDP or Windows.\n\n"));
}

void OptionsTab::startListening()
{
    stopListening();
    const DBObjectBase* record = currentItem ? currentItem->getDBObject() : nullptr;
    if (!isPartner(record) && !isGroup(record))
        return;
    editConnections << connect(ui.textEditNotes, &QTextEdit::textChanged, this, &OptionsTab::storeRequest);
    if (!isPartner(record))
        return;
    editConnections << connect(ui.widgetPartner, &OptionsPartner::modified, this, &OptionsTab::storeRequest);
    for (QCheckBox* box : {ui.checkUseRDP, ui.checkConsole})
        editConnections << connect(box, &QCheckBox::clicked, this, &OptionsTab::storeRequest);
    for (QLineEdit* edit : {ui.lineComputer, ui.lineUser, ui.linePassword, ui.lineDomain})
        editConnections << connect(edit, &QLineEdit::textEdited, this, &OptionsTab::storeRequest);
}

void OptionsTab::stopListening()
{
    for (const QMetaObject::Connection& connection : std::as_const(editConnections))
        disconnect(connection);
    editConnections.clear();
}

// ---- the edit protocol

void OptionsTab::storeRequest()
{
    if (readOnly || ui.tabWidget->currentWidget() == ui.tab_connections)
        return;
    const int page = ui.tabWidget->currentIndex();
    const QString title = ui.tabWidget->tabText(page);
    if (!title.contains(editMark)) {
        ui.tabWidget->setTabText(page, title + editMark);
        DBObjectManager* db = DBObjectManager::current();
        db->TabEditing(DBObjectManager::SetEditing);
        db->setTabObj(this);
    }
    tabEditing = true;
}

void OptionsTab::currentTabChanged(int)
{
    if (!currentItem)
        return;
    DBObjectManager* db = DBObjectManager::current();
    if (db->wasTabEditing()) {
        if (auto* holder = qobject_cast<OptionsTab*>(db->getTabObj()))
            holder->storeObject();
        else
            db->TabEditing(DBObjectManager::ClearEditing);
    }
    refillConnections();
}

void OptionsTab::storeObject()
{
    storeTypedComment();
    if (tabEditing && store(StoreMode::MayKeep) == StoreOutcome::Dropped) {
        // The node stays shown: what the controls hold must be the record again, or the dropped text
        // would be stored with the next edit.
        fillControls();
    }
    settle();
}

void OptionsTab::StoreFromAnywhere()
{
    storeObject();
}

bool OptionsTab::canRefresh() const
{
    return !tabEditing;
}

void OptionsTab::releaseItem(QTreeWidgetItem* node)
{
    if (!currentItem || !node || (node != currentItem && !TreeHelper::isChildOf(currentItem, node)))
        return;
    stopListening();
    if (tabEditing)
        store(StoreMode::NodeGoes);
    settle();
    setShownItem(nullptr);
    updateTabs();
    updateUI();
}

void OptionsTab::settle()
{
    if (tabEditing)
        return;
    for (int page = 0; page < ui.tabWidget->count(); ++page)
        ui.tabWidget->setTabText(page, ui.tabWidget->tabText(page).remove(editMark));
    // After the manager is gone (the window is being destroyed) there is nothing to clear.
    if (!DBObjectManager::isInitialized())
        return;
    DBObjectManager* db = DBObjectManager::current();
    if (db->getTabObj() == this)
        db->TabEditing(DBObjectManager::ClearEditing);
}

OptionsTab::StoreOutcome OptionsTab::store(StoreMode mode)
{
    HVWaitCursor wait;
    DBObjectBase* record = currentItem ? currentItem->getDBObject() : nullptr;
    StoreOutcome outcome = StoreOutcome::Stored;
    if (isPartner(record))
        outcome = storeCheckedPartner(static_cast<Partner*>(record), mode, wait);
    else if (isGroup(record))
        outcome = storeCheckedGroup(static_cast<PartnerGroup*>(record), mode, wait);
    if (outcome == StoreOutcome::Kept)
        return outcome;
    tabEditing = false;
    return outcome;
}

// The duplicate check may ask the user, so it runs before the transaction opens: it holds SQLite's write
// lock, which would keep every other program from writing while a question waits for an answer. The check
// against other users' changes runs inside it and asks with the lock given up.
OptionsTab::StoreOutcome OptionsTab::storeCheckedPartner(Partner* partner, StoreMode mode, HVWaitCursor& wait)
{
    if (!ui.widgetPartner->checkForm()) {
        wait.restore();
        ModalHold::information(this, tr("Halvora Manager"), tr("Please check your input."), QMessageBox::Ok);
        wait.setWait();
        return mode == StoreMode::MayKeep ? StoreOutcome::Kept : StoreOutcome::Dropped;
    }
    RecordSnapshot stored(partner);
    // A look-up that the database refused tells nothing, and every further one would wait for the same
    // lock again: the store goes no further.
    const DBRefusals lookUp;
    const bool storesID = partner->halvora() != nullptr;
    const bool duplicate = storesID && (ui.widgetPartner->isDublicate() || ui.widgetPartner->recheckDublicate());
    if (lookUp.any())
        return storeOutcome(SimpleLockingHelper::Outcome::NotStored, stored, mode, wait);
    if (duplicate)
        return keepEditsOfDuplicate(mode, wait) ? StoreOutcome::Kept : StoreOutcome::Dropped;
    return storeOutcome(SimpleLockingHelper::storePartner(partner, [this, partner] { storePartner(partner); }),
                        stored, mode, wait);
}

OptionsTab::StoreOutcome OptionsTab::storeCheckedGroup(PartnerGroup* group, StoreMode mode, HVWaitCursor& wait)
{
    RecordSnapshot stored(group);
    return storeOutcome(
        SimpleLockingHelper::storePartnerGroup(group, [this, group] { storePartnerGroup(group); }), stored,
        mode, wait);
}

// The edits are written in one transaction when the check against other users' changes allows it. When
// the user keeps the other user's version, the record holds it and the pane shows it. A store that the
// database refuses, whole or in part (another program holding the file, a refused statement, a lost
// connection), has stored nothing, and neither has one whose check could not read the stored row: the
// record is put back as the database holds it, the user is told, and the edits stay pending where they
// may.
OptionsTab::StoreOutcome OptionsTab::storeOutcome(SimpleLockingHelper::Outcome outcome, RecordSnapshot& stored,
                                                  StoreMode mode, HVWaitCursor& wait)
{
    if (outcome == SimpleLockingHelper::Outcome::Stored)
        return StoreOutcome::Stored;
    if (outcome == SimpleLockingHelper::Outcome::KeepTheirs) {
        if (currentItem)
            currentItem->updateAfterDBObjectStore();
        return StoreOutcome::Dropped;
    }
    stored.restore();
    const bool keep = keepEdits(
        tr("The changes could not be saved in the database. They are discarded."),
        tr("The changes could not be saved in the database.\n\nKeep editing and they are saved again when "
           "you leave them, or discard them."),
        mode, wait);
    return keep ? StoreOutcome::Kept : StoreOutcome::Dropped;
}

// A partner ID that another partner holds cannot be stored. The edits are not dropped behind the user's
// back: they stay (and the node stays shown) until the ID is changed, unless the user discards them or the
// node is going away.
bool OptionsTab::keepEditsOfDuplicate(StoreMode mode, HVWaitCursor& wait)
{
    const QString id = ui.widgetPartner->getHVID();
    return keepEdits(tr("The partner ID %1 is already assigned to another partner, so the changes to this "
                        "partner could not be saved. They are discarded.")
                         .arg(id),
                     tr("The partner ID %1 is already assigned to another partner, so the changes to this "
                        "partner were not saved.\n\nChange the partner ID and your changes are saved as "
                        "usual, or discard them.")
                         .arg(id),
                     mode, wait);
}

// Tells the user that the edits were not saved: when the node is going away they are discarded, otherwise
// the user chooses between keeping them pending and discarding them. True when they are kept.
bool OptionsTab::keepEdits(const QString& discardedText, const QString& keptText, StoreMode mode,
                           HVWaitCursor& wait)
{
    wait.restore();
    QMessageBox box(QMessageBox::Warning, tr("Halvora Manager"), QString(), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    if (mode == StoreMode::NodeGoes) {
        box.setText(discardedText);
        ModalHold::exec(box);
        wait.setWait();
        return false;
    }
    box.setText(keptText);
    box.addButton(QMessageBox::Discard);
    box.button(QMessageBox::Ok)->setText(tr("Keep editing"));
    box.button(QMessageBox::Discard)->setText(tr("Discard changes"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    const bool keep = ModalHold::exec(box) != QMessageBox::Discard;
    wait.setWait();
    return keep;
}

// Only what the user edited is taken over: a value that another program stored longer than the field
// holds, or with line breaks that the notes editor shows as its own, stays as it was read.
void OptionsTab::storePartner(Partner* partner)
{
    const OptionsPartner* form = ui.widgetPartner;
    if (form->isNameEdited())
        partner->Name = form->getName();
    if (notesEdited())
        partner->Notes = notesText();
    if (Halvora* record = partner->halvora()) {
        if (form->isPasswordEdited())
            record->Password = form->getPassword();
        if (form->isHVIDEdited())
            record->Address = form->getHVID();
        // A mode or quality that the lists do not offer is shown as no choice and kept as stored.
        if (form->getType() > 0)
            record->M_ID = form->getType();
        if (form->getQuality() > 0)
            record->Q_ID = form->getQuality();
    }
    for (int type = Partner::Contact; type <= Partner::FreeField8; ++type) {
        const auto field = static_cast<Partner::CustomFieldType>(type);
        if (form->isFFEdited(field))
            partner->setFFByType(field, form->getFFValue(field));
    }
    storeRDPEdits(partner);
    partner->Store(true);
}

// Only what the user changed on the Remote Desktop page is taken over: a stored text longer than the
// page's fields hold stays whole unless the user edits that very field.
void OptionsTab::storeRDPEdits(Partner* partner)
{
    sRDPData& rdp = partner->rdpData();
    takeOverRDPSettings(rdp);
    rdp.mainUseRDP = ui.checkUseRDP->isChecked();
    rdp.mainUseConsole = ui.checkConsole->isChecked();
    const QList<QPair<QLineEdit*, QString*>> fields{
        {ui.lineComputer, &rdp.mainComputer}, {ui.lineUser, &rdp.mainUser}, {ui.lineDomain, &rdp.mainDomain}};
    for (const auto& [edit, value] : fields) {
        if (edit->isModified())
            *value = edit->text();
    }
    if (ui.linePassword->isModified())
        rdp.mainPassword = ui.linePassword->text();
}

void OptionsTab::storePartnerGroup(PartnerGroup* group)
{
    if (notesEdited())
        group->Notes = notesText();
    group->Store(false);
}

// The editor's document is unmodified after every fill and back to it when the user undoes every edit.
bool OptionsTab::notesEdited() const
{
    return ui.textEditNotes->document()->isModified();
}

// The editor's text as the user sees it: paragraph and line breaks become line feeds, and every other
// character stays (toPlainText() would also turn non-breaking spaces into blanks).
QString OptionsTab::notesText() const
{
    QString text = ui.textEditNotes->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// ---- letting go of freed nodes

void OptionsTab::forgetShownItem()
{
    stopListening();
    disconnect(recordWatch);
    currentItem = nullptr;
    if (tabEditing) {
        tabEditing = false;
        Logging::LogError(QStringLiteral("OptionsTab: the node being edited was freed before its edits "
                                         "were stored; they are lost."));
        settle();
    }
}

void OptionsTab::shownRecordDestroyed()
{
    forgetShownItem();
    updateTabs();
    updateUI();
}

// The rebuild reports the restored selection a moment later; until then the pages stay (so the page the
// user was on stays current) but take no input.
void OptionsTab::treeAboutToBeCleared()
{
    if (!currentItem)
        return;
    forgetShownItem();
    ui.tabWidget->setEnabled(false);
}

// ---- the notes page

void OptionsTab::pushButtonTimestamp_Click()
{
    HVWaitCursor wait;
    ui.textEditNotes->setFocus();
    const QString stamp = QStringLiteral("**** ") +
                          QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
                          QStringLiteral(" - ") + NativeAPI::getEnvironmentUserName() +
                          QStringLiteral(" ****") + QStringLiteral("\n\n\n\n") + notesText();
    ui.textEditNotes->clear();
    ui.textEditNotes->setPlainText(stamp);
    ui.textEditNotes->document()->setModified(true);
    QTextCursor cursor = ui.textEditNotes->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, 2);
    ui.textEditNotes->setTextCursor(cursor);
}
