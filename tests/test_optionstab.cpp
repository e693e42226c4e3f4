// The details pane and the partner form in the real main window on a real SQLite file: what the user types
// reaches the database exactly once on every way out of an edit, other programs' changes are asked about,
// duplicate IDs block the store without losing the edits, read-only mode writes nothing, odd input goes in
// and comes back unchanged, and nodes freed under the pane leave it without a dangling pointer.

#include "cryptohelper.h"
#include "guitestfixture.h"
#include "longtext.h"
#include "modalscript.h"
#include "optionspartner.h"
#include "optionstab.h"
#include "rdpsettingstestsupport.h"
#include "recordstestsupport.h"
#include "sqlitecolleague.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Suffix the pane appends to a page's tab title while that page holds edits not yet stored. The
// tests check that the current title ends with it, or that no title contains it once the edits are
// stored or dropped.
const QString editMark = QStringLiteral("*");

// The pane's widgets, by their object names.
struct Pane {
    // Looks the pane up once through the fixture and then finds its main widgets inside it. If the
    // window has no optionsWidget child, tab stays null and every find returns null.
    explicit Pane(const GuiTestFixture& gui) : tab(gui.child<OptionsTab>("optionsWidget"))
    {
        tabs = find<QTabWidget>("tabWidget");
        form = find<OptionsPartner>("widgetPartner");
        notes = find<QTextEdit>("textEditNotes");
    }

    // Searches all of the pane's descendants by object name. Returns null when the pane itself was
    // not found or no child of type T has that name.
    template <typename T> T* find(const char* name) const
    {
        return tab ? tab->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    // Replaces the partner ID key by key, as the user types over it.
    void retypeID(const QString& text) const
    {
        QLineEdit* id = edit("lineEditHalvoraID");
        // Selecting all first makes the first key replace the whole old ID and the following keys
        // append to it. The form sees every value along the way: typing "222" over "111" gives
        // "2", "22", then "222". The duplicate checks react to each of these.
        id->selectAll();
        QTest::keyClicks(id, text);
    }
    QWidget* page(const char* name) const { return find<QWidget>(name); }

    // Collects every tab title in page order, edit marks included, so a test can compare the whole
    // set at once, e.g. {"Common", "Connections", "Notes*", "Remote Desktop"}.
    QStringList titles() const
    {
        QStringList all;
        for (int i = 0; i < tabs->count(); ++i)
            all << tabs->tabText(i);
        return all;
    }
    // Object name of the page on show, such as "tab_notes", or an empty string when the tab widget
    // has no pages at all.
    QString currentPage() const
    {
        return tabs->currentWidget() ? tabs->currentWidget()->objectName() : QString();
    }

    // These point into the window's widget tree and stay valid only while that window lives. After
    // reopening the window, a test builds a new Pane.
    OptionsTab* tab = nullptr;
    QTabWidget* tabs = nullptr;
    OptionsPartner* form = nullptr;
    QTextEdit* notes = nullptr;
};

// The record the pane edits ("Mine", a group or a partner) and a partner to leave it for ("Other").
struct MineAndOther {
    // Name of the table that holds the edited record, "PartnerGroup" or "Partner". It is used to
    // build the SQL that reads the record back.
    QString table;
    int mine = 0;
    int other = 0;
};

// Creates the edited record as a group or as a partner with ID "111", and always a partner "Other"
// with ID "222", so the pane has a node to leave for. Both partners get -1 where other calls pass
// a parent group's ID.
MineAndOther addMineAndOther(GuiTestFixture& gui, bool group)
{
    return {group ? QStringLiteral("PartnerGroup") : QStringLiteral("Partner"),
            group ? gui.addGroup(QStringLiteral("Mine"))
                  : gui.addPartner(QStringLiteral("Mine"), -1, QStringLiteral("111")),
            gui.addPartner(QStringLiteral("Other"), -1, QStringLiteral("222"))};
}

// What the editor holds, each character as it stands (toPlainText() would show a non-breaking space as a
// blank).
QString shownText(const QTextEdit* editor)
{
    // A QTextDocument keeps block breaks as U+2029. Mapping them to '\n' lets the result be
    // compared directly with notes as stored: two lines read back as "a\nb", not with a paragraph
    // separator between them.
    return editor->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// Reads the partner ID as stored in the Address column of the partner's ID row. Gives an empty
// string when that row is missing or the value is null.
QString addressOf(const GuiTestFixture& gui, int partnerID)
{
    return gui.value("SELECT Address FROM Halvora WHERE Partner_ID=:id", {{":id", partnerID}}).toString();
}

// Lets QCOMPARE see plain ints on both sides. A null or non-numeric value gives 0.
int toInt(const QVariant& value)
{
    return value.toInt();
}

// Clicks the Remote Desktop page's "Advanced Settings..." and hands the dialog that opens to act, which
// closes it with OK or Cancel (should it not, the dialog is cancelled). Any other window that comes, or no
// dialog at all, fails the test. Returns the class of the dialog, followed by "*" unless the pane was its
// parent.
QStringList openAdvancedSettings(const Pane& pane,
                                 const std::function<void(RDPSettingsTest::RDPSettingsUser&)>& act)
{
    QStringList seen;
    // The script expects exactly one dialog, matched by class name. The lambda records what it
    // saw, lets act drive the dialog, and rejects the dialog if act left it open, so the click
    // below can return.
    ModalScript script({ModalScript::dialog("RDPSettings", [&](QWidget* window) {
        auto* dialog = static_cast<QDialog*>(window);
        // A dialog parented to the pane adds "RDPSettings"; one parented elsewhere adds
        // "RDPSettings*". The callers compare the result with {"RDPSettings"}.
        seen << QString::fromLatin1(dialog->metaObject()->className()) +
                    (dialog->parentWidget() == pane.tab ? QString() : QStringLiteral("*"));
        RDPSettingsTest::RDPSettingsUser user(*dialog);
        act(user);
        if (dialog->isVisible())
            dialog->reject();
    })});
    // The modal dialog runs inside this click. The script handles it from the nested event loop,
    // so once the click returns the dialog is closed.
    QTest::mouseClick(pane.find<QPushButton>("buttonRDPSettings"), Qt::LeftButton);
    // The function behind QVERIFY is called directly because the macro's early return cannot be
    // used in a function that returns a value. A failure is recorded with the script's report, and
    // what was seen is still returned.
    QTest::qVerify(script.finished(), "script.finished()", qPrintable(script.report()), __FILE__, __LINE__);
    return seen;
}

// What a control of the dialog shows.
QVariant shownBy(RDPSettingsTest::RDPSettingsUser& user, const char* control)
{
    // Reads the named control's current state as a QVariant, the same form in which the round-trip
    // rows give their shown and typed values.
    return RDPSettingsTest::stateOf(user.control(QLatin1String(control)));
}

// Whether the label shows the text exactly as a label of the same size shows it that reads no "&" as the
// mark of a shortcut (one without a buddy).
bool showsAsTyped(QLabel* label, const QString& text)
{
    // A reference label in plain-text format renders "&" and markup literally. Every property that
    // affects rendering is copied from the real label, so only the way the text is read can
    // differ.
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setText(text);
    plain.setFont(label->font());
    plain.setPalette(label->palette());
    plain.setAlignment(label->alignment());
    plain.setContentsMargins(label->contentsMargins());
    plain.resize(label->size());
    const auto shown = [](QWidget* widget) {
        // Both widgets are rendered off screen at their current size. Converting both images to
        // one format makes QImage equality a pixel comparison, whatever format the grab returns.
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Equal pixels mean the label shows the text literally. A label that reads "&" as a shortcut
    // mark would draw "R&D costs:" as "RD costs:" with an underline, and the images would differ.
    return shown(label) == shown(&plain);
}

} // namespace

// Each slot builds its own GuiTestFixture and database content. The private helpers below set up
// the scenes that most slots share.
class TestOptionsTab : public QObject {
    Q_OBJECT

private slots:
    // Every slot ending in _data fills a QTest table, and QtTest runs the matching slot once per
    // row it adds.
    void formsHoldEveryWidget_data();
    void formsHoldEveryWidget();
    void everyEditReachesTheDatabaseOnce_data();
    void everyEditReachesTheDatabaseOnce();
    void pagesFollowTheKindOfNode_data();
    void pagesFollowTheKindOfNode();
    void editMarkAndRegistration();
    void timeStampOnTopOfTheNotes();
    void remoteDesktopPageStoresOnlyItsEdits();
    void modeTheListDoesNotOfferIsKept();
    void secondProgramChangedOrDeletedTheRecord_data();
    void secondProgramChangedOrDeletedTheRecord();
    void storeWaitingForAColleaguesLockAsks();
    void twoStoresBehindAThirdProgramsLockNeverOverwrite();
    void colleaguesWriteWithinTheSecondIsAsked();
    void failedCommitKeepsTheEditsPending_data();
    void failedCommitKeepsTheEditsPending();
    void duplicateIDBlocksTheStoreAndKeepsTheEdits_data();
    void duplicateIDBlocksTheStoreAndKeepsTheEdits();
    void ownIDIsNoDuplicate();
    void duplicateMarkFollowsOnlyTheIDField();
    void duplicateMarkKeepsTheColumnsInLine();
    void idTakenByAnotherProgramAfterTyping();
    void deletedPartnersIDOffersTheRestore_data();
    void deletedPartnersIDOffersTheRestore();
    void readOnlyModeWritesNothing();
    void oddInputStaysUnchanged();
    void captionsAreShownAsTyped_data();
    void captionsAreShownAsTyped();
    void fieldsLeftAloneAreStoredAsRead_data();
    void fieldsLeftAloneAreStoredAsRead();
    void longTextEditedAtItsEndIsStoredWhole();
    void releasedNodeStoresItsEditsFirst();
    void nodesFreedUnderThePaneLeaveNoDanglingPointer();
    void rdpSettingsRoundTripThroughThePane_data();
    void rdpSettingsRoundTripThroughThePane();
    void rdpSettingsArePendingUntilTheEditIsLeft();
    void rdpSettingsGoWithRefusedEdits();
    void loadDefaultsKeepsTheRowAndTheLogon();
    void rdpSettingsInReadOnlyMode();

private:
    // IDs of the two partners that addAliceAndBob creates. Only the first of them is given a
    // password.
    struct Scene {
        int alice = 0;
        int bob = 0;
    };
    // The default IDs contain blanks, which the tree caption and the stored Address keep as they
    // are, e.g. "Alice (111 111 111)".
    static Scene addAliceAndBob(GuiTestFixture& gui, const QString& aliceID = QStringLiteral("111 111 111"),
                                const QString& bobID = QStringLiteral("222 222 222"));
    static void selectPartner(GuiTestFixture& gui, int id);
    // Runs a statement with the ID bound to :id and returns its first row as a map of column
    // names.
    static QVariantMap row(const GuiTestFixture& gui, const QString& statement, int id);
    // Opens the window and shows the partner's Remote Desktop page.
    static void showRDPPage(GuiTestFixture& gui, int id);
};

TestOptionsTab::Scene TestOptionsTab::addAliceAndBob(GuiTestFixture& gui, const QString& aliceID,
                                                     const QString& bobID)
{
    Scene scene;
    // Only the first partner gets the password "pw". The Common-page test appends "X!" and expects
    // "pwX!" once the stored value is decrypted.
    scene.alice = gui.addPartner(QStringLiteral("Alice"), -1, aliceID, QStringLiteral("pw"));
    scene.bob = gui.addPartner(QStringLiteral("Bob"), -1, bobID);
    return scene;
}

void TestOptionsTab::selectPartner(GuiTestFixture& gui, int id)
{
    // Selects the partner's tree node through the fixture. The pane then shows that record and
    // first stores whatever it was editing.
    gui.selectNode(gui.findNode("Partner", id));
}

QVariantMap TestOptionsTab::row(const GuiTestFixture& gui, const QString& statement, int id)
{
    const QList<QVariantMap> rows = gui.rows(statement, {{QStringLiteral(":id"), id}});
    // Returns an empty map when the statement yields no row. A missing row then compares unequal
    // to any expected row instead of failing here.
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// ---- the forms

void TestOptionsTab::formsHoldEveryWidget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const QList<QPair<const char*, const char*>> widgets{
        {"tabWidget", "QTabWidget"},
        {"tab_connections", "QWidget"},
        {"labelGroupBy", "QLabel"},
        {"comboBoxGroupBy", "QComboBox"},
        {"labelDateFrom", "QLabel"},
        {"dateEditFrom", "QDateEdit"},
        {"labelDateTo", "QLabel"},
        {"dateEditTo", "QDateEdit"},
        {"toolButtonCalendar", "QToolButton"},
        {"tableWidget", "HVTableWidget"},
        {"groupBox", "QGroupBox"},
        {"lineEditRate", "QLineEdit"},
        {"pushButtonRecalculate", "QPushButton"},
        {"pushButtonExport", "QPushButton"},
        {"pushButtonPrint", "QPushButton"},
        {"tab_partner", "QWidget"},
        {"widgetPartner", "OptionsPartner"},
        {"tab_notes", "QWidget"},
        {"textEditNotes", "QTextEdit"},
        {"pushButtonTimestamp", "QPushButton"},
        {"tab_rdp", "QWidget"},
        {"checkUseRDP", "QCheckBox"},
        {"labelComputer", "QLabel"},
        {"lineComputer", "QLineEdit"},
        {"labelUsername", "QLabel"},
        {"lineUser", "QLineEdit"},
        {"lineDomain", "QLineEdit"},
        {"linePassword", "QLineEdit"},
        {"checkConsole", "QCheckBox"},
        {"buttonRDPSettings", "QPushButton"},
        {"buttonDefaults", "QPushButton"},
        {"labelRDPInfo", "QLabel"},
        {"groupBoxConnection", "QGroupBox"},
        {"labelName", "QLabel"},
        {"lineEditName", "QLineEdit"},
        {"labelPartnerID", "QLabel"},
        {"lineEditHalvoraID", "QLineEdit"},
        {"labelAlreadyAssignedMsg", "QLabel"},
        {"lineEditPassword", "QLineEdit"},
        {"labelConnectionType", "QLabel"},
        {"comboBoxType", "QComboBox"},
        {"labelQuality", "QLabel"},
        {"comboBoxQuality", "QComboBox"},
        {"groupBoxInformation", "QGroupBox"},
    };
    // One row per named widget, tagged with that name, so a failure tells which widget is missing
    // or of the wrong class.
    for (const auto& [name, className] : widgets)
        QTest::newRow(name) << name << className;
    // Adds the eight numbered custom-field captions and edits, labelFF1 to labelFF8 and
    // lineEditFF1 to lineEditFF8, as 16 more rows.
    for (int n = 1; n <= 8; ++n) {
        QTest::newRow(qPrintable(QStringLiteral("labelFF%1").arg(n)))
            << QStringLiteral("labelFF%1").arg(n) << QStringLiteral("QLabel");
        QTest::newRow(qPrintable(QStringLiteral("lineEditFF%1").arg(n)))
            << QStringLiteral("lineEditFF%1").arg(n) << QStringLiteral("QLineEdit");
    }
}

void TestOptionsTab::formsHoldEveryWidget()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    GuiTestFixture gui;
    gui.openWindow();
    QWidget* pane = gui.child<OptionsTab>("optionsWidget");
    QVERIFY(pane);
    // The two forms' top widgets are named by the forms that hold them ("optionsWidget", "widgetPartner"),
    // so the rows list what lies inside them.
    const QObject* widget = pane->findChild<QObject*>(name);
    QVERIFY2(widget, qPrintable(name));
    // Compares the exact class name from the meta object. A widget of the right name but of a
    // subclass or another type fails.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
}

// ---- no edit is lost

void TestOptionsTab::everyEditReachesTheDatabaseOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("onNotesPage");
    // Crosses the five ways of leaving an edit with the two kinds of edit, which gives ten rows.
    for (const char* way : {"another node", "another page", "session start", "refresh", "window closed"}) {
        QTest::newRow(qPrintable(QStringLiteral("Common page, ") + way)) << way << false;
        QTest::newRow(qPrintable(QStringLiteral("notes, ") + way)) << way << true;
    }
}

