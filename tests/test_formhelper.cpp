// User settings and window state in the table UserSetting of a real SQLite database, with real widgets
// on the offscreen platform.

#include "dbtestfixture.h"
#include "formhelper.h"

#include <QSqlQuery>
#include <QTest>
#include <QWidget>

// The class name is what the rows are named after.
class NotesWindow : public QWidget {
    Q_OBJECT
};

namespace {

// One UserSetting row as text. UniqueID and Value are both read with toString, so the checks
// compare plain strings.
struct StoredRow {
    QString uniqueID;
    QString value;
};

// Collects every UserSetting row for one name and one user through a fresh query of the current
// database manager. A failed exec returns an empty list rather than reporting an error, so a
// broken query shows up in the callers as zero rows.
QList<StoredRow> rowsOf(const QString& name, const QString& user)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(
        QStringLiteral("SELECT UniqueID, Value FROM UserSetting WHERE Name=:name AND UserName=:user"));
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":user"), user);
    QList<StoredRow> rows;
    if (query.exec()) {
        while (query.next())
            rows.append({query.value(0).toString(), query.value(1).toString()});
    }
    return rows;
}

QString storedValue(const QString& key, const QString& user)
{
    const QList<StoredRow> rows = rowsOf(QStringLiteral("NotesWindow.") + key, user);
    // Exactly one row gives its value. Zero or several rows come back as a marker such as "<0
    // rows>" or "<2 rows>", so a missing or doubled row fails the comparison with a readable text.
    return rows.size() == 1 ? rows.first().value : QStringLiteral("<%1 rows>").arg(rows.size());
}

// The rows Maximized, Height, Width, Top and Left of the window class, in this order.
QStringList storedState(const QString& user)
{
    QStringList values;
    // The order here fixes the order of the expected lists in the window tests.
    for (const char* key : {"Maximized", "Height", "Width", "Top", "Left"})
        values << storedValue(QLatin1String(key), user);
    return values;
}

