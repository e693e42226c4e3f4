#pragma once

#include "connectioncomment.h"
#include "costssum.h"
#include "daterangepreset.h"
#include "localdatetimetexts.h"
#include "recordingsimporter.h"
#include "recycledcells.h"
#include "rowheightkinds.h"
#include "simplelockinghelper.h"
#include "srdpdata.h"
#include "textmemo.h"
#include "timespan.h"
#include "ui_optionstab.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMultiHash>
#include <QPair>
#include <QPointer>
#include <QTemporaryDir>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CommentColumnFit;
class DBObjectBase;
class HalvoraConnection;
class HVTreeWidgetItem;
class HVWaitCursor;
class Partner;
class PartnerConnectionsReader;
class PartnerGroup;
class QAction;
class QElapsedTimer;
class QMenu;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class RecordSnapshot;

// The details pane beside the tree: the pages of the node the main window reports. Edits of a partner
// or group are held until the user leaves them (another node or page, a session start, a refresh of the
// view, the window closing) and then stored in one transaction, after the check that nobody else changed
// or deleted the record meanwhile.
//
// Used by the main window and the tree commands:
// - selectedItemChanged(node) and storeObject() are connected to the window's signals of those names;
// - StoreFromAnywhere() stores what is pending before the view is rebuilt; canRefresh() is false while
//   something is pending, which is also the case after StoreFromAnywhere() when the user chose to keep
//   editing an edit that could not be stored (then the view must not be rebuilt);
// - releaseItem(node) before a node (or a subtree) is freed: when it holds the shown node, the pending
//   edits are stored and the pane shows nothing.
// The pane never keeps a pointer to a freed node or record: should a caller free the shown node without
// releasing it, the pane lets go of it as its record is destroyed, and of any node when the tree is cleared.
class OptionsTab : public QWidget {
    Q_OBJECT

public:
    // How the connections table groups its rows; also the data of the grouping combo's items.
    enum GroupByColumn { NoGrouping = 0, ByPartner = 1, ByUser = 2 };

    explicit OptionsTab(QWidget* parent = nullptr);

    void StoreFromAnywhere();
    bool canRefresh() const;
    // The standard rate was changed in the options, which re-priced every connection: the rate field
    // starts from the new rate, and the table shows the prices as they are stored now.
    void standardRateChanged();
    void releaseItem(QTreeWidgetItem* node);
    // The database turned out read-only only after the pane was built (it could not be read then).
    void setReadOnly(bool on);
    // The node shown, null when none.
    HVTreeWidgetItem* shownItem() const { return currentItem; }
    // Whether the connections table is being filled over turns of the event loop: it is not whole yet.
    bool isFillingConnections() const { return connectionsFill != nullptr; }

public slots:
    // The node the tree settled on, or null when nothing is selected.
    void selectedItemChanged(HVTreeWidgetItem* item);
    void storeObject();

signals:
    void selectPartner(int id);

private slots:
    void storeRequest();
    void currentTabChanged(int index);
    // The Remote Desktop page's two buttons (optionstabrdp.cpp).
    void buttonRDPSettings_Click();
    void buttonDefaults_Click();
    void pushButtonTimestamp_Click();
    void selectedDateChanged(const QDate& date);
    void selectedGroupByIndexChanged(int index);

    // The Connections page (optionstabconnections.cpp, optionstabactions.cpp, optionstaboutput.cpp).
    void setCalendarToday();
    void setCalendarThisWeek();
    void setCalendarThisMonth();
    void setCalendarThisYear();
    void tableItemChanged(QTableWidgetItem* item);
    void pushButtonRecalculate_Click();
    void tableContextMenuRequested(const QPoint& position);
    void deleteConnections();
    void recordPlay();
    void recordDelete();
    void recordGotoPath();
    // Connected by name when the form is built.
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void pushButtonExport_Click();
    void pushButtonPrint_Click();

private:
    // What became of the pending edits when the pane tried to store them.
    enum class StoreOutcome { Stored, Dropped, Kept };
    // Whether edits that cannot be stored may stay pending, or must go because the node does.
    enum class StoreMode { MayKeep, NodeGoes };

