/*
 * Checks small helpers one at a time: the text and totals of TimeSpan, class-name matching in
 * QObjectHelper, the BlockSignals and HVWaitCursor guards, the round trip of locale date-time
 * texts, and LocalDateTimeTexts. The slots that end in _data supply rows of input and expected
 * result to the slot of the same name, which runs once per row. Each slot builds its own objects.
 * The cursor test needs the application's override-cursor stack to be empty when it begins.
 */
#include "blocksignals.h"
#include "hvwaitcursor.h"
#include "localdatetimetexts.h"
#include "qdatetimehelper.h"
#include "qobjecthelper.h"
#include "timespan.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

class TestHelpers : public QObject {
    Q_OBJECT

private slots:
    void timeSpanText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // The text is days:hours:minutes:seconds, each with at least two digits. Example: 90061 =
        // 86400 + 3600 + 60 + 1 gives 01:01:01:01, and 1000000 is 11 days, 13 h, 46 min, 40 s.
        QTest::newRow("zero") << 0 << "00:00:00:00";
        QTest::newRow("a day and a bit") << 90061 << "01:01:01:01";
        QTest::newRow("a million seconds") << 1000000 << "11:13:46:40";
        // The days field grows past two digits: 9000000 s is 104 days and 4 hours.
        QTest::newRow("over a hundred days") << 9000000 << "104:04:00:00";
        QTest::newRow("just under a minute") << 59 << "00:00:00:59";
    }

    void timeSpanText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeSpan(seconds).toString(), text);
    }

    void timeSpanTotals()
    {
        // hours and minutes are totals, not remainders: 90000 s gives 25 h and 1500 min, but only
        // 1 whole day.
        QCOMPARE(TimeSpan(7200).hours(), 2);
        QCOMPARE(TimeSpan(90000).hours(), 25);
        QCOMPARE(TimeSpan(90000).minutes(), 1500);
        QCOMPARE(TimeSpan(90000).days(), 1);
        const TimeSpan span(60);
        // addSecs returns a new span and leaves span at 60.
        const TimeSpan longer = span.addSecs(30);
        QCOMPARE(longer.seconds(), 90);
        QCOMPARE(span.seconds(), 60);
    }

    void isTypeOfMatchesExactClass()
    {
        QObject plain;
        QTimer timer;
        QTimer otherTimer;
        QVERIFY(QObjectHelper::isTypeOf(&timer, QStringLiteral("QTimer")));
        // The class name must match exactly, letter case included. A base class does not count,
        // and a null object on either side never matches.
        QVERIFY(!QObjectHelper::isTypeOf(&timer, QStringLiteral("qtimer")));
        QVERIFY(!QObjectHelper::isTypeOf(&timer, QStringLiteral("QObject")));
        QVERIFY(!QObjectHelper::isTypeOf(nullptr, QStringLiteral("QTimer")));
        QVERIFY(QObjectHelper::isTypeOf(&timer, &otherTimer));
        QVERIFY(!QObjectHelper::isTypeOf(&timer, &plain));
        QVERIFY(!QObjectHelper::isTypeOf(&timer, nullptr));
    }

    void blockSignalsAlwaysUnblocks()
    {
        QTimer timer;
        // The guards below end with signals unblocked even though the timer was already blocked
        // before them.
        timer.blockSignals(true);
        {
            BlockSignals outer(&timer);
            {
                BlockSignals inner(&timer);
                QVERIFY(timer.signalsBlocked());
            }
            // The inner guard's end unblocks at once; nesting is not counted.
            QVERIFY(!timer.signalsBlocked());
        }
        QVERIFY(!timer.signalsBlocked());
    }

    void waitCursorRestoresTheStack()
    {
        // The stack of override cursors must be empty at the start, or the checks below would see
        // a cursor that is not the guard's.
        QVERIFY(!QApplication::overrideCursor());
        {
            HVWaitCursor wait;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // restore removes the wait cursor and setWait pushes it again. The guard's destructor
            // then removes the cursor once, and after a restore it removes nothing more, as the
            // second block checks.
            wait.restore();
            QVERIFY(!QApplication::overrideCursor());
            wait.setWait();
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QApplication::overrideCursor());
        {
            HVWaitCursor wait;
            wait.restore();
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void localeDateTimeRoundTrip()
    {
        // A time in local time, with seconds, so the format's loss of precision is visible.
        const QDateTime dt(QDate(2009, 3, 5), QTime(14, 7, 9));
        const QDateTime back =
            QDateTimeHelper::fromLocaleDateTimeString(QDateTimeHelper::toLocaleDateTimeString(dt));
        QVERIFY(back.isValid());
        // Short formats may carry a two-digit year, which the toolkit reads back in the 1900s.
        QCOMPARE(back.date().year() % 100, 9);
        QCOMPARE(back.date().month(), 3);
        QCOMPARE(back.date().day(), 5);
        QCOMPARE(back.time().hour(), 14);
        QCOMPARE(back.time().minute(), 7);
        // Text that cannot be parsed gives an invalid QDateTime, not a default date.
        QVERIFY(!QDateTimeHelper::fromLocaleDateTimeString(QStringLiteral("not a date")).isValid());
    }

    // The texts of many times in one zone are those of each time converted and written on its own, also
    // around changes of the offset (of half an hour, too), before 1970 and in no order.
    void localDateTimeTextsAsEachTimeAlone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<qint64>("step");
        // 200 steps from midnight UTC on the day of the change span 200 × 599 = 119800 s, about 33
        // hours, so the change falls inside the range.
        const QDateTime spring(QDate(2026, 3, 29), QTime(0, 0), Qt::UTC);
        QTest::newRow("Berlin, summer time begins") << QByteArray("Europe/Berlin") << spring << qint64(599);
        QTest::newRow("Berlin, summer time ends")
            << QByteArray("Europe/Berlin") << QDateTime(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC)
            << qint64(601);
        QTest::newRow("Lord Howe, half an hour")
            << QByteArray("Australia/Lord_Howe") << QDateTime(QDate(2026, 4, 4), QTime(14, 0), Qt::UTC)
            << qint64(61);
        QTest::newRow("New York, before 1970")
            << QByteArray("America/New_York") << QDateTime(QDate(1969, 12, 31), QTime(0, 0), Qt::UTC)
            << qint64(1799);
        QTest::newRow("UTC") << QByteArray("UTC") << spring << qint64(3601);
    }

    void localDateTimeTextsAsEachTimeAlone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, first);
        QFETCH(qint64, step);
        const QTimeZone timeZone(zone);
        QVERIFY(timeZone.isValid());
        LocalDateTimeTexts texts(timeZone);
        QList<QDateTime> times;
        // Ascending times first: a cache that only ever moves forward is tested by these.
        for (int i = 0; i < 200; ++i)
            times << first.addSecs(step * i);
        // Back and forth across the change as well.
        for (int i = 0; i < 200; ++i)
            times << first.addSecs(step * ((i * 37) % 200));
        // Not a whole second, and none at all.
        times << first.addMSecs(1500) << QDateTime();
        for (const QDateTime& time : std::as_const(times))
            QCOMPARE(texts.text(time), QDateTimeHelper::toLocaleDateTimeString(time.toTimeZone(timeZone)));
        // The same texts shown in another zone from then on, and back: nothing of the zone before stays.
        for (const QTimeZone& next : {QTimeZone("Asia/Kolkata"), timeZone}) {
            // After useZone, every text must follow the new zone; switching back to the first zone
            // must again give the first results.
            texts.useZone(next);
            for (const QDateTime& time : std::as_const(times))
                QCOMPARE(texts.text(time), QDateTimeHelper::toLocaleDateTimeString(time.toTimeZone(next)));
        }
    }
};

QTEST_MAIN(TestHelpers)
#include "test_helpers.moc"