void placeWindow(QWidget& window, int width, int height, int left, int top)
{
    window.resize(width, height);
    window.move(left, top);
    window.show();
    // Waits until the window is exposed, so that storeState reads the geometry the platform
    // actually applied.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace

class TestFormHelper : public QObject {
    Q_OBJECT

private slots:
    // Every test runs under this LOGNAME. storeState and restoreState take no user argument, yet
    // their rows are checked under this name, and switching LOGNAME later makes the rows
    // invisible, so the window state is kept per login user.
    void init() { qputenv("LOGNAME", "alice"); }

    void settingIsReplacedNotAdded()
    {
        DbTestFixture fixture;
        fixture.openSQLite();
        // An integer is stored first, so the second write below has to replace a value of another
        // type.
        FormHelper::setUserSetting(QStringLiteral("Tree.Expanded"), QStringLiteral("alice"), 12);
        const QString firstID =
            rowsOf(QStringLiteral("Tree.Expanded"), QStringLiteral("alice")).value(0).uniqueID;
        FormHelper::setUserSetting(QStringLiteral("Tree.Expanded"), QStringLiteral("alice"), true);
        const QList<StoredRow> rows = rowsOf(QStringLiteral("Tree.Expanded"), QStringLiteral("alice"));
        QCOMPARE(rows.size(), 1);
        // A bool is stored as the text "true".
        QCOMPARE(rows.first().value, QStringLiteral("true"));
        // The row count stays at one, but the row gets a new UniqueID.
        QVERIFY(rows.first().uniqueID != firstID);
        // The UniqueID must be exactly the text QUuid::toString prints, braces included, because
        // parsing it and printing it again gives the same string.
        QVERIFY(QUuid::fromString(rows.first().uniqueID).toString() == rows.first().uniqueID);
        QCOMPARE(
            FormHelper::getUserSetting(QStringLiteral("Tree.Expanded"), QStringLiteral("alice")).toString(),
            QStringLiteral("true"));
        // Settings are kept apart per user: another user reads the missing-value result, the
        // integer 0.
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("Tree.Expanded"), QStringLiteral("bob")),
                 QVariant(0));
    }

    void missingSettingIsTheIntegerZero()
    {
        DbTestFixture fixture;
        fixture.openSQLite();
        const QVariant missing = FormHelper::getUserSetting(QStringLiteral("Nothing"), QStringLiteral("All"));
        // A missing setting is an Int QVariant holding 0, not an invalid QVariant, so callers that
        // convert it get 0, false or "0" without a check.
        QCOMPARE(missing.typeId(), int(QMetaType::Int));
        QCOMPARE(missing.toInt(), 0);
        QCOMPARE(missing.toBool(), false);
        QCOMPARE(missing.toString(), QStringLiteral("0"));
    }

    void windowStateRoundTripsPerUser()
    {
        DbTestFixture fixture;
        fixture.openSQLite();
        {
            NotesWindow window;
            placeWindow(window, 800, 600, 40, 30);
            FormHelper::storeState(&window);
            // Storing twice must not double the rows; storedState would then report "<2 rows>" for
            // each key.
            FormHelper::storeState(&window);
        }
        // placeWindow(800, 600, 40, 30) comes back in storedState's order: not maximized, height
        // 600, width 800, top 30, left 40.
        QCOMPARE(storedState(QStringLiteral("alice")), (QStringList{"false", "600", "800", "30", "40"}));

        NotesWindow reopened;
        reopened.resize(300, 200);
        reopened.move(5, 5);
        // The window is restored before it is shown, and the stored size and position are still
        // applied.
        FormHelper::restoreState(&reopened);
        QCOMPARE(reopened.size(), QSize(800, 600));
        QCOMPARE(reopened.pos(), QPoint(40, 30));

        // For another login user there are no rows, so the window keeps the 300x200 size and 5,5
        // position it was given.
        qputenv("LOGNAME", "bob");
        NotesWindow othersWindow;
        othersWindow.resize(300, 200);
        othersWindow.move(5, 5);
        FormHelper::restoreState(&othersWindow);
        QCOMPARE(othersWindow.size(), QSize(300, 200));
        QCOMPARE(othersWindow.pos(), QPoint(5, 5));
    }

    void maximizedWindowKeepsItsEarlierSize()
    {
        DbTestFixture fixture;
        fixture.openSQLite();
        {
            NotesWindow window;
            placeWindow(window, 640, 480, 10, 20);
            FormHelper::storeState(&window);
            window.showMaximized();
            // Maximizing completes asynchronously on the platform, so the state is polled.
            QTRY_VERIFY(window.isMaximized());
            FormHelper::storeState(&window);
        }
        // Only Maximized became true. The second store kept the normal geometry from the first
        // store: 480 high, 640 wide, top 20, left 10.
        QCOMPARE(storedState(QStringLiteral("alice")), (QStringList{"true", "480", "640", "20", "10"}));

        NotesWindow reopened;
        FormHelper::restoreState(&reopened);
        QTRY_VERIFY(reopened.isMaximized());
    }

    void zeroCountsAsAbsent_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        // A zero Height stops the restore altogether, and the window keeps its own 300x200 at 5,5.
        // A zero Left still lets the size 800x600 and top 30 through, and the window ends at x 0.
        QTest::newRow("height 0: nothing applied") << "0"
                                                   << "40" << QSize(300, 200) << QPoint(5, 5);
        QTest::newRow("left 0: back to the left edge") << "600"
                                                       << "0" << QSize(800, 600) << QPoint(0, 30);
    }

    void zeroCountsAsAbsent()
    {
        QFETCH(QString, height);
        QFETCH(QString, left);
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        DbTestFixture fixture;
        fixture.openSQLite();
        const QString user = QStringLiteral("alice");
        FormHelper::setUserSetting(QStringLiteral("NotesWindow.Maximized"), user, false);
        // Height and Left are passed as QString, while the other values are numbers.
        FormHelper::setUserSetting(QStringLiteral("NotesWindow.Height"), user, height);
        FormHelper::setUserSetting(QStringLiteral("NotesWindow.Width"), user, 800);
        FormHelper::setUserSetting(QStringLiteral("NotesWindow.Top"), user, 30);
        FormHelper::setUserSetting(QStringLiteral("NotesWindow.Left"), user, left);
        NotesWindow window;
        window.resize(300, 200);
        window.move(5, 5);
        FormHelper::restoreState(&window);
        QCOMPARE(window.size(), size);
        QCOMPARE(window.pos(), position);
    }

    void noRowsLeaveTheWindowAlone()
    {
        DbTestFixture fixture;
        fixture.openSQLite();
        // Height and Width alone, without Maximized, Top and Left, are not enough: the window
        // keeps its own size.
        FormHelper::setUserSetting(QStringLiteral("NotesWindow.Height"), QStringLiteral("alice"), 600);
        FormHelper::setUserSetting(QStringLiteral("NotesWindow.Width"), QStringLiteral("alice"), 800);
        NotesWindow window;
        window.resize(300, 200);
        FormHelper::restoreState(&window);
        QCOMPARE(window.size(), QSize(300, 200));
        QVERIFY(!window.isMaximized());
    }

    void failedWriteIsLoggedAndTheProgramGoesOn()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        QSqlQuery trigger = manager->getNewQuery();
        // The temporary trigger aborts every insert into UserSetting with the given message.
        QVERIFY(trigger.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON UserSetting BEGIN "
                                            "SELECT RAISE(ABORT, 'no settings today'); END")));
        FormHelper::setUserSetting(QStringLiteral("Some"), QStringLiteral("All"), 1);
        // The database error goes to the log with the FormHelper prefix, and setUserSetting
        // returns normally.
        QVERIFY(DbTestFixture::logText().contains(QLatin1String("[ERROR] - FormHelper: no settings today")));
        // Nothing was stored, so reading the setting gives the missing-value result.
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("Some"), QStringLiteral("All")), QVariant(0));
    }
};

QTEST_MAIN(TestFormHelper)
#include "test_formhelper.moc"
