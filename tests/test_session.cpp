// Remote-control sessions started from the real main window with the stand-in Halvora application
// installed where the locator looks: what the application receives (its record file) and what the log
// shows for every way to start one, the partners that start nothing, the not-installed notice, starts
// that fail, and the invitation mail and help addresses handed to the desktop.

#include "modalscript.h"
#include "nativeapi.h"
#include "nestedpropertylist.h"
#include "optionstab.h"
#include "sessioncommandline.h"
#include "sessiontestsupport.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMenu>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QUrlQuery>
#include <QtTest>

using SessionTest::sessionLogLines;
using SessionTest::StandIn;
using SessionTest::startTimeout;
using SessionTest::typeNotes;

namespace {

// A translation whose texts hold the characters that end a field of a URL.
class HostileTranslator : public QTranslator {
public:
    // The subject holds &, #, ? and =. Each of these would split or end a field of a mailto query
    // unless encoded; invitationMail expects to get the subject back unchanged after decoding.
    static inline const QString subject = QStringLiteral("Fernwartung & Hilfe #1? =");
    // The body adds a line break and a fragment shaped like a query string. After decoding it must
    // match, with its \n turned into \r\n.
    static inline const QString body =
        QStringLiteral("Hallo & Tsch\u00fcss #2?\nLaden Sie ?x=1&y=2 herunter: ");

    // With no file loaded, the base class reports itself empty. This translator answers from code,
    // so it reports that it holds texts.
    bool isEmpty() const override { return false; }
    // Answers only the mail's two source texts, and only in context HVManager. Any other text gets
    // a null QString, so Qt falls back to the untranslated source text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "HVManager") != 0)
            return QString();
        if (qstrcmp(sourceText, "Halvora Remote Control") == 0)
            return subject;
        // Matched by prefix only, so any body source text whose first line is "Hello," gets the
        // hostile body.
        if (QByteArray(sourceText).startsWith("Hello,\n"))
            return body;
        return QString();
    }
};

// Changes the stored partner while no window is open.
template <typename Change> void changePartner(int id, Change change)
{
    // The unique_ptr owns the fetched object and deletes it on return, so the change outlives this
    // helper only in the stored row.
    std::unique_ptr<Partner> partner(
        DBObjectManager::current()->getPartnerByID(id, DBObjectManager::AllRows));
    // A failing QVERIFY returns from this helper alone, skipping the change and Store. The calling
    // test goes on, with the failure already recorded.
    QVERIFY(partner && partner->halvora());
    change(*partner);
    partner->Store(false);
}

// Finds the Favorites menu action whose data holds the partner's ID. Separators are skipped
// because their empty data would convert to 0.
QAction* favoritesEntry(const GuiTestFixture& gui, int partnerID)
{
    for (QAction* action : gui.child<QMenu>("menuFavorites")->actions()) {
        if (!action->isSeparator() && action->data().toInt() == partnerID)
            return action;
    }
    // Returns null when the menu has no entry for that ID.
    return nullptr;
}

// Builds the exact log line for a started process: %1 is the program path and %2 the arguments
// joined by blanks, with the password value masked.
QString expectedLogLine(const QString& program, const QString& maskedArguments)
{
    return QStringLiteral("[INFO] - QProcess: '%1' with parameters '%2'").arg(program, maskedArguments);
}

} // namespace

// QtTest runs the private slots in the order declared, and runs each _data slot's rows one after
// another.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test function and before each data row, so records left by an earlier
    // row are never counted.
    void init() { SessionTest::forgetRecordings(); }

    void commandLineReachesTheApplication_data();
    void commandLineReachesTheApplication();
    void typedIDIsStoredThenStartedWithoutBlanks();
    void waysToStartASession_data();
    void waysToStartASession();
    void remoteDesktopPartnerStartsNothingButStoresTheEdit_data();
    void remoteDesktopPartnerStartsNothingButStoresTheEdit();
    void preferencesThatCannotBeReadLeaveTheVersionUnknown_data();
    void preferencesThatCannotBeReadLeaveTheVersionUnknown();
    void deletedFavoriteStartsNothing();
    void missingApplicationShowsTheNoticeAndStartsNothing();
    void failedStartIsLoggedAtOnce_data();
    void failedStartIsLoggedAtOnce();
    void invitationMail_data();
    void invitationMail();
    void helpMenuAddresses_data();
    void helpMenuAddresses();
};