void TestOptionsTab::everyEditReachesTheDatabaseOnce()
{
    QFETCH(QString, way);
    QFETCH(bool, onNotesPage);
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.alice);
    // A partner opens on its Common page, whose object name is tab_partner.
    QCOMPARE(pane.currentPage(), QStringLiteral("tab_partner"));

    // Markup, an ampersand and quotes in the typed notes check that they are stored as characters
    // and not read as rich text.
    const QString typedNotes = QStringLiteral("Called back <b>twice</b> & \"done\"");
    if (onNotesPage) {
        gui.clickPage("tab_notes");
        QCOMPARE(pane.currentPage(), QStringLiteral("tab_notes"));
        QTest::keyClicks(pane.notes, typedNotes);
    } else {
        // Each key sequence is appended to the stored value, which gives the expected results
        // below. The ID "111 111 111" plus "9" becomes "111 111 1119", and the password "pw" plus
        // "X!" becomes "pwX!".
        QTest::keyClicks(pane.edit("lineEditName"), QStringLiteral(" Smith"));
        QTest::keyClicks(pane.edit("lineEditHalvoraID"), QStringLiteral("9"));
        QTest::keyClicks(pane.edit("lineEditPassword"), QStringLiteral("X!"));
        // Key_Down moves each combo one entry on. The check below expects 2 in both M_ID and Q_ID
        // afterwards.
        QTest::keyClick(pane.find<QComboBox>("comboBoxType"), Qt::Key_Down);
        QTest::keyClick(pane.find<QComboBox>("comboBoxQuality"), Qt::Key_Down);
        // Fills every custom field with "field n", so each of the eight types must end up in its
        // own CustomField row.
        for (int n = 1; n <= 8; ++n)
            QTest::keyClicks(pane.edit(qPrintable(QStringLiteral("lineEditFF%1").arg(n))),
                             QStringLiteral("field %1").arg(n));
    }
    // While edits are pending, the current page's title carries the mark and canRefresh is false.
    QVERIFY(pane.tabs->tabText(pane.tabs->currentIndex()).endsWith(editMark));
    QVERIFY(!pane.tab->canRefresh());
    // Nothing is written while the user types.
    QCOMPARE(gui.value("SELECT Name FROM Partner WHERE ID=:id", {{":id", scene.alice}}).toString(),
             QStringLiteral("Alice"));

    if (way == QLatin1String("another node")) {
        selectPartner(gui, scene.bob);
    } else if (way == QLatin1String("another page")) {
        gui.clickPage("tab_connections");
    } else if (way == QLatin1String("session start")) {
        // The session launch stores the pending edits before it starts the Halvora application.
        gui.doubleClickNode(gui.findNode("Partner", scene.alice));
    } else if (way == QLatin1String("refresh")) {
        // F5 reaches the pane through the database manager's registration, then rebuilds the tree.
        QVERIFY(DBObjectManager::current()->wasTabEditing());
        // The manager's registered tab object must be this very pane, since F5 reaches the pane
        // through that registration.
        QCOMPARE(qobject_cast<OptionsTab*>(DBObjectManager::current()->getTabObj()), pane.tab);
        QTest::keyClick(gui.window(), Qt::Key_F5);
    } else {
        // Closing must store as well. The window checks below run only while gui.window() is still
        // set.
        gui.closeWindow();
    }

    if (gui.window()) {
        QVERIFY(pane.tab->canRefresh());
        QVERIFY(!DBObjectManager::current()->wasTabEditing());
        QVERIFY(!pane.titles().join(QString()).contains(editMark));
    }

    // Runs twice: after the first way out and after a final close. A second store that changed a
    // value or added rows fails the second pass.
    auto verifyStored = [&] {
        const QVariantMap partner =
            row(gui, QStringLiteral("SELECT Name, Notes FROM Partner WHERE ID=:id"), scene.alice);
        const QVariantMap record =
            row(gui, QStringLiteral("SELECT Address, Password, M_ID, Q_ID FROM Halvora WHERE Partner_ID=:id"),
                scene.alice);
        if (onNotesPage) {
            QCOMPARE(partner.value("Notes").toString(), typedNotes);
            QCOMPARE(partner.value("Name").toString(), QStringLiteral("Alice"));
            QCOMPARE(record.value("Address").toString(), QStringLiteral("111 111 111"));
        } else {
            QCOMPARE(partner.value("Name").toString(), QStringLiteral("Alice Smith"));
            QCOMPARE(record.value("Address").toString(), QStringLiteral("111 111 1119"));
            QCOMPARE(CryptoHelper::DecryptFromHex(record.value("Password").toString()),
                     QStringLiteral("pwX!"));
            // One Key_Down on each combo left both values at 2.
            QCOMPARE(toInt(record.value("M_ID")), 2);
            QCOMPARE(toInt(record.value("Q_ID")), 2);
            for (int n = 1; n <= 8; ++n) {
                const QList<QVariantMap> fields =
                    gui.rows("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=:type",
                             {{":id", scene.alice}, {":type", n}});
                QCOMPARE(fields.size(), 1);
                QCOMPARE(fields.first().value("Value").toString(), QStringLiteral("field %1").arg(n));
            }
        }
        // Two rows per table, one for each partner: storing updates the existing rows and adds
        // none.
        QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM Partner")), 2);
        QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM Halvora")), 2);
        QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM RemoteDesktop")), 2);
        // The custom fields the user edited are written, each into its own row; those left alone (all of them
        // on the Notes page) are not written at all.
        QCOMPARE(
            toInt(gui.value("SELECT COUNT(*) FROM CustomField WHERE PartnerID=:id", {{":id", scene.alice}})),
            onNotesPage ? 0 : 8);
    };
    // A QCOMPARE inside the lambda returns only from the lambda. A failure is therefore checked
    // here, so the test stops instead of running on.
    verifyStored();
    if (QTest::currentTestFailed())
        return;
    if (!onNotesPage && gui.window()) {
        // The tree caption follows the stored name and ID in the form "name (ID)".
        QCOMPARE(gui.findNode("Partner", scene.alice)->text(0), QStringLiteral("Alice Smith (111 111 1119)"));
    }
    // Leaving again (and closing) stores nothing more.
    gui.closeWindow();
    verifyStored();
}

// ---- pages per node

void TestOptionsTab::pagesFollowTheKindOfNode_data()
{
    // The columns are: the first node's caption, the page to show on it, the second node's
    // caption, the titles that node gets and the page it opens on.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("secondTitles");
    QTest::addColumn<QString>("secondPage");
    // A partner has four pages; a group has two, with Notes first.
    const QStringList partnerPages{"Common", "Connections", "Notes", "Remote Desktop"};
    const QStringList groupPages{"Notes", "Connections"};
    // Taken together, the rows show the page kept when the next node is of the same kind. A change
    // of kind opens the new kind's first page: from a partner on Connections, a group opens on
    // Notes even though it has Connections.
    QTest::newRow("partner on Notes, then partner") << "Alice"
                                                    << "tab_notes"
                                                    << "Bob" << partnerPages << "tab_notes";
    QTest::newRow("partner on Notes, then group") << "Alice"
                                                  << "tab_notes"
                                                  << "Office" << groupPages << "tab_notes";
    QTest::newRow("partner on Connections, then group") << "Alice"
                                                        << "tab_connections"
                                                        << "Office" << groupPages << "tab_notes";
    QTest::newRow("group on Connections, then group") << "Office"
                                                      << "tab_connections"
                                                      << "Lab" << groupPages << "tab_connections";
    // The root node, "All partner", and the "Unknown partner" node show only the Connections page.
    QTest::newRow("root, then partner") << "All partner"
                                        << "tab_connections"
                                        << "Alice" << partnerPages << "tab_partner";
    QTest::newRow("partner, then Unknown partner")
        << "Alice"
        << "tab_notes"
        << "Unknown partner" << QStringList{"Connections"} << "tab_connections";
}

