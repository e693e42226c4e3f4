// Makes the README's screenshots of the running program: a small sample database (groups, partners and
// their sessions) in a temporary home and working folder, the real main window started on it as the
// program starts it (in the system's language), and grabs of the window and of the new-partner dialog,
// written as PNG files into the folder given, each name ending with the suffix given (none by default).
// Run it through make-screenshots.sh, which builds it and uses the offscreen platform, in English and
// again in German (suffix "-de").
//   hvscreenshots <folder> [suffix]

#include "addpartnerform.h"
#include "appsettings.h"
#include "constants.h"
#include "dbobjectmanager.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "hvmanager.h"
#include "partner.h"
#include "partnergroup.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QUuid>

#include <algorithm>
#include <memory>

namespace {

int storeGroup(const QString& name, int parentID = -1)
{
    PartnerGroup group;
    group.Name = name;
    group.ParentGroup_ID = parentID;
    group.Store(false);
    return group.ID;
}

struct SamplePartner {
    const char* name;
    const char* id;
    const char* company;
    const char* phone;
    const char* notes;
};

// The partner's ID, or 0 when it could not be stored.
int storePartner(const SamplePartner& sample, int groupID)
{
    Partner partner;
    partner.Name = QString::fromUtf8(sample.name);
    partner.PartnerGroup_ID = groupID;
    partner.Notes = QString::fromUtf8(sample.notes);
    auto* record = new Halvora;
    record->Address = QString::fromUtf8(sample.id);
    record->Password = QStringLiteral("sample");
    partner.setHalvora(record);
    partner.Store(false);
    if (partner.IsEmpty()) {
        QTextStream(stderr) << "hvscreenshots: a sample partner could not be stored\n";
        return 0;
    }
    // The custom fields are rows of their own, written for a partner that is stored.
    partner.setFFByType(Partner::Company, QString::fromUtf8(sample.company));
    partner.setFFByType(Partner::Phone, QString::fromUtf8(sample.phone));
    return partner.ID;
}

// A session of `minutes` that began `daysAgo` days ago at the hour given (on the first of the month at
// the earliest, so that the pane's first date range, the current month, shows it), priced at 60 an hour.
bool storeSession(int partnerID, int daysAgo, int hour, int minutes, const QString& user,
                  const QString& comment)
{
    const QDate today = QDate::currentDate();
    const QDate day(today.year(), today.month(), std::max(1, today.day() - daysAgo));
    std::unique_ptr<Halvora> record(DBObjectManager::current()->getHalvoraByPartner(partnerID));
    HalvoraConnection connection;
    // Every session has an identity and a log-line hash of its own; these come from no log, so a count
    // serves as the hash.
    static quint32 sessionsStored = 0;
    connection.UniqueID = QUuid::createUuid();
    connection.Hash = ++sessionsStored;
    connection.Halvora_ID = record->ID;
    connection.Start = QDateTime(day, QTime(hour, 0)).toUTC();
    connection.Finish = connection.Start.addSecs(minutes * 60);
    connection.WindowsUser = user;
    connection.Notes = comment;
    connection.Price = minutes;
    connection.Store(false);
    if (!connection.IsEmpty())
        return true;
    QTextStream(stderr) << "hvscreenshots: a sample session could not be stored\n";
    return false;
}

// Returns the partner whose node the window shows first (empty when the sample could not be stored).
QString fillSampleDatabase()
{
    const int customers = storeGroup(QStringLiteral("Customers"));
    const int north = storeGroup(QStringLiteral("Branch North"), customers);
    const int office = storeGroup(QStringLiteral("Office"));
    const int anna = storePartner({"Anna Berger", "123 456 789", "Berger Bakery", "+49 30 1234567",
                                   "Front desk PC; the printer driver is updated every spring."},
                                  customers);
    const int tom =
        storePartner({"Tom Hansen", "234 567 890", "Hansen Tools", "+45 33 123456", ""}, customers);
    const int laptop = storePartner({"Workshop laptop", "345 678 901", "Hansen Tools", "", ""}, north);
    const int reception = storePartner({"Reception", "456 789 012", "", "", ""}, office);
    const int serverRoom = storePartner({"Server room", "567 890 123", "", "", ""}, office);
    const bool stored =
        anna && tom && laptop && reception && serverRoom &&
        storeSession(anna, 0, 9, 25, QStringLiteral("support"), QStringLiteral("Printer driver")) &&
        storeSession(anna, 2, 14, 50, QStringLiteral("support"), QStringLiteral("Backup check")) &&
        storeSession(anna, 6, 11, 15, QStringLiteral("lena"), QString()) &&
        storeSession(tom, 1, 10, 40, QStringLiteral("lena"), QStringLiteral("New user account")) &&
        storeSession(reception, 3, 16, 10, QStringLiteral("support"), QString());
    if (!stored)
        return QString();
    return QStringLiteral("Anna Berger (123 456 789)");
}

QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

bool save(QWidget* widget, const QDir& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (widget->grab().save(path))
        return true;
    QTextStream(stderr) << "hvscreenshots: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        QTextStream(stderr) << "usage: hvscreenshots <folder> [suffix]\n";
        return 2;
    }
    const QDir output(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    const QString suffix = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto fileName = [&suffix](const char* name) {
        return QLatin1String(name) + suffix + QStringLiteral(".png");
    };
    if (!output.exists() && !QDir().mkpath(output.path()))
        return 1;

    // The program's files in a folder of their own, with the Halvora application "installed" so that the
    // window does not ask for it.
    QTemporaryDir home;
    QTemporaryDir work;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("LOGNAME", "support");
    QDir::setCurrent(work.path());
    QDir(home.path()).mkpath(gFileNameHalvora);
    {
        QSettings ini(gProfileFileName, QSettings::IniFormat);
        ini.setValue(gSettingProfile, gSettingProfile_Local);
        ini.setValue(gFirstStart, false);
    }
    AppSettings::Init();

    QApplication app(argc, argv);
    Startup::applyDesktopIdentity(app);
    Startup::applyStyleSheet(app);
    // In the system's language, as the program starts (so that a translation's layout can be looked at).
    QTranslator appTranslator;
    QTranslator qtTranslator;
    Startup::installTranslations(app, appTranslator, qtTranslator);

    // The rate the sample sessions are priced at, shown beside Recalculate.
    AppSettings::setStandardRate(QStringLiteral("60"));
    const QString shownPartner = fillSampleDatabase();
    if (shownPartner.isEmpty())
        return 1;
    // The window opens the database itself, as at the program's start.
    DBObjectManager::dispose();

    HVManager window;
    window.resize(1280, 640);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("tree"));
    tree->expandAll();
    QTreeWidgetItem* node = findNode(tree, shownPartner);
    if (!node) {
        QTextStream(stderr) << "hvscreenshots: the sample partner is not in the tree\n";
        return 1;
    }
    // The pane follows the selection a moment after the click, when the window's delay has run out.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    auto* selectionDelay = window.findChild<QTimer*>(QStringLiteral("selectionTimer"));
    if (!QTest::qWaitFor([selectionDelay] { return !selectionDelay->isActive(); })) {
        QTextStream(stderr) << "hvscreenshots: the pane did not follow the selection\n";
        return 1;
    }
    bool saved = save(&window, output, fileName("main-window"));

    AddPartnerForm dialog(&window, -1);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("lineEditAlias")),
                     QStringLiteral("Garden Cafe"));
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("lineEditPartnerID")),
                     QStringLiteral("678 901 234"));
    saved = save(&dialog, output, fileName("new-partner")) && saved;
    dialog.reject();

    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    const int connectionsPage = pages->indexOf(pages->findChild<QWidget*>(QStringLiteral("tab_connections")));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                      pages->tabBar()->tabRect(connectionsPage).center());
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    if (!table || !QTest::qWaitFor([table] { return table->rowCount() > 0; })) {
        QTextStream(stderr) << "hvscreenshots: the Connections page shows no sessions\n";
        return 1;
    }
    saved = save(&window, output, fileName("connections")) && saved;
    window.close();
    return saved ? 0 : 1;
}
