// Modification stamps read for many rows at once: the same instants as the toolkit's own reading of each
// stamp, in zones with and without changes of the clocks, near those changes, before 1970 and in other
// forms of text; and a load of many partners asks the C library's local time (mktime, counted here by
// standing in for it in front of the C library) a few times in all, not once per partner.

#include "localstamps.h"
#include "partner.h"
#include "recordstestsupport.h"

#include <QTest>

#include <atomic>
#include <dlfcn.h>
#include <memory>
#include <time.h>

namespace {

std::atomic<int> mktimeCalls{0};

} // namespace

// The toolkit's local times go through mktime; this definition in the test program comes first.
extern "C" time_t mktime(struct tm* time)
{
    using Mktime = time_t (*)(struct tm*);
    static const auto cLibrary = reinterpret_cast<Mktime>(dlsym(RTLD_NEXT, "mktime"));
    ++mktimeCalls;
    return cLibrary(time);
}

namespace {

// Every seven hours of a year, in the toolkit's text of a local time, with and without milliseconds.
QStringList yearOfStamps(int year)
{
    QStringList texts;
    const QDateTime first(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    for (int hours = 0; hours < 366 * 24; hours += 7) {
        const QDateTime wall = first.addSecs(hours * 3600LL + hours * 61);
        texts << wall.toString(hours % 2 ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                         : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    return texts;
}

} // namespace

class TestLocalStamps : public QObject {
    Q_OBJECT

private slots:
    void sameInstantsAsTheToolkit_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("texts");
        const QStringList edges = {QStringLiteral("2024-03-31T01:59:59.999"),
                                   QStringLiteral("2024-03-31T02:30:00.000"),
                                   QStringLiteral("2024-03-31T03:00:00.000"),
                                   QStringLiteral("2024-10-27T01:59:59.000"),
                                   QStringLiteral("2024-10-27T02:30:00.000"),
                                   QStringLiteral("2024-10-27T03:00:00.000"),
                                   QStringLiteral("2024-06-01T12:00:00.000"),
                                   QStringLiteral("1965-07-01T12:00:00.000"),
                                   QStringLiteral("1969-12-31T23:30:00"),
                                   QStringLiteral("2024-06-01 12:00:00"),
                                   QStringLiteral("2024-06-01T12:00:00Z"),
                                   QStringLiteral("2024-06-01T12:00:00+05:00"),
                                   QStringLiteral("2024-06-01T12:00"),
                                   QStringLiteral("2024-02-30T10:00:00"),
                                   QStringLiteral("2024-06-01T24:00:00"),
                                   QStringLiteral("2024-06-01T12:00:60"),
                                   QStringLiteral("2024-06-0xT12:00:00"),
                                   QStringLiteral("a stamp"),
                                   QString(),
                                   QStringLiteral("2024-06-02T12:00:00.000")};
        QTest::newRow("Berlin, a year") << QByteArray("Europe/Berlin") << yearOfStamps(2024);
        QTest::newRow("Berlin, the edges") << QByteArray("Europe/Berlin") << edges;
        const QStringList year2023 = yearOfStamps(2023);
        QTest::newRow("Berlin, a year backwards")
            << QByteArray("Europe/Berlin") << QStringList(year2023.crbegin(), year2023.crend());
        QTest::newRow("New York") << QByteArray("America/New_York") << yearOfStamps(2024) + edges;
        QTest::newRow("Lord Howe, half an hour") << QByteArray("Australia/Lord_Howe") << yearOfStamps(2024);
        QTest::newRow("Sao Paulo, no changes since 2019")
            << QByteArray("America/Sao_Paulo") << yearOfStamps(2018) + yearOfStamps(2024);
        QTest::newRow("UTC") << QByteArray("UTC") << yearOfStamps(2024) + edges;
    }

    void sameInstantsAsTheToolkit()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, texts);
        RecordsTest::TimeZoneScope scope(zone);
        LocalStamps stamps;
        for (const QString& text : std::as_const(texts)) {
            const QDateTime expected = QVariant(text).toDateTime();
            const QDateTime read = stamps.read(QVariant(text));
            QCOMPARE(read.isNull(), expected.isNull());
            QCOMPARE(read.isValid(), expected.isValid());
            if (!expected.isValid())
                continue;
            QVERIFY2(read.toMSecsSinceEpoch() == expected.toMSecsSinceEpoch(),
                     qPrintable(text + QLatin1String(": ") + read.toString(Qt::ISODateWithMs) +
                                QLatin1String(" against ") + expected.toString(Qt::ISODateWithMs)));
            QCOMPARE(read.date(), expected.date());
            QCOMPARE(read.time(), expected.time());
        }
        // A value the driver made a date-time already stays as it is.
        const QDateTime driven(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
        QCOMPARE(stamps.read(QVariant(driven)), driven);
        QCOMPARE(stamps.read(QVariant(driven)).timeSpec(), Qt::UTC);
    }

    // The partners' stamps as the toolkit reads them, at a cost that does not grow with the partners.
    void manyPartnersAskTheCLibraryAFewTimes()
    {
        RecordsTest::TimeZoneScope scope("Europe/Berlin");
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        const int partners = 400;
        const QDateTime first(QDate(2024, 5, 1), QTime(9, 30, 15, 250), Qt::LocalTime);
        QVERIFY(run.database.setup.transaction());
        for (int n = 0; n < partners; ++n)
            QVERIFY(run.database.exec(
                QStringLiteral("INSERT INTO Partner (UniqueID, Name, DateModified, IsDeleted, IsFavorite) "
                               "VALUES (?, ?, ?, 0, 0)"),
                {EngineDatabase::newUuid(), QStringLiteral("Partner %1").arg(n, 3, 10, QLatin1Char('0')),
                 first.addSecs(n * 3607LL)}));
        QVERIFY(run.database.setup.commit());

        const int before = mktimeCalls;
        const QList<Partner*> loaded = DBObjectManager::current()->getPartnerWithoutGroup();
        const int asked = mktimeCalls - before;
        const std::unique_ptr<QList<Partner*>, void (*)(QList<Partner*>*)> owned(new QList<Partner*>(loaded),
                                                                                 [](QList<Partner*>* list) {
                                                                                     qDeleteAll(*list);
                                                                                     delete list;
                                                                                 });
        QCOMPARE(loaded.size(), partners);
        // A few for the first stamps and the stretch they fall in; one per partner before.
        QVERIFY2(asked <= 10, qPrintable(QString::number(asked)));
        for (int n = 0; n < partners; ++n) {
            QCOMPARE(loaded.at(n)->Name, QStringLiteral("Partner %1").arg(n, 3, 10, QLatin1Char('0')));
            QCOMPARE(loaded.at(n)->DateModified, first.addSecs(n * 3607LL));
        }
    }
};

QTEST_MAIN(TestLocalStamps)
#include "test_localstamps.moc"
