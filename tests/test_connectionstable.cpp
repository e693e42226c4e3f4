// The Connections page of the details pane in the real main window on a real SQLite file with connections
// the test writes: rows, group headers and summary rows; the block-wise sort; the date range and its
// presets; comments, re-pricing and deleting with and without recording files; the recordings menu, which
// plays through the stand-in Halvora application; CSV export read back byte for byte and by Python's csv
// module; the page for printing read back by Python's html.parser. The program runs in Berlin's time zone
// (summer time from 31 March to 27 October 2024) with German number and date formats, so that midnight, both
// clock changes, a decimal comma and group separators are all met.

#include "daterangepreset.h"
#include "dbtransaction.h"
#include "dialogtestsupport.h"
#include "guitestfixture.h"
#include "hvtablewidget.h"
#include "longtext.h"
#include "modalscript.h"
#include "optionstab.h"
#include "recordingsimporter.h"
#include "recordstestsupport.h"
#include "sessiontestsupport.h"
#include "sizingdelegate.h"
#include "sqlitecolleague.h"
#include "tablehelper.h"
#include "timespan.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <time.h>

namespace {

const QString aliceID = QStringLiteral("111 111 111");
const QString bobID = QStringLiteral("222 222 222");
const QString unnamedID = QStringLiteral("999 000 111");

QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// A connection as the test writes it (times in UTC, as the import stores them).
struct Session {
    Session() = default;
    Session(const QDateTime& start, int seconds, double price = 0,
            const QString& user = QStringLiteral("bob"), const QString& notes = QString(),
            const QUuid& guid = QUuid())
        : start(start), seconds(seconds), price(price), user(user), notes(notes), guid(guid)
    {
    }

    QDateTime start;
    int seconds = 0;
    double price = 0;
    QString user = QStringLiteral("bob");
    QString notes;
    QUuid guid;
};

// The Connections page's widgets, by their object names.
struct Page {
    explicit Page(const GuiTestFixture& gui) : pane(gui.child<OptionsTab>("optionsWidget"))
    {
        table = find<HVTableWidget>("tableWidget");
        tabs = find<QTabWidget>("tabWidget");
        groupBy = find<QComboBox>("comboBoxGroupBy");
        from = find<QDateEdit>("dateEditFrom");
        to = find<QDateEdit>("dateEditTo");
        calendar = find<QToolButton>("toolButtonCalendar");
        rate = find<QLineEdit>("lineEditRate");
        recalculate = find<QPushButton>("pushButtonRecalculate");
        exportButton = find<QPushButton>("pushButtonExport");
        printButton = find<QPushButton>("pushButtonPrint");
    }

    template <typename T> T* find(const char* name) const
    {
        return pane ? pane->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    // Every row as the user reads it: "D|" and the texts of the columns Partner to Comment for a data row,
    // "H|" and the label for a group header, "S|" label, duration and costs for a summary.
    QStringList rows() const
    {
        QStringList all;
        for (int row = 0; row < table->rowCount(); ++row) {
            const auto text = [&](int column) {
                const QTableWidgetItem* cell = table->item(row, column);
                return cell ? cell->text() : QStringLiteral("<none>");
            };
            switch (table->columnSpan(row, TableHelper::rowKindColumn)) {
            case TableHelper::DataRow: {
                QStringList cells{QStringLiteral("D")};
                for (int column = TableHelper::PartnerColumn; column <= TableHelper::CommentColumn; ++column)
                    cells << text(column);
                all << cells.join(QLatin1Char('|'));
                break;
            }
            case TableHelper::GroupHeaderRow:
                all << QStringLiteral("H|") + text(TableHelper::labelColumn);
                break;
            case TableHelper::SummaryRow:
                all << QStringLiteral("S|%1|%2|%3")
                           .arg(text(TableHelper::labelColumn), text(TableHelper::DurationColumn),
                                text(TableHelper::CostsColumn));
                break;
            default:
                all << QStringLiteral("?");
            }
        }
        return all;
    }

    // The cell's place on screen, scrolled into view first; also of a cell that holds no item.
    QRect cellRect(int row, int column) const
    {
        const QModelIndex cell = table->model()->index(row, column);
        table->scrollTo(cell);
        return table->visualRect(cell);
    }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                          cellRect(row, TableHelper::PartnerColumn).center());
    }

    // A right-click on the row with the mouse cursor there: the press selects the row, the request opens
    // the menu (QTest's events bypass the window system, which would make the request).
    void rightClickRow(int row) const
    {
        const QPoint position = cellRect(row, TableHelper::PartnerColumn).center();
        QCursor::setPos(table->viewport()->mapToGlobal(position));
        QTest::mouseClick(table->viewport(), Qt::RightButton, {}, position);
        QContextMenuEvent request(QContextMenuEvent::Mouse, position,
                                  table->viewport()->mapToGlobal(position));
        QCoreApplication::sendEvent(table->viewport(), &request);
    }

    // QTest's double-click on a widget is the second click alone: the first one goes before it.
    void doubleClickCell(int row, int column) const
    {
        const QPoint position = cellRect(row, column).center();
        QCursor::setPos(table->viewport()->mapToGlobal(position));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, position);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, position);
    }

    // Opens the row's comment for editing with a double-click, its text selected for typing over; the
    // editor, or null when none opened.
    QLineEdit* editComment(int row) const
    {
        doubleClickCell(row, TableHelper::CommentColumn);
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        if (!editor || !editor->isVisible())
            return nullptr;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        return editor;
    }

    void clickHeader(int column) const
    {
        QHeaderView* header = table->horizontalHeader();
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    // Chooses the grouping with the keyboard, item by item, as the user steps through the combo.
    void chooseGrouping(int index) const
    {
        groupBy->setFocus();
        while (groupBy->currentIndex() < index)
            QTest::keyClick(groupBy, Qt::Key_Down);
        while (groupBy->currentIndex() > index)
            QTest::keyClick(groupBy, Qt::Key_Up);
    }

    // Types the date over the field's sections from the first on, in the field's own order (a full
    // section moves on to the next by itself).
    static void typeDate(QDateEdit* field, const QDate& date)
    {
        field->setFocus();
        field->setSelectedSection(field->sectionAt(0));
        const QString format = field->displayFormat().remove(QRegularExpression(QStringLiteral("[^dMy]")));
        QTest::keyClicks(field, date.toString(format));
    }

    void typeRate(const QString& text) const
    {
        rate->setFocus();
        rate->selectAll();
        QTest::keyClick(rate, Qt::Key_Delete);
        QTest::keyClicks(rate, text);
    }

    // The entries of the table's context menu that is open, by their texts; empty when none is open.
    QMenu* openMenu() const
    {
        for (QMenu* menu : table->findChildren<QMenu*>()) {
            if (menu->isVisible())
                return menu;
        }
        return nullptr;
    }

    static QStringList texts(const QMenu* menu)
    {
        QStringList all;
        for (const QAction* action : menu->actions())
            all << action->text();
        return all;
    }

    OptionsTab* pane = nullptr;
    HVTableWidget* table = nullptr;
    QTabWidget* tabs = nullptr;
    QComboBox* groupBy = nullptr;
    QDateEdit* from = nullptr;
    QDateEdit* to = nullptr;
    QToolButton* calendar = nullptr;
    QLineEdit* rate = nullptr;
    QPushButton* recalculate = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* printButton = nullptr;
};

// The costs of the summary rows, top to bottom, as Page::rows() gives them.
QStringList summaryCosts(const QStringList& rows)
{
    QStringList costs;
    for (const QString& row : rows) {
        if (row.startsWith(QLatin1String("S|")))
            costs << row.section(QLatin1Char('|'), 3, 3);
    }
    return costs;
}

// An amount as the German table shows it ("1.234,50"), in cents.
qint64 centsOf(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    return digits.toLongLong();
}

// For each summary of the rows, the sum of the amounts its data rows show and the summary's own amount, in
// cents: an invoice adds the amounts as they stand on it.
QList<QPair<qint64, qint64>> summariesAndTheirRows(const QStringList& rows)
{
    QList<QPair<qint64, qint64>> sums;
    qint64 shown = 0;
    for (const QString& row : rows) {
        if (row.startsWith(QLatin1String("D|"))) {
            shown += centsOf(row.section(QLatin1Char('|'), 5, 5));
        } else if (row.startsWith(QLatin1String("S|"))) {
            sums.append({shown, centsOf(row.section(QLatin1Char('|'), 3, 3))});
            shown = 0;
        }
    }
    return sums;
}

// The comment shown for the connection, or "<none>" when no row shows it.
QString shownComment(const HVTableWidget* table, int connectionID)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* comment = table->item(row, TableHelper::CommentColumn);
        if (comment && comment->data(TableHelper::ConnectionIDRole).toInt() == connectionID)
            return comment->text();
    }
    return QStringLiteral("<none>");
}

// Runs the current case of the current test function in a copy of this program whose system language is
// the locale (the system locale is read once, when a program starts); its output joins this one's. True
// when it passed there.
bool passesInLocale(const QString& locale)
{
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HV_TEST_LOCALE"), locale + QStringLiteral(".UTF-8"));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(':') +
                QString::fromLatin1(QTest::currentDataTag())});
    return copy.waitForFinished(120000) && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot be read>");
}

// Runs a Python script on a file and hands back what it printed as JSON.
QJsonDocument python(const char* script, const QString& path)
{
    QProcess process;
    process.start(QStringLiteral(HV_PYTHON), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        qWarning("python: %s", process.readAllStandardError().constData());
        return QJsonDocument();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

// The rows of a semicolon-separated file as Python's csv module reads them.
const char* readCsv = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    print(json.dumps(list(csv.reader(f, delimiter=';'))))
)";

// The page as Python's html.parser sees it: the texts of the cells of each table row (entities
// resolved), every start tag met, and whether the parser got to the end.
const char* readHtml = R"(
import json, sys
from html.parser import HTMLParser
class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.tags, self.cell = [], [], None
    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
        if tag == 'tr': self.rows.append([])
        if tag == 'td': self.cell = ''
        if tag == 'br' and self.cell is not None: self.cell += '\n'
    def handle_endtag(self, tag):
        if tag == 'td':
            self.rows[-1].append(self.cell)
            self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
page = Page()
with open(sys.argv[1], encoding='utf-8') as f:
    page.feed(f.read())
page.close()
print(json.dumps({'rows': page.rows, 'tags': page.tags}))
)";

QList<QStringList> toRows(const QJsonArray& array)
{
    QList<QStringList> rows;
    for (const QJsonValue& row : array) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// The stand-in application's recording of a session of Alice's ID with the GUID, started at the time (UTC),
// as the application leaves it in the folder; the file's path, or an empty text when none was made. The
// stand-in runs here on its own, not started by the program: it adds nothing to its record file, and it
// logs the session in a home of its own, so that the program's import does not take it in.
QString makeRecording(const QString& folder, const QUuid& guid, const QDateTime& start)
{
    QTemporaryDir elsewhere;
    QProcess recorder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("HALVORA_STANDIN_RECORD"));
    environment.insert(QStringLiteral("HOME"), elsewhere.path());
    recorder.setProcessEnvironment(environment);
    recorder.start(QStringLiteral(HV_HALVORA_STANDIN),
                   {QStringLiteral("-i"), aliceID, QStringLiteral("--standin-start"),
                    start.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")), QStringLiteral("--standin-guid"),
                    guid.toString(), QStringLiteral("--standin-recording"), folder});
    const bool made = recorder.waitForFinished(10000) && recorder.exitCode() == 0;
    const QString path = QDir(folder).filePath(guid.toString(QUuid::WithoutBraces) + QStringLiteral(".hvs"));
    return made && QFile::exists(path) ? path : QString();
}

// The arguments of every start of the stand-in by the program.
QList<QStringList> starts(const SessionTest::StandIn& application)
{
    QList<QStringList> all;
    for (const QJsonObject& record : application.records())
        all << SessionTest::StandIn::argumentsOf(record);
    return all;
}

// For an entry of a submenu, the mouse rests on the submenu's entry until the submenu opens.
void clickSubmenuEntry(QMenu* menu, const QString& submenuText, const QString& text)
{
    QAction* submenuAction = GuiTestFixture::menuEntry(menu, submenuText);
    QVERIFY2(submenuAction && submenuAction->menu(), qPrintable(submenuText));
    QTest::mouseMove(menu, menu->actionGeometry(submenuAction).center());
    QTRY_VERIFY(submenuAction->menu()->isVisible());
    GuiTestFixture::clickMenuEntry(submenuAction->menu(), text);
}

// The data rows of the scene of groupedRows.
const struct {
    QString a1 =
        QStringLiteral("D|Alice (111 111 111)|05.03.24 09:00|05.03.24 10:30|00:01:30:00|60,00|bob|first");
    QString a2 = QStringLiteral("D|Alice (111 111 111)|20.03.24 11:00|20.03.24 11:20|00:00:20:00|20,00|Zoe|");
    QString b1 = QStringLiteral("D|Bob (222 222 222)|10.03.24 23:45|11.03.24 01:15|00:01:30:00|12,50|bob|");
    QString u1 = QStringLiteral("D|999 000 111|31.03.24 01:30|31.03.24 03:30|00:01:00:00|100,00|bob|unknown");
} groupScene;

// The window 1200 pixels wide, of which the tree takes the given width and the pane the rest, as the
// user gives the pane the room the tree does not need.
void openWindowWithTreeWidth(GuiTestFixture& gui, int treeWidth)
{
    gui.openWindow();
    gui.window()->resize(1200, 800);
    gui.child<QSplitter>("splitter")->setSizes({treeWidth, 1200 - treeWidth});
}

} // namespace

