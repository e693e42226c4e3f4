/*
 * Runs the main window: a tree of partners and groups built from the database, with a filter box,
 * and a context menu and toolbar whose commands follow the selection, and a favorites menu.
 * Selection and filter changes go through short timers that each event restarts, so the details
 * pane and the filter act only once the user pauses; a third timer fires every three seconds for
 * change checks. The read-only switch is read once, in the constructor; it strips renaming,
 * dragging and dropping from the nodes and hides the edit menus. The order of set-up matters: the
 * database must not be open yet, widgets exist before signals are wired and the tree is filled,
 * and the context menu's actions exist before the favorites menu and updateUI use them.
 */
#include "hvmanager.h"

#include "about.h"
#include "appsettings.h"
#include "blocksignals.h"
#include "dbobjectmanager.h"
#include "formhelper.h"
#include "groupedpartners.h"
#include "halvora.h"
#include "hvtreewidgetitem.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "modalhold.h"
#include "optionsform.h"
#include "partner.h"
#include "partnergroup.h"
#include "qobjecthelper.h"
#include "refreshtimer.h"
#include "treefilter.h"
#include "treehelper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>
#include <QSplashScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <cstdlib>

// Set by the constructor and cleared by the destructor only while it still points to that window;
// current() hands it out and is null before any window exists.
HVManager* HVManager::instance = nullptr;
// Flags of a partner node: it can be selected, dragged and dropped on; nodeFlags strips the last
// two in read-only mode.
Qt::ItemFlags HVManager::pFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
// A group node also takes the partner flags plus in-place editing, which is how a group is
// renamed.
Qt::ItemFlags HVManager::gFlags = HVManager::pFlags | Qt::ItemIsEditable;