void TestOptionsTab::pagesFollowTheKindOfNode()
{
    QFETCH(QString, first);
    QFETCH(QString, firstPage);
    QFETCH(QString, second);
    QFETCH(QStringList, secondTitles);
    QFETCH(QString, secondPage);
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Alice"));
    gui.addPartner(QStringLiteral("Bob"));
    gui.addGroup(QStringLiteral("Office"));
    gui.addGroup(QStringLiteral("Lab"));
    gui.openWindow();
    Pane pane(gui);
    gui.selectNode(gui.findNode(first));
    // Clicks the page only when the node did not already open on it.
    if (pane.currentPage() != firstPage)
        gui.clickPage(qPrintable(firstPage));
    QCOMPARE(pane.currentPage(), firstPage);
    gui.selectNode(gui.findNode(second));
    QCOMPARE(pane.titles(), secondTitles);
    QCOMPARE(pane.currentPage(), secondPage);
    // Clicking the root reaches the pane only after the tree's selection delay, so the pane is
    // polled for up to selectionTimeout.
    gui.clickNode(gui.rootNode());
    QTRY_COMPARE_WITH_TIMEOUT(pane.tab->shownItem(), gui.rootNode(), GuiTestFixture::selectionTimeout);
    QCOMPARE(pane.titles(), QStringList{QStringLiteral("Connections")});
    // Nothing is written by looking.
    QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM CustomField")), 0);
}

// ---- the edit protocol

void TestOptionsTab::editMarkAndRegistration()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.openWindow();
    Pane pane(gui);
    DBObjectManager* db = DBObjectManager::current();

    // A range change on the Connections page refills the table; it never counts as an edit.
    selectPartner(gui, scene.alice);
    gui.clickPage("tab_connections");
    auto* from = pane.find<QDateEdit>("dateEditFrom");
    // Focus first, so that the Up key steps the date edit's current section.
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Up);
    QVERIFY(pane.tab->canRefresh());
    QVERIFY(!db->wasTabEditing());
    QVERIFY(!pane.titles().join(QString()).contains(editMark));

    gui.clickPage("tab_notes");
    QTest::keyClicks(pane.notes, QStringLiteral("ab"));
    QCOMPARE(pane.titles(), (QStringList{"Common", "Connections", "Notes*", "Remote Desktop"}));
    // Once a page is edited, the database manager reports a tab edit and names this pane as its
    // tab object.
    QVERIFY(db->wasTabEditing());
    QCOMPARE(db->getTabObj(), pane.tab);

    // A group's notes: leaving the partner stores it; the group opens on Notes with plain titles.
    gui.selectNode(gui.findNode("PartnerGroup", office));
    QCOMPARE(pane.titles(), (QStringList{"Notes", "Connections"}));
    QVERIFY(!db->wasTabEditing());
    QTest::keyClicks(pane.notes, QStringLiteral("group notes"));
    QCOMPARE(pane.titles(), (QStringList{"Notes*", "Connections"}));
    // Leaving Notes for Connections stores the group's notes and clears the mark, without leaving
    // the node.
    gui.clickPage("tab_connections");
    QCOMPARE(pane.titles(), (QStringList{"Notes", "Connections"}));
    QCOMPARE(gui.value("SELECT Notes FROM PartnerGroup WHERE ID=:id", {{":id", office}}).toString(),
             QStringLiteral("group notes"));
    // The partner's "ab" was stored when the group was selected.
    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", scene.alice}}).toString(),
             QStringLiteral("ab"));

    // Nothing selected after an edit: the edit is stored first, then no pages.
    selectPartner(gui, scene.bob);
    QTest::keyClicks(pane.edit("lineEditFF2"), QStringLiteral("Acme"));
    // A Ctrl-click on the node that is already selected deselects it, which leaves no node
    // selected.
    gui.clickNode(gui.findNode("Partner", scene.bob), Qt::ControlModifier);
    // The empty selection reaches the pane after the selection delay. Only then are the pages gone
    // and the custom field stored.
    QTRY_VERIFY_WITH_TIMEOUT(pane.tab->shownItem() == nullptr, GuiTestFixture::selectionTimeout);
    QCOMPARE(pane.tabs->count(), 0);
    QCOMPARE(gui.value("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=2", {{":id", scene.bob}})
                 .toString(),
             QStringLiteral("Acme"));
}

void TestOptionsTab::timeStampOnTopOfTheNotes()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.alice);
    gui.clickPage("tab_notes");
    // The expected stamp for a given time: stars, the system locale's short date and time, the
    // user "tester", and four line breaks.
    auto stampAt = [](const QDateTime& time) {
        return QStringLiteral("**** ") + QLocale::system().toString(time, QLocale::ShortFormat) +
               QStringLiteral(" - tester ****\n\n\n\n");
    };
    // The click may fall on either side of a change in the formatted time, so the stamp built from
    // the time before the click and the one from the time after it are both accepted.
    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(pane.find<QPushButton>("pushButtonTimestamp"), Qt::LeftButton);
    const QDateTime after = QDateTime::currentDateTime();
    const QString text = pane.notes->toPlainText();
    QVERIFY2(text == stampAt(before) || text == stampAt(after), qPrintable(text));
    // The cursor is left in block 2, the third line, with one empty line above it and two below.
    // That is where "first call" is typed, which gives " ****\n\nfirst call\n" in the stored text.
    QCOMPARE(pane.notes->textCursor().blockNumber(), 2);
    // The button hands focus back to the editor, so typing goes on in the notes.
    QCOMPARE(pane.notes->window()->focusWidget(), pane.notes);
    QCOMPARE(pane.titles().value(2), QStringLiteral("Notes*"));

    // A second stamp goes above the first, and the typed text where the cursor stands.
    QTest::keyClicks(pane.notes, QStringLiteral("first call"));
    // The second stamp goes on top, above the first stamp and the typed text.
    QTest::mouseClick(pane.find<QPushButton>("pushButtonTimestamp"), Qt::LeftButton);
    const QString stamped = pane.notes->toPlainText();
    selectPartner(gui, scene.bob);
    const QString stored =
        gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", scene.alice}}).toString();
    QCOMPARE(stored, stamped);
    QCOMPARE(stored.count(QStringLiteral("**** ")), 2);
    QVERIFY(stored.contains(QStringLiteral(" ****\n\nfirst call\n")));
}

void TestOptionsTab::remoteDesktopPageStoresOnlyItsEdits()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    // A computer name longer than the page's field holds.
    const QString longComputer = QStringLiteral("terminal-server-of-the-accounting-department.example");
    gui.query("UPDATE RemoteDesktop SET mainComputer=:c, dispWidth=800 WHERE Partner_ID=:id",
              {{":c", longComputer}, {":id", scene.alice}}, [](QSqlQuery&) {});
    const QString columns = QStringLiteral("SELECT * FROM RemoteDesktop WHERE Partner_ID=:id");
    // The Remote Desktop row as loaded, which the Common-only store must leave unchanged except
    // for the password.
    const QVariantMap loaded = row(gui, columns, scene.alice);
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.alice);

    // A Common edit leaves the Remote Desktop settings as loaded.
    QTest::keyClicks(pane.edit("lineEditName"), QStringLiteral("!"));
    // Moving to the Remote Desktop page stores the Common edit.
    gui.clickPage("tab_rdp");
    QVariantMap afterCommon = row(gui, columns, scene.alice);
    QVariantMap expected = loaded;
    // The stored password is encrypted afresh at every store.
    QCOMPARE(CryptoHelper::DecryptFromHex(afterCommon.take("mainPassword").toString()), QString());
    expected.remove("mainPassword");
    QCOMPARE(afterCommon, expected);

    QTest::mouseClick(pane.find<QCheckBox>("checkUseRDP"), Qt::LeftButton);
    QTest::keyClicks(pane.edit("lineUser"), QStringLiteral("admin"));
    QCOMPARE(pane.titles().value(3), QStringLiteral("Remote Desktop*"));
    selectPartner(gui, scene.bob);
    const QVariantMap stored = row(gui, columns, scene.alice);
    QCOMPARE(toInt(stored.value("mainUseRDP")), 1);
    QCOMPARE(stored.value("mainUser").toString(), QStringLiteral("admin"));
    // The computer name longer than the page's field survives the store unshortened.
    QCOMPARE(stored.value("mainComputer").toString(), longComputer);
    QCOMPARE(toInt(stored.value("dispWidth")), 800);
    // Still one Remote Desktop row per partner: the store updated the first partner's row.
    QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM RemoteDesktop")), 2);
}

void TestOptionsTab::modeTheListDoesNotOfferIsKept()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    // Gives the first partner a mode value that the type combo does not list and quality 3. The
    // combo holds three entries, checked just below.
    gui.query("UPDATE Halvora SET M_ID=4, Q_ID=3 WHERE Partner_ID=:id", {{":id", scene.alice}},
              [](QSqlQuery&) {});
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.bob);
    auto* modes = pane.find<QComboBox>("comboBoxType");
    QCOMPARE(modes->count(), 3);
    for (int i = 0; i < modes->count(); ++i)
        QVERIFY(modes->itemText(i) != QLatin1String("VPN"));
    selectPartner(gui, scene.alice);
    // Not Bob's mode: no choice at all, since the list has no VPN.
    QCOMPARE(modes->currentIndex(), -1);
    QCOMPARE(pane.find<QComboBox>("comboBoxQuality")->currentData().toInt(), 3);
    // An edit on another page stores the whole record. The unlisted mode must come back unchanged
    // and not be replaced by the combo's empty choice.
    gui.clickPage("tab_notes");
    QTest::keyClicks(pane.notes, QStringLiteral("vpn only"));
    selectPartner(gui, scene.bob);
    QCOMPARE(toInt(gui.value("SELECT M_ID FROM Halvora WHERE Partner_ID=:id", {{":id", scene.alice}})), 4);
    QCOMPARE(toInt(gui.value("SELECT Q_ID FROM Halvora WHERE Partner_ID=:id", {{":id", scene.alice}})), 3);
}

// ---- two programs

void TestOptionsTab::secondProgramChangedOrDeletedTheRecord_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("peerCommand");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedNotes");
    QTest::addColumn<int>("storedDeleted");
    const QString partnerModified =
        QStringLiteral("This partner has been modified. Do you want to overwrite those changes?");
    const QString groupModified =
        QStringLiteral("This partner group has been modified. Do you want to overwrite this changes?");
    // Yes overwrites, so the edited name and notes win. No keeps the other program's name and the
    // notes as they were before the edit, which is empty. For a deleted record, OK writes the
    // edits back with IsDeleted 0.
    QTest::newRow("partner changed, overwrite")
        << false << "rename-partner" << partnerModified << int(QMessageBox::Yes) << "Mine"
        << "my notes" << 0;
    QTest::newRow("partner changed, keep theirs")
        << false << "rename-partner" << partnerModified << int(QMessageBox::No) << "Theirs"
        << "" << 0;
    QTest::newRow("partner deleted") << false << "delete-partner"
                                     << "This partner has been deleted by another user."
                                     << int(QMessageBox::Ok) << "Mine"
                                     << "my notes" << 0;
    QTest::newRow("group changed, overwrite")
        << true << "rename-group" << groupModified << int(QMessageBox::Yes) << "Mine"
        << "my notes" << 0;
    QTest::newRow("group changed, keep theirs")
        << true << "rename-group" << groupModified << int(QMessageBox::No) << "Theirs"
        << "" << 0;
    QTest::newRow("group deleted") << true << "delete-group"
                                   << "This partner group has been deleted by another user."
                                   << int(QMessageBox::Ok) << "Mine"
                                   << "my notes" << 0;
}