Q_DECLARE_METATYPE(Session)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestConnectionsTable : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void datePresetRanges_data();
    void datePresetRanges();

    void durationsAndCostsSumExactly_data();
    void durationsAndCostsSumExactly();
    void groupedRows_data();
    void groupedRows();
    void sortKeepsHeadersAndSummariesInPlace();
    void rowsAsHighAsTheirContents();
    void columnsAsWideAsTheirContents();
    void cellsMeasuredOncePerTextAsEachAlone();
    void columnsFitTheRowsOnScreen();
    void refillShowsWhatAFirstFillShows();
    void commentColumnTakesTheRestOfThePane_data();
    void commentColumnTakesTheRestOfThePane();
    void summariesAddTheAmountsShown_data();
    void summariesAddTheAmountsShown();
    void sortsByTheInstantInTheRepeatedHour();

    void presetsRefillTheTable();
    void firstDayAfterTheLast();

    void commentIsStoredAtOnce_data();
    void commentIsStoredAtOnce();
    void refusedCommentIsReportedAndNotShown();
    void longCommentSurvivesItsEditor();
    void unchangedCommentLeavesAColleaguesComment();
    void summaryAndHeaderCellsCannotBeEdited();
    void pendingCommentIsStoredBeforeTheTableIsFilledAgain_data();
    void pendingCommentIsStoredBeforeTheTableIsFilledAgain();
    void colleaguesCommentIsAskedAbout_data();
    void colleaguesCommentIsAskedAbout();
    void rateWithADecimalComma_data();
    void rateWithADecimalComma();
    void repricingAtTheTypedRate();
    void repricingAtTheStandardRate_data();
    void repricingAtTheStandardRate();
    void repricingThatCannotBeStored();
    void repricingAfterAColleagueDeletedARow();
    void rateChangedInTheOptionsReachesTheOpenPage();
    void deletingConnections_data();
    void deletingConnections();
    void deletingAndRepricingUnderAnotherProgramsLock_data();
    void deletingAndRepricingUnderAnotherProgramsLock();
    void recordingsMenu();
    void doubleClickOnTheMarker();

    void csvExport();
    void csvExportCancelledOrRefused();
    void csvOfARightToLeftName();
    void printPage();
    void readOnlyMode();

    void largePageFillsWhileTheWindowRuns_data();
    void largePageFillsWhileTheWindowRuns();

private:
    // Partners Alice and Bob without a group and one without a name (the "Unknown partner" folder).
    struct Scene {
        int alice = 0;
        int bob = 0;
        int unnamed = 0;
    };
    static Scene addPartners(GuiTestFixture& gui);
    static int addConnection(int partnerID, const Session& session);
    static void showConnections(GuiTestFixture& gui, HVTreeWidgetItem* node);
    static QVariantMap storedConnection(const GuiTestFixture& gui, int id);
    static Scene addOutputScene(GuiTestFixture& gui);
    static QList<ModalBoxAnswerer::SeenBox> exportTo(const Page& page, const QString& path);
    static QString printedPage(const Page& page, QList<ModalBoxAnswerer::SeenBox>* boxes = nullptr);
    static QStringList exportedSummaryCosts(const GuiTestFixture& gui, const Page& page);
    static QStringList printedSummaryCosts(const Page& page);
};

void TestConnectionsTable::init()
{
    // March 2024 is the month the pane opens with.
    DateRangePreset::setTodayForTesting(QDate(2024, 3, 15));
    SessionTest::forgetRecordings();
}

void TestConnectionsTable::cleanup()
{
    DateRangePreset::setTodayForTesting(QDate());
    SessionTest::forgetRecordings();
}

TestConnectionsTable::Scene TestConnectionsTable::addPartners(GuiTestFixture& gui)
{
    Scene scene;
    scene.alice = gui.addPartner(QStringLiteral("Alice"), -1, aliceID);
    scene.bob = gui.addPartner(QStringLiteral("Bob"), -1, bobID);
    scene.unnamed = gui.addPartner(QString(), -1, unnamedID);
    return scene;
}

// Written through the record while no window is open; the connection's ID.
int TestConnectionsTable::addConnection(int partnerID, const Session& session)
{
    DBObjectManager* db = DBObjectManager::current();
    std::unique_ptr<Halvora> record(db->getHalvoraByPartner(partnerID));
    HalvoraConnection connection;
    if (!session.guid.isNull())
        connection.UniqueID = session.guid;
    connection.Halvora_ID = record->ID;
    connection.Start = session.start;
    connection.Finish = session.start.addSecs(session.seconds);
    connection.WindowsUser = session.user;
    connection.Price = session.price;
    connection.Notes = session.notes;
    // Hashes are unique in the table.
    static quint32 hash = 0;
    connection.Hash = ++hash;
    connection.Store(false);
    return connection.ID;
}

// A click on the node, the pane showing it once the window's selection delay has passed, then a click on
// the Connections page's tab when it is not the current page.
void TestConnectionsTable::showConnections(GuiTestFixture& gui, HVTreeWidgetItem* node)
{
    gui.selectNode(node);
    const Page page(gui);
    if (page.tabs->currentWidget() != page.find<QWidget>("tab_connections"))
        gui.clickPage("tab_connections");
    QCOMPARE(page.tabs->currentWidget(), page.find<QWidget>("tab_connections"));
}

QVariantMap TestConnectionsTable::storedConnection(const GuiTestFixture& gui, int id)
{
    const QList<QVariantMap> rows = gui.rows(QStringLiteral("SELECT * FROM HalvoraConnection WHERE ID=:id"),
                                             {{QStringLiteral(":id"), id}});
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// ---- the date presets

void TestConnectionsTable::datePresetRanges_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::newRow("today") << int(DateRangePreset::Today) << QDate(2024, 3, 31) << QDate(2024, 3, 31)
                           << QDate(2024, 3, 31);
    QTest::newRow("week of a Sunday") << int(DateRangePreset::CurrentWeek) << QDate(2024, 3, 31)
                                      << QDate(2024, 3, 25) << QDate(2024, 3, 31);
    QTest::newRow("week of a Monday") << int(DateRangePreset::CurrentWeek) << QDate(2024, 3, 25)
                                      << QDate(2024, 3, 25) << QDate(2024, 3, 31);
    QTest::newRow("week across the new year")
        << int(DateRangePreset::CurrentWeek) << QDate(2025, 1, 1) << QDate(2024, 12, 30) << QDate(2025, 1, 5);
    QTest::newRow("February of a leap year") << int(DateRangePreset::CurrentMonth) << QDate(2024, 2, 10)
                                             << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    QTest::newRow("February") << int(DateRangePreset::CurrentMonth) << QDate(2023, 2, 28) << QDate(2023, 2, 1)
                              << QDate(2023, 2, 28);
    QTest::newRow("December") << int(DateRangePreset::CurrentMonth) << QDate(2024, 12, 31)
                              << QDate(2024, 12, 1) << QDate(2024, 12, 31);
    QTest::newRow("leap year") << int(DateRangePreset::CurrentYear) << QDate(2024, 7, 1) << QDate(2024, 1, 1)
                               << QDate(2024, 12, 31);
    QTest::newRow("year") << int(DateRangePreset::CurrentYear) << QDate(2023, 1, 1) << QDate(2023, 1, 1)
                          << QDate(2023, 12, 31);
}

void TestConnectionsTable::datePresetRanges()
{
    QFETCH(int, preset);
    QFETCH(QDate, today);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    const QPair<QDate, QDate> range = DateRangePreset::range(DateRangePreset::Preset(preset), today);
    QCOMPARE(range.first, first);
    QCOMPARE(range.second, last);
}

// ---- rows, groups and summaries

void TestConnectionsTable::durationsAndCostsSumExactly_data()
{
    QTest::addColumn<QList<Session>>("sessions");
    QTest::addColumn<QStringList>("rows");
    const auto session = [](const QDateTime& start, int seconds, double price) {
        return Session{start, seconds, price};
    };
    const QString alice = QStringLiteral("D|Alice (111 111 111)|");
    QTest::newRow("across midnight") << QList<Session>{session(utc(2024, 3, 10, 22, 45), 5400, 12.5)}
                                     << QStringList{
                                            alice + "10.03.24 23:45|11.03.24 01:15|00:01:30:00|12,50|bob|",
                                            "S|Summary|00:01:30:00|12,50"};
    QTest::newRow("into summer time")
        << QList<Session>{session(utc(2024, 3, 31, 0, 30), 3600, 40)}
        << QStringList{alice + "31.03.24 01:30|31.03.24 03:30|00:01:00:00|40,00|bob|",
                       "S|Summary|00:01:00:00|40,00"};
    QTest::newRow("out of summer time")
        << QList<Session>{session(utc(2024, 10, 27, 0, 30), 3600, 40)}
        << QStringList{alice + "27.10.24 02:30|27.10.24 02:30|00:01:00:00|40,00|bob|",
                       "S|Summary|00:01:00:00|40,00"};
    QTest::newRow("a day and more") << QList<Session>{session(utc(2024, 6, 1, 10, 0), 90061, 1234.5)}
                                    << QStringList{
                                           alice + "01.06.24 12:00|02.06.24 13:01|01:01:01:01|1.234,50|bob|",
                                           "S|Summary|01:01:01:01|1.234,50"};
    // 0.1 + 0.2 + 0.3 is 0.6000000000000001; 0.005 shows as 0,01 (its double lies above the half), and
    // the summary adds the amounts as the rows show them (0,62), as an invoice does, where the sum of the
    // stored prices would show 0,61.
    QTest::newRow("all of them") << QList<Session>{session(utc(2024, 3, 10, 22, 45), 5400, 0.1),
                                                   session(utc(2024, 3, 31, 0, 30), 3600, 0.2),
                                                   session(utc(2024, 10, 27, 0, 30), 3600, 0.3),
                                                   session(utc(2024, 6, 1, 10, 0), 90061, 0.005),
                                                   session(utc(2024, 12, 31, 22, 59, 59), 1, 0.005)}
                                 << QStringList{alice + "10.03.24 23:45|11.03.24 01:15|00:01:30:00|0,10|bob|",
                                                alice + "31.03.24 01:30|31.03.24 03:30|00:01:00:00|0,20|bob|",
                                                alice + "27.10.24 02:30|27.10.24 02:30|00:01:00:00|0,30|bob|",
                                                alice + "01.06.24 12:00|02.06.24 13:01|01:01:01:01|0,01|bob|",
                                                alice + "31.12.24 23:59|01.01.25 00:00|00:00:00:01|0,01|bob|",
                                                "S|Summary|01:04:31:02|0,62"};
}

// One partner's connections over the year (the calendar's "Current year"): local times on both sides of
// both clock changes and of midnight, durations from the stored UTC times, sums of the stored values.
void TestConnectionsTable::durationsAndCostsSumExactly()
{
    QFETCH(QList<Session>, sessions);
    QFETCH(QStringList, rows);
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    QList<int> ids;
    for (const Session& session : std::as_const(sessions))
        ids << addConnection(scene.alice, session);
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.alice));
    const Page page(gui);
    GuiTestFixture::menuEntry(page.calendar->menu(), QStringLiteral("Current year"))->trigger();
    QCOMPARE(page.from->date(), QDate(2024, 1, 1));
    QCOMPARE(page.to->date(), QDate(2024, 12, 31));
    QCOMPARE(page.rows(), rows);
    QVERIFY(!page.table->isGrouped());
    // Each costs and comment cell carries its connection's ID, in the order they were written.
    for (int row = 0; row < ids.size(); ++row) {
        QCOMPARE(page.table->item(row, TableHelper::CostsColumn)->data(Qt::UserRole).toInt(), ids.at(row));
        QCOMPARE(page.table->item(row, TableHelper::CommentColumn)->data(Qt::UserRole).toInt(), ids.at(row));
    }
    gui.closeWindow();
    for (int k = 0; k < ids.size(); ++k)
        QCOMPARE(storedConnection(gui, ids.at(k)).value("Price").toDouble(), sessions.at(k).price);
}

void TestConnectionsTable::groupedRows_data()
{
    QTest::addColumn<int>("grouping");
    QTest::addColumn<QStringList>("rows");
    const QString &a1 = groupScene.a1, &a2 = groupScene.a2, &b1 = groupScene.b1, &u1 = groupScene.u1;
    // By remote-control ID, not by name ("999 ..." is the partner without a name, shown by its ID).
    QTest::newRow("by partner") << int(OptionsTab::ByPartner)
                                << QStringList{"H|Partner: Alice (111 111 111)",
                                               a1,
                                               a2,
                                               "S|Summary|00:01:50:00|80,00",
                                               "H|Partner: Bob (222 222 222)",
                                               b1,
                                               "S|Summary|00:01:30:00|12,50",
                                               "H|Partner: 999 000 111",
                                               u1,
                                               "S|Summary|00:01:00:00|100,00"};
    // Upper-case letters before lower-case ones: Zoe before bob.
    QTest::newRow("by user") << int(OptionsTab::ByUser) << QStringList{"H|User: Zoe",
                                                                       a2,
                                                                       "S|Summary|00:00:20:00|20,00",
                                                                       "H|User: bob",
                                                                       u1,
                                                                       a1,
                                                                       b1,
                                                                       "S|Summary|00:04:00:00|172,50"};
}

