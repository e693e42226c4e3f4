// The session command line of the Halvora application and its masked form for the log.

#include "sessioncommandline.h"

#include <QtTest>

// Table-driven checks of the static SessionCommandLine helpers: the argument list built from
// session values, the base64 password form, and the masked text for the log.
class TestSessionCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the inputs and the exact argument list expected. The build number alone
    // decides between -P with the clear password and -B with base64Password, as the rows for 4830,
    // 4831 and 0 show.
    void arguments_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QStringList>("arguments");
        // The ID "1 2" comes out as "12", so blanks inside the ID are dropped. The pairs keep the
        // fixed order -i, -P, --mode, --quality.
        QTest::newRow("all four pairs, in order")
            << "1 2"
            << "pw" << 4830 << "presentation"
            << "3" << QStringList{"-i", "12", "-P", "pw", "--mode", "presentation", "--quality", "3"};
        QTest::newRow("build 4831 takes -B") << "1"
                                             << "a" << 4831 << ""
                                             << "" << QStringList{"-i", "1", "-B", "YQAAAAAAAAA="};
        QTest::newRow("unknown build takes -P") << "1"
                                                << "a" << 0 << ""
                                                << "" << QStringList{"-i", "1", "-P", "a"};
        // With an empty ID and empty values, the list is empty even though a build number is
        // given.
        QTest::newRow("no pair without a value") << ""
                                                 << "" << 5530 << ""
                                                 << "" << QStringList{};
        // Unlike the fully empty row above, an ID of only white space (tab and no-break space
        // included) still yields -i, with an empty value.
        QTest::newRow("an ID of white space is an empty ID") << " \t\u00a0"
                                                             << "" << 0 << ""
                                                             << "" << QStringList{"-i", ""};
        // Unlike the ID, the password is passed exactly as typed, outer and inner blanks included.
        QTest::newRow("blanks in the password stay") << "1"
                                                     << " a b " << 0 << ""
                                                     << "" << QStringList{"-i", "1", "-P", " a b "};
    }

    void arguments()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(int, build);
        QFETCH(QString, mode);
        QFETCH(QString, quality);
        QFETCH(QStringList, arguments);
        QCOMPARE(SessionCommandLine::arguments(id, password, build, mode, quality), arguments);
    }

    void base64Password_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("base64");
        // Even an empty password encodes one zero unit, so the encoded text is never empty.
        QTest::newRow("empty: the zero unit alone") << ""
                                                    << "AAAAAA==";
        QTest::newRow("one letter") << "a"
                                    << "YQAAAAAAAAA=";
        // One code point outside the 16-bit range is one unit, not two.
        QTest::newRow("emoji") << QString::fromUtf8("\xf0\x9f\x98\x80") << "APYBAAAAAAA=";
    }

    void base64Password()
    {
        QFETCH(QString, password);
        QFETCH(QString, base64);
        const QString encoded = SessionCommandLine::base64Password(password);
        QCOMPARE(encoded, base64);
        // Decoding must give four bytes per code point plus four for the trailing zero unit.
        // Traced: "a" gives 8 bytes, the empty password gives 4, and the emoji, one UCS-4 code
        // point, also gives 8.
        QCOMPARE(QByteArray::fromBase64(encoded.toLatin1()).size(), 4 * (password.toUcs4().size() + 1));
    }

    // maskedText joins the arguments with single spaces and replaces each value following -P or -B
    // with one star per UTF-16 unit of that value.
    void maskedText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::newRow("-P") << QStringList{"-i", "1", "-P", "secret", "--mode", "x"}
                            << "-i 1 -P ****** --mode x";
        QTest::newRow("-B") << QStringList{"-B", "YQAAAAAAAAA="} << "-B ************";
        QTest::newRow("no password") << QStringList{"-i", "1"} << "-i 1";
        // Traced: "-Px" after -P becomes "***". Because it itself begins with -P, the next
        // argument "--mode" is masked as six stars, and "x" stays visible.
        QTest::newRow("a password beginning with -P hides what follows as well")
            << QStringList{"-P", "-Px", "--mode", "x"} << "-P *** ****** x";
        // Lower-case -p and -b are not password options, so their values stay visible.
        QTest::newRow("options are told by case") << QStringList{"-p", "x", "-b", "y"} << "-p x -b y";
        // The emoji is one code point but two QString units, so it gets two stars, whereas
        // base64Password counts it as a single unit.
        QTest::newRow("an emoji counts its two text units")
            << QStringList{"-P", QString::fromUtf8("\xf0\x9f\x98\x80")} << "-P **";
    }

    void maskedText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        QCOMPARE(SessionCommandLine::maskedText(arguments), text);
    }
};

QTEST_MAIN(TestSessionCommandLine)
#include "test_sessioncommandline.moc"