void TestOptionsTab::secondProgramChangedOrDeletedTheRecord()
{
    QFETCH(bool, group);
    QFETCH(QString, peerCommand);
    QFETCH(QString, boxText);
    QFETCH(int, answer);
    QFETCH(QString, storedName);
    QFETCH(QString, storedNotes);
    QFETCH(int, storedDeleted);
    GuiTestFixture gui;
    const auto [table, id, other] = addMineAndOther(gui, group);
    // The row as this program reads it is a day old, so any store by the other program comes later.
    gui.query(QStringLiteral("UPDATE %1 SET DateModified=:old WHERE ID=:id").arg(table),
              {{":old", QDateTime::currentDateTime().addDays(-1)}, {":id", id}}, [](QSqlQuery&) {});
    gui.openWindow();
    Pane pane(gui);
    gui.selectNode(gui.findNode(group ? "PartnerGroup" : "Partner", id));
    // A partner opens on Common and a group on Notes, so only the partner needs a click to reach
    // its notes.
    if (!group)
        gui.clickPage("tab_notes");
    QTest::keyClicks(pane.notes, QStringLiteral("my notes"));

    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    // Builds the peer's command, e.g. {"rename-partner", "7", "Theirs"}. A delete needs no new
    // name.
    QStringList command{peerCommand, QString::number(id)};
    if (peerCommand.startsWith(QLatin1String("rename")))
        command << QStringLiteral("Theirs");
    // The peer changes the record in its own connection to the same file. It must reply "ok" and
    // finish with 0.
    QCOMPARE(peer.ask(command), QStringLiteral("ok"));
    QCOMPARE(peer.finish(), 0);

    {
        // Leaving the record stores it, and the store finds the newer stamp and raises this box.
        // The script fails if another box or none appears.
        ModalScript boxes({ModalScript::box(boxText, QMessageBox::StandardButton(answer))});
        selectPartner(gui, other);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    const QVariantMap stored =
        row(gui, QStringLiteral("SELECT Name, Notes, IsDeleted FROM %1 WHERE ID=:id").arg(table), id);
    QCOMPARE(stored.value("Name").toString(), storedName);
    QCOMPARE(stored.value("Notes").toString(), storedNotes);
    QCOMPARE(toInt(stored.value("IsDeleted")), storedDeleted);
    QVERIFY(pane.tab->canRefresh());

    // Either way the edits are no longer pending: closing asks nothing and writes nothing more.
    {
        // A script with no steps accepts no window at all, so any box raised on closing fails the
        // test.
        ModalScript none({});
        gui.closeWindow();
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    QCOMPARE(row(gui, QStringLiteral("SELECT Name, Notes, IsDeleted FROM %1 WHERE ID=:id").arg(table), id),
             stored);
}

// A colleague renames the partner inside a write transaction of theirs and commits 4 s later, while this
// window's store waits for the lock: the store finds the rename once it has the lock, and asks.
void TestOptionsTab::storeWaitingForAColleaguesLockAsks()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.alice);
    gui.clickPage("tab_notes");
    QTest::keyClicks(pane.notes, QStringLiteral("my notes"));
    // The Python script takes the write lock with BEGIN IMMEDIATE, renames the partner and says
    // "holding". It then keeps the lock for 4 s before committing. args[0] is the partner ID from
    // the list.
    SqliteColleague colleague(gui.databasePath(), R"(
db.execute("BEGIN IMMEDIATE")
db.execute("UPDATE Partner SET Name='Theirs', DateModified=? WHERE ID=?", (now_text(), int(args[0])))
say("holding")
time.sleep(4)
db.execute("COMMIT"))", {QString::number(scene.alice)});
    QVERIFY(colleague.waitFor(QStringLiteral("holding")));
    {
        // The store behind the selection change waits for the lock, sees the rename once the
        // colleague commits, and asks. No keeps the colleague's version.
        ModalScript boxes({ModalScript::box(QStringLiteral("This partner has been modified."), QMessageBox::No)});
        selectPartner(gui, scene.bob);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QVERIFY(colleague.finish());
    const QVariantMap stored = row(gui, QStringLiteral("SELECT Name, Notes FROM Partner WHERE ID=:id"), scene.alice);
    QCOMPARE(stored.value("Name").toString(), QStringLiteral("Theirs"));
    QCOMPARE(stored.value("Notes").toString(), QString());
    // The tree shows the colleague's name: the pane kept their version.
    QCOMPARE(gui.findNode("Partner", scene.alice)->text(0), QStringLiteral("Theirs (111 111 111)"));
}

// Two programs store their edits of the same partner while a third holds the write lock: whichever gets
// the lock second finds the first one's store and asks, so neither overwrites the other.
void TestOptionsTab::twoStoresBehindAThirdProgramsLockNeverOverwrite()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.alice);
    gui.clickPage("tab_notes");
    QTest::keyClicks(pane.notes, QStringLiteral("window's notes"));
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    // The peer loads the partner before either store, so its later store starts from the same
    // stamp as this window's.
    QCOMPARE(peer.ask({QStringLiteral("load-partner"), QString::number(scene.alice)}), QStringLiteral("loaded"));
    // The holder keeps the write lock for 3 s, so both stores queue behind it.
    SqliteColleague holder(gui.databasePath(), R"(
db.execute("BEGIN IMMEDIATE")
say("holding")
time.sleep(3)
db.execute("COMMIT"))");
    QVERIFY(holder.waitFor(QStringLiteral("holding")));
    // The other program's store waits for the lock as this window's does; it answers once it is through.
    peer.send({QStringLiteral("store-loaded-notes"), QStringLiteral("peer's notes")});
    int asked = 0;
    {
        // Answers every box with No and records each one. Unlike ModalScript it accepts none at
        // all, which is needed because whether this window asks depends on which store gets the
        // lock first.
        ModalBoxAnswerer boxes(QMessageBox::No);
        selectPartner(gui, scene.bob);
        asked = boxes.count();
        for (const ModalBoxAnswerer::SeenBox& box : boxes.boxes())
            QVERIFY2(box.text.startsWith(QStringLiteral("This partner has been modified.")), qPrintable(box.text));
    }
    const QString peerAnswer = peer.readAnswer();
    QVERIFY(holder.finish());
    QCOMPARE(peer.finish(), 0);
    // Exactly one of the two was second, and asked; "No" kept the first one's notes.
    QCOMPARE(asked + (peerAnswer == QLatin1String("asked") ? 1 : 0), 1);
    const QString notes =
        row(gui, QStringLiteral("SELECT Notes FROM Partner WHERE ID=:id"), scene.alice).value("Notes").toString();
    QCOMPARE(notes, asked ? QStringLiteral("peer's notes") : QStringLiteral("window's notes"));
}