void TestSession::commandLineReachesTheApplication_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("logged");

    const QString emoji = QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                            "e \xf0\x9f\x98\x80 \xc3\xb1");
    // The encoded forms come from the same helper the program uses, and each mask is built from
    // the encoded text's own length.
    const QString secretB = SessionCommandLine::base64Password(QStringLiteral("secret"));
    const QString emojiB = SessionCommandLine::base64Password(emoji);
    // "secret" has six characters, so its mask is six stars.
    const QString stars6 = QStringLiteral("******");
    auto stars = [](const QString& text) { return QString(text.size(), QLatin1Char('*')); };

    // The rows place the switch at build 4830/4831: 4.0.4830 passes the password as typed after
    // -P, while 4.0.4831 and 4.0.5530 pass the encoded form after -B.
    QTest::newRow("build 4830 takes -P")
        << "4.0.4830" << int(StandIn::Bundle) << "123456789"
        << "secret" << 1 << 1
        << QStringList{"-i", "123456789", "-P", "secret", "--mode", "remoteControl", "--quality", "1"}
        << "-i 123456789 -P " + stars6 + " --mode remoteControl --quality 1";
    QTest::newRow("build 4831 takes -B")
        << "4.0.4831" << int(StandIn::Bundle) << "123456789"
        << "secret" << 1 << 1
        << QStringList{"-i", "123456789", "-B", secretB, "--mode", "remoteControl", "--quality", "1"}
        << "-i 123456789 -B " + stars(secretB) + " --mode remoteControl --quality 1";
    // With no version, -P is used, as for an old build.
    QTest::newRow("no version takes -P, plain file")
        << "" << int(StandIn::PlainFile) << "123456789"
        << "secret" << 1 << 1
        << QStringList{"-i", "123456789", "-P", "secret", "--mode", "remoteControl", "--quality", "1"}
        << "-i 123456789 -P " + stars6 + " --mode remoteControl --quality 1";
    // An empty password drops the password flag and its value, leaving six arguments.
    QTest::newRow("empty password") << "4.0.4831" << int(StandIn::Bundle) << "123456789"
                                    << "" << 1 << 1
                                    << QStringList{"-i",        "123456789", "--mode", "remoteControl",
                                                   "--quality", "1"}
                                    << "-i 123456789 --mode remoteControl --quality 1";
    // Blanks and the tab go from the ID: " 123 456\t789 " becomes "123456789".
    QTest::newRow("ID with blanks and a tab")
        << "4.0.5530" << int(StandIn::Bundle) << " 123 456\t789 "
        << "secret" << 1 << 1
        << QStringList{"-i", "123456789", "-B", secretB, "--mode", "remoteControl", "--quality", "1"}
        << "-i 123456789 -B " + stars(secretB) + " --mode remoteControl --quality 1";
    // An ID of white space alone becomes an empty argument after -i, so the joined log text shows
    // two blanks between -i and --mode.
    QTest::newRow("ID of white space only")
        << "4.0.5530" << int(StandIn::Bundle) << "   "
        << "" << 1 << 1 << QStringList{"-i", "", "--mode", "remoteControl", "--quality", "1"}
        << "-i  --mode remoteControl --quality 1";
    QTest::newRow("non-ASCII letters and an emoji, -B")
        << "4.0.5530" << int(StandIn::Bundle) << "123456789" << emoji << 1 << 1
        << QStringList{"-i", "123456789", "-B", emojiB, "--mode", "remoteControl", "--quality", "1"}
        << "-i 123456789 -B " + stars(emojiB) + " --mode remoteControl --quality 1";
    QTest::newRow("non-ASCII letters and an emoji, -P")
        << "4.0.4830" << int(StandIn::Bundle) << "123456789" << emoji << 1 << 1
        << QStringList{"-i", "123456789", "-P", emoji, "--mode", "remoteControl", "--quality", "1"}
        << "-i 123456789 -P " + stars(emoji) + " --mode remoteControl --quality 1";
    // Mode 3 gives fileTransfer and quality 2 gives "2", where the other rows' mode 1 gives
    // remoteControl. "pw" is masked as "**".
    QTest::newRow("file transfer, optimized quality")
        << "4.0.4830" << int(StandIn::Bundle) << "123456789"
        << "pw" << 3 << 2
        << QStringList{"-i", "123456789", "-P", "pw", "--mode", "fileTransfer", "--quality", "2"}
        << "-i 123456789 -P ** --mode fileTransfer --quality 2";
}