namespace {

const QString resources = QStringLiteral(":/HVManager/Resources/");

QIcon resourceIcon(const QString& name)
{
    return QIcon(resources + name);
}

bool isPartner(const DBObjectBase* record)
{
    return QObjectHelper::isTypeOf(record, QStringLiteral("Partner"));
}

bool isGroup(const DBObjectBase* record)
{
    return QObjectHelper::isTypeOf(record, QStringLiteral("PartnerGroup"));
}

// A menu entry shows a partner's name as it is: "&" would otherwise mark a mnemonic and a tab would
// split off a shortcut text.
QString menuText(QString name)
{
    // Example: "A & B<tab>C" becomes "A && B C", which the menu shows as "A & B C".
    return name.replace(QLatin1Char('&'), QStringLiteral("&&")).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// Stop and start make a running timer count its full interval from now, so each call pushes the
// timeout back; a burst of events ends in one timeout.
void restart(QTimer* timer)
{
    timer->stop();
    timer->start();
}

} // namespace

HVManager::HVManager(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    instance = this;
    // The check runs before the set-up dialog below and before the tree is filled from the
    // database; when it fails, the program ends with exit code 0 right after the message.
    if (DBObjectManager::isInitialized()) {
        Logging::LogError(QStringLiteral("The Database was opend early."));
        QMessageBox::critical(nullptr, AppSettings::getApplicationTitle(false),
                              tr("Error: Database opened too early! Quitting..."), QMessageBox::Ok);
        std::exit(0);
    }
    if (AppSettings::isShowOptionsOnStart()) {
        // Kept so that a cancelled set-up can put the switch back as it was.
        const bool usedSqlServer = AppSettings::getUseSqlServer();
        // The set-up dialog is opened with the SQL Server switch on; it stays on only when the
        // dialog is accepted.
        AppSettings::setUseSqlServer(true);
        // Cancelled, the set-up leaves the profile on the database it had (its SQLite file) and the first
        // start still due, so that the next start offers the set-up again.
        if (!showOptions(true)) {
            AppSettings::setUseSqlServer(usedSqlServer);
            AppSettings::setFirstStart(true);
        }
    }
    ui.setupUi(this);
    firstShowDone = false;
    // Read once: a change of the mode takes effect only with a new window, and initialize() below
    // already needs it for the node flags and menus.
    readOnly = AppSettings::getIsReadOnlyMode();
    initialize();
}

HVManager::~HVManager()
{
    DBObjectManager::dispose();
    // A newer window that has replaced the pointer keeps it.
    if (instance == this)
        instance = nullptr;
}

HVManager* HVManager::current()
{
    return instance;
}

Qt::SortOrder HVManager::treeSortOrder() const
{
    // Any state but "Sort ascending" checked counts as descending.
    return ui.actionAscending->isChecked() ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void HVManager::initialize()
{
    HVWaitCursor wait;
    QSplashScreen splash(QPixmap(resources + QStringLiteral("splashscreen.png")));
    splash.show();
    splash.showMessage(tr("Connections import..."), Qt::AlignRight | Qt::AlignTop, Qt::white);
    initializeImporter();
    splash.showMessage(tr("Loading..."), Qt::AlignRight | Qt::AlignTop, Qt::white);
    checkHalvoraInstalled();
    // Creates the filter box, timers, menus and context-menu actions that the wiring, the tree
    // fill, the favorites menu and updateUI below all use, so it must come first.
    initializeComponents();
    wireupSignals();
    fillTreeWidget();
    fillFavoriteMenu();
    updateUI();
    // The window is shown only after its constructor, so waiting here for it to appear (finish())
    // would only hold the start up; the splash screen simply gives way to it.
    splash.close();
}

void HVManager::initializeComponents()
{
    resetFilterButton = new QToolButton(ui.toolBar);
    resetFilterButton->setObjectName(QStringLiteral("resetFilterButton"));
    filterEdit = new QLineEdit(ui.toolBar);
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setStyleSheet(QStringLiteral("background-color:white;"));
    // Folder icons: top-level groups start with the closed one, nested groups with the open one,
    // as fillTreeWidget and addChildNodesRecursive pick them.
    icons = {resourceIcon(QStringLiteral("tree-Folder-open.png")),
             resourceIcon(QStringLiteral("tree-folder-closed.png")),
             resourceIcon(QStringLiteral("tree-user.png"))};
    addMenu = new QMenu(ui.newToolbarButton);
    treeContextMenu = new QMenu(ui.tree);
    treeFilter = new TreeFilter(ui.tree);
    filterTimer = new QTimer(this);
    selectionTimer = new QTimer(this);
    changeCheckTimer = new QTimer(this);
    filterTimer->setObjectName(QStringLiteral("filterTimer"));
    selectionTimer->setObjectName(QStringLiteral("selectionTimer"));
    changeCheckTimer->setObjectName(QStringLiteral("changeCheckTimer"));
    filterShortcutCtrlF = new QShortcut(QKeySequence(tr("Ctrl+F")), this);
    filterShortcutF3 = new QShortcut(QKeySequence(tr("F3")), this);

    setWindowTitle(AppSettings::getApplicationTitle(false));
    setWindowIcon(QIcon(resources + QStringLiteral("hvmanager.png")));
    // Without a primary screen the window keeps its default size; otherwise it takes 90% of the
    // free area, e.g. 1920x1040 gives 1728x936.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(static_cast<int>(available.width() * 0.9), static_cast<int>(available.height() * 0.9));
    }
    // The width beyond the tree's own goes to the details pane, whose connections table has the most
    // columns to show.
    ui.splitter->setStretchFactor(0, 0);
    ui.splitter->setStretchFactor(1, 1);

    // The selection and filter timers repeat, but their slots stop them on each timeout, so each
    // burst leads to a single run.
    selectionTimer->setInterval(200);
    filterTimer->setInterval(500);
    changeCheckTimer->setInterval(3000);
    // Runs from the start and repeats, calling refreshTimer_timeout every three seconds for as
    // long as the window lives.
    changeCheckTimer->start();

    // A fixed width for the filter box lets the expanding spacer before it take all the free
    // toolbar width.
    filterEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The menu comes through customContextMenuRequested, which treeShowContextMenu handles.
    ui.tree->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.tree->setWordWrap(true);
    ui.tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Several nodes may be selected, for cut and delete; commandRules allows only those two on a
    // multiple selection.
    ui.tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A read-only copy moves nothing: no node can be dragged, none takes a drop.
    ui.tree->setDragDropMode(readOnly ? QAbstractItemView::NoDragDrop : QAbstractItemView::InternalMove);
    ui.tree->setDropIndicatorShown(true);
    ui.tree->setDragEnabled(!readOnly);
    ui.tree->header()->setVisible(false);
    ui.tree->header()->setStretchLastSection(false);
    ui.tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The export is reached through actionExportPortable, which wireupSignals connects; this entry
    // stays hidden.
    ui.actionExport_manager->setVisible(false);

    resetFilterButton->setText(tr("Reset"));
    resetFilterButton->setIconSize(QSize(32, 32));
    resetFilterButton->setIcon(resourceIcon(QStringLiteral("search.png")));
    resetFilterButton->setToolTip(tr("Reset filter"));
    ui.toolBar->setWindowTitle(tr("Toolbar"));

    // The expanding spacer pushes the reset button and the filter box to the right end; endGap
    // keeps 10 pixels after the box.
    auto* pushRight = new QWidget(ui.toolBar);
    pushRight->setStyleSheet(QStringLiteral("background-color: transparent;"));
    auto* pushRightLayout = new QHBoxLayout(pushRight);
    pushRightLayout->setContentsMargins(0, 0, 0, 0);
    pushRightLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* endGap = new QWidget(ui.toolBar);
    endGap->setStyleSheet(QStringLiteral("background-color: transparent;"));
    auto* endGapLayout = new QHBoxLayout(endGap);
    endGapLayout->setContentsMargins(0, 0, 0, 0);
    endGapLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    ui.toolBar->addWidget(pushRight);
    ui.toolBar->addWidget(resetFilterButton);
    ui.toolBar->addWidget(filterEdit);
    ui.toolBar->addWidget(endGap);

    addMenu->setObjectName(QStringLiteral("addMenu"));
    connect(addMenu->addAction(resourceIcon(QStringLiteral("new-partner16.png")), tr("New partner...")),
            &QAction::triggered, this, &HVManager::addPartner);
    connect(addMenu->addAction(resourceIcon(QStringLiteral("new-folder16.png")), tr("New group...")),
            &QAction::triggered, this, &HVManager::addGroup);
    ui.newToolbarButton->setMenu(addMenu);

    // Creates the ctx actions that updateUI and fillFavoriteMenu use.
    fillTreeContextMenu();
}

void HVManager::wireupSignals()
{
    connect(ui.actionExit, &QAction::triggered, this, &HVManager::exit);
    connect(ui.actionInvitePartner, &QAction::triggered, this, &HVManager::invitePartner);
    connect(ui.actionNewGroup, &QAction::triggered, this, &HVManager::addGroup);
    connect(ui.actionNewPartner, &QAction::triggered, this, &HVManager::addPartner);
    // qOverload<> picks the slot without arguments, since showOptions(bool) has the same name.
    connect(ui.actionOptions, &QAction::triggered, this, qOverload<>(&HVManager::showOptions));
    connect(ui.actionSupport, &QAction::triggered, this, &HVManager::goToSupport);
    connect(ui.actionWebsite, &QAction::triggered, this, &HVManager::goToWebsite);
    connect(ui.actionAbout, &QAction::triggered, this, &HVManager::showAbout);
    connect(ui.actionExportPortable, &QAction::triggered, this, &HVManager::exportManager);
    connect(ui.actionImport_connections, &QAction::triggered, this, &HVManager::showImportDialog);
    connect(ui.actionCut, &QAction::triggered, this, &HVManager::cutObject);
    connect(ui.actionDelete, &QAction::triggered, this, &HVManager::treeContextMenuDelete);
    connect(ui.actionPaste, &QAction::triggered, this, &HVManager::pasteObject);
    connect(ui.actionRefresh, &QAction::triggered, this, &HVManager::refreshView);
    connect(ui.actionConnect_partner, &QAction::triggered, this, &HVManager::connectPartnerFromTree);
    connect(ui.inviteToolbarButton, &QToolButton::clicked, this, &HVManager::invitePartner);
    connect(ui.connectToolbarButton, &QToolButton::clicked, this, &HVManager::connectPartnerFromTree);
    connect(filterEdit, &QLineEdit::textChanged, this, &HVManager::filterTextChanged);
    connect(resetFilterButton, &QToolButton::clicked, this, &HVManager::resetFilter);
    connect(ui.tree, &QTreeWidget::itemSelectionChanged, this, &HVManager::treeSelectionChanged);
    connect(ui.tree, &QWidget::customContextMenuRequested, this, &HVManager::treeShowContextMenu);
    // The slot names of these two are crossed: a collapsed node gets the closed folder, an expanded one
    // the open folder.
    connect(ui.tree, &QTreeWidget::itemCollapsed, this, &HVManager::treeItemExpanded);
    connect(ui.tree, &QTreeWidget::itemExpanded, this, &HVManager::treeItemCollapsed);
    connect(ui.tree, &QTreeWidget::itemClicked, this, &HVManager::treeItemClicked);
    connect(ui.tree, &QTreeWidget::itemDoubleClicked, this, &HVManager::treeItemDoubleClicked);
    connect(ui.tree, &QTreeWidget::itemChanged, this, &HVManager::treeItemChanged);
    connect(ui.tree, &HVTreeWidget::focusChanged, this, &HVManager::updateUI);
    // A moved node is put in its place and the selection reported again, through the same debounce
    // as a click.
    connect(ui.tree, &HVTreeWidget::nodeMoved, this, [this](HVTreeWidgetItem* node) {
        placeMovedNodes({node});
        treeSelectionChanged();
    });
    connect(ui.tree, &HVTreeWidget::moveNotStored, this, &HVManager::moveNotStored);
    // Queued: the editor's commit and close are still on their way out when it reports.
    connect(ui.tree, &HVTreeWidget::editorClosed, this, &HVManager::rebuildIfDue, Qt::QueuedConnection);
    connect(this, &HVManager::selectedItemChanged, ui.optionsWidget, &OptionsTab::selectedItemChanged);
    connect(this, &HVManager::storeObject, ui.optionsWidget, &OptionsTab::storeObject);
    connect(ui.optionsWidget, &OptionsTab::selectPartner, this, &HVManager::selectPartner);
    connect(filterTimer, &QTimer::timeout, this, &HVManager::filterTreeByFilterText);
    connect(selectionTimer, &QTimer::timeout, this, &HVManager::selectedTreeObjectChanges);
    connect(changeCheckTimer, &QTimer::timeout, this, &HVManager::refreshTimer_timeout);
    connect(ui.actionAscending, &QAction::toggled, this, &HVManager::treeSortOrderChangedASC);
    connect(ui.actionDescending, &QAction::toggled, this, &HVManager::treeSortOrderChangedDESC);
    connect(filterShortcutCtrlF, &QShortcut::activated, this, &HVManager::focusFilterEdit);
    connect(filterShortcutF3, &QShortcut::activated, this, &HVManager::focusFilterEdit);
    // The refresh signal is wired only when a refresh timer exists.
    if (refreshTimer)
        connect(refreshTimer, &RefreshTimer::refresh, this, &HVManager::refreshView);
}

// In read-only mode no node is renamed in place, dragged or takes a drop.
Qt::ItemFlags HVManager::nodeFlags(Qt::ItemFlags flags) const
{
    // Example: in read-only mode gFlags is reduced to selectable and enabled; otherwise the flags
    // pass as given.
    return readOnly ? flags & ~(Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled) : flags;
}

HVTreeWidgetItem* HVManager::makePartnerNode(Partner* partner)
{
    // Built without a parent: the callers attach it, or keep it aside when its parent is not
    // shown.
    auto* node = new HVTreeWidgetItem(nullptr);
    node->nodeKind = HVTreeWidgetItem::DBObjectNode;
    node->setDBObject(partner);
    // The object name carries the record's UniqueID as text; the root and unknown nodes take fixed
    // names instead.
    node->setObjectName(partner->UniqueID.toString());
    node->setText(0, partner->getIntelliName());
    node->setIcon(0, icons.partner);
    node->setFlags(nodeFlags(pFlags));
    // Only partner nodes are linked back from their record; groups are not.
    partner->setSibling(node);
    return node;
}

HVTreeWidgetItem* HVManager::makeGroupNode(PartnerGroup* group, const QIcon& icon)
{
    auto* node = new HVTreeWidgetItem(nullptr);
    node->nodeKind = HVTreeWidgetItem::DBObjectNode;
    node->setDBObject(group);
    node->setObjectName(group->UniqueID.toString());
    node->setText(0, group->Name);
    node->setIcon(0, icon);
    node->setFlags(nodeFlags(gFlags));
    return node;
}

HVTreeWidgetItem* HVManager::findGroupNode(int groupID) const
{
    // Walks every node, hidden ones included, and returns the first group with that ID; null when
    // no such group is in the tree.
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        DBObjectBase* record = recordOf(*it);
        if (isGroup(record) && record->ID == groupID)
            return treeNodeOf(*it);
    }
    return nullptr;
}