// A colleague's rename half a second after this window's store, within the same second: the next store
// of the window asks.
void TestOptionsTab::colleaguesWriteWithinTheSecondIsAsked()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    gui.openWindow();
    gui.holdChangePoll();
    Pane pane(gui);
    selectPartner(gui, scene.alice);
    QTest::keyClicks(pane.edit("lineEditFF2"), QStringLiteral("Acme"));
    // The page change stores the edit.
    gui.clickPage("tab_notes");
    QVERIFY(pane.tab->canRefresh());
    // The script reads the stamp this window just stored and writes the rename with a stamp up to
    // 500 ms later in the same second. A stored .300 gives .800, and a stored .900 gives .999. min
    // and max keep the step between 1 and 500 ms.
    SqliteColleague colleague(gui.databasePath(), R"(
stored = db.execute("SELECT DateModified FROM Partner WHERE ID=?", (int(args[0]),)).fetchone()[0]
moment = datetime.datetime.strptime(stored[:23].replace(' ', 'T'), '%Y-%m-%dT%H:%M:%S.%f')
# Half a second on, but within the same second.
later = moment + datetime.timedelta(milliseconds=max(1, min(500, 999 - moment.microsecond // 1000)))
text = later.strftime('%Y-%m-%dT%H:%M:%S.') + '%03d' % (later.microsecond // 1000)
db.execute("UPDATE Partner SET Name='Theirs', DateModified=? WHERE ID=?", (text, int(args[0]))))",
                              {QString::number(scene.alice)});
    QVERIFY(colleague.finish());
    // These notes are the edit whose store must notice the rename.
    QTest::keyClicks(pane.notes, QStringLiteral("my notes"));
    {
        ModalScript boxes({ModalScript::box(QStringLiteral("This partner has been modified."), QMessageBox::No)});
        selectPartner(gui, scene.bob);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    const QVariantMap stored =
        row(gui, QStringLiteral("SELECT Name, Notes FROM Partner WHERE ID=:id"), scene.alice);
    QCOMPARE(stored.value("Name").toString(), QStringLiteral("Theirs"));
    QCOMPARE(stored.value("Notes").toString(), QString());
    // The custom field stored before the rename stays; No drops only the notes that were pending.
    QCOMPARE(gui.value(QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=2"),
                       {{QStringLiteral(":id"), scene.alice}})
                 .toString(),
             QStringLiteral("Acme"));
}

// The commit fails for real: a second program holds a read transaction on the file. Nothing of the edits is
// stored, the user is told, and they stay pending until stored or discarded.
void TestOptionsTab::failedCommitKeepsTheEditsPending_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("discard");
    QTest::newRow("partner, keep editing") << false << false;
    QTest::newRow("partner, discard") << false << true;
    QTest::newRow("group, keep editing") << true << false;
    QTest::newRow("group, discard") << true << true;
}

void TestOptionsTab::failedCommitKeepsTheEditsPending()
{
    QFETCH(bool, group);
    QFETCH(bool, discard);
    GuiTestFixture gui;
    const auto [table, id, other] = addMineAndOther(gui, group);
    // Reads DateModified as well, so even the stamp proves that the failed store wrote nothing.
    const QString storedRow =
        QStringLiteral("SELECT Name, Notes, DateModified FROM %1 WHERE ID=:id").arg(table);
    const QVariantMap before = row(gui, storedRow, id);
    gui.openWindow();
    Pane pane(gui);
    HVTreeWidgetItem* node = gui.findNode(group ? "PartnerGroup" : "Partner", id);
    gui.selectNode(node);
    if (!group)
        gui.clickPage("tab_notes");
    QTest::keyClicks(pane.notes, QStringLiteral("my notes"));

    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    // hold-read makes the peer keep a read transaction open, and the window's commit cannot finish
    // while it lasts.
    QCOMPARE(peer.ask({QStringLiteral("hold-read")}), QStringLiteral("holding"));
    // The test's own delay: the program does not wait long for the reader's lock.
    QVERIFY(
        QSqlQuery(DBObjectManager::current()->database()).exec(QStringLiteral("PRAGMA busy_timeout = 100")));
    // Cleared so that the log check below sees only this store's messages.
    DbTestFixture::clearLog();
    {
        ModalScript boxes({ModalScript::box(QStringLiteral("The changes could not be saved in the database."),
                                            discard ? QMessageBox::Discard : QMessageBox::Ok)});
        // clickNode, not selectNode: the selection reaches the pane after a delay, so the box is
        // polled for.
        gui.clickNode(gui.findNode("Partner", other));
        QTRY_VERIFY_WITH_TIMEOUT(boxes.finished(), GuiTestFixture::selectionTimeout);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        QVERIFY(boxes.allPlainText());
    }
    QVERIFY2(DbTestFixture::logText().contains(QStringLiteral("[ERROR] - Commit Transaction failed: ")),
             qPrintable(DbTestFixture::logText()));
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(peer.finish(), 0);
    // After the reader ends, the row is still exactly as it was before the edit.
    QCOMPARE(row(gui, storedRow, id), before);

    if (discard) {
        // Discard lets the selection go on to the other partner.
        QTRY_COMPARE_WITH_TIMEOUT(pane.tab->shownItem(), gui.findNode("Partner", other),
                                  GuiTestFixture::selectionTimeout);
        QVERIFY(pane.tab->canRefresh());
        // Shown again, the node does not offer the discarded text as stored, nor is it stored on closing.
        ModalScript none({});
        gui.selectNode(node);
        // Shown again, the node shows the stored notes, not the discarded ones.
        QCOMPARE(shownText(pane.notes), before.value("Notes").toString());
        gui.closeWindow();
        QVERIFY2(none.finished(), qPrintable(none.report()));
        QCOMPARE(row(gui, storedRow, id), before);
        return;
    }

    // Kept: still shown, marked and pending; the next way out stores them, asking nothing (the record's
    // stamp is still the one the database holds).
    QCOMPARE(pane.tab->shownItem(), node);
    QVERIFY(!pane.tab->canRefresh());
    QCOMPARE(shownText(pane.notes), QStringLiteral("my notes"));
    QVERIFY(pane.tabs->tabText(pane.tabs->currentIndex()).endsWith(editMark));
    {
        ModalScript none({});
        // Stores the kept edits with no question, because the failed store left the stamp as it
        // was.
        selectPartner(gui, other);
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    QCOMPARE(row(gui, storedRow, id).value("Notes").toString(), QStringLiteral("my notes"));
    QVERIFY(pane.tab->canRefresh());
}

// ---- duplicate IDs

void TestOptionsTab::duplicateIDBlocksTheStoreAndKeepsTheEdits_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("keep editing, then change the ID") << false;
    QTest::newRow("discard the changes") << true;
}

void TestOptionsTab::duplicateIDBlocksTheStoreAndKeepsTheEdits()
{
    QFETCH(bool, discard);
    GuiTestFixture gui;
    // Short IDs keep the duplicate arithmetic plain: "111" and "222".
    const auto [alice, bob] = addAliceAndBob(gui, QStringLiteral("111"), QStringLiteral("222"));
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, alice);
    QLineEdit* id = pane.edit("lineEditHalvoraID");
    auto* mark = pane.find<QLabel>("labelAlreadyAssignedMsg");
    // A field edited before the ID becomes a duplicate must survive the blocked store.
    QTest::keyClicks(pane.edit("lineEditFF1"), QStringLiteral("typed a minute ago"));
    // Typing "22" over "111" passes through "2" and "22", neither of them in use. The "2" typed
    // next makes "222", the second partner's ID.
    pane.retypeID(QStringLiteral("22"));
    QVERIFY(!pane.form->isDublicate());
    QVERIFY(mark->isHidden());
    QTest::keyClicks(id, QStringLiteral("2"));
    QVERIFY(pane.form->isDublicate());
    QVERIFY(!mark->isHidden());
    QCOMPARE(mark->text(), QStringLiteral("already assigned!"));

    const QString duplicateText = QStringLiteral("The partner ID 222 is already assigned to another partner");
    {
        // The box offers to keep editing (OK) or to drop the edits (Discard).
        ModalScript boxes(
            {ModalScript::box(duplicateText, discard ? QMessageBox::Discard : QMessageBox::Ok)});
        gui.clickNode(gui.findNode("Partner", bob));
        QTRY_VERIFY_WITH_TIMEOUT(boxes.finished(), GuiTestFixture::selectionTimeout);
        QVERIFY(boxes.allPlainText());
    }
    const QString aliceFields = QStringLiteral("SELECT COUNT(*) FROM CustomField WHERE PartnerID=:id");
    // Either answer stores nothing: the ID is still "111" and no custom field row exists.
    QCOMPARE(addressOf(gui, alice), QStringLiteral("111"));
    QCOMPARE(toInt(gui.value(aliceFields, {{":id", alice}})), 0);

    if (discard) {
        QTRY_COMPARE_WITH_TIMEOUT(pane.tab->shownItem(), gui.findNode("Partner", bob),
                                  GuiTestFixture::selectionTimeout);
        QVERIFY(pane.tab->canRefresh());
        // After Discard the form shows the stored record again: the old ID, an empty field and no
        // mark.
        selectPartner(gui, alice);
        QCOMPARE(id->text(), QStringLiteral("111"));
        QCOMPARE(pane.edit("lineEditFF1")->text(), QString());
        QVERIFY(mark->isHidden());
        gui.closeWindow();
        QCOMPARE(toInt(gui.value(aliceFields, {{":id", alice}})), 0);
        return;
    }

    // Kept: the node stays shown with its edits, and the tree shows it again.
    HVTreeWidgetItem* aliceNode = gui.findNode("Partner", alice);
    QCOMPARE(pane.tab->shownItem(), aliceNode);
    // The tree's selection is moved back to the edited partner, so the tree and the pane agree.
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{aliceNode});
    QVERIFY(!pane.tab->canRefresh());
    QCOMPARE(pane.edit("lineEditFF1")->text(), QStringLiteral("typed a minute ago"));
    QCOMPARE(id->text(), QStringLiteral("222"));

    // Closing the window does not lose them either: it asks and stays open.
    {
        ModalScript boxes({ModalScript::box(duplicateText, QMessageBox::Ok)});
        // close() instead of closeWindow(), since the window is expected to stay open here.
        gui.window()->close();
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QVERIFY(gui.window()->isVisible());

    // Appending "5" gives "2225", which no partner uses. The mark goes, and the next store asks
    // nothing.
    QTest::keyClicks(id, QStringLiteral("5"));
    QVERIFY(!pane.form->isDublicate());
    QVERIFY(mark->isHidden());
    {
        ModalScript none({});
        selectPartner(gui, bob);
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    QCOMPARE(addressOf(gui, alice), QStringLiteral("2225"));
    QCOMPARE(gui.value("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=1", {{":id", alice}})
                 .toString(),
             QStringLiteral("typed a minute ago"));
}

void TestOptionsTab::ownIDIsNoDuplicate()
{
    GuiTestFixture gui;
    const auto [alice, bob] = addAliceAndBob(gui, QStringLiteral("111"), QStringLiteral("222"));
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, alice);
    QLineEdit* id = pane.edit("lineEditHalvoraID");
    // Blanks around the partner's own ID do not make it a duplicate, and getHVID returns it
    // trimmed.
    pane.retypeID(QStringLiteral(" 111 "));
    QVERIFY(!pane.form->isDublicate());
    QCOMPARE(pane.form->getHVID(), QStringLiteral("111"));
    // Emptying the field is no duplicate either.
    id->selectAll();
    QTest::keyClick(id, Qt::Key_Delete);
    QVERIFY(!pane.form->isDublicate());
    // Typing the own ID back in, then leaving, must store "111" again without any box and without
    // a new ID row.
    QTest::keyClicks(id, QStringLiteral("111"));
    {
        ModalScript none({});
        selectPartner(gui, bob);
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    QCOMPARE(addressOf(gui, alice), QStringLiteral("111"));
    QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM Halvora")), 2);
}

void TestOptionsTab::duplicateMarkFollowsOnlyTheIDField()
{
    GuiTestFixture gui;
    const auto [alice, bob] = addAliceAndBob(gui, QStringLiteral("111"), QStringLiteral("222"));
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, alice);
    // Counts the form's modified signals, one per value change of a field.
    QSignalSpy modified(pane.form, &OptionsPartner::modified);
    pane.retypeID(QStringLiteral("222"));
    QVERIFY(pane.form->isDublicate());
    // Three keys typed over the ID give three signals, and the last value, "222", is a duplicate.
    QCOMPARE(modified.count(), 3);
    // Other fields neither look the ID up nor change the mark.
    QTest::keyClicks(pane.edit("lineEditName"), QStringLiteral("x"));
    QTest::keyClicks(pane.edit("lineEditFF5"), QStringLiteral("y"));
    QTest::keyClick(pane.find<QComboBox>("comboBoxQuality"), Qt::Key_Down);
    QVERIFY(pane.form->isDublicate());
    // Three more changes, one in each of the other fields, make 6.
    QCOMPARE(modified.count(), 6);
    // "2222" is free, so the mark goes; Backspace back to "222" brings it back.
    QTest::keyClicks(pane.edit("lineEditHalvoraID"), QStringLiteral("2"));
    QVERIFY(!pane.form->isDublicate());
    QVERIFY(pane.find<QLabel>("labelAlreadyAssignedMsg")->isHidden());
    QTest::keyClick(pane.edit("lineEditHalvoraID"), Qt::Key_Backspace);
    QVERIFY(pane.form->isDublicate());
    pane.edit("lineEditHalvoraID")->selectAll();
    QTest::keyClick(pane.edit("lineEditHalvoraID"), Qt::Key_Delete);
    QVERIFY(!pane.form->isDublicate());
    // The "2", the Backspace and the Delete add three signals: 9.
    QCOMPARE(modified.count(), 9);

    // The setters and getters the pane relies on.
    pane.form->setType(0);
    QCOMPARE(pane.form->getType(), 1);
    pane.form->setQuality(-3);
    QCOMPARE(pane.form->getQuality(), 1);
    // An unknown custom-field type, 9, reads back as a null string.
    QVERIFY(pane.form->getFFValue(static_cast<Partner::CustomFieldType>(9)).isNull());
    pane.form->setFFValue(static_cast<Partner::CustomFieldType>(9), QStringLiteral("nowhere"));
    // setText skips typing. Custom fields keep their blanks, while the name is trimmed.
    pane.edit("lineEditFF1")->setText(QStringLiteral("  kept as typed  "));
    QCOMPARE(pane.form->getFFValue(Partner::Contact), QStringLiteral("  kept as typed  "));
    pane.edit("lineEditName")->setText(QStringLiteral("  trimmed  "));
    QCOMPARE(pane.form->getName(), QStringLiteral("trimmed"));

    {
        ModalScript none({});
        selectPartner(gui, bob);
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    // The trimmed name is stored, and the emptied ID is stored as an empty Address.
    QCOMPARE(gui.value("SELECT Name FROM Partner WHERE ID=:id", {{":id", alice}}).toString(),
             QStringLiteral("trimmed"));
    QCOMPARE(addressOf(gui, alice), QString());
}

// The form's two boxes show their fields in one column, also while "already assigned!" stands beside the ID.
void TestOptionsTab::duplicateMarkKeepsTheColumnsInLine()
{
    GuiTestFixture gui;
    const auto [alice, bob] = addAliceAndBob(gui, QStringLiteral("111"), QStringLiteral("222"));
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, alice);
    // The x position of each field's left edge in the form's coordinates. All five must be equal.
    const auto fieldColumns = [&pane] {
        QList<int> columns;
        for (const char* field :
             {"lineEditName", "lineEditHalvoraID", "comboBoxQuality", "lineEditFF1", "lineEditFF8"})
            columns << pane.find<QWidget>(field)->mapTo(pane.form, QPoint(0, 0)).x();
        return columns;
    };
    const QList<int> before = fieldColumns();
    // A set of one element means that all five fields start at the same x.
    QCOMPARE(QSet<int>(before.cbegin(), before.cend()).size(), 1);
    pane.retypeID(QStringLiteral("222"));
    QLabel* mark = pane.find<QLabel>("labelAlreadyAssignedMsg");
    QVERIFY(mark->isVisible());
    // Polled, because the layout settles only after the mark has appeared.
    QTRY_COMPARE(fieldColumns(), before);
    // The mark is shown whole beside the field.
    QVERIFY(mark->heightForWidth(mark->width()) <= mark->height());
    QVERIFY(mark->geometry().left() > pane.edit("lineEditHalvoraID")->geometry().right());
    {
        // Discard drops the duplicate ID, so "111" stays stored.
        ModalScript boxes({ModalScript::box(QStringLiteral("The partner ID 222 is already assigned"),
                                            QMessageBox::Discard)});
        selectPartner(gui, bob);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(addressOf(gui, alice), QStringLiteral("111"));
}

// Another program gives the typed ID to a partner of its own after it was typed: the store finds out.
void TestOptionsTab::idTakenByAnotherProgramAfterTyping()
{
    GuiTestFixture gui;
    const auto [alice, bob] = addAliceAndBob(gui, QStringLiteral("111"), QStringLiteral("222"));
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, alice);
    // "4", "44" and "444" are all free while typing, so no mark appears.
    pane.retypeID(QStringLiteral("444"));
    QVERIFY(!pane.form->isDublicate());
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    // The peer stores its own partner with ID "444" and replies with the new record's ID, which
    // must be greater than zero.
    QVERIFY(peer.ask({"store-partner", "Eve", "444"}).toInt() > 0);
    QCOMPARE(peer.finish(), 0);
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("The partner ID 444 is already assigned"), QMessageBox::Ok)});
        gui.clickNode(gui.findNode("Partner", bob));
        QTRY_VERIFY_WITH_TIMEOUT(boxes.finished(), GuiTestFixture::selectionTimeout);
    }
    // The failed store sets the duplicate mark that the check while typing could not.
    QVERIFY(pane.form->isDublicate());
    QCOMPARE(pane.tab->shownItem(), gui.findNode("Partner", alice));
    QCOMPARE(addressOf(gui, alice), QStringLiteral("111"));
    QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM Halvora WHERE Address='444'")), 1);
    {
        // Closing with the duplicate still pending asks again; Discard lets the window close.
        ModalScript boxes({ModalScript::box(QStringLiteral("The partner ID 444 is already assigned"),
                                            QMessageBox::Discard)});
        gui.closeWindow();
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(addressOf(gui, alice), QStringLiteral("111"));
}

void TestOptionsTab::deletedPartnersIDOffersTheRestore_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restore") << true;
    QTest::newRow("cancel") << false;
}