// The root lists every partner below it; the groups are sorted by their keys, inside a group the
// connections keep the order of the list.
void TestConnectionsTable::groupedRows()
{
    QFETCH(int, grouping);
    QFETCH(QStringList, rows);
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    addConnection(scene.alice, {utc(2024, 3, 5, 8, 0), 5400, 60, "bob", "first"});
    addConnection(scene.bob, {utc(2024, 3, 10, 22, 45), 5400, 12.5});
    addConnection(scene.alice, {utc(2024, 3, 20, 10, 0), 1200, 20, "Zoe"});
    addConnection(scene.unnamed, {utc(2024, 3, 31, 0, 30), 3600, 100, "bob", "unknown"});
    // Outside the month: not listed.
    addConnection(scene.alice, {utc(2024, 2, 29, 22, 59, 59), 3600});
    addConnection(scene.alice, {utc(2024, 3, 31, 22, 0), 3600});

    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    QCOMPARE(page.groupBy->count(), 3);
    QCOMPARE(page.groupBy->itemText(0), QStringLiteral("[None]"));
    page.chooseGrouping(grouping);
    QCOMPARE(page.groupBy->currentData().toInt(), grouping);
    QCOMPARE(page.rows(), rows);
    QVERIFY(page.table->isGrouped());
    // Header and summary cells can be neither selected nor edited.
    for (int row = 0; row < page.table->rowCount(); ++row) {
        if (page.table->columnSpan(row, TableHelper::rowKindColumn) != TableHelper::DataRow)
            QCOMPARE(page.table->item(row, TableHelper::labelColumn)->flags(), Qt::ItemIsEnabled);
    }
    QCOMPARE(page.table->item(0, TableHelper::labelColumn)->background().color(), QColor(Qt::lightGray));
    QVERIFY(page.table->item(0, TableHelper::labelColumn)->font().bold());

    page.chooseGrouping(0);
    QVERIFY(!page.table->isGrouped());
    // The list follows the tree: the "Unknown partner" folder comes first below the root.
    QCOMPARE(page.rows(), (QStringList{groupScene.u1, groupScene.a1, groupScene.a2, groupScene.b1,
                                       "S|Summary|00:04:20:00|192,50"}));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(),
             6);
}

// A click on a column header sorts the rows of each group on their own; headers and summaries stay.
void TestConnectionsTable::sortKeepsHeadersAndSummariesInPlace()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const QList<QPair<QDateTime, double>> sessions{{utc(2024, 3, 5, 8, 0), 20},
                                                   {utc(2024, 2, 10, 8, 0), 100},
                                                   {utc(2024, 11, 2, 8, 0), 3},
                                                   {utc(2024, 1, 20, 8, 0), 7}};
    for (const auto& [start, price] : sessions) {
        addConnection(scene.alice, {start, 60, price});
        addConnection(scene.bob, {start.addDays(1), 60, price, "Zoe"});
    }
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    GuiTestFixture::menuEntry(page.calendar->menu(), QStringLiteral("Current year"))->trigger();
    page.chooseGrouping(OptionsTab::ByUser);
    const QStringList before = page.rows();
    QCOMPARE(before.size(), 12);

    const auto column = [&](int index) {
        QStringList texts;
        for (const QString& row : page.rows())
            texts << (row.startsWith(QLatin1String("D|")) ? row.section(QLatin1Char('|'), index, index)
                                                          : row);
        return texts;
    };
    // By time, not by text: "10.02.24" comes before "05.03.24".
    page.clickHeader(TableHelper::StartColumn);
    const QStringList byStart = column(2);
    QCOMPARE(byStart, (QStringList{"H|User: Zoe", "21.01.24 09:00", "11.02.24 09:00", "06.03.24 09:00",
                                   "03.11.24 09:00", before.at(5), "H|User: bob", "20.01.24 09:00",
                                   "10.02.24 09:00", "05.03.24 09:00", "02.11.24 09:00", before.at(11)}));
    page.clickHeader(TableHelper::StartColumn);
    QCOMPARE(column(2), (QStringList{"H|User: Zoe", "03.11.24 09:00", "06.03.24 09:00", "11.02.24 09:00",
                                     "21.01.24 09:00", before.at(5), "H|User: bob", "02.11.24 09:00",
                                     "05.03.24 09:00", "10.02.24 09:00", "20.01.24 09:00", before.at(11)}));
    // Costs by text: 100,00 before 20,00.
    page.clickHeader(TableHelper::CostsColumn);
    const QStringList byCosts = column(5);
    QCOMPARE(byCosts.mid(1, 4), (QStringList{"100,00", "20,00", "3,00", "7,00"}));
    QCOMPARE(byCosts.mid(7, 4), (QStringList{"100,00", "20,00", "3,00", "7,00"}));
    // Whole rows move: each row's cells still belong to one connection.
    for (int row = 0; row < page.table->rowCount(); ++row) {
        if (page.table->columnSpan(row, TableHelper::rowKindColumn) == TableHelper::DataRow)
            QCOMPARE(page.table->item(row, TableHelper::CostsColumn)->data(Qt::UserRole),
                     page.table->item(row, TableHelper::CommentColumn)->data(Qt::UserRole));
    }
    QStringList sorted = page.rows();
    QStringList unsorted = before;
    sorted.sort();
    unsorted.sort();
    QCOMPARE(sorted, unsorted);
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT SUM(Price) FROM HalvoraConnection")).toDouble(), 260.0);
}

// Rows are as high as Qt's own sizing of every row makes them: taller for a comment of two lines.
void TestConnectionsTable::rowsAsHighAsTheirContents()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int named =
        gui.addPartner(QStringLiteral("\u5F20\u4F1F \u0417\u043E\u044F"), -1, QStringLiteral("444 555 666"));
    addConnection(scene.alice, {utc(2024, 3, 5, 8, 0), 60, 1, "bob", "one line"});
    addConnection(scene.alice, {utc(2024, 3, 6, 8, 0), 60, 1, "bob", "first line\nsecond line"});
    addConnection(scene.bob, {utc(2024, 3, 7, 8, 0), 60, 1});
    addConnection(named, {utc(2024, 3, 8, 8, 0), 60, 1});
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    for (int grouping : {int(OptionsTab::ByPartner), int(OptionsTab::NoGrouping)}) {
        page.chooseGrouping(grouping);
        QList<int> heights;
        for (int row = 0; row < page.table->rowCount(); ++row)
            heights << page.table->rowHeight(row);
        page.table->resizeRowsToContents();
        QList<int> measured;
        for (int row = 0; row < page.table->rowCount(); ++row)
            measured << page.table->rowHeight(row);
        QCOMPARE(heights, measured);
    }
    QCOMPARE(page.rows().size(), 5);
    QVERIFY(page.table->rowHeight(1) > page.table->rowHeight(0));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")).toInt(), 4);
}

// The columns but the comment's are as wide as the toolkit's own sizing to the contents makes them, with
// texts that repeat from row to row, also in bold summaries and group headers.
void TestConnectionsTable::columnsAsWideAsTheirContents()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int wide = gui.addPartner(QStringLiteral("Wolfgang Mozart"), -1, QStringLiteral("444 555 666"));
    for (int day = 5; day < 9; ++day)
        addConnection(scene.alice, {utc(2024, 3, day, 8, 0), 3725, 12.5, "bob", "called back"});
    addConnection(wide, {utc(2024, 3, 9, 8, 0), 60, 1, "Maximiliane", "once"});
    addConnection(wide, {utc(2024, 3, 10, 8, 0), 60, 1, "Maximiliane", "twice"});
    // Alone in its group, its costs are also its group's bold sum, the widest text of the column.
    addConnection(scene.bob, {utc(2024, 3, 11, 8, 0), 60, 9876543.25});
    openWindowWithTreeWidth(gui, 300);
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    for (int grouping : {int(OptionsTab::ByPartner), int(OptionsTab::ByUser), int(OptionsTab::NoGrouping)}) {
        page.chooseGrouping(grouping);
        QList<int> widths;
        QList<int> measured;
        for (int column = 0; column < page.table->columnCount(); ++column) {
            if (column == TableHelper::CommentColumn)
                continue;
            widths << page.table->columnWidth(column);
            page.table->resizeColumnToContents(column);
            measured << page.table->columnWidth(column);
        }
        QCOMPARE(widths, measured);
    }
    QCOMPARE(page.rows().size(), 8);
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")).toInt(), 7);
}

// The columns fit the rows on screen: a longer name further down, out of sight, does not widen its
// column (the toolkit would lay out the texts of a thousand rows for every fill); on screen it does.
void TestConnectionsTable::columnsFitTheRowsOnScreen()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const QString longName = QStringLiteral("Wolfgang Mozart");
    const int wide = gui.addPartner(longName, -1, QStringLiteral("444 555 666"));
    for (int hour = 0; hour < 60; ++hour)
        addConnection(scene.alice, {utc(2024, 3, 5, 0, 0).addSecs(hour * 3600), 60, 1});
    addConnection(wide, {utc(2024, 3, 9, 8, 0), 60, 1});
    openWindowWithTreeWidth(gui, 300);
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    QCOMPARE(page.rows().size(), 62);
    const int longRow = 60;
    QCOMPARE(page.table->item(longRow, TableHelper::PartnerColumn)->text(), longName + " (444 555 666)");
    QVERIFY(page.table->rowViewportPosition(longRow) > page.table->viewport()->height());
    const QFontMetrics metrics(page.table->font());
    const int longWidth = metrics.horizontalAdvance(longName + " (444 555 666)");
    QVERIFY(page.table->columnWidth(TableHelper::PartnerColumn) >=
            metrics.horizontalAdvance(QStringLiteral("Alice (111 111 111)")));
    QVERIFY(page.table->columnWidth(TableHelper::PartnerColumn) < longWidth);

    // From the 9th on, its row is the first.
    Page::typeDate(page.from, QDate(2024, 3, 9));
    QCOMPARE(page.rows().size(), 2);
    QVERIFY(page.table->columnWidth(TableHelper::PartnerColumn) > longWidth);
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")).toInt(), 61);
}

// Every cell of a page that was filled again, after an edited comment, new prices and other groupings
// took the cells of the fills before, holds what the cell of a first fill holds: no font, colour, icon,
// alignment, flag or ID of a cell's earlier place stays with it.
void TestConnectionsTable::refillShowsWhatAFirstFillShows()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const QString folder = gui.homePath() + QStringLiteral("/Recordings");
    const QUuid recorded = QUuid::createUuid();
    QVERIFY(!makeRecording(folder, recorded, utc(2024, 3, 5, 8, 0)).isEmpty());
    AppSettings::setSessionFolder(folder);
    addConnection(scene.alice, {utc(2024, 3, 5, 8, 0), 3725, 12.5, "bob", "first", recorded});
    const int edited = addConnection(scene.alice, {utc(2024, 3, 6, 8, 0), 60, 1, "Zoe", "second"});
    addConnection(scene.bob, {utc(2024, 3, 7, 8, 0), 7200, 2, "bob"});
    addConnection(scene.unnamed, {utc(2024, 3, 8, 8, 0), 60, 3, "Zoe", "fourth"});
    const auto cellsOf = [](const QTableWidget* table) {
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* cell = table->item(row, column);
                const QString place = QStringLiteral("%1,%2 span %3x%4: ")
                                          .arg(row)
                                          .arg(column)
                                          .arg(table->rowSpan(row, column))
                                          .arg(table->columnSpan(row, column));
                if (!cell) {
                    cells << place + QStringLiteral("none");
                    continue;
                }
                QStringList values{
                    cell->text(),
                    QString::number(cell->flags().toInt()),
                    QString::number(cell->textAlignment()),
                    cell->data(Qt::FontRole).isValid() ? cell->font().toString() : "-",
                    cell->data(Qt::BackgroundRole).isValid() ? cell->background().color().name() : "-",
                    cell->icon().isNull() ? "no icon" : "icon",
                    cell->toolTip(),
                    cell->data(TableHelper::ConnectionIDRole).toString(),
                    cell->data(TableHelper::RecordingKeyRole).toString()};
                cells << place + values.join(QLatin1Char('|'));
            }
        }
        return cells;
    };

    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    const QList<QTableWidgetItem*> second = page.table->findItems(QStringLiteral("second"), Qt::MatchExactly);
    QCOMPARE(second.size(), 1);
    QLineEdit* editor = page.editComment(second.first()->row());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("called back"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(storedConnection(gui, edited).value("Notes").toString(), QStringLiteral("called back"));
    page.typeRate(QStringLiteral("30"));
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Recalculation successfully finished"), QMessageBox::Ok)});
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QStringList refilled;
    for (int grouping : {int(OptionsTab::ByUser), int(OptionsTab::ByPartner), int(OptionsTab::NoGrouping),
                         int(OptionsTab::ByUser)}) {
        page.chooseGrouping(grouping);
        refilled = cellsOf(page.table);
    }
    gui.closeWindow();

    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page fresh(gui);
    fresh.chooseGrouping(OptionsTab::ByUser);
    const QStringList first = cellsOf(fresh.table);
    // Two users' groups: their headers, two connections each and their summaries.
    QCOMPARE(first.size(), 8 * TableHelper::ColumnCount);
    QCOMPARE(refilled, first);
    QVERIFY(first.join(QLatin1Char('\n')).contains(QStringLiteral("called back")));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT SUM(Price) FROM HalvoraConnection")).toDouble(),
             30 * (3725 + 60 + 7200 + 60) / 3600.0);
}

// While the table sizes its columns, a cell of a text measured before takes that size, and only a plain
// one: the same text in bold, with an icon or a size of its own is measured for itself.
void TestConnectionsTable::cellsMeasuredOncePerTextAsEachAlone()
{
    HVTableWidget table(6, 1);
    const QString text = QStringLiteral("9.876.543,25");
    for (int row = 0; row < table.rowCount(); ++row)
        table.setItem(row, 0, new QTableWidgetItem(text));
    QFont bold = table.font();
    bold.setBold(true);
    table.item(1, 0)->setFont(bold);
    table.item(2, 0)->setIcon(TableHelper::recordingIcon());
    table.item(3, 0)->setSizeHint(QSize(300, 40));
    table.item(4, 0)->setCheckState(Qt::Checked);
    table.item(5, 0)->setText(text + QStringLiteral(" more"));
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    QAbstractItemDelegate* delegate = table.itemDelegate();
    QList<QSize> alone;
    for (int row = 0; row < table.rowCount(); ++row)
        alone << delegate->sizeHint(option, table.model()->index(row, 0));
    QVERIFY(alone.at(1).width() > alone.at(0).width());
    QVERIFY(alone.at(5).width() > alone.at(0).width());

    QList<QSize> measuring;
    {
        SizingDelegate::Measuring scope(*qobject_cast<SizingDelegate*>(delegate));
        for (int row = 0; row < table.rowCount(); ++row)
            measuring << delegate->sizeHint(option, table.model()->index(row, 0));
    }
    QCOMPARE(measuring, alone);
}

