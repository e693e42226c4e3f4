// The toolkit-debug lines ("Object destroyed: ...") go through the category hv.toolkit: silent unless
// QT_LOGGING_RULES turns it on, and never written to the log file.

#include "dbtestfixture.h"
#include "hvtreewidgetitem.h"
#include "partner.h"
#include "partnergroup.h"
#include "toolkitdebug.h"

#include <QProcess>
#include <QtTest>

namespace {

QStringList captured;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured << message;
}

// A partner and a group, each owned by a tree node, freed with their nodes.
void freeTwoNodes()
{
    delete new HVTreeWidgetItem(new Partner);
    delete new HVTreeWidgetItem(new PartnerGroup);
}

const QStringList expectedLines = {QStringLiteral("Object destroyed: Partner"),
                                   QStringLiteral("DBObject: Base Destructor called"),
                                   QStringLiteral("Object destroyed: HVTreeWidgetItem"),
                                   QStringLiteral("Object destroyed: PartnerGroup"),
                                   QStringLiteral("DBObject: Base Destructor called"),
                                   QStringLiteral("Object destroyed: HVTreeWidgetItem")};

} // namespace

class TestToolkitDebug : public QObject {
    Q_OBJECT

private slots:
    void silentByDefault();
    void environmentRuleTurnsItOn();
    void childFreesNodes();
};

void TestToolkitDebug::silentByDefault()
{
    DbTestFixture fixture;
    fixture.openSQLite();
    QVERIFY(!hvToolkit().isDebugEnabled());
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    freeTwoNodes();
    qInstallMessageHandler(previous);
    QCOMPARE(captured, QStringList());
    QVERIFY(!fixture.logText().contains(QStringLiteral("Object destroyed")));
}

void TestToolkitDebug::environmentRuleTurnsItOn()
{
    // The child runs in this profile and opens its database, so that it writes the log read below.
    DbTestFixture fixture;
    fixture.writeSettings();
    DbTestFixture::clearLog();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("hv.toolkit.debug=true"));
    environment.insert(QStringLiteral("HV_TOOLKIT_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childFreesNodes")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QString output =
        QString::fromLocal8Bit(child.readAllStandardError() + child.readAllStandardOutput());
    int from = 0;
    for (const QString& line : expectedLines) {
        from = output.indexOf(line, from);
        QVERIFY2(from >= 0, qPrintable(line));
        from += line.size();
    }
    const QString log = DbTestFixture::logText();
    QVERIFY2(log.contains(QStringLiteral("[INFO] - Database successfully created.")), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("Object destroyed")), qPrintable(log));
}

// Runs only as the child of environmentRuleTurnsItOn.
void TestToolkitDebug::childFreesNodes()
{
    if (!qEnvironmentVariableIsSet("HV_TOOLKIT_CHILD"))
        QSKIP("run by environmentRuleTurnsItOn");
    QVERIFY(hvToolkit().isDebugEnabled());
    // The parent's HOME, working folder and settings, not a fixture's fresh ones.
    AppSettings::Init();
    QVERIFY(DBObjectManager::current()->isInitialized());
    freeTwoNodes();
    DBObjectManager::dispose();
}

QTEST_MAIN(TestToolkitDebug)
#include "test_toolkitdebug.moc"