void TestOptionsTab::deletedPartnersIDOffersTheRestore()
{
    QFETCH(bool, restore);
    GuiTestFixture gui;
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    const int outer = gui.addGroup(QStringLiteral("Old customers"));
    const int inner = gui.addGroup(QStringLiteral("Gone"), outer);
    // The deleted partner sits in a group nested in another group, and all three are deleted. Its
    // name holds markup and quotes, which the restore message must show as typed.
    const int dora = gui.addPartner(QStringLiteral("<i>Dora</i> & \"Co\""), inner, QStringLiteral("333"));
    gui.deletePartner(dora);
    gui.deleteGroup(inner);
    gui.deleteGroup(outer);
    gui.openWindow();
    Pane pane(gui);
    // Deleted partners get no tree node.
    QVERIFY(!gui.findNode("Partner", dora));
    selectPartner(gui, alice);
    QLineEdit* id = pane.edit("lineEditHalvoraID");
    // "3" and "33" typed over "111" match no ID in use, deleted or not.
    pane.retypeID(QStringLiteral("33"));
    QVERIFY(!pane.tab->canRefresh());

    const QString question = QStringLiteral(
        "The HalvoraID cannot be changed to 333, because a partner with this ID already exists in the "
        "database that has been deleted.\n\nDo you want to restore the deleted partner?");
    QSignalSpy modified(pane.form, &OptionsPartner::modified);
    if (!restore) {
        // The third "3" makes "333", the deleted partner's ID. Cancel puts the old ID back, and
        // the whole exchange gives exactly one modified signal.
        ModalScript boxes({ModalScript::box(question, QMessageBox::Cancel)});
        QTest::keyClicks(id, QStringLiteral("3"));
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        QCOMPARE(id->text(), QStringLiteral("111"));
        QVERIFY(!pane.form->isDublicate());
        QVERIFY(pane.find<QLabel>("labelAlreadyAssignedMsg")->isHidden());
        QCOMPARE(modified.count(), 1);
        gui.closeWindow();
        QCOMPARE(toInt(gui.value("SELECT IsDeleted FROM Partner WHERE ID=:id", {{":id", dora}})), 1);
        QCOMPARE(addressOf(gui, alice), QStringLiteral("111"));
        return;
    }

    {
        // The pane then follows the restored partner's node; the typed ID belongs to that partner now,
        // so the edits of this one are offered to be kept or discarded.
        // One box at a time: the restored box stands while the tree's new selection waits to reach the
        // pane, and the pane's box comes only after it.
        QSignalSpy selectionDue(gui.child<QTimer>("selectionTimer"), &QTimer::timeout);
        QPointer<QWidget> restoredBox;
        ModalScript::Step restored = ModalScript::box(
            QStringLiteral("The partner\n<i>Dora</i> & \"Co\" - 333\nhas been restored."), QMessageBox::Ok);
        const ModalScript::Answer clickOK = restored.action;
        // Holds back the OK until the selection timer has fired, so the pane's box would appear
        // now if it did not wait for this one. The duplicate step checks that it did wait.
        restored.action = [&](QWidget* box) {
            restoredBox = box;
            QTRY_VERIFY_WITH_TIMEOUT(selectionDue.count() > 0, GuiTestFixture::selectionTimeout);
            clickOK(box);
        };
        ModalScript::Step duplicate =
            ModalScript::box(QStringLiteral("The partner ID 333 is already assigned"), QMessageBox::Discard);
        const ModalScript::Answer discard = duplicate.action;
        duplicate.action = [&](QWidget* box) {
            QVERIFY(!restoredBox || !restoredBox->isVisible());
            discard(box);
        };
        // The three boxes in order: the question (Yes), the restored message (OK), and the pane's
        // duplicate box (Discard).
        ModalScript boxes({ModalScript::box(question, QMessageBox::Yes), restored, duplicate});
        QTest::keyClicks(id, QStringLiteral("3"));
        QVERIFY(pane.form->isDublicate());
        // No modified signal is raised while the restore runs.
        QCOMPARE(modified.count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(boxes.finished(), GuiTestFixture::selectionTimeout);
        QVERIFY(boxes.allPlainText());
    }
    HVTreeWidgetItem* doraNode = gui.findNode("Partner", dora);
    QVERIFY(doraNode);
    QTRY_COMPARE_WITH_TIMEOUT(pane.tab->shownItem(), doraNode, GuiTestFixture::selectionTimeout);
    QCOMPARE(pane.form->getName(), QStringLiteral("<i>Dora</i> & \"Co\""));
    QVERIFY(gui.findNode("PartnerGroup", outer));
    QVERIFY(gui.findNode("PartnerGroup", inner));
    // The partner is back under its restored inner group, and both groups are no longer deleted.
    QCOMPARE(doraNode->parent(), gui.findNode("PartnerGroup", inner));
    QCOMPARE(toInt(gui.value("SELECT IsDeleted FROM Partner WHERE ID=:id", {{":id", dora}})), 0);
    for (const int restored : {inner, outer})
        QCOMPARE(toInt(gui.value("SELECT IsDeleted FROM PartnerGroup WHERE ID=:id", {{":id", restored}})), 0);
    // Discard left the edited partner's ID as it was.
    QCOMPARE(addressOf(gui, alice), QStringLiteral("111"));
}

// ---- read-only mode

void TestOptionsTab::readOnlyModeWritesNothing()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.setReadOnly(true);
    // Every row of the six tables, ordered by ID. Any write at all, change log included, makes the
    // two snapshots differ.
    auto snapshot = [&gui] {
        QList<QVariantMap> all;
        for (const char* table :
             {"Partner", "PartnerGroup", "Halvora", "CustomField", "RemoteDesktop", "ChangeLog"})
            all << gui.rows(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QLatin1String(table)));
        return all;
    };
    const QList<QVariantMap> before = snapshot();
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.alice);
    // Each line edit ignores typing in read-only mode.
    for (const char* name :
         {"lineEditName", "lineEditHalvoraID", "lineEditPassword", "lineEditFF1", "lineEditFF8"}) {
        QLineEdit* edit = pane.edit(name);
        const QString shown = edit->text();
        QTest::keyClicks(edit, QStringLiteral("x"));
        QCOMPARE(edit->text(), shown);
    }
    QVERIFY(!pane.find<QComboBox>("comboBoxType")->isEnabled());
    QVERIFY(!pane.find<QComboBox>("comboBoxQuality")->isEnabled());
    gui.clickPage("tab_notes");
    QTest::keyClicks(pane.notes, QStringLiteral("x"));
    QCOMPARE(pane.notes->toPlainText(), QString());
    QVERIFY(!pane.find<QPushButton>("pushButtonTimestamp")->isEnabled());
    gui.clickPage("tab_rdp");
    QVERIFY(!pane.find<QCheckBox>("checkUseRDP")->isEnabled());
    QTest::keyClicks(pane.edit("lineUser"), QStringLiteral("x"));
    QCOMPARE(pane.edit("lineUser")->text(), QString());
    // The Connections page keeps export and print but not recalculate, and the rate cannot be
    // edited.
    gui.clickPage("tab_connections");
    QVERIFY(pane.find<QPushButton>("pushButtonExport")->isEnabled());
    QVERIFY(pane.find<QPushButton>("pushButtonPrint")->isEnabled());
    QVERIFY(!pane.find<QPushButton>("pushButtonRecalculate")->isEnabled());
    QVERIFY(pane.edit("lineEditRate")->isReadOnly());

    gui.selectNode(gui.findNode("PartnerGroup", office));
    QTest::keyClicks(pane.notes, QStringLiteral("x"));
    QVERIFY(pane.tab->canRefresh());
    QVERIFY(!DBObjectManager::current()->wasTabEditing());
    QVERIFY(!pane.titles().join(QString()).contains(editMark));
    // Emitting the window's store signal directly must not write either.
    emit gui.window()->storeObject();
    selectPartner(gui, scene.bob);
    gui.closeWindow();
    QCOMPARE(snapshot(), before);
}

// ---- odd input

void TestOptionsTab::oddInputStaysUnchanged()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    // An empty caption for the e-mail field falls back to "E-Mail:". The phone caption holds
    // markup and an ampersand.
    AppSettings::setFFDescByType(Partner::EMail, QString());
    AppSettings::setFFDescByType(Partner::Phone, QStringLiteral("<i>Phone</i> & \"mobile\""));
    QString longNote;
    // Lines with markup, entities, quotes, a non-breaking space and a tab, cut to exactly 100000
    // characters.
    for (int i = 0; longNote.size() < 100000; ++i)
        longNote += QStringLiteral("line %1 <b>&amp;</b> \"quoted\" 'single'\u00a0nbsp\ttab\n").arg(i);
    longNote.truncate(100000);
    const QString markupName = QStringLiteral("<b>Bob</b> & \"Co\" 'x' <script>alert(1)</script>");
    const QString markupNotes = QStringLiteral("<h1>not a heading</h1> &lt; & \"quotes\"");

    gui.openWindow();
    Pane pane(gui);
    auto* emailCaption = pane.find<QLabel>("labelFF3");
    auto* phoneCaption = pane.find<QLabel>("labelFF4");
    QCOMPARE(emailCaption->text(), QStringLiteral("E-Mail:"));
    QCOMPARE(phoneCaption->textFormat(), Qt::PlainText);

    selectPartner(gui, scene.alice);
    // Shown as typed once the page is on screen.
    QVERIFY(showsAsTyped(phoneCaption, QStringLiteral("<i>Phone</i> & \"mobile\":")));
    gui.clickPage("tab_notes");
    // Pasted through the clipboard, so that all 100000 characters go in at once.
    QApplication::clipboard()->setText(longNote);
    pane.notes->setFocus();
    QTest::keyClick(pane.notes, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pane.notes->toPlainText().size(), longNote.size());
    // Selecting the second partner stores the pasted notes.
    selectPartner(gui, scene.bob);
    QTest::keyClicks(pane.notes, markupNotes);
    gui.clickPage("tab_partner");
    QLineEdit* name = pane.edit("lineEditName");
    name->selectAll();
    QTest::keyClicks(name, markupName);
    QTest::keyClicks(pane.edit("lineEditFF3"), QStringLiteral("<a href='x'>mail</a>"));
    // Closing stores the second partner's notes, name and e-mail field.
    gui.closeWindow();

    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", scene.alice}}).toString(),
             longNote);
    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", scene.bob}}).toString(),
             markupNotes);
    QCOMPARE(gui.value("SELECT Name FROM Partner WHERE ID=:id", {{":id", scene.bob}}).toString(), markupName);
    QCOMPARE(gui.value("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=3", {{":id", scene.bob}})
                 .toString(),
             QStringLiteral("<a href='x'>mail</a>"));

    // The next start shows all of it as it was typed.
    gui.openWindow();
    Pane again(gui);
    selectPartner(gui, scene.alice);
    QCOMPARE(shownText(again.notes), longNote);
    selectPartner(gui, scene.bob);
    QCOMPARE(again.form->getName(), markupName);
    QCOMPARE(shownText(again.notes), markupNotes);
    QCOMPARE(again.edit("lineEditFF3")->text(), QStringLiteral("<a href='x'>mail</a>"));
    // The tree caption shows the markup name literally, followed by the ID.
    QCOMPARE(gui.findNode("Partner", scene.bob)->text(0), markupName + QStringLiteral(" (222 222 222)"));
    // Looking and leaving stores nothing, so the long note is not written again.
    const QString modified =
        gui.value("SELECT DateModified FROM Partner WHERE ID=:id", {{":id", scene.alice}}).toString();
    selectPartner(gui, scene.alice);
    selectPartner(gui, scene.bob);
    gui.closeWindow();
    // An unchanged DateModified shows that looking and leaving did not store the record again.
    QCOMPARE(gui.value("SELECT DateModified FROM Partner WHERE ID=:id", {{":id", scene.alice}}).toString(),
             modified);
}

void TestOptionsTab::captionsAreShownAsTyped_data()
{
    QTest::addColumn<QString>("caption");
    // Each caption has a letter right after an "&", two in a row, one at the end, or markup; a
    // shortcut-reading label would change each of them.
    QTest::newRow("an ampersand before a letter") << "R&D costs";
    QTest::newRow("two ampersands") << "Q&&A";
    QTest::newRow("an ampersand at the end") << "Tom &";
    QTest::newRow("markup and quotes") << "<i>Phone</i> & \"mobile\"";
}