// The comment, the column the user edits, stays on screen however many rows there are and takes the
// width the other columns leave; its header is the word alone, the hint how to edit it is the header's
// tool tip. Where the pane is narrow, the partner column gives way. Durations and costs stand
// right-aligned, as numbers do.
void TestConnectionsTable::commentColumnTakesTheRestOfThePane_data()
{
    QTest::addColumn<int>("treeWidth");
    QTest::addColumn<bool>("partnersWhole");
    QTest::newRow("the pane given the room") << 300 << true;
    QTest::newRow("a narrower pane") << 450 << false;
}

void TestConnectionsTable::commentColumnTakesTheRestOfThePane()
{
    QFETCH(int, treeWidth);
    QFETCH(bool, partnersWhole);
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    addConnection(scene.alice, {utc(2024, 3, 5, 8, 0), 3725, 12.5, "bob", "called back"});
    addConnection(scene.bob, {utc(2024, 3, 6, 9, 0), 60, 1, "bob", "a comment"});
    openWindowWithTreeWidth(gui, treeWidth);
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    QCOMPARE(page.rows().size(), 3);

    QTableWidgetItem* commentHeader = page.table->horizontalHeaderItem(TableHelper::CommentColumn);
    QCOMPARE(commentHeader->text(), QStringLiteral("Comment"));
    QCOMPARE(commentHeader->toolTip(), QStringLiteral("Double click to edit"));
    QHeaderView* header = page.table->horizontalHeader();
    const int viewport = page.table->viewport()->width();
    // The header lays its stretched section out from the event loop.
    QTRY_COMPARE(header->sectionViewportPosition(TableHelper::CommentColumn) +
                     header->sectionSize(TableHelper::CommentColumn),
                 viewport);
    QVERIFY(header->sectionSize(TableHelper::CommentColumn) >=
            header->fontMetrics().horizontalAdvance(commentHeader->text()));
    QTRY_VERIFY(!page.table->horizontalScrollBar()->isVisible());
    const int partnerText =
        page.table->fontMetrics().horizontalAdvance(page.table->item(0, TableHelper::PartnerColumn)->text());
    QCOMPARE(header->sectionSize(TableHelper::PartnerColumn) > partnerText, partnersWhole);
    if (partnersWhole)
        QVERIFY(header->sectionSize(TableHelper::CommentColumn) >=
                page.table->fontMetrics().horizontalAdvance(QStringLiteral("called back")));

    for (int row = 0; row < page.table->rowCount(); ++row) {
        for (int column : {int(TableHelper::DurationColumn), int(TableHelper::CostsColumn)}) {
            const QModelIndex cell = page.table->model()->index(row, column);
            QCOMPARE(Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                     Qt::AlignRight);
        }
    }
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")).toInt(), 2);
}

void TestConnectionsTable::summariesAddTheAmountsShown_data()
{
    QTest::addColumn<int>("grouping");
    QTest::addColumn<QStringList>("summaries");
    QTest::addColumn<QStringList>("summariesAfterRepricing");
    // Twelve rows of 1,26 (a stored 1.2583), six of each partner and of each user; at 33.33 an hour each
    // quarter of an hour costs 8.3325, shown as 8,33. The sums of the stored prices would show 15,10 and
    // 7,55, and 99,99 and 49,99 after the re-pricing.
    QTest::newRow("not grouped") << int(OptionsTab::NoGrouping) << QStringList{"15,12"}
                                 << QStringList{"99,96"};
    QTest::newRow("by user") << int(OptionsTab::ByUser) << QStringList{"7,56", "7,56"}
                             << QStringList{"49,98", "49,98"};
    QTest::newRow("by partner") << int(OptionsTab::ByPartner) << QStringList{"7,56", "7,56"}
                                << QStringList{"49,98", "49,98"};
}

// Every summary is the sum of the amounts its rows show, as an invoice made from the page adds them: on
// screen, in the exported file and on the page for printing, before and after a re-pricing. The stored
// prices stay unrounded.
void TestConnectionsTable::summariesAddTheAmountsShown()
{
    QFETCH(int, grouping);
    QFETCH(QStringList, summaries);
    QFETCH(QStringList, summariesAfterRepricing);
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const double price = 1.2583;
    for (int k = 0; k < 12; ++k)
        addConnection(k < 6 ? scene.alice : scene.bob,
                      {utc(2024, 3, 4 + k, 8, 0), 900, price, k % 2 ? "Zoe" : "bob"});
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    page.chooseGrouping(grouping);
    const auto checkSummaries = [&](const QStringList& expected) {
        const QStringList rows = page.rows();
        QCOMPARE(summaryCosts(rows), expected);
        for (const auto& [rowsShown, summary] : summariesAndTheirRows(rows))
            QCOMPARE(summary, rowsShown);
        QCOMPARE(exportedSummaryCosts(gui, page), expected);
        QCOMPARE(printedSummaryCosts(page), expected);
    };
    checkSummaries(summaries);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE Price=:price"),
                       {{QStringLiteral(":price"), price}})
                 .toInt(),
             12);

    page.typeRate(QStringLiteral("33,33"));
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Recalculation successfully finished"), QMessageBox::Ok)});
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(page.table->item(1, TableHelper::CostsColumn)->text(), QStringLiteral("8,33"));
    checkSummaries(summariesAfterRepricing);
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE Price=:price"),
                       {{QStringLiteral(":price"), 33.33 * (900 / 60.0 / 60)}})
                 .toInt(),
             12);
}

// In the night the clocks go back, 02:00 and 02:30 come twice: in summer time (00:00 and 00:30 UTC), then
// in winter time (01:00 and 01:30 UTC). Start and Finish sort by the instants, not by the local texts.
void TestConnectionsTable::sortsByTheInstantInTheRepeatedHour()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    DateRangePreset::setTodayForTesting(QDate(2024, 10, 27));
    const QList<QPair<QDateTime, QString>> sessions{{utc(2024, 10, 27, 1, 0), "third"},
                                                    {utc(2024, 10, 27, 0, 0), "first"},
                                                    {utc(2024, 10, 27, 1, 30), "fourth"},
                                                    {utc(2024, 10, 27, 0, 30), "second"}};
    for (const auto& [start, notes] : sessions)
        addConnection(scene.bob, {start, 600, 1, "bob", notes});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    QCOMPARE(page.rows().size(), 5);
    const auto column = [&](int index) {
        QStringList texts;
        for (const QString& row : page.rows()) {
            if (row.startsWith(QLatin1String("D|")))
                texts << row.section(QLatin1Char('|'), index, index);
        }
        return texts;
    };
    const QStringList inOrder{"first", "second", "third", "fourth"};
    page.clickHeader(TableHelper::StartColumn);
    QCOMPARE(column(7), inOrder);
    QCOMPARE(column(2),
             (QStringList{"27.10.24 02:00", "27.10.24 02:30", "27.10.24 02:00", "27.10.24 02:30"}));
    page.clickHeader(TableHelper::StartColumn);
    QCOMPARE(column(7), (QStringList{"fourth", "third", "second", "first"}));
    page.clickHeader(TableHelper::FinishColumn);
    QCOMPARE(column(7), inOrder);
    QCOMPARE(column(3),
             (QStringList{"27.10.24 02:10", "27.10.24 02:40", "27.10.24 02:10", "27.10.24 02:40"}));
    QCOMPARE(page.rows().last(), QStringLiteral("S|Summary|00:00:40:00|4,00"));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(),
             4);
}

// ---- the date range

// The calendar button is "Today"; its menu offers the four ranges, each refilling the table.
void TestConnectionsTable::presetsRefillTheTable()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    DateRangePreset::setTodayForTesting(QDate(2024, 3, 31));
    for (const QDateTime& start : {utc(2024, 3, 30, 23, 30), utc(2024, 3, 29, 9, 0), utc(2024, 3, 24, 9, 0),
                                   utc(2024, 3, 1, 9, 0), utc(2024, 1, 1, 9, 0), utc(2023, 12, 31, 9, 0)}) {
        addConnection(scene.bob, {start, 60});
    }
    gui.openWindow();
    const Page page(gui);
    // The pane opens with the current month.
    QCOMPARE(page.from->date(), QDate(2024, 3, 1));
    QCOMPARE(page.to->date(), QDate(2024, 3, 31));
    showConnections(gui, gui.findNode("Partner", scene.bob));
    QCOMPARE(page.table->rowCount(), 5);

    const QMenu* menu = page.calendar->menu();
    QVERIFY(menu);
    QCOMPARE(Page::texts(menu), (QStringList{"Today", "Current week", "Current month", "Current year"}));
    for (const QAction* action : menu->actions())
        QVERIFY(!action->icon().isNull());

    QTest::mouseClick(page.calendar, Qt::LeftButton, {}, QPoint(4, page.calendar->height() / 2));
    QCOMPARE(page.from->date(), QDate(2024, 3, 31));
    QCOMPARE(page.to->date(), QDate(2024, 3, 31));
    // 23:30 UTC on 30 March is 00:30 on the 31st in Berlin.
    QCOMPARE(page.table->rowCount(), 2);
    const QList<QPair<QString, int>> ranges{{"Current week", 3}, {"Current year", 6}, {"Current month", 5}};
    for (const auto& [text, rows] : ranges) {
        GuiTestFixture::menuEntry(menu, text)->trigger();
        QCOMPARE(page.table->rowCount(), rows);
    }
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(),
             6);
}

// A first day after the last lists nothing: no summary row, and nothing to price, export or print.
void TestConnectionsTable::firstDayAfterTheLast()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 60});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    QCOMPARE(page.table->rowCount(), 2);
    QVERIFY(page.exportButton->isEnabled());
    Page::typeDate(page.from, QDate(2024, 3, 10));
    QCOMPARE(page.from->date(), QDate(2024, 3, 10));
    Page::typeDate(page.to, QDate(2024, 3, 2));
    QCOMPARE(page.to->date(), QDate(2024, 3, 2));
    QCOMPARE(page.table->rowCount(), 0);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{page.exportButton, page.printButton, page.recalculate, page.rate})
        QVERIFY(!widget->isEnabled());
    Page::typeDate(page.from, QDate(2024, 3, 1));
    QCOMPARE(page.table->rowCount(), 0);
    Page::typeDate(page.to, QDate(2024, 3, 5));
    QCOMPARE(page.table->rowCount(), 2);
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(),
             1);
}

// ---- comments, re-pricing, deleting

void TestConnectionsTable::commentIsStoredAtOnce_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("normal") << false;
    QTest::newRow("read-only mode") << true;
}

// A double-click opens the comment for editing; Enter stores it at once, with no mark on any page.
void TestConnectionsTable::commentIsStoredAtOnce()
{
    QFETCH(bool, readOnly);
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int id = addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 60, 0, "bob", "old"});
    gui.setReadOnly(readOnly);
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    QLineEdit* editor = page.editComment(0);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("old"));
    const QString typed = QStringLiteral("Said \"yes\"; <b>ok</b> & more");
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(page.table->item(0, TableHelper::CommentColumn)->text(), typed);
    QCOMPARE(storedConnection(gui, id).value("Notes").toString(), typed);
    for (int tab = 0; tab < page.tabs->count(); ++tab)
        QVERIFY(!page.tabs->tabText(tab).contains(QLatin1Char('*')));
    QVERIFY(gui.window()->findChild<OptionsTab*>()->canRefresh());
    // Other cells cannot be edited.
    page.doubleClickCell(0, TableHelper::UserColumn);
    const QLineEdit* other = page.table->viewport()->findChild<QLineEdit*>();
    QVERIFY(!other || !other->isVisible());
    gui.closeWindow();
    const QVariantMap stored = storedConnection(gui, id);
    QCOMPARE(stored.value("Notes").toString(), typed);
    QCOMPARE(stored.value("WindowsUser").toString(), QStringLiteral("bob"));
}

// A comment far longer than a line edit takes by default, written by another program, goes back whole when
// its editor is opened and closed without a change.
void TestConnectionsTable::longCommentSurvivesItsEditor()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const QString comment = longText(QStringLiteral("Called back \u00e9 "), 40003);
    const int id = addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 60, 0, "bob", comment});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    const QPointer<QLineEdit> editor = page.editComment(0);
    QVERIFY(editor);
    QCOMPARE(editor->text().size(), comment.size());
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible());
    QVERIFY(page.table->item(0, TableHelper::CommentColumn)->text() == comment);
    gui.closeWindow();
    const QString stored = storedConnection(gui, id).value("Notes").toString();
    QCOMPARE(stored.size(), comment.size());
    QVERIFY(stored == comment);
}

// A comment's editor opened and closed without a change writes nothing: a comment that a colleague
// stored meanwhile stays.
void TestConnectionsTable::unchangedCommentLeavesAColleaguesComment()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int id = addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 60, 0, "bob", "old"});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    const QPointer<QLineEdit> editor = page.editComment(0);
    QVERIFY(editor);
    SqliteColleague colleague(
        gui.databasePath(),
        R"(db.execute("UPDATE HalvoraConnection SET Notes='called back' WHERE ID=?", (int(args[0]),)))",
        {QString::number(id)});
    QVERIFY(colleague.finish());
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible());
    QCOMPARE(storedConnection(gui, id).value("Notes").toString(), QStringLiteral("called back"));
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, id).value("Notes").toString(), QStringLiteral("called back"));
}