// A double-click on the partner's node: the application gets exactly these arguments, the log names the
// program and the arguments with the password masked, and never holds the password.
void TestSession::commandLineReachesTheApplication()
{
    QFETCH(QString, version);
    QFETCH(int, form);
    QFETCH(QString, address);
    QFETCH(QString, password);
    QFETCH(int, mode);
    QFETCH(int, quality);
    QFETCH(QStringList, arguments);
    QFETCH(QString, logged);

    GuiTestFixture gui;
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, address, password);
    // Mode and quality are written to the stored row before the window opens, as changePartner
    // requires.
    changePartner(bob, [&](Partner& partner) {
        partner.halvora()->M_ID = mode;
        partner.halvora()->Q_ID = quality;
    });
    StandIn standIn(gui, StandIn::Form(form));
    standIn.setVersion(version);
    gui.openWindow();
    // Clearing the log after opening leaves only lines written by the double-click, so exactly one
    // session line is expected.
    DbTestFixture::clearLog();

    HVTreeWidgetItem* node = gui.findNode("Partner", bob);
    QVERIFY(node);
    gui.doubleClickNode(node);
    QTRY_COMPARE_WITH_TIMEOUT(standIn.records().size(), 1, startTimeout);

    const QJsonObject record = standIn.records().first();
    QCOMPARE(StandIn::argumentsOf(record), arguments);
    // In every row, -P or -B alike, the record's password equals the plain password.
    QCOMPARE(record.value(QStringLiteral("password")).toString(), password);
    QCOMPARE(sessionLogLines(), QStringList{expectedLogLine(standIn.executablePath(), logged)});
    // Only a non-empty password is looked for, since an empty string is contained in any text.
    if (!password.isEmpty()) {
        QVERIFY(!gui.logText().contains(password));
        QVERIFY(!gui.logText().contains(SessionCommandLine::base64Password(password)));
    }
    // The record in memory keeps the ID as it was started; the stored one stays as it was typed.
    const auto* partner = static_cast<Partner*>(node->getDBObject());
    QCOMPARE(partner->halvora()->Address, SessionCommandLine::withoutWhiteSpace(address));
    gui.closeWindow();
    QCOMPARE(gui.value("SELECT Address FROM Halvora WHERE Partner_ID=:id", {{":id", bob}}).toString(),
             address);
    // Still one record after closing: closing the window starts nothing more.
    QCOMPARE(standIn.records().size(), 1);
}

// The ID the user types into the details pane is stored before the session starts, and the application
// gets it without its blanks.
void TestSession::typedIDIsStoredThenStartedWithoutBlanks()
{
    GuiTestFixture gui;
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    StandIn standIn(gui);
    standIn.setVersion(QStringLiteral("4.0.4830"));
    gui.openWindow();
    HVTreeWidgetItem* node = gui.findNode("Partner", carol);
    gui.selectNode(node);
    QTest::keyClicks(gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditHalvoraID")),
                     QStringLiteral("987 654 321"));
    QTest::keyClicks(gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditPassword")),
                     QStringLiteral("pw"));
    // canRefresh is false while the typed text is pending and true after the double-click.
    // Together with the stored Address checked below, this shows the double-click saved the edit.
    QVERIFY(!gui.pane()->canRefresh());

    gui.doubleClickNode(node);
    QVERIFY(gui.pane()->canRefresh());
    QTRY_COMPARE_WITH_TIMEOUT(standIn.records().size(), 1, startTimeout);
    // Stored as "987 654 321" but started as 987654321. The version is 4.0.4830, so the password
    // goes after -P.
    QCOMPARE(StandIn::argumentsOf(standIn.records().first()),
             (QStringList{"-i", "987654321", "-P", "pw", "--mode", "remoteControl", "--quality", "1"}));
    gui.closeWindow();
    QCOMPARE(gui.value("SELECT Address FROM Halvora WHERE Partner_ID=:id", {{":id", carol}}).toString(),
             QStringLiteral("987 654 321"));
}

