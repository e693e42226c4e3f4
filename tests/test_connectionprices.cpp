// Re-pricing every connection writes the prices in one statement per chunk of connections, on both
// engines, each price exactly as computed; a row the database refuses keeps its stored price alone.

#include "appsettings.h"
#include "connectionprices.h"
#include "halvoraconnection.h"
#include "recordstestsupport.h"

#include <QSqlQuery>
#include <QTest>

namespace {

// Durations of k sixteenths of an hour: at a rate of 40 every price is a multiple of 2.5, exact in a
// double and in the server's four decimal places, so that both engines must hold exactly the C++ price.
constexpr qint64 sixteenth = 225;

// Connection k (from 1) lasts k sixteenths of an hour, the odd ones written backwards (a negative price);
// the IDs in the order written.
QList<int> addConnections(RecordsTest::Run& run, int count)
{
    EngineDatabase& database = run.database;
    const QDateTime start(QDate(2024, 3, 5), QTime(8, 0), Qt::UTC);
    // Every connection belongs to one partner's ID record.
    bool ok = database.exec(QStringLiteral("INSERT INTO Partner (UniqueID, Name, DateModified, IsDeleted, "
                                           "IsFavorite) VALUES (?, 'Smith', ?, 0, 0)"),
                            {EngineDatabase::newUuid(), QDateTime::currentDateTime()});
    const QString partner = database.column(QStringLiteral("SELECT ID FROM Partner")).value(0);
    ok = ok && database.exec(QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, "
                                            "M_ID, Q_ID) VALUES (?, '123', '', ?, 1, 1)"),
                             {EngineDatabase::newUuid(), partner.toInt()});
    const int record = database.column(QStringLiteral("SELECT ID FROM Halvora")).value(0).toInt();
    ok = ok && database.setup.transaction();
    for (int k = 1; ok && k <= count; ++k) {
        const qint64 seconds = (k % 2 ? -1 : 1) * sixteenth * k;
        ok = database.exec(QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, Notes, "
                                          "IsDeleted, WindowsUser, Price, Hash, Halvora_ID) VALUES (?, ?, ?, "
                                          "'', 0, 'bob', 1, ?, ?)"),
                           {EngineDatabase::newUuid(), start, start.addSecs(seconds), k, record});
    }
    ok = database.setup.commit() && ok;
    QList<int> ids;
    for (const QString& id : database.column(QStringLiteral("SELECT ID FROM HalvoraConnection ORDER BY ID")))
        ids << id.toInt();
    if (!ok)
        ids.clear();
    return ids;
}

QList<double> storedPrices(RecordsTest::Run& run)
{
    QList<double> prices;
    QSqlQuery query(run.database.setup);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT Price FROM HalvoraConnection ORDER BY ID"))) {
        while (query.next())
            prices << query.value(0).toDouble();
    }
    return prices;
}

double priceOf(int k, double rate)
{
    const qint64 seconds = (k % 2 ? -1 : 1) * sixteenth * k;
    return seconds / 60.0 / 60 * rate;
}

} // namespace

class TestConnectionPrices : public QObject {
    Q_OBJECT

private slots:
    void everyConnectionInFewStatements_data() { RecordsTest::addEngineRows(); }
    void everyConnectionInFewStatements();
    void aRefusedRowKeepsOnlyItsOwnPrice();
    void rateThatIsNoFiniteNumberPricesAtZero_data();
    void rateThatIsNoFiniteNumberPricesAtZero();
};

void TestConnectionPrices::everyConnectionInFewStatements()
{
    QFETCH(EngineDatabase::Engine, engine);
    HV_OPEN_RUN(run, engine);
    const int count = ConnectionPrices::chunkSize * 5 / 2;
    QCOMPARE(addConnections(run, count).size(), count);
    AppSettings::setStandardRate(QStringLiteral("40"));
    const bool onServer = engine == EngineDatabase::SqlServer;
    QString error;
    const QString updates = QStringLiteral("UPDATE\\s+HalvoraConnection");
    const int before = onServer ? run.database.standIn.statementCount(&error, updates) : 0;
    QVERIFY2(before >= 0, qPrintable(error));

    HalvoraConnection::recalculatePrice();

    QList<double> expected;
    for (int k = 1; k <= count; ++k)
        expected << priceOf(k, 40);
    QCOMPARE(storedPrices(run), expected);
    if (onServer) {
        const int after = run.database.standIn.statementCount(&error, updates);
        QVERIFY2(after >= 0, qPrintable(error));
        QCOMPARE(after - before, 3);
    }
}

// The database refuses one price in the middle of the second chunk: every other connection has its new
// price, the refused one is named and keeps the price it had.
void TestConnectionPrices::aRefusedRowKeepsOnlyItsOwnPrice()
{
    HV_OPEN_RUN(run, EngineDatabase::SQLite);
    const int count = ConnectionPrices::chunkSize * 5 / 2;
    const QList<int> ids = addConnections(run, count);
    QCOMPARE(ids.size(), count);
    const int refused = ids.at(ConnectionPrices::chunkSize + 17);
    QVERIFY(run.database.exec(QStringLiteral("CREATE TRIGGER refusePrice BEFORE UPDATE OF Price ON "
                                             "HalvoraConnection WHEN NEW.ID = %1 BEGIN SELECT "
                                             "RAISE(ABORT, 'refused'); END")
                                  .arg(refused)));
    QList<ConnectionPrices::Price> prices;
    QList<double> expected;
    for (int k = 1; k <= count; ++k) {
        prices.append({ids.at(k - 1), priceOf(k, 40)});
        expected << (ids.at(k - 1) == refused ? 1.0 : priceOf(k, 40));
    }
    QCOMPARE(ConnectionPrices::store(prices), QSet<int>{refused});
    QCOMPARE(storedPrices(run), expected);
}

void TestConnectionPrices::rateThatIsNoFiniteNumberPricesAtZero_data()
{
    QTest::addColumn<QString>("rate");
    QTest::newRow("nan") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("-inf") << "-inf";
    QTest::newRow("not a number") << "forty";
}

// A settings file edited by hand may hold any text as the rate: every connection is then priced at 0, not
// stored without a price or at an infinite one.
void TestConnectionPrices::rateThatIsNoFiniteNumberPricesAtZero()
{
    QFETCH(QString, rate);
    HV_OPEN_RUN(run, EngineDatabase::SQLite);
    QCOMPARE(addConnections(run, 4).size(), 4);
    AppSettings::setStandardRate(rate);
    HalvoraConnection::recalculatePrice();
    QCOMPARE(run.count(QStringLiteral("HalvoraConnection"), QStringLiteral("Price IS NULL")), 0);
    QCOMPARE(storedPrices(run), (QList<double>{0, 0, 0, 0}));
}

QTEST_MAIN(TestConnectionPrices)
#include "test_connectionprices.moc"