void HVManager::keepUnplaced(HVTreeWidgetItem* node)
{
    // With no shown parent the node is held in unplacedNodes instead of the tree; the selection
    // and current index are cleared so that no earlier node stays selected.
    unplacedNodes.emplace_back(node);
    TreeHelper::unselectAll(ui.tree);
    ui.tree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void HVManager::fillTreeWidget()
{
    // The texts of the new nodes are no renames.
    disconnect(ui.tree, &QTreeWidget::itemChanged, this, &HVManager::treeItemChanged);
    ui.tree->setColumnCount(1);
    // A drag still under way is ended before clear() deletes the nodes it carries.
    ui.tree->cancelDragDropOpertaion();
    ui.tree->clear();
    // Cut marks refer to nodes that clear() has just deleted.
    cutList.clear();

    auto* root = new HVTreeWidgetItem(nullptr);
    root->nodeKind = HVTreeWidgetItem::RootNode;
    root->setObjectName(HVTreeWidgetItem::rootObjectName);
    root->setText(0, tr("All partner"));
    root->setIcon(0, icons.folderOpen);
    // The root can be selected and take drops, but is never dragged or renamed; read-only mode
    // also removes the drop.
    root->setFlags(nodeFlags(Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled));
    ui.tree->addTopLevelItem(root);
    rootItem = root;

    auto* unknown = new HVTreeWidgetItem(nullptr);
    unknown->nodeKind = HVTreeWidgetItem::UnknownPartnerNode;
    unknown->setObjectName(HVTreeWidgetItem::unknownPartnerObjectName);
    unknown->setText(0, tr("Unknown partner"));
    unknown->setIcon(0, icons.folderClosed);
    // Not passed through nodeFlags: the unknown-partner node never takes a drop, drag or rename in
    // any mode.
    unknown->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    root->addChild(unknown);
    unknownItem = unknown;

    // The nodes are built outside the view and handed over in one call per parent, so that the view
    // does not lay itself out again for every node.
    DBObjectManager* db = DBObjectManager::current();
    QList<QTreeWidgetItem*> rootChildren;
    for (Partner* partner : db->getPartnerWithoutGroup())
        rootChildren << makePartnerNode(partner);
    GroupedPartners grouped;
    // Top-level groups get the closed folder; their subgroups, built recursively, get the open
    // one.
    for (PartnerGroup* group : grouped.takeGroups(GroupedPartners::topLevel)) {
        HVTreeWidgetItem* node = makeGroupNode(group, icons.folderClosed);
        addChildNodesRecursive(node, group->ID, grouped);
        rootChildren << node;
    }
    root->addChildren(rootChildren);

    QList<QTreeWidgetItem*> unknownChildren;
    for (Partner* partner : db->getUnknownPartner())
        unknownChildren << makePartnerNode(partner);
    unknown->addChildren(unknownChildren);

    // The unknown-partner node is one of the root's children and is sorted among them.
    root->sortChildren(0, treeSortOrder());

    root->setExpanded(true);
    // Selecting the root makes the details pane follow it through the selection timer.
    ui.tree->setCurrentItem(root, 0, QItemSelectionModel::ClearAndSelect);
    ui.tree->resizeColumnToContents(0);

    // A filter typed before the rebuild is applied again to the new nodes.
    if (!filterEdit->text().trimmed().isEmpty())
        filterTreeByFilterText();
    // Reconnected only after the fill, so the texts set above did not reach treeItemChanged;
    // UniqueConnection keeps a single connection.
    connect(ui.tree, &QTreeWidget::itemChanged, this, &HVManager::treeItemChanged, Qt::UniqueConnection);
}

void HVManager::addChildNodesRecursive(HVTreeWidgetItem* node, int groupID, GroupedPartners& grouped)
{
    QList<QTreeWidgetItem*> children;
    // Subgroups are added before the group's partners; the root's sort puts them in their final
    // order.
    for (PartnerGroup* childGroup : grouped.takeGroups(groupID)) {
        HVTreeWidgetItem* childNode = makeGroupNode(childGroup, icons.folderOpen);
        addChildNodesRecursive(childNode, childGroup->ID, grouped);
        children << childNode;
    }
    for (Partner* partner : grouped.takePartners(groupID))
        children << makePartnerNode(partner);
    node->addChildren(children);
}

void HVManager::addPartnerToTree(Partner* partner)
{
    HVTreeWidgetItem* node = makePartnerNode(partner);
    QTreeWidgetItem* parent = nullptr;
    // A positive group ID means the partner belongs to a group; that group is expanded so the new
    // node can be seen.
    if (partner->PartnerGroup_ID > 0) {
        parent = findGroupNode(partner->PartnerGroup_ID);
        if (parent)
            parent->setExpanded(true);
    } else {
        // A partner without a group goes under the unknown-partner node when it is unknown,
        // otherwise under the root.
        parent = partner->isUnknown() ? unknownItem : rootItem;
    }
    if (!parent) {
        keepUnplaced(node);
        return;
    }
    parent->addChild(node);
    TreeHelper::unselectAll(ui.tree);
    // The new node becomes the only selected and current node, which the pane then follows.
    ui.tree->setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
}

void HVManager::addGroupToTree(PartnerGroup* group)
{
    // A group without a parent goes under the root; a parent that is not in the tree gives null,
    // and the node is kept aside.
    placeGroupNode(group, group->ParentGroup_ID > 0 ? findGroupNode(group->ParentGroup_ID) : rootItem);
}

void HVManager::placeGroupNode(PartnerGroup* group, QTreeWidgetItem* parent)
{
    HVTreeWidgetItem* node = makeGroupNode(group, icons.folderOpen);
    if (!parent) {
        keepUnplaced(node);
        return;
    }
    if (parent != rootItem)
        parent->setExpanded(true);
    parent->addChild(node);
    // The whole tree is re-sorted from the root inside keepingState, and then the new group is
    // focused and its name opened for editing.
    TreeHelper::keepingState(ui.tree, [this] { treeNodeOf(rootItem)->sortChildren(0, treeSortOrder()); });
    TreeHelper::setFocusOnObject(ui.tree, node);
    ui.tree->editItem(node, 0);
}

void HVManager::addRestoredGroupsToTree(GroupRestore::Restored restored)
{
    for (std::unique_ptr<PartnerGroup>& restoredGroup : restored.groups) {
        // Released from the unique_ptr, so the list no longer deletes the group when restored goes
        // out of scope.
        PartnerGroup* group = restoredGroup.release();
        // The groups of a loop hang below no other node: the tree shows them below the root, as its
        // rebuild does.
        if (restored.loop.contains(group->ID))
            placeGroupNode(group, rootItem);
        else
            addGroupToTree(group);
    }
}

void HVManager::treeSortItemsChildren(HVTreeWidgetItem* node)
{
    // Signals are blocked so that the sort reaches neither itemChanged nor the selection slots.
    BlockSignals blocked(ui.tree);
    TreeHelper::keepingState(ui.tree, [this, node] { node->sortChildren(0, treeSortOrder()); });
}

void HVManager::treeSortOrderChangedASC(bool checked)
{
    // Example: checking "Sort descending" calls applySortOrder(actionAscending, true), which
    // clears "Sort ascending" and so sorts descending.
    applySortOrder(ui.actionDescending, checked);
}

void HVManager::treeSortOrderChangedDESC(bool checked)
{
    applySortOrder(ui.actionAscending, checked);
}

// The two sort actions are an exclusive pair: the other one takes the opposite state, and the order
// follows "Sort ascending". A re-sort takes the nodes out and back in, which shows hidden ones again.
void HVManager::applySortOrder(QAction* other, bool checked)
{
    {
        // Blocking the other action keeps its toggled signal from calling back into this method.
        BlockSignals blockedAction(other);
        BlockSignals blockedTree(ui.tree);
        other->setChecked(!checked);
        treeSortItemsChildren(treeNodeOf(rootItem));
    }
    if (!filterEdit->text().trimmed().isEmpty())
        filterTreeByFilterText();
}

void HVManager::filterTextChanged(const QString&)
{
    // Each keystroke starts the 500 ms wait again, so the filter runs once typing pauses.
    restart(filterTimer);
    updateUI();
}

void HVManager::resetFilter()
{
    // setText emits textChanged, which runs the filter with an empty text once the timer fires and
    // shows every node again.
    filterEdit->setText(QString());
    updateUI();
}

void HVManager::filterTreeByFilterText()
{
    HVWaitCursor wait;
    // The timer repeats; stopping it here makes one filter run per burst of typing.
    filterTimer->stop();
    ui.tree->setUpdatesEnabled(false);

    const QList<QTreeWidgetItem*> selected = ui.tree->selectedItems();
    // Only a single selected node is kept across the filter; with several selected, the selection
    // is left as the filter leaves it.
    QTreeWidgetItem* remembered = selected.size() == 1 ? selected.first() : nullptr;
    const QString text = filterEdit->text().trimmed();

    // The pane lists the partners shown at and below the selected node: while neither changes, telling it
    // of the selection again would only read the same connections again.
    const bool listedPartnersChanged = treeFilter->apply(rootItem, text, remembered);
    rootItem->setText(0, text.isEmpty() ? tr("All partner") : tr("All partner - filtered"));

    if (remembered) {
        // A selected node that the filter hid passes the selection to the root.
        QTreeWidgetItem* shown = remembered->isHidden() ? rootItem : remembered;
        ui.tree->setCurrentItem(shown, 0, QItemSelectionModel::ClearAndSelect);
        if (shown != remembered || listedPartnersChanged)
            treeSelectionChanged();
    }
    ui.tree->setUpdatesEnabled(true);
}

void HVManager::setTreeItemVisible(QTreeWidgetItem* node)
{
    for (QTreeWidgetItem* item = node; item; item = item->parent()) {
        // A node outside the tree, such as one kept aside, is left as it is.
        if (item->treeWidget())
            item->setHidden(false);
    }
    // The filter drops what it recorded, since the nodes shown no longer follow from its last
    // apply.
    treeFilter->forget();
}

void HVManager::treeSelectionChanged()
{
    // The pane hears of a selection only after 200 ms without another change.
    restart(selectionTimer);
}

void HVManager::selectedTreeObjectChanges()
{
    selectionTimer->stop();
    // The pane stores its pending edits when it learns of a new selection, and may ask about them: under a
    // box of a write (the report of a restore, say) the report waits until the box has closed.
    if (ModalHold::postpones(this, &HVManager::selectedTreeObjectChanges))
        return;
    const QList<QTreeWidgetItem*> selected = ui.tree->selectedItems();
    // Only the first selected node is reported; an empty selection is reported as null.
    emit selectedItemChanged(selected.isEmpty() ? nullptr : treeNodeOf(selected.first()));
    updateUI();
}

void HVManager::treeItemExpanded(QTreeWidgetItem* item)
{
    // A partner node keeps its own icon.
    if (isPartner(recordOf(item)))
        return;
    // Blocked because setIcon emits itemChanged, which treeItemChanged would take for a rename.
    BlockSignals blocked(ui.tree);
    item->setIcon(0, icons.folderClosed);
}

void HVManager::treeItemCollapsed(QTreeWidgetItem* item)
{
    if (isPartner(recordOf(item)))
        return;
    BlockSignals blocked(ui.tree);
    item->setIcon(0, icons.folderOpen);
}

void HVManager::treeItemDoubleClicked(QTreeWidgetItem* item, int)
{
    HVWaitCursor wait;
    // A null or disabled node is ignored.
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    DBObjectBase* record = recordOf(item);
    if (isPartner(record)) {
        // The not-installed notice runs an event loop in which a refresh may rebuild the tree and free
        // the node along with its record.
        const QPointer<DBObjectBase> shown(record);
        connectPartner(static_cast<Partner*>(record));
        if (!shown)
            return;
    }
    // A node is expanded or collapsed on every double click; a partner has no children, so for it
    // this changes nothing that shows.
    item->setExpanded(!item->isExpanded());
}

void HVManager::treeShowContextMenu(const QPoint&)
{
    // The menu opens only over a selection, at the cursor rather than at the point of the request.
    if (!ui.tree->selectedItems().isEmpty())
        treeContextMenu->popup(QCursor::pos());
}

void HVManager::fillTreeContextMenu()
{
    treeContextMenu->clear();
    // The actions are kept as members so that updateTreeContextMenu can enable them and the
    // favorites menu can share ctxAddToFavorites.
    ctxConnect = treeContextMenu->addAction(tr("Connect"), this, &HVManager::connectPartnerFromTree);
    ctxAddToFavorites = treeContextMenu->addAction(tr("Add to favorites"), this, &HVManager::addToFavorites);
    treeContextMenu->addSeparator();
    ctxNewGroup = treeContextMenu->addAction(tr("New group..."), this, &HVManager::addGroup);
    ctxNewPartner = treeContextMenu->addAction(tr("New partner..."), this, &HVManager::addPartner);
    treeContextMenu->addSeparator();
    treeContextMenu->addAction(tr("Refresh"), this, &HVManager::refreshView);
    treeContextMenu->addSeparator();
    ctxCut = treeContextMenu->addAction(tr("Cut"), this, &HVManager::cutObject);
    ctxPaste = treeContextMenu->addAction(tr("Paste"), this, &HVManager::pasteObject);
    ctxRename = treeContextMenu->addAction(tr("Rename"), this, &HVManager::renameObject);
    treeContextMenu->addSeparator();
    ctxDelete = treeContextMenu->addAction(tr("Delete"), this, &HVManager::treeContextMenuDelete);
}

HVManager::CommandRules HVManager::commandRules() const
{
    const bool writable = !readOnly;
    CommandRules rules;
    const QList<QTreeWidgetItem*> selected = ui.tree->selectedItems();
    // Example: two partners selected in a writable copy allow cut and delete only, and cut only
    // when both nodes hold the same type of record.
    if (selected.size() >= 2) {
        rules.cut = writable && TreeHelper::areSelectedItemsSameDBObjectType(ui.tree);
        rules.remove = writable;
    } else if (selected.size() == 1) {
        HVTreeWidgetItem* node = treeNodeOf(selected.first());
        DBObjectBase* record = node ? node->getDBObject() : nullptr;
        if (isPartner(record)) {
            // Connect depends only on the viewer being installed, so a read-only copy can still
            // connect.
            rules.connect = viewerInstalled;
            rules.addToFavorites = rules.cut = rules.remove = writable;
        } else if (isGroup(record)) {
            rules.newGroup = rules.newPartner = rules.cut = rules.rename = rules.remove = writable;
            rules.paste = writable && !cutList.isEmpty();
        } else if (!record && node && node->nodeKind == HVTreeWidgetItem::RootNode) {
            rules.newGroup = rules.newPartner = writable;
            rules.paste = writable && !cutList.isEmpty();
        }
    }
    return rules;
}

void HVManager::updateTreeContextMenu()
{
    const CommandRules rules = commandRules();
    ctxConnect->setEnabled(rules.connect);
    ctxAddToFavorites->setEnabled(rules.addToFavorites);
    ctxNewGroup->setEnabled(rules.newGroup);
    ctxNewPartner->setEnabled(rules.newPartner);
    ctxCut->setEnabled(rules.cut);
    ctxPaste->setEnabled(rules.paste);
    ctxRename->setEnabled(rules.rename);
    ctxDelete->setEnabled(rules.remove);
}

void HVManager::updateUI()
{
    // The text is not trimmed here: a filter of only spaces enables Reset, although the filter
    // itself treats that text as empty.
    const bool filtered = !filterEdit->text().isEmpty();
    resetFilterButton->setEnabled(filtered);
    resetFilterButton->setIcon(
        resourceIcon(filtered ? QStringLiteral("searchremove.png") : QStringLiteral("search.png")));

    if (readOnly) {
        ui.menuEdit->menuAction()->setVisible(false);
        ui.menuExtras->menuAction()->setVisible(false);
        // The rules below also leave this button disabled in read-only mode, as they then give no
        // new group or partner.
        ui.newToolbarButton->setEnabled(false);
    }

    updateTreeContextMenu();

    // Cut, paste and delete act only while the tree has focus, so their keys keep working in the
    // filter box; the tree's focusChanged signal calls this method again.
    const bool treeFocused = ui.tree->hasFocus();
    ui.actionCut->setEnabled(ctxCut->isEnabled() && treeFocused);
    ui.actionPaste->setEnabled(ctxPaste->isEnabled() && treeFocused);
    ui.actionDelete->setEnabled(ctxDelete->isEnabled() && treeFocused);
    // The new-item button stands for both commands and is enabled only when both are allowed.
    ui.newToolbarButton->setEnabled(ctxNewGroup->isEnabled() && ctxNewPartner->isEnabled());
    ui.connectToolbarButton->setEnabled(ctxConnect->isEnabled());
    ui.actionConnect_partner->setEnabled(ctxConnect->isEnabled());
    ui.actionNewGroup->setEnabled(ctxNewGroup->isEnabled());
    ui.actionNewPartner->setEnabled(ctxNewPartner->isEnabled());
}

void HVManager::fillFavoriteMenu()
{
    ui.menuFavorites->clear();
    if (!readOnly) {
        // The same action object as in the context menu, so it is enabled or disabled in both
        // menus at once.
        ui.menuFavorites->addAction(ctxAddToFavorites);
        ui.menuFavorites->addAction(tr("Manage favorites..."), this, &HVManager::manageFavorites);
        ui.menuFavorites->addSeparator();
    }
    const QList<Partner*> favorites = DBObjectManager::current()->getFavoritePartner();
    for (const Partner* partner : favorites) {
        QAction* entry = ui.menuFavorites->addAction(menuText(partner->getIntelliName()));
        // The entry carries the partner's ID, which connectPartnerFromFavMenu receives through the
        // sender.
        entry->setData(partner->ID);
        connect(entry, &QAction::triggered, this, &HVManager::connectPartnerFromFavMenu);
    }
    // A read-only copy without favorites would show an empty menu, so the menu is hidden.
    if (favorites.isEmpty() && readOnly)
        ui.menuFavorites->menuAction()->setVisible(false);
    // The list's records are deleted here: the entries keep only the name text and the ID.
    qDeleteAll(favorites);
}

void HVManager::exit()
{
    close();
}

void HVManager::showAbout()
{
    About about(this);
    about.exec();
}

void HVManager::showOptions()
{
    showOptions(false);
}

bool HVManager::showOptions(bool sqlconfigonly)
{
    // Kept to notice whether the dialog changed the standard rate, which the pane then hears of.
    const QString rate = AppSettings::getStandardRate();
    OptionsForm options(this, sqlconfigonly);
    if (options.exec() != QDialog::Accepted)
        return false;
    if (AppSettings::getStandardRate() != rate)
        ui.optionsWidget->standardRateChanged();
    // Only the full options dialog asks for a restart; the database set-up at start does not.
    if (!sqlconfigonly)
        QMessageBox::information(this, tr("Halvora Manager"),
                                 tr("Please restart Halvora Manager for the changes to take effect"),
                                 QMessageBox::Ok);
    return true;
}

void HVManager::selectAll()
{
    ui.tree->selectAll();
}

void HVManager::selectPartner(int id)
{
    TreeHelper::setFocusOnObject(ui.tree, id);
}

void HVManager::focusFilterEdit()
{
    filterEdit->setFocus(Qt::ShortcutFocusReason);
    filterEdit->selectAll();
}

// Clicks need no handling; selection changes arrive through itemSelectionChanged.
void HVManager::treeItemClicked(QTreeWidgetItem*, int) {}

void HVManager::showEvent(QShowEvent* event)
{
    // The window and tree state are restored once, on the first show, and not when the window is
    // shown again after being hidden.
    if (!firstShowDone) {
        FormHelper::restoreState(this);
        TreeHelper::restoreState(ui.tree);
        // The restored selection is reported like any other: the pane may have followed the first tree's
        // root already (while the login dialog waited).
        treeSelectionChanged();
        firstShowDone = true;
    }
    QMainWindow::showEvent(event);
}

void HVManager::closeEvent(QCloseEvent* event)
{
    // Emitted first so that the pane stores its pending edit before canRefresh tells whether that
    // worked.
    emit storeObject();
    // The user chose to keep editing an edit that could not be stored: the window stays open with it.
    if (!ui.optionsWidget->canRefresh()) {
        event->ignore();
        return;
    }
    // State is stored only when the window really closes.
    FormHelper::storeState(this);
    TreeHelper::storeState(ui.tree);
    event->accept();
}