// A caption is shown as the user typed it in the options: an "&" is a character, not the mark of a
// shortcut, and no key combination reaches the field through it.
void TestOptionsTab::captionsAreShownAsTyped()
{
    QFETCH(QString, caption);
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    AppSettings::setFFDescByType(Partner::Contact, caption);
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.alice);
    auto* label = pane.find<QLabel>("labelFF1");
    QVERIFY(showsAsTyped(label, caption + QLatin1Char(':')));
    QVERIFY(showsAsTyped(pane.find<QLabel>("labelFF2"), QStringLiteral("Company:")));
    QLineEdit* field = pane.edit("lineEditFF1");
    pane.edit("lineEditName")->setFocus();
    // Presses Alt with each letter of the caption, e.g. Alt+R and Alt+D for "R&D costs". None of
    // them may move focus to the field.
    for (const QChar c : caption) {
        if (c.isLetter())
            QTest::keyClick(gui.window(), c.toLower().toLatin1(), Qt::AltModifier);
    }
    QVERIFY(!field->hasFocus());
    gui.closeWindow();
    // The caption is stored in CustomFieldDesc exactly as set.
    QCOMPARE(gui.value("SELECT Name FROM CustomFieldDesc WHERE Type=1").toString(), caption);
}

// ---- nodes freed under the pane

// Another program wrote values that the pane's fields do not hold as they are: a company of a million
// characters (a line edit holds 32,767), notes with CR LF, a lone CR and a line separator (the editor shows
// each as a line break), a password and an ID with blanks around them. The user edits one field and leaves
// the partner: that field is stored as edited, every other one byte for byte as it was read.
void TestOptionsTab::fieldsLeftAloneAreStoredAsRead_data()
{
    QTest::addColumn<QString>("edited");
    QTest::newRow("the name") << "lineEditName";
    QTest::newRow("a custom field") << "lineEditFF5";
    QTest::newRow("the notes") << "textEditNotes";
}

void TestOptionsTab::fieldsLeftAloneAreStoredAsRead()
{
    QFETCH(QString, edited);
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    // Exactly 1000104 characters: a non-ASCII prefix, then the digit of each position modulo 10.
    QString company = QStringLiteral("ACME \u00c6r\u00f8 ");
    while (company.size() < 1000104)
        company += QString::number(company.size() % 10);
    company.truncate(1000104);
    // CR LF, a lone CR and a line separator, which the editor shows as three line breaks.
    const QString notes = QStringLiteral("first\r\nsecond\rthird\u2028fourth");
    const QString password = QStringLiteral(" pass word ");
    const QString address = QStringLiteral(" 111 111 111 ");
    {
        // Written through the data layer, as another program would. The company is set after the
        // Store call.
        std::unique_ptr<Partner> alice(
            DBObjectManager::current()->getPartnerByID(scene.alice, DBObjectManager::AllRows));
        alice->Notes = notes;
        alice->halvora()->Password = password;
        alice->halvora()->Address = address;
        alice->Store(false);
        alice->setFFByType(Partner::Company, company);
    }
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.alice);
    if (edited == QLatin1String("textEditNotes")) {
        gui.clickPage("tab_notes");
        pane.notes->setFocus();
        // Ctrl+End puts the cursor at the end of the document before typing.
        QTest::keyClick(pane.notes, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(pane.notes, QStringLiteral(" fifth"));
    } else {
        QTest::keyClicks(pane.edit(qPrintable(edited)), QStringLiteral("x"));
    }
    QVERIFY(!pane.tab->canRefresh());
    selectPartner(gui, scene.bob);
    QVERIFY(pane.tab->canRefresh());
    gui.closeWindow();

    QCOMPARE(gui.value("SELECT Name FROM Partner WHERE ID=:id", {{":id", scene.alice}}).toString(),
             edited == QLatin1String("lineEditName") ? QStringLiteral("Alicex") : QStringLiteral("Alice"));
    QCOMPARE(gui.value("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=5", {{":id", scene.alice}})
                 .toString(),
             edited == QLatin1String("lineEditFF5") ? QStringLiteral("x") : QString());
    const QString storedCompany =
        gui.value("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=2", {{":id", scene.alice}})
            .toString();
    // The sizes are compared first so that a mismatch reports two numbers. QVERIFY then checks the
    // content without printing a million characters.
    QCOMPARE(storedCompany.size(), company.size());
    QVERIFY(storedCompany == company);
    const QString storedNotes =
        gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", scene.alice}}).toString();
    // Editing the notes stores the editor's text, where each break has become '\n':
    // "first\nsecond\nthird\nfourth fifth".
    if (edited == QLatin1String("textEditNotes"))
        QCOMPARE(storedNotes, QStringLiteral("first\nsecond\nthird\nfourth fifth"));
    else
        QCOMPARE(storedNotes, notes);
    QCOMPARE(CryptoHelper::DecryptFromHex(
                 gui.value("SELECT Password FROM Halvora WHERE Partner_ID=:id", {{":id", scene.alice}})
                     .toString()),
             password);
    // The blanks around the ID survive, as they do for the password.
    QCOMPARE(addressOf(gui, scene.alice), address);
}

// A company far longer than a line edit takes by default, stored by another program: the user replaces its
// last character, and the whole text goes back with only that character changed.
void TestOptionsTab::longTextEditedAtItsEndIsStoredWhole()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    const QString text = longText(QStringLiteral("ACME \u00c6r\u00f8 "), 100003);
    // Inserted straight into CustomField as type 2, the company field that lineEditFF2 shows.
    gui.value(QStringLiteral("INSERT INTO CustomField (UniqueID, PartnerID, Type, Value) "
                             "VALUES ('{5e0c1f2a-0000-4000-8000-000000000002}', :id, 2, :text)"),
              {{":id", scene.alice}, {":text", text}});
    gui.openWindow();
    Pane pane(gui);
    selectPartner(gui, scene.alice);
    QLineEdit* edit = pane.edit("lineEditFF2");
    // The edit holds the whole text, beyond QLineEdit's default maximum length of 32767.
    QCOMPARE(edit->text().size(), text.size());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("Y"));
    selectPartner(gui, scene.bob);
    QVERIFY(pane.tab->canRefresh());
    gui.closeWindow();

    const QString stored =
        gui.value("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=2", {{":id", scene.alice}})
            .toString();
    QCOMPARE(stored.size(), text.size());
    // Only the last character differs: the original text minus one character, plus "Y".
    QVERIFY(stored == text.chopped(1) + QLatin1Char('Y'));
}

void TestOptionsTab::releasedNodeStoresItsEditsFirst()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int alice = gui.addPartner(QStringLiteral("Alice"), office, QStringLiteral("111"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222"));
    gui.openWindow();
    Pane pane(gui);
    HVTreeWidgetItem* officeNode = gui.findNode("PartnerGroup", office);
    // The group is expanded before its child partner is selected.
    officeNode->setExpanded(true);
    selectPartner(gui, alice);
    gui.clickPage("tab_notes");
    QTest::keyClicks(pane.notes, QStringLiteral("before the delete"));

    // Releasing another subtree leaves the pane alone.
    pane.tab->releaseItem(gui.findNode("Partner", bob));
    QCOMPARE(pane.tab->shownItem(), gui.findNode("Partner", alice));
    QVERIFY(!pane.tab->canRefresh());

    // What the delete command does with a subtree that holds the shown node: release, then free.
    pane.tab->releaseItem(officeNode);
    // Releasing a subtree that holds the shown node stores the notes and clears the pages and the
    // registration.
    QCOMPARE(pane.tab->shownItem(), nullptr);
    QCOMPARE(pane.tabs->count(), 0);
    QVERIFY(pane.tab->canRefresh());
    QVERIFY(!DBObjectManager::current()->wasTabEditing());
    // The node is freed only after the release, by which time the notes are already stored.
    delete officeNode;
    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", alice}}).toString(),
             QStringLiteral("before the delete"));

    // A duplicate ID cannot be kept pending on a node that goes: the user is told that it is discarded.
    selectPartner(gui, bob);
    QTest::keyClicks(pane.edit("lineEditFF1"), QStringLiteral("lost"));
    // "1" and "11" are free; "111" is the first partner's ID.
    pane.retypeID(QStringLiteral("111"));
    QVERIFY(pane.form->isDublicate());
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("could not be saved. They are discarded."), QMessageBox::Ok)});
        // Releasing the node under the duplicate shows the discard message instead of keeping the
        // edits pending.
        pane.tab->releaseItem(gui.findNode("Partner", bob));
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(pane.tab->shownItem(), nullptr);
    // The duplicate ID and the custom field edit were both discarded: "222" stays and no field row
    // exists.
    QCOMPARE(addressOf(gui, bob), QStringLiteral("222"));
    gui.closeWindow();
    QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM CustomField WHERE PartnerID=:id", {{":id", bob}})), 0);
}

