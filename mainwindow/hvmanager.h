#pragma once

#include "grouprestore.h"
#include "recorddeletion.h"
#include "recordmove.h"
#include "ui_hvmanager.h"

#include <QIcon>
#include <QList>
#include <QSet>
#include <QMainWindow>

#include <memory>
#include <vector>

class GroupedPartners;
class HVTreeWidgetItem;
class Partner;
class PartnerGroup;
class QLineEdit;
class QMenu;
class QShortcut;
class QTimer;
class QToolButton;
class QTreeWidgetItem;
class RefreshTimer;
class TreeFilter;

// The program's one main window: the tool buttons above the partner tree, the details pane beside it,
// the menus and the filter field. It builds the tree, keeps the enabling rules of every command and
// reports the settled tree selection to the details pane.
class HVManager : public QMainWindow {
    Q_OBJECT

public:
    explicit HVManager(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~HVManager() override;

    // The one window; the details pane and the dialogs reach the tree through it.
    static HVManager* current();

    // Item flags of partner and group nodes.
    static Qt::ItemFlags pFlags;
    static Qt::ItemFlags gFlags;

    Qt::SortOrder treeSortOrder() const;

    // Add a node for a record that was just stored; the node takes ownership of the record, which stays
    // valid for the caller after the call (also when no node shows its parent group).
    void addPartnerToTree(Partner* partner);
    void addGroupToTree(PartnerGroup* group);
    // Adds the nodes of groups that a restore brought back (GroupRestore), topmost first; the nodes take
    // the records.
    void addRestoredGroupsToTree(GroupRestore::Restored restored);

    // Whether the remote-control application was found at start; Connect depends on it.
    bool isViewerInstalled() const { return viewerInstalled; }

signals:
    // The first selected node, or null, once the tree's selection has settled.
    void selectedItemChanged(HVTreeWidgetItem* item);
    // Asks the details pane to store its pending edits.
    void storeObject();

public slots:
    void exit();
    void exportManager();
    void showAbout();
    // The options dialog; in the database-only mode (a first start that asks for SQL Server) before
    // the database is opened, otherwise with the notice to restart when it was accepted. True when the
    // options were stored.
    bool showOptions(bool sqlconfigonly);
    void showOptions();
    void selectAll();
    void selectPartner(int id);
    void focusFilterEdit();
    void treeItemClicked(QTreeWidgetItem* item, int column);
    void updateUI();

    void filterTextChanged(const QString& text);
    void filterTreeByFilterText();
    void resetFilter();
    void setTreeItemVisible(QTreeWidgetItem* node);
    void treeSortOrderChangedASC(bool checked);
    void treeSortOrderChangedDESC(bool checked);
    void treeSelectionChanged();
    void selectedTreeObjectChanges();
    void treeShowContextMenu(const QPoint& pos);
    void treeItemExpanded(QTreeWidgetItem* item);
    void treeItemCollapsed(QTreeWidgetItem* item);
    void treeItemDoubleClicked(QTreeWidgetItem* item, int column);

    // ---- sessions, invitations, the import timer and the change poll
public:
    // Starts a remote-control session for the partner (the caller keeps it), after the details pane
    // stored its pending edits; the notice instead when the Halvora application was not found at start.
    void connectPartner(Partner* partner);

public slots:
    void connectPartnerFromTree();
    void connectPartnerFromFavMenu();
    void invitePartner();
    void goToWebsite();
    void goToSupport();
    // Stores the pane's pending edits, then rebuilds the tree and the Favorites menu, keeping the
    // expanded and selected nodes; nothing is rebuilt while the pane keeps an edit it could not store.
    void refreshView();
    // The rebuild that waited for the tree's in-place editor, once it has closed.
    void rebuildIfDue();
    // The change poll: rebuilds the view after another user wrote to the database.
    void refreshTimer_timeout();
    void showImportDialog();

private:
    void checkHalvoraInstalled();
    void initializeImporter();
    // Opens the database that another program held at the start (or at the last try) once it is free,
    // and then takes it up as a start does; true when it is open now. The user hears of a database still
    // held only when asked.
    bool openHeldDatabase(bool asked);
    void takeUpOpenedDatabase();
    void importAliasFromRegistry();
    // ---- end of sessions, invitations, the import timer and the change poll

    // ---- Editing the tree: cut and paste, in-place rename, new groups and partners, favourites and the
    // (soft) delete of partners and groups with their subtrees.
public slots:
    void addPartner();
    void addGroup();
    void pasteObject();
    void cutObject();
    void renameObject();
    void treeContextMenuDelete();
    void treeItemChanged(QTreeWidgetItem* item, int column);
    void addToFavorites();
    void manageFavorites();

public:
    // Marks every partner and group of the node's subtree deleted and frees their nodes; the root and the
    // folder "Unknown partner" have no record and stay, with whatever children are left.

private:
    PartnerGroup* firstSelectedGroup() const;
    void groupNodeChanged(QTreeWidgetItem* node, PartnerGroup* group);
    void partnerNodeChanged(QTreeWidgetItem* node, Partner* partner);
    void fillInPartnerShownByTree(Partner* shown, const Partner& entered);
    void storeEnteredPartner(std::unique_ptr<Partner> entered);
    bool releaseFromDetailsPane(const QList<QTreeWidgetItem*>& nodes);
    bool deleteNodes(const QList<QTreeWidgetItem*>& nodes);
    void removeDeletedNodes(const RecordDeletion::Marked& marked);
    void takeFavoriteMarksFromDatabase();
    // ---- end of editing the tree

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The benchmark of the tree's rebuild runs fillTreeWidget() on a built window.
    friend class FillTreeBenchmark;

    void initialize();
    void initializeComponents();
    void wireupSignals();
    void fillTreeWidget();
    void addChildNodesRecursive(HVTreeWidgetItem* node, int groupID, GroupedPartners& grouped);
    void treeSortItemsChildren(HVTreeWidgetItem* node);
    void applySortOrder(QAction* other, bool checked);
    void fillTreeContextMenu();
    // The governed commands that the tree's selection allows now. The menus show them, and each command
    // asks again when it runs: a key may come before the menus follow a new selection.
    struct CommandRules {
        bool connect = false;
        bool addToFavorites = false;
        bool newGroup = false;
        bool newPartner = false;
        bool cut = false;
        bool paste = false;
        bool rename = false;
        bool remove = false;
    };
    CommandRules commandRules() const;
    void updateTreeContextMenu();
    void fillFavoriteMenu();

    Qt::ItemFlags nodeFlags(Qt::ItemFlags flags) const;
    HVTreeWidgetItem* makePartnerNode(Partner* partner);
    HVTreeWidgetItem* makeGroupNode(PartnerGroup* group, const QIcon& icon);
    HVTreeWidgetItem* findGroupNode(int groupID) const;
    // Adds the group's node below parent (null: no node shows its parent), re-sorts and opens the new
    // node for editing.
    void placeGroupNode(PartnerGroup* group, QTreeWidgetItem* parent);
    // A node that no node of the tree can take stays alive here, so that its record outlives the call.
    void keepUnplaced(HVTreeWidgetItem* node);
    // After a move: the moved nodes, and the groups that a loop of parents held at the top until the move
    // opened it, stand where a rebuild puts them, showing their stored rows; the details pane follows.
    void placeMovedNodes(const QList<QTreeWidgetItem*>& moved);
    void takeGroupsOutOfDeletedOnes(const QSet<int>& deletedGroups);
    // A move that was not stored: the user is told why, and where another user's change stopped it the
    // tree is built again as the database holds it.
    void moveNotStored(RecordMove::Outcome outcome);

    Ui_HVManagerClass ui;
    RefreshTimer* refreshTimer = nullptr;
    QList<QTreeWidgetItem*> cutList;
    int cutMode = 0;
    bool viewerInstalled = false;
    bool firstShowDone = false;
    bool readOnly = false;
    // A rebuild came while a node's text was open for editing.
    bool rebuildDue = false;
    // The held database is being opened again (its box lets the timers run meanwhile).
    bool openingHeldDatabase = false;
    QTreeWidgetItem* rootItem = nullptr;
    QTreeWidgetItem* unknownItem = nullptr;
    QToolButton* resetFilterButton = nullptr;
    QLineEdit* filterEdit = nullptr;
    TreeFilter* treeFilter = nullptr;
    QTimer* filterTimer = nullptr;
    QTimer* selectionTimer = nullptr;
    QTimer* changeCheckTimer = nullptr;
    QMenu* addMenu = nullptr;
    QMenu* treeContextMenu = nullptr;
    QAction* ctxConnect = nullptr;
    QAction* ctxAddToFavorites = nullptr;
    QAction* ctxNewGroup = nullptr;
    QAction* ctxNewPartner = nullptr;
    QAction* ctxCut = nullptr;
    QAction* ctxPaste = nullptr;
    QAction* ctxRename = nullptr;
    QAction* ctxDelete = nullptr;
    QShortcut* filterShortcutCtrlF = nullptr;
    QShortcut* filterShortcutF3 = nullptr;
    std::vector<std::unique_ptr<HVTreeWidgetItem>> unplacedNodes;
    // Made once, so that thousands of nodes share one picture each.
    struct TreeIcons {
        QIcon folderOpen;
        QIcon folderClosed;
        QIcon partner;
    } icons;

    static HVManager* instance;
};