// Only a data row's comment opens an editor: the cells of group headers and summaries, their empty ones
// included, take nothing that is typed, so nothing is shown that is stored nowhere.
void TestConnectionsTable::summaryAndHeaderCellsCannotBeEdited()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int id = addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 60, 1, "bob", "note"});
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    page.chooseGrouping(OptionsTab::ByUser);
    QCOMPARE(page.rows().size(), 3);
    // Every cell the user can reach (not hidden, not covered by another's span) that takes an editor.
    QStringList editable;
    for (int row = 0; row < page.table->rowCount(); ++row) {
        for (int column = 0; column < page.table->columnCount(); ++column) {
            const QModelIndex cell = page.table->model()->index(row, column);
            // A cell that another's span covers is reached as that one.
            if (page.table->isColumnHidden(column) ||
                page.table->indexAt(page.table->visualRect(cell).center()) != cell)
                continue;
            if (cell.flags() & Qt::ItemIsEditable)
                editable << QStringLiteral("%1,%2").arg(row).arg(column);
        }
    }
    QCOMPARE(editable, QStringList{QStringLiteral("1,7")});
    const int summary = 2;
    for (int column :
         {int(TableHelper::UserColumn), int(TableHelper::CommentColumn), int(TableHelper::CostsColumn)}) {
        page.doubleClickCell(summary, column);
        const QLineEdit* editor = page.table->viewport()->findChild<QLineEdit*>();
        QVERIFY2(!editor || !editor->isVisible(), qPrintable(QString::number(column)));
        QTest::keyClicks(page.table, QStringLiteral("typed"));
        QTest::keyClick(page.table, Qt::Key_Return);
    }
    QVERIFY(!page.rows().join(QLatin1Char('|')).contains(QStringLiteral("typed")));
    page.chooseGrouping(OptionsTab::NoGrouping);
    QVERIFY(!page.rows().join(QLatin1Char('|')).contains(QStringLiteral("typed")));
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, id).value("Notes").toString(), QStringLiteral("note"));
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE Notes LIKE '%typed%'"))
                 .toInt(),
             0);
}

void TestConnectionsTable::pendingCommentIsStoredBeforeTheTableIsFilledAgain_data()
{
    QTest::addColumn<QString>("refill");
    QTest::newRow("the calendar button: today") << "button";
    QTest::newRow("the calendar's current week") << "week";
}

// A comment being typed, before Enter, when the user has the table filled again by a control that does not
// take the keyboard from it (the calendar button, its menu): the comment is stored first, as Enter stores
// it, and the new rows show it.
void TestConnectionsTable::pendingCommentIsStoredBeforeTheTableIsFilledAgain()
{
    QFETCH(QString, refill);
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int id = addConnection(scene.bob, {utc(2024, 3, 15, 8, 0), 60, 1, "bob", "old"});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    QLineEdit* editor = page.editComment(0);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("called back"));
    if (refill == QLatin1String("button")) {
        QTest::mouseClick(page.calendar, Qt::LeftButton, {}, QPoint(4, page.calendar->height() / 2));
        QCOMPARE(page.from->date(), QDate(2024, 3, 15));
    } else {
        GuiTestFixture::menuEntry(page.calendar->menu(), QStringLiteral("Current week"))->trigger();
        QCOMPARE(page.from->date(), QDate(2024, 3, 11));
    }
    QCOMPARE(storedConnection(gui, id).value("Notes").toString(), QStringLiteral("called back"));
    QCOMPARE(page.rows().size(), 2);
    QCOMPARE(page.table->item(0, TableHelper::CommentColumn)->text(), QStringLiteral("called back"));
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, id).value("Notes").toString(), QStringLiteral("called back"));
}

void TestConnectionsTable::colleaguesCommentIsAskedAbout_data()
{
    QTest::addColumn<QString>("colleague");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    const QString theirs = QStringLiteral("customer disputes invoice");
    const QString mine = QStringLiteral("old - called back");
    const QString changed =
        QStringLiteral("UPDATE HalvoraConnection SET Notes='customer disputes invoice' WHERE ID=?");
    QTest::newRow("their comment kept") << changed << theirs << QMessageBox::No << theirs << theirs;
    QTest::newRow("their comment overwritten") << changed << theirs << QMessageBox::Yes << mine << mine;
    QTest::newRow("the connection deleted")
        << QStringLiteral("UPDATE HalvoraConnection SET IsDeleted=1 WHERE ID=?")
        << QStringLiteral("The comment could not be stored.") << QMessageBox::Ok << QStringLiteral("old")
        << QStringLiteral("<none>");
}

// A colleague's program (a second process) changes the comment after this one filled the page; the user
// adds to the comment as the cell shows it and presses Enter. The colleague's comment is never overwritten
// unasked: the question shows it, and the answer decides what is stored and shown. While the question
// waits, the change poll finds the colleague's write and rebuilds the tree (which frees every node and
// fills the page again): what the page shows afterwards is what is stored.
void TestConnectionsTable::colleaguesCommentIsAskedAbout()
{
    QFETCH(QString, colleague);
    QFETCH(QString, boxText);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int id = addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 60, 1, "bob", "old"});
    // An empty change log: the colleague's row is the first write the poll sees.
    gui.closeDatabase();
    gui.value(QStringLiteral("DELETE FROM ChangeLog"));
    gui.openWindow();
    QTimer* poll = gui.holdChangePoll();
    QVERIFY(GuiTestFixture::pollNow(poll));
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    SqliteColleague other(gui.databasePath(),
                          R"py(
db.execute(args[1], (int(args[0]),))
db.execute("INSERT INTO ChangeLog (UniqueID, UserName, DateModified) VALUES (?, 'colleague', ?)",
           ('{7d0c5a3e-2f6b-4d7a-9f6e-0c1b2a3d4e5f}', now_text())))py",
                          {QString::number(id), colleague});
    QVERIFY(other.finish());

    QLineEdit* editor = page.editComment(0);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("old"));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral(" - called back"));
    QSignalSpy rebuilds(gui.tree()->model(), &QAbstractItemModel::modelAboutToBeReset);
    {
        ModalScript boxes({{QStringLiteral("QMessageBox"),
                            [&](QWidget* box) {
                                QVERIFY(GuiTestFixture::pollNow(poll));
                                static_cast<QMessageBox*>(box)->button(answer)->click();
                            },
                            boxText}});
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY2(boxes.finished(), qPrintable(boxes.report()));
        QCOMPARE(boxes.seen().first().title, QStringLiteral("Halvora Manager"));
    }
    // The poll that the box held runs from the event loop once the box has closed.
    QTRY_VERIFY(rebuilds.count() > 0);
    QTRY_COMPARE_WITH_TIMEOUT(page.pane->shownItem(), gui.findNode("Partner", scene.bob),
                              GuiTestFixture::selectionTimeout);
    QTRY_COMPARE(shownComment(page.table, id), shown);
    QCOMPARE(storedConnection(gui, id).value("Notes").toString(), stored);
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, id).value("Notes").toString(), stored);
    QCOMPARE(storedConnection(gui, id).value("Price").toDouble(), 1.0);
}

// A comment the database refuses is reported, and the cell goes back to the comment as stored.
void TestConnectionsTable::refusedCommentIsReportedAndNotShown()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int id = addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 60, 0, "bob", "old"});
    gui.closeDatabase();
    gui.value(QStringLiteral("CREATE TRIGGER refuseNotes BEFORE UPDATE OF Notes ON HalvoraConnection BEGIN "
                             "SELECT RAISE(ABORT, 'refused'); END"));
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    QLineEdit* editor = page.editComment(0);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("new"));
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("The comment could not be stored."), QMessageBox::Ok)});
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(page.table->item(0, TableHelper::CommentColumn)->text(), QStringLiteral("old"));
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, id).value("Notes").toString(), QStringLiteral("old"));
}

// Only the shown connections get the typed rate (their prices unrounded, their costs and their groups'
// summaries in two decimals); one outside the range keeps its price. An empty field is a rate of 0.
void TestConnectionsTable::repricingAtTheTypedRate()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int ninety = addConnection(scene.alice, {utc(2024, 3, 5, 8, 0), 5400, 10});
    const int twenty = addConnection(scene.alice, {utc(2024, 3, 6, 8, 0), 1200, 5});
    const int hour = addConnection(scene.bob, {utc(2024, 3, 7, 8, 0), 3600, 1});
    const int april = addConnection(scene.bob, {utc(2024, 4, 1, 8, 0), 3600, 7});
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    page.chooseGrouping(OptionsTab::ByPartner);
    QCOMPARE(page.rate->text(), QStringLiteral("0"));

    // The field keeps what is typed, character for character; what Recalculate takes and refuses:
    // rateWithADecimalComma.
    page.typeRate(QStringLiteral("12,5x"));
    QCOMPARE(page.rate->text(), QStringLiteral("12,5x"));
    page.typeRate(QStringLiteral("9999.999"));
    QCOMPARE(page.rate->text(), QStringLiteral("9999.999"));
    page.typeRate(QStringLiteral("60"));
    {
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Halvora Manager"));
        QCOMPARE(boxes.lastText(), QStringLiteral("Recalculation successfully finished"));
    }
    QCOMPARE(page.rows(),
             (QStringList{"H|Partner: Alice (111 111 111)",
                          "D|Alice (111 111 111)|05.03.24 09:00|05.03.24 10:30|00:01:30:00|90,00|bob|",
                          "D|Alice (111 111 111)|06.03.24 09:00|06.03.24 09:20|00:00:20:00|20,00|bob|",
                          "S|Summary|00:01:50:00|110,00", "H|Partner: Bob (222 222 222)",
                          "D|Bob (222 222 222)|07.03.24 09:00|07.03.24 10:00|00:01:00:00|60,00|bob|",
                          "S|Summary|00:01:00:00|60,00"}));
    const auto price = [&](int id) { return storedConnection(gui, id).value("Price").toDouble(); };
    QCOMPARE(price(ninety), 90.0);
    QCOMPARE(price(twenty), 20.0);
    QCOMPARE(price(hour), 60.0);
    QCOMPARE(price(april), 7.0);
    // The rate is not kept.
    QCOMPARE(AppSettings::getStandardRate(), QStringLiteral("0"));

    page.typeRate(QStringLiteral("33.33"));
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Recalculation successfully finished"), QMessageBox::Ok)});
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    // 33.33 for a third of an hour is 11.11 to the cent, stored unrounded.
    QCOMPARE(page.table->item(2, TableHelper::CostsColumn)->text(), QStringLiteral("11,11"));
    QCOMPARE(price(twenty), 33.33 * (1200 / 60.0 / 60));

    page.typeRate(QString());
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Recalculation successfully finished"), QMessageBox::Ok)});
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(page.rows().at(3), QStringLiteral("S|Summary|00:01:50:00|0,00"));
    gui.closeWindow();
    QCOMPARE(price(ninety), 0.0);
    QCOMPARE(price(twenty), 0.0);
    QCOMPARE(price(hour), 0.0);
    QCOMPARE(price(april), 7.0);
}

void TestConnectionsTable::rateWithADecimalComma_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    // Of an hour's session; empty when the rate is refused.
    QTest::addColumn<QString>("costs");
    QTest::newRow("German, a decimal comma") << "de_DE"
                                             << "80,5"
                                             << "80,50";
    QTest::newRow("German, a point") << "de_DE"
                                     << "80.5"
                                     << "80,50";
    QTest::newRow("German, the highest") << "de_DE"
                                         << "999,99"
                                         << "999,99";
    QTest::newRow("German, a letter") << "de_DE"
                                      << "12,5x"
                                      << "";
    QTest::newRow("German, a thousand") << "de_DE"
                                        << "1.000"
                                        << "";
    QTest::newRow("German, too many digits") << "de_DE"
                                             << "9999,999"
                                             << "";
    QTest::newRow("English, a point") << "en_US"
                                      << "80.5"
                                      << "80.50";
    QTest::newRow("English, a comma") << "en_US"
                                      << "80,5"
                                      << "";
}

// The rate field keeps every character typed. It takes the language's decimal comma as well as a point;
// what it cannot read as a rate of up to 999.99 with at most two decimals it refuses with a word when
// Recalculate is clicked, and nothing is priced.
void TestConnectionsTable::rateWithADecimalComma()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, costs);
    if (QLocale::system().name() != locale) {
        QVERIFY2(passesInLocale(locale), qPrintable(locale));
        return;
    }
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int hour = addConnection(scene.bob, {utc(2024, 3, 7, 8, 0), 3600, 4});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    page.typeRate(typed);
    QCOMPARE(page.rate->text(), typed);
    const bool refused = costs.isEmpty();
    {
        ModalScript boxes({ModalScript::box(refused ? QStringLiteral("cannot be read")
                                                    : QStringLiteral("Recalculation successfully finished"),
                                            QMessageBox::Ok)});
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        if (refused)
            QVERIFY2(boxes.seen().first().text.contains(QLatin1Char('"') + typed + QLatin1Char('"')),
                     qPrintable(boxes.seen().first().text));
    }
    const QString shown = refused ? QLocale::system().toString(4.0, 'f', 2) : costs;
    QCOMPARE(page.table->item(0, TableHelper::CostsColumn)->text(), shown);
    QCOMPARE(summaryCosts(page.rows()), QStringList{shown});
    QCOMPARE(page.rate->text(), typed);
    gui.closeWindow();
    const double price = storedConnection(gui, hour).value("Price").toDouble();
    QCOMPARE(price, refused ? 4.0 : QLocale::system().toDouble(costs));
}