    void initialize();
    void initializeComponents();
    void wireupSignals();
    void setTexts();
    void updateTabs();
    void updateUI();
    void fillControls();
    void fillControlsByTopLevelNode();
    void fillControlsByPartnerGroup(PartnerGroup* group);
    // False when the partner could not be read: nothing of it is filled in.
    bool fillControlsByPartner(Partner* partner);
    void showRead(bool read);
    void fillRDPTab(Partner* partner);
    Partner* shownPartner() const;
    // The settings the Remote Desktop dialog and the defaults start from: the pending ones, if any.
    sRDPData rdpSettingsToEdit(Partner* partner) const;
    void holdRDPSettings(const sRDPData& settings);
    // Writes the pending settings into the partner's own, keeping its row and the page's four texts.
    void takeOverRDPSettings(sRDPData& rdp);

    StoreOutcome store(StoreMode mode);
    StoreOutcome storeCheckedPartner(Partner* partner, StoreMode mode, HVWaitCursor& wait);
    StoreOutcome storeCheckedGroup(PartnerGroup* group, StoreMode mode, HVWaitCursor& wait);
    StoreOutcome storeOutcome(SimpleLockingHelper::Outcome outcome, RecordSnapshot& stored, StoreMode mode,
                              HVWaitCursor& wait);
    bool keepEditsOfDuplicate(StoreMode mode, HVWaitCursor& wait);
    bool keepEdits(const QString& discardedText, const QString& keptText, StoreMode mode, HVWaitCursor& wait);
    void storePartner(Partner* partner);
    void storeRDPEdits(Partner* partner);
    void storePartnerGroup(PartnerGroup* group);
    // Once nothing is pending: the page titles lose their marks and the edit registration is cleared.
    void settle();

    void setShownItem(HVTreeWidgetItem* item);
    void watchTree(QTreeWidget* tree);
    // Lets go of the shown node without storing (it is being freed); pending edits are lost and logged.
    void forgetShownItem();
    void shownRecordDestroyed();
    void treeAboutToBeCleared();

    // Which of the shown node's signals mark the pane as edited.
    void startListening();
    void stopListening();

    QList<QWidget*> pagesForShownItem() const;
    QString pageTitle(const QWidget* page) const;
    QString notesText() const;
    // Whether the user changed the notes since they were filled in.
    bool notesEdited() const;

    // The connections table: its fill in optionstabconnections.cpp, the actions on its rows in
    // optionstabactions.cpp, its output files in optionstaboutput.cpp.
    using ConnectionGroup = QPair<QList<HalvoraConnection*>, QString>;
    using Recording = RecordingsImporter::ConnectionStruct;

    QList<Partner*> partnersOfShownItem() const;
    void refillConnections();
    void initializeConnectionsPage();
    void wireupConnectionsPage();
    QStringList columnTitles(const QString& currency) const;
    void setCalendarRange(DateRangePreset::Preset preset);
    struct ConnectionsFill;
    void fillConnectionsTable(const QList<Partner*>& partners);
    void continueConnectionsFill();
    // Reads until the slice is over or every row is read; whether every row is read.
    bool readConnections(ConnectionsFill& fill, const QElapsedTimer& slice);
    void groupConnections(ConnectionsFill& fill);
    void addConnectionRows(ConnectionsFill& fill, const QElapsedTimer& slice);
    void finishConnectionsFill();
    // Ends a fill that is not whole; the table is left empty.
    void cancelConnectionsFill();
    static QList<ConnectionGroup> groupConnectionList(const QList<HalvoraConnection*>& connections,
                                                      GroupByColumn by);
    static bool groupItemLessThan(const ConnectionGroup& a, const ConnectionGroup& b);
    int addRowToTable(int row, HalvoraConnection* connection, bool);
    // asStored: the text as stored where it differs from the text shown (NameWithID).
    void addGroupHeaderRowToTable(int row, const QString& text, GroupByColumn by, const QString& asStored);
    void addSummaryRowToTable(int row, int seconds, const CostsSum& costs);

