#include "blocksignals.h"
#include "hvwaitcursor.h"
#include "qdatetimehelper.h"
#include "qobjecthelper.h"
#include "timespan.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QTest>
#include <QTimer>

class TestHelpers : public QObject {
    Q_OBJECT

private slots:
    void timeSpanText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00:00:00";
        QTest::newRow("a day and a bit") << 90061 << "01:01:01:01";
        QTest::newRow("a million seconds") << 1000000 << "11:13:46:40";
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
        QCOMPARE(TimeSpan(7200).hours(), 2);
        QCOMPARE(TimeSpan(90000).hours(), 25);
        QCOMPARE(TimeSpan(90000).minutes(), 1500);
        QCOMPARE(TimeSpan(90000).days(), 1);
        const TimeSpan span(60);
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
        timer.blockSignals(true);
        {
            BlockSignals outer(&timer);
            {
                BlockSignals inner(&timer);
                QVERIFY(timer.signalsBlocked());
            }
            QVERIFY(!timer.signalsBlocked());
        }
        QVERIFY(!timer.signalsBlocked());
    }

    void waitCursorRestoresTheStack()
    {
        QVERIFY(!QApplication::overrideCursor());
        {
            HVWaitCursor wait;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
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
        QVERIFY(!QDateTimeHelper::fromLocaleDateTimeString(QStringLiteral("not a date")).isValid());
    }
};

QTEST_MAIN(TestHelpers)
#include "test_helpers.moc"