// The field shows the standard rate whole and re-prices at it, also with three digits and two decimals.
void TestConnectionsTable::repricingAtTheStandardRate_data()
{
    QTest::addColumn<QString>("standardRate");
    QTest::addColumn<QString>("costs");
    QTest::newRow("two decimals") << "150.75"
                                  << "150,75";
    QTest::newRow("the highest") << "999.99"
                                 << "999,99";
}

void TestConnectionsTable::repricingAtTheStandardRate()
{
    QFETCH(QString, standardRate);
    QFETCH(QString, costs);
    GuiTestFixture gui;
    gui.writeSettings({{QStringLiteral("standardRate"), standardRate}});
    const Scene scene = addPartners(gui);
    const int hour = addConnection(scene.bob, {utc(2024, 3, 7, 8, 0), 3600, 1});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    QCOMPARE(page.rate->text(), standardRate);
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Recalculation successfully finished"), QMessageBox::Ok)});
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(page.table->item(0, TableHelper::CostsColumn)->text(), costs);
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, hour).value("Price").toDouble(), standardRate.toDouble());
}

// A colleague deletes a listed connection (Python's sqlite3 on the file); Recalculate then prices what is
// stored: the deleted row leaves the table, its price stays, and the summary (which the export and the
// print copy) is the sum of the rows shown.
void TestConnectionsTable::repricingAfterAColleagueDeletedARow()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int kept = addConnection(scene.bob, {utc(2024, 3, 7, 8, 0), 3600, 60});
    const int gone = addConnection(scene.bob, {utc(2024, 3, 8, 8, 0), 3600, 120});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    QCOMPARE(page.rows().size(), 3);
    SqliteColleague colleague(
        gui.databasePath(),
        R"(db.execute("UPDATE HalvoraConnection SET IsDeleted=1 WHERE ID=?", (int(args[0]),)))",
        {QString::number(gone)});
    QVERIFY(colleague.finish());

    page.typeRate(QStringLiteral("30"));
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Recalculation successfully finished"), QMessageBox::Ok)});
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(page.rows(),
             (QStringList{"D|Bob (222 222 222)|07.03.24 09:00|07.03.24 10:00|00:01:00:00|30,00|bob|",
                          "S|Summary|00:01:00:00|30,00"}));
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, kept).value("Price").toDouble(), 30.0);
    QCOMPARE(storedConnection(gui, gone).value("Price").toDouble(), 120.0);
}

// The standard rate changed in the options re-prices every connection: the open Connections page shows
// the new prices and starts its rate field from the new rate, so that Recalculate prices at it.
void TestConnectionsTable::rateChangedInTheOptionsReachesTheOpenPage()
{
    GuiTestFixture gui;
    gui.writeSettings({{QStringLiteral("standardRate"), QStringLiteral("60")}});
    const Scene scene = addPartners(gui);
    const int hour = addConnection(scene.bob, {utc(2024, 3, 7, 8, 0), 3600, 60});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    QCOMPARE(page.rate->text(), QStringLiteral("60"));
    {
        ModalScript script(
            {{QStringLiteral("OptionsForm"),
              [](QWidget* window) {
                  auto* rate = window->findChild<QLineEdit*>(QStringLiteral("lineEditStandardRate"));
                  rate->selectAll();
                  QTest::keyClicks(rate, QStringLiteral("30"));
                  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("pushButtonOK")),
                                    Qt::LeftButton);
              }},
             ModalScript::box(QStringLiteral("Please restart Halvora Manager"), QMessageBox::Ok)});
        gui.action("actionOptions")->trigger();
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }
    QCOMPARE(page.rate->text(), QStringLiteral("30"));
    const QStringList atThirty{"D|Bob (222 222 222)|07.03.24 09:00|07.03.24 10:00|00:01:00:00|30,00|bob|",
                               "S|Summary|00:01:00:00|30,00"};
    QCOMPARE(page.rows(), atThirty);
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Recalculation successfully finished"), QMessageBox::Ok)});
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(page.rows(), atThirty);
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, hour).value("Price").toDouble(), 30.0);
}

// A price the database refuses is not shown as stored: the row keeps its stored price, the summary adds
// what is stored, and the user is told.
void TestConnectionsTable::repricingThatCannotBeStored()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int first = addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 3600, 4});
    const int refused = addConnection(scene.bob, {utc(2024, 3, 6, 8, 0), 3600, 4});
    gui.closeDatabase();
    gui.value(
        QStringLiteral("CREATE TRIGGER refusePrice BEFORE UPDATE OF Price ON HalvoraConnection WHEN NEW.ID "
                       "= %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(refused));
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    page.typeRate(QStringLiteral("10"));
    {
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.lastText().startsWith(QLatin1String("Not every price could be stored.")),
                 qPrintable(boxes.lastText()));
    }
    QCOMPARE(page.table->item(0, TableHelper::CostsColumn)->text(), QStringLiteral("10,00"));
    QCOMPARE(page.table->item(1, TableHelper::CostsColumn)->text(), QStringLiteral("4,00"));
    QCOMPARE(page.rows().last(), QStringLiteral("S|Summary|00:02:00:00|14,00"));
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, first).value("Price").toDouble(), 10.0);
    QCOMPARE(storedConnection(gui, refused).value("Price").toDouble(), 4.0);
}

void TestConnectionsTable::deletingConnections_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("with their recordings") << QMessageBox::Yes;
    QTest::newRow("keeping the recordings") << QMessageBox::No;
}

// Three adjacent rows selected and "Delete Connection": the three connections are deleted (marked), the
// question about recording files comes once for each that has recordings, and the files go only on Yes;
// the recordings of other connections stay.
void TestConnectionsTable::deletingConnections()
{
    QFETCH(QMessageBox::StandardButton, answer);
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const QString folder = gui.homePath() + QStringLiteral("/Recordings \"of\" 'Alice'");
    const QUuid twice = QUuid::createUuid();
    const QUuid once = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    QStringList files;
    const QString firstOfTwo = makeRecording(folder, twice, utc(2024, 3, 6, 8, 0));
    QVERIFY(!firstOfTwo.isEmpty());
    files << firstOfTwo + QStringLiteral(" earlier");
    QVERIFY(QFile::rename(firstOfTwo, files.last()));
    files << makeRecording(folder, twice, utc(2024, 3, 6, 8, 30))
          << makeRecording(folder, once, utc(2024, 3, 7, 8, 0));
    const QString otherFile = makeRecording(folder, other, utc(2024, 3, 8, 8, 0));
    QVERIFY(!files.contains(QString()) && !otherFile.isEmpty());
    // The index takes the files by their ".hvs" ending.
    QVERIFY(QFile::rename(files.first(), files.first().chopped(8) + QStringLiteral("-1.hvs")));
    files.first() = files.first().chopped(8) + QStringLiteral("-1.hvs");
    // The program's import timer indexes the folder's recordings when the window opens.
    AppSettings::setSessionFolder(folder);

    QList<int> ids;
    const QList<QUuid> guids{QUuid(), twice, once, QUuid()};
    for (int day = 0; day < guids.size(); ++day)
        ids << addConnection(scene.alice, {utc(2024, 3, 5 + day, 8, 0), 60, 0, "bob", "", guids.at(day)});
    const int otherID = addConnection(scene.bob, {utc(2024, 3, 8, 8, 0), 60, 0, "bob", "", other});

    gui.openWindow();
    QCOMPARE(RecordingsImporter::FileList.size(), 4);
    showConnections(gui, gui.findNode("Partner", scene.alice));
    const Page page(gui);
    QCOMPARE(page.table->rowCount(), 5);
    page.clickRow(1);
    page.clickRow(3, Qt::ShiftModifier);
    page.rightClickRow(2);
    QMenu* menu = page.openMenu();
    QVERIFY(menu);
    // The menu is built for the first selected row: the connection with two recordings.
    QCOMPARE(Page::texts(menu), (QStringList{"Delete Connection", "Record at 08:00h", "Record at 08:30h"}));
    {
        ModalBoxAnswerer boxes(answer);
        GuiTestFixture::clickMenuEntry(menu, QStringLiteral("Delete Connection"));
        QTRY_COMPARE(page.table->rowCount(), 2);
        QCOMPARE(boxes.count(), 2);
        for (const ModalBoxAnswerer::SeenBox& box : boxes.boxes()) {
            QCOMPARE(box.title, QStringLiteral("Halvora Manager"));
            QCOMPARE(box.text,
                     QStringLiteral("Do You want to remove the .hvs files belonging to this session, too?"));
        }
    }
    QCOMPARE(page.rows().first().section(QLatin1Char('|'), 2, 2), QStringLiteral("05.03.24 09:00"));
    for (const QString& file : std::as_const(files))
        QCOMPARE(QFile::exists(file), answer == QMessageBox::No);
    QVERIFY(QFile::exists(otherFile));
    gui.closeWindow();
    const auto deleted = [&](int id) { return storedConnection(gui, id).value("IsDeleted").toInt(); };
    QCOMPARE(deleted(ids.at(0)), 0);
    QCOMPARE(deleted(ids.at(1)), 1);
    QCOMPARE(deleted(ids.at(2)), 1);
    QCOMPARE(deleted(ids.at(3)), 1);
    QCOMPARE(deleted(otherID), 0);
}

// The recordings of the right-clicked connection, the earliest first: "Play" starts the Halvora
// application with "--play" and the file, "Goto" shows the folder, "Delete" removes one file after a
// question.
void TestConnectionsTable::deletingAndRepricingUnderAnotherProgramsLock_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Delete Connection") << "delete";
    QTest::newRow("Recalculate") << "recalculate";
    QTest::newRow("a comment") << "comment";
}

// Another program holds SQLite's write lock longer than the program waits for it: neither the deletion
// nor the new prices nor a comment are shown as done, the user is told, and the table shows what is
// stored.
void TestConnectionsTable::deletingAndRepricingUnderAnotherProgramsLock()
{
    QFETCH(QString, command);
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const int first = addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 3600, 4});
    const int second = addConnection(scene.bob, {utc(2024, 3, 6, 8, 0), 3600, 4});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    const QStringList shownBefore = page.rows();
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
    RecordsTest::shortenLockWait(200);
    if (command == QLatin1String("delete")) {
        page.clickRow(0);
        page.clickRow(1, Qt::ShiftModifier);
        page.rightClickRow(1);
        QMenu* menu = page.openMenu();
        QVERIFY(menu);
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("The connections could not be deleted."), QMessageBox::Ok)});
        GuiTestFixture::clickMenuEntry(menu, QStringLiteral("Delete Connection"));
        QTRY_VERIFY(boxes.finished());
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    } else if (command == QLatin1String("recalculate")) {
        page.typeRate(QStringLiteral("10"));
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Not every price could be stored."), QMessageBox::Ok)});
        QTest::mouseClick(page.recalculate, Qt::LeftButton);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    } else {
        QLineEdit* editor = page.editComment(0);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("called back"));
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("The comment could not be stored."), QMessageBox::Ok)});
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(page.rows(), shownBefore);
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(peer.finish(), 0);
    gui.closeWindow();
    for (const int id : {first, second}) {
        QCOMPARE(storedConnection(gui, id).value("IsDeleted").toInt(), 0);
        QCOMPARE(storedConnection(gui, id).value("Price").toDouble(), 4.0);
        QCOMPARE(storedConnection(gui, id).value("Notes").toString(), QString());
    }
}

void TestConnectionsTable::recordingsMenu()
{
    GuiTestFixture gui;
    const SessionTest::StandIn application(gui);
    const DialogTest::FolderOpenerStandIn opener;
    const Scene scene = addPartners(gui);
    const QString folder = gui.homePath() + QStringLiteral("/Recordings \"of\" 'Alice' & co");
    const QUuid guid = QUuid::createUuid();
    const QString later = makeRecording(folder, guid, utc(2024, 3, 5, 9, 0));
    QVERIFY(!later.isEmpty());
    const QString laterPath = folder + QStringLiteral("/a later one.hvs");
    QVERIFY(QFile::rename(later, laterPath));
    const QString earlier = makeRecording(folder, guid, utc(2024, 3, 5, 8, 0));
    QVERIFY(!earlier.isEmpty());
    AppSettings::setSessionFolder(folder);
    const int id = addConnection(scene.alice, {utc(2024, 3, 5, 8, 0), 7200, 0, "bob", "", guid});

    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.alice));
    const Page page(gui);
    const QTableWidgetItem* marker = page.table->item(0, TableHelper::MarkerColumn);
    QVERIFY(marker);
    QVERIFY(page.table->isColumnHidden(TableHelper::MarkerColumn));
    QCOMPARE(marker->toolTip(), QStringLiteral("Double click to view the records"));
    QVERIFY(!marker->icon().isNull());
    QVERIFY(!page.table->item(1, TableHelper::MarkerColumn));

    page.rightClickRow(0);
    QMenu* menu = page.openMenu();
    QVERIFY(menu);
    QCOMPARE(Page::texts(menu), (QStringList{"Delete Connection", "Record at 08:00h", "Record at 09:00h"}));
    QVERIFY(!GuiTestFixture::menuEntry(menu, QStringLiteral("Record at 08:00h"))->icon().isNull());
    clickSubmenuEntry(menu, QStringLiteral("Record at 08:00h"), QStringLiteral("Play"));
    QTRY_COMPARE_WITH_TIMEOUT(starts(application).size(), 1, SessionTest::startTimeout);
    QCOMPARE(starts(application).first(), (QStringList{"--play", earlier}));

    page.rightClickRow(0);
    clickSubmenuEntry(page.openMenu(), QStringLiteral("Record at 09:00h"), QStringLiteral("Goto"));
    QTRY_COMPARE(opener.arguments(), QStringList{folder});

    {
        ModalScript boxes({ModalScript::box(
            QStringLiteral("Do You really want to remove the file: ") + laterPath, QMessageBox::No)});
        page.rightClickRow(0);
        clickSubmenuEntry(page.openMenu(), QStringLiteral("Record at 09:00h"), QStringLiteral("Delete"));
        QTRY_VERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QVERIFY(QFile::exists(laterPath));
    {
        ModalBoxAnswerer boxes(QMessageBox::Yes);
        page.rightClickRow(0);
        clickSubmenuEntry(page.openMenu(), QStringLiteral("Record at 09:00h"), QStringLiteral("Delete"));
        QTRY_COMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Halvora Manager"));
        QCOMPARE(boxes.lastText(), QStringLiteral("Do You really want to remove the file: ") + laterPath +
                                       " from your system?");
    }
    QVERIFY(!QFile::exists(laterPath));
    QVERIFY(QFile::exists(earlier));
    QCOMPARE(marker->toolTip(), QStringLiteral("Doubleclick here to play the file"));
    QCOMPARE(marker->text(), QStringLiteral("1"));
    page.rightClickRow(0);
    QCOMPARE(Page::texts(page.openMenu()), (QStringList{"Delete Connection", "Record at 08:00h"}));
    QTest::keyClick(page.openMenu(), Qt::Key_Escape);
    // With no cell selected (a click on the summary row, which cannot be selected), no menu opens.
    page.clickRow(1);
    QVERIFY(page.table->selectedItems().isEmpty());
    page.rightClickRow(1);
    QVERIFY(!page.openMenu());
    gui.closeWindow();
    QCOMPARE(storedConnection(gui, id).value("IsDeleted").toInt(), 0);
    QCOMPARE(starts(application).size(), 1);
}