// Nodes freed without a release (a node deleted directly, the tree cleared by a rebuild, the window
// destroyed) leave the pane without any pointer to them; the sanitizer run proves that nothing freed is
// touched afterwards.
void TestOptionsTab::nodesFreedUnderThePaneLeaveNoDanglingPointer()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int alice = gui.addPartner(QStringLiteral("Alice"), office, QStringLiteral("111"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222"));
    gui.openWindow();
    Pane pane(gui);
    gui.findNode("PartnerGroup", office)->setExpanded(true);

    selectPartner(gui, alice);
    gui.clickPage("tab_notes");
    QTest::keyClicks(pane.notes, QStringLiteral("never stored"));
    // Deleted without a release, the node takes its unsaved notes with it. The pane drops it and
    // writes a log line.
    delete gui.findNode("PartnerGroup", office);
    QCOMPARE(pane.tab->shownItem(), nullptr);
    QCOMPARE(pane.tabs->count(), 0);
    QVERIFY(pane.tab->canRefresh());
    QVERIFY(
        GuiTestFixture::logText().contains(QStringLiteral("OptionsTab: the node being edited was freed")));
    // The store signal finds nothing pending, so the notes remain unstored.
    emit gui.window()->storeObject();
    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", alice}}).toString(), QString());

    // The tree cleared for a rebuild: the pages stay (the rebuild reports the restored selection a moment
    // later) but take no input until then.
    selectPartner(gui, bob);
    gui.clickPage("tab_notes");
    // Clearing the tree frees the shown node. The pages stay on Notes but are disabled.
    gui.tree()->clear();
    QCOMPARE(pane.tab->shownItem(), nullptr);
    QVERIFY(!pane.tabs->isEnabled());
    QCOMPARE(pane.currentPage(), QStringLiteral("tab_notes"));
    // The rebuild's selection report, null here, enables the pages again. With no node selected,
    // no pages are shown.
    emit gui.window()->selectedItemChanged(nullptr);
    QVERIFY(pane.tabs->isEnabled());
    QCOMPARE(pane.tabs->count(), 0);

    // A rebuilt tree and the window's own destruction with a node shown.
    gui.closeWindow();
    gui.openWindow();
    selectPartner(gui, bob);
    // Destroying the window while a node is shown must not touch freed memory.
    gui.window()->close();
}

// ---- the Remote Desktop settings

void TestOptionsTab::showRDPPage(GuiTestFixture& gui, int id)
{
    // The page is reached only after the partner is selected, since the pages follow the selected
    // node.
    gui.openWindow();
    selectPartner(gui, id);
    gui.clickPage("tab_rdp");
}

void TestOptionsTab::rdpSettingsRoundTripThroughThePane_data()
{
    // The rows come from the shared Remote Desktop settings helpers, one per field and dialog
    // control.
    RDPSettingsTest::addControlRoundTripRows();
}

// One row per field: the stored value shown by its control in the dialog that the page opens, the user's
// change, OK, and the store when the window closes: the partner's row has exactly that change.
void TestOptionsTab::rdpSettingsRoundTripThroughThePane()
{
    // Each row gives a field and its dialog control, a base record, the values stored, shown and
    // typed, the value expected in the store, and any other fields that change with it.
    const auto [field, control, base, stored, shown, typed, expected, alsoChanged] =
        RDPSettingsTest::RoundTripRow::fetch();
    GuiTestFixture gui;
    const int id = RDPSettingsTest::storePartner(RDPSettingsTest::with(base, {{field, stored}}));
    // The expected row is the stored row with only the field and the alsoChanged entries replaced.
    QVariantMap expectedFields = RDPSettingsTest::storedFields(id);
    QCOMPARE(expectedFields.value(field), stored);
    expectedFields.insert(field, expected);
    expectedFields = RDPSettingsTest::with(expectedFields, alsoChanged);
    // The row ID is kept to prove that the store updates the same row.
    const QVariant rowID = gui.value("SELECT ID FROM RemoteDesktop WHERE Partner_ID=:id", {{":id", id}});

    showRDPPage(gui, id);
    Pane pane(gui);
    QVariant before;
    QVariant after;
    const QStringList dialogs = openAdvancedSettings(pane, [&](RDPSettingsTest::RDPSettingsUser& user) {
        QWidget* widget = user.control(control);
        before = RDPSettingsTest::stateOf(widget);
        user.set(widget, typed);
        after = RDPSettingsTest::stateOf(widget);
        user.pressOK();
    });
    QCOMPARE(dialogs, QStringList{"RDPSettings"});
    QCOMPARE(before, shown);
    QCOMPARE(after, typed);
    QCOMPARE(pane.titles().value(3), QStringLiteral("Remote Desktop*"));
    // Closing stores the pending dialog change.
    gui.closeWindow();

    // Lists each field whose stored value differs from the expected one, joined into one message.
    const QStringList differing =
        RDPSettingsTest::differences(RDPSettingsTest::storedFields(id), expectedFields);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    QCOMPARE(gui.value("SELECT ID FROM RemoteDesktop WHERE Partner_ID=:id", {{":id", id}}), rowID);
    QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM RemoteDesktop WHERE Partner_ID=:id", {{":id", id}})), 1);
}

// The dialog's OK is an edit of the page like a typed one: marked, held, shown again by the dialog, stored
// with the page's own edits once the user leaves the partner. Cancel is no edit.
void TestOptionsTab::rdpSettingsArePendingUntilTheEditIsLeft()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    gui.query("UPDATE RemoteDesktop SET mainComputer='alice-pc', mainUser='al' WHERE Partner_ID=:id",
              {{":id", scene.alice}}, [](QSqlQuery&) {});
    const QString columns = QStringLiteral("SELECT * FROM RemoteDesktop WHERE Partner_ID=:id");
    const QVariantMap loaded = row(gui, columns, scene.alice);
    showRDPPage(gui, scene.alice);
    Pane pane(gui);

    // Cancel after a change is no edit: the title stays plain and refreshing stays allowed.
    QCOMPARE(openAdvancedSettings(pane,
                                  [](RDPSettingsTest::RDPSettingsUser& user) {
                                      user.set(user.control("cbColors"), 0);
                                      user.pressCancel();
                                  }),
             QStringList{"RDPSettings"});
    QCOMPARE(pane.titles().value(3), QStringLiteral("Remote Desktop"));
    QVERIFY(pane.tab->canRefresh());

    openAdvancedSettings(pane, [](RDPSettingsTest::RDPSettingsUser& user) {
        user.set(user.control("cbColors"), 1);
        user.set(user.control("checkHVMAutoSize"), false);
        user.set(user.control("spinPosWidth"), 900);
        user.set(user.control("checkDrives"), true);
        user.pressOK();
    });
    // "al" plus "ex" makes "alex", stored together with the dialog's values.
    QTest::keyClicks(pane.edit("lineUser"), QStringLiteral("ex"));
    QCOMPARE(pane.titles().value(3), QStringLiteral("Remote Desktop*"));
    QVERIFY(!pane.tab->canRefresh());
    QVERIFY(DBObjectManager::current()->wasTabEditing());
    // Nothing has been written yet: the row equals what was loaded.
    QCOMPARE(row(gui, columns, scene.alice), loaded);

    QVariantList held;
    // Reopened, the dialog shows the held values, including "*" in lineDrives after the drives box
    // was checked.
    openAdvancedSettings(pane, [&](RDPSettingsTest::RDPSettingsUser& user) {
        held << shownBy(user, "cbColors") << shownBy(user, "spinPosWidth") << shownBy(user, "lineDrives");
        user.pressCancel();
    });
    QCOMPARE(held, QVariantList({1, 900, QStringLiteral("*")}));

    selectPartner(gui, scene.bob);
    const QVariantMap stored = row(gui, columns, scene.alice);
    QCOMPARE(toInt(stored.value("dispColors")), 1);
    QCOMPARE(toInt(stored.value("dispHVMAutoSize")), 0);
    QCOMPARE(toInt(stored.value("dispWidth")), 900);
    QCOMPARE(stored.value("resDrives").toString(), QStringLiteral("*"));
    QCOMPARE(stored.value("mainUser").toString(), QStringLiteral("alex"));
    QCOMPARE(stored.value("mainComputer").toString(), QStringLiteral("alice-pc"));
    // ID and UniqueID are unchanged: the store updated the partner's row and did not replace it.
    QCOMPARE(stored.value("ID"), loaded.value("ID"));
    QCOMPARE(stored.value("UniqueID"), loaded.value("UniqueID"));
    QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM RemoteDesktop")), 2);

    // The next partner's dialog starts from that partner's own settings.
    QVariant bobsColors;
    openAdvancedSettings(pane, [&](RDPSettingsTest::RDPSettingsUser& user) {
        bobsColors = shownBy(user, "cbColors");
        user.pressCancel();
    });
    // The second partner's dialog shows 4, not the 1 set for the first partner.
    QCOMPARE(bobsColors, QVariant(4));
}

// Edits that the locking check refuses are dropped, the dialog's among them: neither stored nor shown again.
void TestOptionsTab::rdpSettingsGoWithRefusedEdits()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    // The row as this program reads it is a day old, so the other program's store comes later.
    gui.query("UPDATE Partner SET DateModified=:old WHERE ID=:id",
              {{":old", QDateTime::currentDateTime().addDays(-1)}, {":id", scene.alice}}, [](QSqlQuery&) {});
    // Read decrypted: the other program's store encrypts the password afresh.
    const QVariantMap loaded = RDPSettingsTest::storedFields(scene.alice);
    showRDPPage(gui, scene.alice);
    Pane pane(gui);
    // A dialog change that is held and then refused when the locking check says No.
    openAdvancedSettings(pane, [](RDPSettingsTest::RDPSettingsUser& user) {
        user.set(user.control("cbColors"), 0);
        user.pressOK();
    });

    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(
        peer.ask({QStringLiteral("rename-partner"), QString::number(scene.alice), QStringLiteral("Theirs")}),
        QStringLiteral("ok"));
    QCOMPARE(peer.finish(), 0);
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("This partner has been modified."), QMessageBox::No)});
        selectPartner(gui, scene.bob);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    // No dropped the dialog's change along with everything else.
    QCOMPARE(RDPSettingsTest::storedFields(scene.alice), loaded);

    selectPartner(gui, scene.alice);
    QVariant colors;
    openAdvancedSettings(pane, [&](RDPSettingsTest::RDPSettingsUser& user) {
        colors = shownBy(user, "cbColors");
        user.pressCancel();
    });
    // Shown again, the dialog starts from the stored value 4, not the dropped 0.
    QCOMPARE(colors, QVariant(4));
    QVERIFY(pane.tab->canRefresh());
    gui.closeWindow();
    QCOMPARE(RDPSettingsTest::storedFields(scene.alice), loaded);
}

// "Load Defaults" sets the settings and the two switches to a new partner's, as an edit of the page; the
// computer, user, password and domain stay, and so does the partner's one row.
void TestOptionsTab::loadDefaultsKeepsTheRowAndTheLogon()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    // Sets non-default values on both switches, the logon fields and several settings, so that the
    // defaults visibly replace them.
    gui.query(
        "UPDATE RemoteDesktop SET mainUseRDP=1, mainUseConsole=1, mainComputer='alice-pc', mainUser='al', "
        "mainDomain='corp', dispRes=2, dispColors=1, resDrives='C:;', expWallpaper=1, "
        "advTSGServerName='gw', advTSGProfileUsageMethod=1, advTSGUsageMethod=1 WHERE Partner_ID=:id",
        {{":id", scene.alice}}, [](QSqlQuery&) {});
    const QString columns = QStringLiteral("SELECT * FROM RemoteDesktop WHERE Partner_ID=:id");
    const QVariantMap loaded = row(gui, columns, scene.alice);
    showRDPPage(gui, scene.alice);
    Pane pane(gui);
    QVERIFY(pane.find<QCheckBox>("checkUseRDP")->isChecked());

    // The button unchecks both switches but leaves the computer name, and it marks the page as
    // edited without storing.
    QTest::mouseClick(pane.find<QPushButton>("buttonDefaults"), Qt::LeftButton);
    QVERIFY(!pane.find<QCheckBox>("checkUseRDP")->isChecked());
    QVERIFY(!pane.find<QCheckBox>("checkConsole")->isChecked());
    QCOMPARE(pane.edit("lineComputer")->text(), QStringLiteral("alice-pc"));
    QCOMPARE(pane.titles().value(3), QStringLiteral("Remote Desktop*"));
    QCOMPARE(row(gui, columns, scene.alice), loaded);
    QVariantList shown;
    openAdvancedSettings(pane, [&](RDPSettingsTest::RDPSettingsUser& user) {
        shown << shownBy(user, "sliderResolution") << shownBy(user, "cbColors")
              << shownBy(user, "checkDrives");
        user.pressCancel();
    });
    // The dialog shows the defaults: 5, 4 and drives unchecked.
    QCOMPARE(shown, QVariantList({5, 4, false}));
    gui.closeWindow();

    // Expected: a new Partner's settings, with the computer, user and domain kept.
    QVariantMap expected = RDPSettingsTest::fieldsOf(Partner().rdpData());
    expected = RDPSettingsTest::with(expected, {{"mainComputer", QStringLiteral("alice-pc")},
                                                {"mainUser", QStringLiteral("al")},
                                                {"mainDomain", QStringLiteral("corp")}});
    const QStringList differing =
        RDPSettingsTest::differences(RDPSettingsTest::storedFields(scene.alice), expected);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    const QVariantMap stored = row(gui, columns, scene.alice);
    QCOMPARE(stored.value("ID"), loaded.value("ID"));
    QCOMPARE(stored.value("UniqueID"), loaded.value("UniqueID"));
    QCOMPARE(toInt(gui.value("SELECT COUNT(*) FROM RemoteDesktop")), 2);
}

// In read-only mode the dialog shows the settings, but its OK writes nothing; the defaults are not offered.
void TestOptionsTab::rdpSettingsInReadOnlyMode()
{
    GuiTestFixture gui;
    const Scene scene = addAliceAndBob(gui);
    gui.setReadOnly(true);
    const QList<QVariantMap> before = gui.rows(QStringLiteral("SELECT * FROM RemoteDesktop ORDER BY ID"));
    showRDPPage(gui, scene.alice);
    Pane pane(gui);
    QVERIFY(!pane.find<QPushButton>("buttonDefaults")->isEnabled());
    QVERIFY(pane.find<QPushButton>("buttonRDPSettings")->isEnabled());
    // Two rounds, so that a first OK that had changed what the pane holds would show in the second
    // opening.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QVariant colors;
        QCOMPARE(openAdvancedSettings(pane,
                                      [&](RDPSettingsTest::RDPSettingsUser& user) {
                                          colors = shownBy(user, "cbColors");
                                          user.set(user.control("cbColors"), 0);
                                          user.pressOK();
                                      }),
                 QStringList{"RDPSettings"});
        // Each opening shows the stored 4, since the earlier OK changed nothing.
        QCOMPARE(colors, QVariant(4));
    }
    QVERIFY(!pane.titles().join(QString()).contains(editMark));
    QVERIFY(pane.tab->canRefresh());
    selectPartner(gui, scene.bob);
    gui.closeWindow();
    // The Remote Desktop rows are exactly as before, after the two OKs and after closing.
    QCOMPARE(gui.rows(QStringLiteral("SELECT * FROM RemoteDesktop ORDER BY ID")), before);
}

// Creates the application object and runs every private slot of the class in turn.
QTEST_MAIN(TestOptionsTab)
#include "test_optionstab.moc"