    // The comments typed into the table (optionstabactions.cpp).
    void storeTypedComment();
    bool storePendingComments();
    bool askOverwriteComment(const QString& theirs);
    void showStoredComment(int connectionID, const QString& comment);

    bool recalculatePrice(double rate);
    void recordMenuCreate();
    QList<Recording> recordingsOf(const QString& key) const;
    void playRecord(const QString& path);
    void exportTable();
    void printTable();
    bool writeOutputFile(const QString& path, const QString& text, const QString& openFailure,
                         QString* reason);
    void showWarning(const QString& text);

    // The recordings index as the last fill of the table found it (the recording actions change it).
    QMultiHash<QUuid, Recording> recordings;
    // The texts of the times in the local time zone, as the last fill found it, and of the durations and
    // costs (which repeat from row to row: the same rate, sessions of the same length).
    LocalDateTimeTexts tableTimes;
    TextMemo<int> durationTexts;
    // By the bits of the price, so that -0.0 keeps its sign.
    TextMemo<quint64> costsTexts;
    // The rows of the last fill by the kinds of their heights.
    RowHeightKinds rowKinds;
    // A comment typed into the table that is not stored yet: its connection, the comment it was typed
    // over and the one typed, and what became of a first try to store it (with the comment the row held
    // then). It waits for the event loop when a box must be shown about it, and is dealt with before the
    // table is filled again.
    struct PendingComment {
        int connectionID = 0;
        QString expected;
        QString typed;
        std::optional<ConnectionComment::Outcome> outcome;
        QString stored;
    };
    QList<PendingComment> pendingComments;
    // The comments stored, or found stored by another user, since the last fill, by connection: the
    // comments typed over them are written over these, the others over what the fill read.
    QHash<int, QString> commentsKnownStored;
    // The cells of the table's last fill while the next one gives them new contents.
    RecycledCells recycledCells;
    // A fill of the table that is not whole yet: the connections read for it (its own, freed with it), in
    // their groups (one group with an empty key when ungrouped), and how far it has come. The rows of a
    // month of a team's partners (85,000) would hold the window for more than a second; they are read and
    // put in over turns of the event loop, a slice at a time, so that the window answers meanwhile.
    struct ConnectionsFill {
        ConnectionsFill() = default;
        ConnectionsFill(const ConnectionsFill&) = delete;
        ConnectionsFill& operator=(const ConnectionsFill&) = delete;
        ~ConnectionsFill();

        // Reads the range a stretch of days at a time; gone once every row is read.
        std::unique_ptr<PartnerConnectionsReader> reader;
        QList<HalvoraConnection*> connections;
        QList<ConnectionGroup> groups;
        GroupByColumn by = NoGrouping;
        qsizetype group = 0;
        qsizetype inGroup = 0;
        int row = 0;
        TimeSpan duration;
        CostsSum costs;
    };
    std::unique_ptr<ConnectionsFill> connectionsFill;
    // Fires at the next turn of the event loop while a fill is not whole.
    QTimer* connectionsFillTimer = nullptr;
    QMenu* tableMenu = nullptr;
    QAction* deleteConnectionAction = nullptr;
    QList<QMenu*> recordSubmenus;
    QMenu* recordChoiceMenu = nullptr;
    CommentColumnFit* commentFit = nullptr;
    // The pages for printing are written into a folder of this user's own.
    std::unique_ptr<QTemporaryDir> printFolder;

    Ui::OptionsTabClass ui;
    HVTreeWidgetItem* currentItem = nullptr;
    bool tabEditing = false;
    bool readOnly = false;
    QList<QMetaObject::Connection> editConnections;
    QMetaObject::Connection recordWatch;
    QMetaObject::Connection treeWatch;
    QPointer<QTreeWidget> watchedTree;
    // The shown partner's Remote Desktop settings as the dialog or the defaults left them, held like
    // every other pending edit: stored with the partner, gone when the edits are dropped or the node goes.
    std::optional<sRDPData> pendingRDP;
};