// Where the marker column is shown, a double-click on a marker plays the recording, or offers the
// recordings by their start times.
void TestConnectionsTable::doubleClickOnTheMarker()
{
    GuiTestFixture gui;
    const SessionTest::StandIn application(gui);
    const Scene scene = addPartners(gui);
    const QString folder = gui.homePath() + QStringLiteral("/rec");
    const QUuid one = QUuid::createUuid();
    const QUuid two = QUuid::createUuid();
    const QString single = makeRecording(folder, one, utc(2024, 3, 5, 8, 0));
    const QString first = makeRecording(folder, two, utc(2024, 3, 6, 10, 15));
    QVERIFY(QFile::rename(first, folder + QStringLiteral("/first.hvs")));
    const QString second = makeRecording(folder, two, utc(2024, 3, 6, 9, 45));
    AppSettings::setSessionFolder(folder);
    addConnection(scene.alice, {utc(2024, 3, 5, 8, 0), 60, 0, "bob", "", one});
    addConnection(scene.alice, {utc(2024, 3, 6, 8, 0), 60, 0, "bob", "", two});
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.alice));
    const Page page(gui);
    page.table->setColumnHidden(TableHelper::MarkerColumn, false);
    QCOMPARE(page.table->item(0, TableHelper::MarkerColumn)->toolTip(),
             QStringLiteral("Double click to play the file"));

    page.doubleClickCell(0, TableHelper::MarkerColumn);
    QTRY_COMPARE_WITH_TIMEOUT(starts(application).size(), 1, SessionTest::startTimeout);
    QCOMPARE(starts(application).last(), (QStringList{"--play", single}));

    page.doubleClickCell(1, TableHelper::MarkerColumn);
    QMenu* choice = page.openMenu();
    QVERIFY(choice);
    QCOMPARE(Page::texts(choice), (QStringList{"09:45h", "10:15h"}));
    GuiTestFixture::clickMenuEntry(choice, QStringLiteral("10:15h"));
    QTRY_COMPARE_WITH_TIMEOUT(starts(application).size(), 2, SessionTest::startTimeout);
    QCOMPARE(starts(application).last(), (QStringList{"--play", folder + QStringLiteral("/first.hvs")}));
    QVERIFY(QFile::exists(second));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(),
             2);
}

// ---- CSV export and the page for printing

// A partner whose name holds a separator, and fields that hold quotes, separators and a line break.
TestConnectionsTable::Scene TestConnectionsTable::addOutputScene(GuiTestFixture& gui)
{
    Scene scene;
    scene.alice = gui.addPartner(QStringLiteral("Müller; Söhne"), -1, QStringLiteral("123 456 789"));
    scene.bob = gui.addPartner(QStringLiteral("Bob"), -1, bobID);
    addConnection(scene.bob, {utc(2024, 3, 5, 8, 0), 5400, 60, "bob", "He said \"hi\"; ok"});
    addConnection(scene.alice, {utc(2024, 3, 10, 22, 45), 5400, 12.5, "Zoe"});
    addConnection(scene.alice, {utc(2024, 3, 31, 0, 30), 3600, 1234.5, "a;b", "line1\nline2"});
    addConnection(scene.bob, {utc(2024, 3, 20, 10, 0), 1200, 20, "Zoe", "\"quoted\""});
    return scene;
}

// A click on "Export" and the save dialog answered with the path (a null path cancels it); the boxes seen.
QList<ModalBoxAnswerer::SeenBox> TestConnectionsTable::exportTo(const Page& page, const QString& path)
{
    QString dialogState;
    ModalBoxAnswerer boxes(QMessageBox::Ok, [&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files || path.isNull()) {
            dialog->reject();
            return;
        }
        dialogState = QStringLiteral("%1|%2|%3")
                          .arg(files->windowTitle(), files->directory().absolutePath(),
                               files->nameFilters().join(QLatin1Char(',')));
        // The name typed into the dialog's name field, as the user types it, and Enter. It is typed
        // relative to the folder the dialog opens in: a typed "/" would make the dialog go to that folder.
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            // The dialog lists the folder on a thread of its own. Names that arrive while the user types
            // select the file they match so far and put its name into the field (an existing file, whose
            // overwrite question would hold the test): as a user would, the test waits for the list, and
            // types the whole name without the completer's list.
            if (auto* listing = files->findChild<QFileSystemModel*>()) {
                const QModelIndex folder = listing->index(files->directory().absolutePath());
                // An empty folder lists nothing: there the wait ends by its time-out, and typing is safe.
                static_cast<void>(QTest::qWaitFor(
                    [&] { return listing->rowCount(folder) > 0 && !listing->canFetchMore(folder); }, 10000));
            }
            name->setCompleter(nullptr);
            name->selectAll();
            QTest::keyClicks(name, QDir(files->directory()).relativeFilePath(path));
            QTest::keyClick(name, Qt::Key_Return);
        }
        // Whatever went wrong, the dialog must not stay open and hold the test.
        if (dialog->isVisible()) {
            dialogState = QStringLiteral("the dialog did not take the name");
            dialog->reject();
        }
    });
    QTest::mouseClick(page.exportButton, Qt::LeftButton);
    if (!path.isNull())
        [&] { QCOMPARE(dialogState, QStringLiteral("Save as...|%1|Excel (*.csv)").arg(QDir::homePath())); }();
    return boxes.boxes();
}

// A click on "Print"; the page's path as the log names it. The offscreen platform opens no browser, which
// the program reports.
QString TestConnectionsTable::printedPage(const Page& page, QList<ModalBoxAnswerer::SeenBox>* boxes)
{
    DbTestFixture::clearLog();
    ModalBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mouseClick(page.printButton, Qt::LeftButton);
    if (boxes)
        *boxes = answerer.boxes();
    const QString marker = QStringLiteral("printing to temporary file: ");
    for (const QString& line : DbTestFixture::logLines()) {
        if (line.contains(marker))
            return line.mid(line.indexOf(marker) + marker.size()).trimmed();
    }
    return QString();
}

// The file as the Part lays it out, byte for byte (group headers, data lines, summaries; fields quoted
// where they hold a separator, a quote or a line break, the comment always), with the currency as the
// settings name it at the time of the export; Python's csv module reads every line back into its columns.
void TestConnectionsTable::csvExport()
{
    GuiTestFixture gui;
    const Scene scene = addOutputScene(gui);
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    page.chooseGrouping(OptionsTab::ByPartner);
    const QString grouped = gui.homePath() + QStringLiteral("/grouped.csv");
    QCOMPARE(exportTo(page, grouped).size(), 1);
    QCOMPARE(readFile(grouped), readFile(QStringLiteral(HV_TESTDATA_DIR "/connections_by_partner.csv")));

    const QJsonArray read = python(readCsv, grouped).array();
    const QList<QStringList> rows = toRows(read);
    QCOMPARE(rows.size(), page.table->rowCount() + 1);
    for (int row = 0; row < page.table->rowCount(); ++row) {
        const QStringList& fields = rows.at(row + 1);
        if (page.table->columnSpan(row, TableHelper::rowKindColumn) == TableHelper::DataRow) {
            QCOMPARE(fields.size(), 7);
            for (int column = TableHelper::PartnerColumn; column <= TableHelper::CommentColumn; ++column)
                QCOMPARE(fields.at(column - 1), page.table->item(row, column)->text());
        } else {
            QCOMPARE(fields.size(), 8);
            QCOMPARE(fields.first(), page.table->item(row, TableHelper::labelColumn)->text());
        }
    }
    QCOMPARE(rows.at(3).first(), QStringLiteral("Müller; Söhne (123 456 789)"));
    QCOMPARE(rows.at(3).last(), QStringLiteral("line1\nline2"));

    // One partner, not grouped: the header, two data lines, the summary. The table's header keeps the
    // currency it was built with.
    AppSettings::setStandardCurrency(QStringLiteral("CHF"));
    showConnections(gui, gui.findNode("Partner", scene.bob));
    page.chooseGrouping(OptionsTab::NoGrouping);
    const QString single = gui.homePath() + QStringLiteral("/single.csv");
    QCOMPARE(exportTo(page, single).size(), 1);
    QCOMPARE(readFile(single), readFile(QStringLiteral(HV_TESTDATA_DIR "/connections_one_partner.csv")));
    QCOMPARE(page.table->horizontalHeaderItem(TableHelper::CostsColumn)->text(),
             QStringLiteral("Costs (EUR)"));
    QCOMPARE(page.table->horizontalHeaderItem(TableHelper::CommentColumn)->text(), QStringLiteral("Comment"));
    QCOMPARE(page.table->horizontalHeaderItem(TableHelper::CommentColumn)->toolTip(),
             QStringLiteral("Double click to edit"));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(),
             4);
}

// Cancelling writes nothing; a file that cannot be written is logged and reported to the user.
void TestConnectionsTable::csvExportCancelledOrRefused()
{
    GuiTestFixture gui;
    addOutputScene(gui);
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    const QList<ModalBoxAnswerer::SeenBox> cancelled = exportTo(page, QString());
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(cancelled.first().className, QStringLiteral("QFileDialog"));
    QCOMPARE(QDir(gui.homePath()).entryList({QStringLiteral("*.csv")}, QDir::Files), QStringList());

    // A file below a file: no user, not even the administrator, can open it.
    const QString notAFolder = gui.homePath() + QStringLiteral("/notes.txt");
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("mine");
    plain.close();
    DbTestFixture::clearLog();
    const QString refused = notAFolder + QStringLiteral("/connections.csv");
    const QList<ModalBoxAnswerer::SeenBox> boxes = exportTo(page, refused);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Halvora Manager"));
    QVERIFY2(
        boxes.last().text.startsWith(QStringLiteral("The connections could not be exported to ") + refused),
        qPrintable(boxes.last().text));
    QVERIFY(DbTestFixture::logText().contains(QStringLiteral("Could not open csv-file for export.")));
    QCOMPARE(readFile(notAFolder), QByteArray("mine"));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(),
             4);
}

// A partner of a right-to-left name: on screen its ID stands apart from the name, so that the ID shows in
// its own order; the exported file holds the texts as stored, without the marks that do that, so that a
// spreadsheet finds "(333333333)" as it is typed. The page for printing is shown, and keeps them.
void TestConnectionsTable::csvOfARightToLeftName()
{
    GuiTestFixture gui;
    const QString name = QStringLiteral("\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF");
    const int partner = gui.addPartner(name, -1, QStringLiteral("333333333"));
    addConnection(partner, {utc(2024, 3, 5, 8, 0), 3600, 10, "bob", "call"});
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    page.chooseGrouping(OptionsTab::ByPartner);
    const QString isolated = name + QStringLiteral(" (\u2066333333333\u2069)");
    const QString asStored = name + QStringLiteral(" (333333333)");
    QCOMPARE(page.table->item(0, TableHelper::labelColumn)->text(), QStringLiteral("Partner: ") + isolated);
    QCOMPARE(page.table->item(1, TableHelper::PartnerColumn)->text(), isolated);

    const QString path = gui.homePath() + QStringLiteral("/rtl.csv");
    QCOMPARE(exportTo(page, path).size(), 1);
    const QByteArray bytes = readFile(path);
    QVERIFY(!bytes.contains("\xE2\x81\xA6") && !bytes.contains("\xE2\x81\xA9"));
    const QList<QStringList> rows = toRows(python(readCsv, path).array());
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(1).first(), QStringLiteral("Partner: ") + asStored);
    QCOMPARE(rows.at(2).first(), asStored);
    QVERIFY(rows.at(2).first().endsWith(QStringLiteral("(333333333)")));
    QCOMPARE(rows.at(2).last(), QStringLiteral("call"));

    const QList<QStringList> printed =
        toRows(python(readHtml, printedPage(page)).object().value("rows").toArray());
    QCOMPARE(printed.size(), 4);
    QCOMPARE(printed.at(2).first(), isolated);
    // The table still shows the marks.
    QCOMPARE(page.table->item(1, TableHelper::PartnerColumn)->text(), isolated);
    gui.closeWindow();
    QCOMPARE(
        gui.value(QStringLiteral("SELECT Name FROM Partner WHERE ID=:id"), {{QStringLiteral(":id"), partner}})
            .toString(),
        name);
}