void TestSession::waysToStartASession_data()
{
    // Each row names one of five entry points that must all lead to the same start.
    QTest::addColumn<QString>("way");
    for (const char* way :
         {"double-click", "Favorites entry", "Ctrl+Shift+C", "Connect button", "context menu"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void TestSession::waysToStartASession()
{
    QFETCH(QString, way);
    GuiTestFixture gui;
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111 111 111"),
                                     QStringLiteral("pa"), true);
    // Bob is a second partner, so the arguments must show that the start took Alice's ID and
    // password and not another's.
    gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222 222 222"), QStringLiteral("pb"), true);
    StandIn standIn(gui);
    standIn.setVersion(QStringLiteral("4.0.4830"));
    HVManager* window = gui.openWindow();
    HVTreeWidgetItem* node = gui.findNode("Partner", alice);

    // A double-click and a Favorites entry name the partner themselves. The other three ways act
    // on the selected node, so they select it first.
    if (way == QLatin1String("double-click")) {
        gui.doubleClickNode(node);
    } else if (way == QLatin1String("Favorites entry")) {
        QAction* entry = favoritesEntry(gui, alice);
        QVERIFY(entry);
        entry->trigger();
    } else {
        gui.selectNode(node);
        // The Connect action must be enabled by the selection before the shortcut, the button or
        // the menu can use it.
        QVERIFY(gui.action("actionConnect_partner")->isEnabled());
        if (way == QLatin1String("Ctrl+Shift+C")) {
            QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (way == QLatin1String("Connect button")) {
            QTest::mouseClick(gui.child<QToolButton>("connectToolbarButton"), Qt::LeftButton);
        } else {
            gui.chooseFromContextMenu(node, QStringLiteral("Connect"));
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(standIn.records().size(), 1, startTimeout);
    QCOMPARE(StandIn::argumentsOf(standIn.records().first()),
             (QStringList{"-i", "111111111", "-P", "pa", "--mode", "remoteControl", "--quality", "1"}));
    // Exactly one log line, so a single request makes a single start.
    QCOMPARE(sessionLogLines().size(), 1);
    gui.closeWindow();
    QCOMPARE(standIn.records().size(), 1);
}

// A partner marked for Remote Desktop starts no session: the program starts no Remote Desktop client, and
// says so, whichever way the session was asked for. The pane's pending edit is stored all the same.
void TestSession::remoteDesktopPartnerStartsNothingButStoresTheEdit_data()
{
    // Three of the ways are checked here; each must show the same notice.
    QTest::addColumn<QString>("way");
    for (const char* way : {"double-click", "Favorites entry", "Connect button"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void TestSession::remoteDesktopPartnerStartsNothingButStoresTheEdit()
{
    QFETCH(QString, way);
    GuiTestFixture gui;
    // The name holds markup so the notice can be checked to show it as literal text.
    const int rdp =
        gui.addPartner(QStringLiteral("<b>Terminal</b>"), -1, QStringLiteral("333333333"), QString(), true);
    // The Remote Desktop flag is stored while no window is open.
    changePartner(rdp, [](Partner& partner) { partner.rdpData().mainUseRDP = true; });
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222222222"));
    StandIn standIn(gui);
    gui.openWindow();
    DbTestFixture::clearLog();

    HVTreeWidgetItem* node = gui.findNode("Partner", rdp);
    gui.selectNode(node);
    // Leaves a pending edit in the pane, which the refused start must still store.
    typeNotes(gui, QStringLiteral("by RDP only"));
    // Connect stays on: it is where the user learns why nothing starts.
    QVERIFY(gui.child<QToolButton>("connectToolbarButton")->isEnabled());
    {
        // The script expects this one box, with the name shown with its tags and the ID in
        // brackets, and answers OK.
        ModalScript boxes({ModalScript::box(
            QStringLiteral(
                "<b>Terminal</b> (333333333) is set to use Remote Desktop (RDP), and Halvora "
                "Manager does not start Remote Desktop sessions.\n\nTo connect with Halvora, "
                "untick \"Use RDP to connect to this user\" on the partner's Remote Desktop page."),
            QMessageBox::Ok)});
        if (way == QLatin1String("double-click")) {
            gui.doubleClickNode(node);
        } else if (way == QLatin1String("Favorites entry")) {
            QAction* entry = favoritesEntry(gui, rdp);
            QVERIFY(entry);
            entry->trigger();
        } else {
            QTest::mouseClick(gui.child<QToolButton>("connectToolbarButton"), Qt::LeftButton);
        }
        // finished is true only when every scripted box appeared; report says what differed.
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Halvora Manager")});
        // Plain text, so "<b>" shows as written instead of making the text bold.
        QVERIFY(boxes.allPlainText());
    }
    // A start writes its log line before the call returns.
    QVERIFY(sessionLogLines().isEmpty());
    // The refusal is logged as information.
    QVERIFY(DbTestFixture::logLines().contains(
        QStringLiteral("[INFO] - No session started: the partner is set to use Remote Desktop.")));
    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", rdp}}).toString(),
             QStringLiteral("by RDP only"));

    // Bob, afterwards, starts normally with one record and one line, so the refusal leaves later
    // starts working. Bob has no password.
    gui.doubleClickNode(gui.findNode("Partner", bob));
    QTRY_COMPARE_WITH_TIMEOUT(standIn.records().size(), 1, startTimeout);
    QCOMPARE(standIn.records().first().value(QStringLiteral("id")).toString(), QStringLiteral("222222222"));
    QCOMPARE(sessionLogLines().size(), 1);
}

// The Halvora application's preferences, which give the version the password's form depends on, as a
// hostile program could leave them: too large to be read, nested too deep, built into far more values
// than the file holds, declaring entities, or XML that a strict reader refuses near its start. The
// session starts all the same, as with a version that is not known.
void TestSession::preferencesThatCannotBeReadLeaveTheVersionUnknown_data()
{
    // Each row builds a preferences file whose version, 4.0.5530, would select -B if it were read.
    QTest::addColumn<QByteArray>("preferences");
    QTest::newRow("100,000 levels in 900 KB") << NestedPropertyList::binary("4.0.5530", 100000, 4);
    QTest::newRow("30,000 levels in 210 KB") << NestedPropertyList::binary("4.0.5530", 30000, 2);
    QTest::newRow("14 shared references on each of 8 levels")
        << NestedPropertyList::sharedLevels("4.0.5530", 8, 14);
    QTest::newRow("10 shared references on each of 9 levels")
        << NestedPropertyList::sharedLevels("4.0.5530", 9, 10);
    QTest::newRow("20,000 arrays on the bytes of one of 70,000 references")
        << NestedPropertyList::sharedBytes("4.0.5530", 20000, 70000);
    QTest::newRow("entities") << NestedPropertyList::entities("4.0.5530");
    // Each xmlWith row writes an XML file with one piece replaced, so a strict reader refuses it
    // near the start.
    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    QTest::newRow("unquoted attribute")
        << NestedPropertyList::xmlWith("4.0.5530", 16000, "version=\"1.0\">", "version=1.0>");
    QTest::newRow("document type with a subset") << NestedPropertyList::xmlWith(
        "4.0.5530", 16000, declaration, declaration + "<!DOCTYPE plist [ <!ELEMENT plist ANY> ]>\n");
    QTest::newRow("comment with a double hyphen")
        << NestedPropertyList::xmlWith("4.0.5530", 16000, declaration, declaration + "<!-- a -- b -->\n");
    QTest::newRow("second declaration") << NestedPropertyList::xmlWith(
        "4.0.5530", 16000, declaration, declaration + "<?xml version=\"1.0\"?>\n");
    QTest::newRow("declared as UTF-16") << NestedPropertyList::xmlWith("4.0.5530", 16000, "UTF-8", "UTF-16");
    QTest::newRow("NUL byte in a tag")
        << NestedPropertyList::xmlWith("4.0.5530", 16000, "<dict>", QByteArray("<dict\0>", 7));
}

void TestSession::preferencesThatCannotBeReadLeaveTheVersionUnknown()
{
    QFETCH(QByteArray, preferences);
    GuiTestFixture gui;
    const int alice =
        gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111 111 111"), QStringLiteral("pa"));
    StandIn standIn(gui);
    // Creates the folder the preferences path lies in, since the fixture need not have made it.
    QDir().mkpath(QFileInfo(NativeAPI::halvoraPreferencesPath()).absolutePath());
    {
        // The file is closed at the end of the block, so its bytes are on disk before the window
        // opens.
        QFile file(NativeAPI::halvoraPreferencesPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(preferences);
    }
    gui.openWindow();
    gui.doubleClickNode(gui.findNode("Partner", alice));
    QTRY_COMPARE_WITH_TIMEOUT(standIn.records().size(), 1, startTimeout);
    // -P shows the version stayed unknown: 4.0.5530, had it been read, would give -B.
    QCOMPARE(StandIn::argumentsOf(standIn.records().first()),
             (QStringList{"-i", "111111111", "-P", "pa", "--mode", "remoteControl", "--quality", "1"}));
    // The warning names the path of the file that was not read.
    QVERIFY(DbTestFixture::logText().contains(
        QStringLiteral("[WARN] - The Halvora application's preferences are not read: ") +
        NativeAPI::halvoraPreferencesPath()));
    gui.closeWindow();
    // Alice's stored row reads back unchanged after the start and the closing.
    QCOMPARE(gui.value("SELECT Name FROM Partner WHERE ID=:id", {{":id", alice}}).toString(),
             QStringLiteral("Alice"));
}

// A favourite that another user deleted after the menu was built starts nothing.
void TestSession::deletedFavoriteStartsNothing()
{
    GuiTestFixture gui;
    const int alice =
        gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111111111"), QString(), true);
    StandIn standIn(gui);
    gui.openWindow();
    DbTestFixture::clearLog();
    // The entry is taken while the menu still lists Alice.
    QAction* entry = favoritesEntry(gui, alice);
    QVERIFY(entry);
    // The row is marked deleted directly in the database, as another user's program would do, so
    // the open menu keeps its stale entry.
    gui.query(QStringLiteral("UPDATE Partner SET IsDeleted=1 WHERE ID=:id"), {{QStringLiteral(":id"), alice}},
              [](QSqlQuery&) {});
    entry->trigger();
    // No log line and no record file, so nothing was started.
    QVERIFY(sessionLogLines().isEmpty());
    QVERIFY(!QFile::exists(standIn.recordPath()));
}

// Without the application the notice comes at start (after the locator's last resort, the folder dialog)
// and again for every attempt; Connect stays disabled and nothing is started.
void TestSession::missingApplicationShowsTheNoticeAndStartsNothing()
{
    GuiTestFixture gui;
    const int alice =
        gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111111111"), QString(), true);
    // Removes the fixture's application, so the locator finds none and falls back to the folder
    // dialog.
    gui.removeHalvora();
    // Records the class and title of each modal box in order, and answers each one.
    ModalBoxAnswerer boxes;
    HVManager* window = gui.openWindow();
    // Two boxes at start: the folder dialog, then the notice.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().at(0).className, QStringLiteral("QFileDialog"));
    QCOMPARE(boxes.boxes().at(0).title, QStringLiteral("Select Halvora Directory"));
    QCOMPARE(boxes.boxes().at(1).className, QStringLiteral("ViewerNotInstalled"));
    QCOMPARE(boxes.boxes().at(1).title, QStringLiteral("Not installed"));
    QVERIFY(!window->isViewerInstalled());

    HVTreeWidgetItem* node = gui.findNode("Partner", alice);
    gui.selectNode(node);
    // Both the action and the toolbar button are disabled while the application is missing.
    QVERIFY(!gui.action("actionConnect_partner")->isEnabled());
    QVERIFY(!gui.child<QToolButton>("connectToolbarButton")->isEnabled());

    // A double-click still shows the notice, making the third box.
    gui.doubleClickNode(node);
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(boxes.boxes().at(2).className, QStringLiteral("ViewerNotInstalled"));
    // The Favorites entry is not disabled either; it shows the fourth box.
    favoritesEntry(gui, alice)->trigger();
    QCOMPARE(boxes.count(), 4);
    QCOMPARE(boxes.boxes().at(3).className, QStringLiteral("ViewerNotInstalled"));
    QVERIFY(sessionLogLines().isEmpty());
    gui.closeWindow();
    // One partner remains undeleted after closing.
    QCOMPARE(gui.value("SELECT COUNT(*) FROM Partner WHERE IsDeleted=0").toInt(), 1);
}

void TestSession::failedStartIsLoggedAtOnce_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("no such file") << false;
    QTest::newRow("not executable") << true;
}

// A start that fails writes an error line beside the information line, without waiting for a start
// that cannot come.
void TestSession::failedStartIsLoggedAtOnce()
{
    QFETCH(bool, installed);
    GuiTestFixture gui;
    const int alice =
        gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111111111"), QStringLiteral("pw"));
    std::unique_ptr<StandIn> standIn;
    // The fixture's application is an empty bundle: the executable inside it is missing.
    QString program = gui.homePath() + QStringLiteral("/Halvora.app/Contents/MacOS/Halvora");
    if (installed) {
        standIn = std::make_unique<StandIn>(gui);
        // Owner read and write only: the file exists but cannot be run.
        QFile::setPermissions(standIn->executablePath(), QFile::ReadOwner | QFile::WriteOwner);
        program = standIn->executablePath();
    }
    gui.openWindow();
    DbTestFixture::clearLog();

    // Times the double-click. A return well under 10000 ms shows the failure is logged without
    // waiting for a start.
    QElapsedTimer elapsed;
    elapsed.start();
    gui.doubleClickNode(gui.findNode("Partner", alice));
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));

    const QStringList lines = DbTestFixture::logLines();
    // The information line names the program and the masked arguments, with "pw" shown as "**".
    QCOMPARE(lines.filter(QStringLiteral("[INFO] - QProcess: ")),
             QStringList{expectedLogLine(program, QStringLiteral("-i 111111111 -P ** --mode remoteControl "
                                                                 "--quality 1"))});
    const QStringList errors = lines.filter(QStringLiteral("[ERROR] - "));
    QCOMPARE(errors.size(), 1);
    // Exactly one error line. Only its opening, with the program path in quotes, is fixed.
    QVERIFY2(errors.first().startsWith(QStringLiteral("[ERROR] - QProcess: '") + program +
                                       QStringLiteral("' could not be started")),
             qPrintable(errors.first()));
    // The password never appears after -P in the log.
    QVERIFY(!gui.logText().contains(QStringLiteral("-P pw")));
    if (standIn)
        QVERIFY(!QFile::exists(standIn->recordPath()));
}

void TestSession::invitationMail_data()
{
    // An empty address keeps the built-in download address.
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("hostileTranslation");
    QTest::addColumn<QString>("address");
    QTest::newRow("Ctrl+I") << "Ctrl+I" << false << QString();
    QTest::newRow("Invite button") << "Invite button" << false << QString();
    QTest::newRow("translation holding & # ? =") << "Ctrl+I" << true << QString();
    QTest::newRow("address holding & # ?")
        << "Invite button" << false << "https://example.test/qs?lang=de&os=linux#start";
}

// The mail's subject and body arrive whole, whatever characters the translation or the address hold.
void TestSession::invitationMail()
{
    QFETCH(QString, way);
    QFETCH(bool, hostileTranslation);
    QFETCH(QString, address);
    GuiTestFixture gui;
    // Overrides the download address used in the mail body.
    if (!address.isEmpty())
        gui.writeSettings({{QStringLiteral("halvoraQuickSupportUrl"), address}});
    // The translator outlives its use here. It is installed only in the hostile row, and removing
    // one that is not installed does nothing.
    HostileTranslator translator;
    if (hostileTranslation)
        QCoreApplication::installTranslator(&translator);
    HVManager* window = gui.openWindow();
    // Catches the URLs of these schemes handed to the desktop, so no mail program or browser
    // opens.
    DialogTest::UrlCatcher catcher(
        {QStringLiteral("mailto"), QStringLiteral("https"), QStringLiteral("http")});

    if (way == QLatin1String("Ctrl+I"))
        QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
    else
        QTest::mouseClick(gui.child<QToolButton>("inviteToolbarButton"), Qt::LeftButton);
    // Removed right after the click, while still alive, so the destructor at the end does not
    // leave it installed.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // An empty path means the mail has no recipient.
    QVERIFY(url.path().isEmpty());
    QVERIFY(!url.hasFragment());
    const QUrlQuery query(url);
    // Exactly two fields, subject and body. Any & left unencoded in the texts would make more.
    QCOMPARE(query.queryItems().size(), 2);
    const QString expectedAddress =
        address.isEmpty() ? QStringLiteral("https://www.halvora.com/download/quicksupport") : address;
    const QString expectedSubject =
        hostileTranslation ? HostileTranslator::subject : QStringLiteral("Halvora Remote Control");
    QString expectedBody =
        (hostileTranslation ? HostileTranslator::body
                            : QStringLiteral("Hello,\nPlease download the following software "
                                             "to start the remote control tool Halvora: ")) +
        expectedAddress;
    // The mail's lines end in \r\n, so each \n in the expected body is changed: "#2?\nLaden"
    // becomes "#2?\r\nLaden".
    expectedBody.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), expectedSubject);
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), expectedBody);
    // Only the field separator stands unencoded.
    const QByteArray encoded = url.toEncoded();
    // One & between the fields, one ? after "mailto:" and no #, even with
    // "?lang=de&os=linux#start" in the body.
    QCOMPARE(encoded.count('&'), 1);
    QCOMPARE(encoded.count('#'), 0);
    QCOMPARE(encoded.count('?'), 1);
    QVERIFY(encoded.startsWith("mailto:?subject="));
    gui.closeWindow();
    // No partner was added by the mail.
    QCOMPARE(gui.value("SELECT COUNT(*) FROM Partner").toInt(), 0);
}

void TestSession::helpMenuAddresses_data()
{
    // An empty configured address keeps the built-in website.
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("website");
    QTest::newRow("default") << QString() << "https://www.halvora.com";
    QTest::newRow("configured") << "https://intranet.example.test/halvora"
                                << "https://intranet.example.test/halvora";
}

// "Website" opens the configured address, "Manual" the manual beside the program.
void TestSession::helpMenuAddresses()
{
    QFETCH(QString, configured);
    QFETCH(QString, website);
    GuiTestFixture gui;
    if (!configured.isEmpty())
        gui.writeSettings({{QStringLiteral("halvoraWebsiteUrl"), configured}});
    gui.openWindow();
    DialogTest::UrlCatcher catcher({QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file")});

    gui.action("actionWebsite")->trigger();
    // Exactly one URL so far: the website's.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(website)});
    gui.action("actionSupport")->trigger();
    QCOMPARE(catcher.urls.size(), 2);
    // The second URL is a local file in the application's own folder. Only the name's prefix and
    // extension are fixed.
    const QFileInfo manual(catcher.urls.at(1).toLocalFile());
    QCOMPARE(manual.absolutePath(), QCoreApplication::applicationDirPath());
    QVERIFY2(manual.fileName().startsWith(QStringLiteral("HVManager_Manual_")),
             qPrintable(manual.fileName()));
    QVERIFY(manual.fileName().endsWith(QStringLiteral(".pdf")));
    gui.closeWindow();
    QCOMPARE(gui.value("SELECT COUNT(*) FROM Partner").toInt(), 0);
}

// Creates the application object and runs every private slot of TestSession.
QTEST_MAIN(TestSession)
#include "moc_dialogtestsupport.cpp"
#include "test_session.moc"