QStringList TestConnectionsTable::exportedSummaryCosts(const GuiTestFixture& gui, const Page& page)
{
    const QString path = gui.homePath() + QStringLiteral("/summaries.csv");
    QFile::remove(path);
    if (exportTo(page, path).size() != 1)
        return {QStringLiteral("<export failed>")};
    QStringList costs;
    for (const QStringList& fields : toRows(python(readCsv, path).array())) {
        if (fields.value(0) == QLatin1String("Summary"))
            costs << fields.value(4);
    }
    return costs;
}

QStringList TestConnectionsTable::printedSummaryCosts(const Page& page)
{
    QStringList costs;
    for (const QStringList& cells :
         toRows(python(readHtml, printedPage(page)).object().value("rows").toArray())) {
        if (cells.value(0) == QLatin1String("Summary"))
            costs << cells.value(4);
    }
    return costs;
}

// The page holds every text as text (a name and a comment with markup, entities and quotes), parses as
// HTML with one table row per row of the table, and lies in a folder of this user's own that a new name
// made for this run; printing again replaces it.
void TestConnectionsTable::printPage()
{
    GuiTestFixture gui;
    const int hostile = gui.addPartner(QStringLiteral("<script>alert(\"x\")</script> & 'Co'"), -1,
                                       QStringLiteral("333 444 555"));
    addConnection(hostile, {utc(2024, 3, 5, 8, 0), 5400, 60, "<i>me</i>", "a <b>&amp;</b> \"q\""});
    addConnection(hostile, {utc(2024, 3, 6, 8, 0), 60, 1, "bob", "line1\nline2"});
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    page.chooseGrouping(OptionsTab::ByPartner);
    QList<ModalBoxAnswerer::SeenBox> boxes;
    const QString path = printedPage(page, &boxes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().text.contains(QStringLiteral("could not be opened in the browser")) &&
                 boxes.first().text.contains(path),
             qPrintable(boxes.first().text));

    const QFileInfo file(path);
    QCOMPARE(file.fileName(), QStringLiteral("hvmanagerPrint.html"));
    const QFileInfo folder(file.absolutePath());
    QCOMPARE(QFileInfo(folder.absolutePath()).canonicalFilePath(),
             QFileInfo(QDir::tempPath()).canonicalFilePath());
    QVERIFY(folder.fileName() != QLatin1String("hvmanagerPrint.html"));
    QCOMPARE(folder.permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QCOMPARE(folder.ownerId(), file.ownerId());

    const QByteArray text = readFile(path);
    QVERIFY(text.startsWith(
        "<HTML><HEAD><META charset=\"utf-8\"><TITLE>Connections</TITLE><SCRIPT>function load(){ "
        "window.print(); } </SCRIPT></HEAD><BODY onload='setTimeout( load , 800 )' "
        "style=\"font-family: Arial;\" > \n"));
    QVERIFY(text.contains("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; 'Co' (333 444 555)"));
    QVERIFY(text.endsWith("</TBODY>\n</TABLE>\n</BODY>\n</HTML>\n"));
    const QJsonObject parsed = python(readHtml, path).object();
    QStringList tags;
    for (const QJsonValue& tag : parsed.value("tags").toArray())
        tags << tag.toString();
    QCOMPARE(tags.count(QStringLiteral("script")), 1);
    QVERIFY(!tags.contains(QStringLiteral("b")) && !tags.contains(QStringLiteral("i")));
    const QList<QStringList> rows = toRows(parsed.value("rows").toArray());
    QCOMPARE(rows.size(), page.table->rowCount() + 1);
    QCOMPARE(rows.first(),
             (QStringList{"Partner", "Start", "Finish", "Duration", "Costs (EUR)", "User", "Comment"}));
    const QString name = QStringLiteral("<script>alert(\"x\")</script> & 'Co' (333 444 555)");
    QCOMPARE(rows.at(1), QStringList{QStringLiteral("Partner: ") + name});
    QCOMPARE(rows.at(2), (QStringList{name, "05.03.24 09:00", "05.03.24 10:30", "00:01:30:00", "60,00",
                                      "<i>me</i>", "a <b>&amp;</b> \"q\""}));
    QCOMPARE(rows.at(3).last(), QStringLiteral("line1\nline2"));
    QCOMPARE(rows.at(4), (QStringList{"Summary", "", "", "00:01:31:00", "61,00", "", ""}));

    page.chooseGrouping(OptionsTab::NoGrouping);
    QCOMPARE(printedPage(page), path);
    QCOMPARE(toRows(python(readHtml, path).object().value("rows").toArray()).size(), 4);
    gui.closeWindow();
    // The folder goes with the program.
    QVERIFY(!QFileInfo::exists(folder.absoluteFilePath()));
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(),
             2);
}

// Read-only mode: nothing is priced or deleted, but an empty table still exports and prints its header,
// and the recordings stay within reach.
void TestConnectionsTable::readOnlyMode()
{
    GuiTestFixture gui;
    const Scene scene = addPartners(gui);
    const QString folder = gui.homePath() + QStringLiteral("/rec");
    const QUuid guid = QUuid::createUuid();
    QVERIFY(!makeRecording(folder, guid, utc(2024, 2, 5, 8, 0)).isEmpty());
    // Read-only mode runs no import timer: the index holds what a scan found before.
    RecordingsImporter::FindSessionRecords(folder);
    const int id = addConnection(scene.bob, {utc(2024, 2, 5, 8, 0), 60, 3, "bob", "", guid});
    gui.setReadOnly(true);
    gui.openWindow();
    showConnections(gui, gui.findNode("Partner", scene.bob));
    const Page page(gui);
    QCOMPARE(page.table->rowCount(), 0);
    QVERIFY(page.exportButton->isEnabled());
    QVERIFY(page.printButton->isEnabled());
    QVERIFY(!page.recalculate->isEnabled());
    QVERIFY(page.rate->isReadOnly());
    const QString empty = gui.homePath() + QStringLiteral("/empty.csv");
    QCOMPARE(exportTo(page, empty).size(), 1);
    QCOMPARE(readFile(empty), QByteArray("Partner;Start;Finish;Duration;Costs (EUR);User;Comment\n"));
    const QString path = printedPage(page);
    QCOMPARE(toRows(python(readHtml, path).object().value("rows").toArray()).size(), 1);

    Page::typeDate(page.from, QDate(2024, 2, 1));
    QCOMPARE(page.table->rowCount(), 2);
    page.rightClickRow(0);
    QMenu* menu = page.openMenu();
    QVERIFY(menu);
    QCOMPARE(Page::texts(menu), QStringList{"Record at 08:00h"});
    QTest::keyClick(menu, Qt::Key_Escape);
    gui.closeWindow();
    const QVariantMap stored = storedConnection(gui, id);
    QCOMPARE(stored.value("IsDeleted").toInt(), 0);
    QCOMPARE(stored.value("Price").toDouble(), 3.0);
}

// ---- a page of thousands of rows

// "All partner" over 2,400 partners with ten connections each this month: after a filter key that
// leaves three quarters of them, and after a rebuild of the tree (F5), the page fills again with tens of
// thousands of rows while the window goes on taking its timer events. A team's page is about 85,000 rows
// that must hold the window less than a second; the suite affords a quarter of that, and under
// AddressSanitizer or a loaded machine a fill of it takes from a tenth of a second to several seconds. So
// the goal here is told by the fill's own time in the same run: no stretch without events may take more
// than 60 % of the whole fill (a fill in one stretch takes all of it). Until the page is whole it shows
// no summary and offers neither export nor print; once whole, it shows every row and the sums of all.
void TestConnectionsTable::largePageFillsWhileTheWindowRuns_data()
{
    QTest::addColumn<bool>("rebuild");
    QTest::addColumn<int>("partnersListed");
    QTest::newRow("filter key") << false << 1800;
    QTest::newRow("rebuild") << true << 2400;
}

void TestConnectionsTable::largePageFillsWhileTheWindowRuns()
{
    QFETCH(bool, rebuild);
    QFETCH(int, partnersListed);
    constexpr int partners = 2400;
    constexpr int perPartner = 10;
    GuiTestFixture gui;
    {
        DBObjectManager* db = DBObjectManager::current();
        DBTransaction transaction;
        QSqlQuery partner = db->getNewQuery();
        partner.prepare(QStringLiteral("INSERT INTO Partner (UniqueID, Name, DateModified, IsDeleted, "
                                       "IsFavorite) VALUES (?, ?, ?, 0, 0)"));
        QSqlQuery record = db->getNewQuery();
        record.prepare(QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, M_ID, "
                                      "Q_ID) VALUES (?, ?, '', ?, 1, 1)"));
        QSqlQuery connection = db->getNewQuery();
        connection.prepare(QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, Notes, "
                                          "IsDeleted, WindowsUser, Price, Hash, Halvora_ID) VALUES (?, ?, ?, "
                                          "?, 0, ?, 1.5, ?, ?)"));
        for (int i = 0; i < partners; ++i) {
            // Three in four names have an "n"; the IDs are digits only.
            partner.addBindValue(QUuid::createUuid().toString());
            partner.addBindValue(QStringLiteral("%1 %2").arg(i % 4 ? "North" : "South").arg(i, 4, 10,
                                                                                         QLatin1Char('0')));
            partner.addBindValue(QDateTime::currentDateTimeUtc());
            QVERIFY(partner.exec());
            record.addBindValue(QUuid::createUuid().toString());
            record.addBindValue(QStringLiteral("%1").arg(300000000 + i));
            record.addBindValue(partner.lastInsertId());
            QVERIFY(record.exec());
            // Each insert of the connection's own is the last insert from then on.
            const QVariant recordID = record.lastInsertId();
            for (int k = 0; k < perPartner; ++k) {
                const QDateTime start = utc(2024, 3, 1 + (i + k) % 28, 8 + k, i % 60);
                connection.addBindValue(QUuid::createUuid().toString());
                connection.addBindValue(start);
                connection.addBindValue(start.addSecs(600));
                connection.addBindValue(k == 3 ? QStringLiteral("called back") : QString());
                connection.addBindValue(k % 2 ? QStringLiteral("bob") : QStringLiteral("Zoe"));
                connection.addBindValue(i * perPartner + k + 1);
                connection.addBindValue(recordID);
                QVERIFY(connection.exec());
            }
        }
        QVERIFY(transaction.commit());
    }
    gui.openWindow();
    showConnections(gui, gui.rootNode());
    const Page page(gui);
    const auto whole = [&page](int rows) {
        return page.table->rowCount() == rows + 1 &&
               page.table->columnSpan(rows, TableHelper::rowKindColumn) == TableHelper::SummaryRow &&
               page.exportButton->isEnabled();
    };
    QTRY_VERIFY_WITH_TIMEOUT(whole(partners * perPartner), 60000);

    // The timer's events, from the moment the table is emptied for the new fill until it is whole.
    QElapsedTimer clock;
    clock.start();
    qint64 fillStarted = -1;
    qint64 fillWhole = -1;
    qint64 lastEvent = 0;
    qint64 longest = 0;
    bool shownAsDoneTooSoon = false;
    const int rows = partnersListed * perPartner;
    const QMetaObject::Connection emptied =
        connect(page.table->model(), &QAbstractItemModel::rowsRemoved, [&] {
            if (fillStarted < 0)
                fillStarted = clock.elapsed();
        });
    QTimer ticks;
    ticks.setInterval(5);
    connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (fillStarted >= 0 && fillWhole < 0) {
            longest = std::max(longest, now - std::max(lastEvent, fillStarted));
            if (whole(rows)) {
                fillWhole = now;
            } else {
                const int last = page.table->rowCount() - 1;
                for (int row = 0; row <= last; ++row) {
                    if (page.table->columnSpan(row, TableHelper::rowKindColumn) == TableHelper::SummaryRow) {
                        shownAsDoneTooSoon = true;
                        break;
                    }
                }
                shownAsDoneTooSoon = shownAsDoneTooSoon || page.exportButton->isEnabled() ||
                                     page.printButton->isEnabled();
            }
        }
        lastEvent = now;
    });
    ticks.start();
    if (rebuild)
        QTest::keyClick(gui.window(), Qt::Key_F5);
    else
        QVERIFY(gui.filter(QStringLiteral("n")));
    QTRY_VERIFY_WITH_TIMEOUT(fillWhole >= 0, 60000);
    ticks.stop();
    disconnect(emptied);

    const qint64 fill = fillWhole - fillStarted;
    QVERIFY2(longest <= fill * 6 / 10, qPrintable(QStringLiteral("the window took no event for %1 ms of a fill "
                                                                 "of %2 ms")
                                                      .arg(longest)
                                                      .arg(fill)));
    QVERIFY(!shownAsDoneTooSoon);
    const QStringList shown = page.rows();
    QCOMPARE(shown.size(), rows + 1);
    QCOMPARE(shown.filter(QRegularExpression(QStringLiteral("^D\\|South "))).size(),
             (partners - partnersListed) == 0 ? partners / 4 * perPartner : 0);
    QCOMPARE(shown.filter(QStringLiteral("|called back")).size(), partnersListed);
    QCOMPARE(shown.last(), QStringLiteral("S|Summary|%1|%2")
                               .arg(TimeSpan(rows * 600).toString(), TableHelper::costsText(rows * 1.5)));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")).toInt(), partners * perPartner);
}

int main(int argc, char* argv[])
{
    // Berlin changes its clocks; German formats write dates as "31.03.24 01:30" and costs as "1.234,50".
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // A case of another language runs in a copy of the program started in it (passesInLocale).
    const QByteArray locale =
        qEnvironmentVariableIsSet("HV_TEST_LOCALE") ? qgetenv("HV_TEST_LOCALE") : QByteArray("de_DE.UTF-8");
    qputenv("LC_ALL", locale);
    qputenv("LANG", locale);
    QApplication app(argc, argv);
    TestConnectionsTable test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_connectionstable.moc"
