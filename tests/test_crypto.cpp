/*
 * Tests the password encryption helpers in two forms: the current hex form, written by
 * EncryptToHex and read by DecryptFromHex, and the old form, written by EncryptString and read by
 * DecryptString. Both forms are checked against a file of stored vectors, by round trips and
 * against damaged input. Before every test, init writes a profile INI with a local profile and the
 * pass phrase "testphrase", then re-initialises settings and resets logging. cleanup deletes the
 * log file, so a test's log checks see only what that test wrote. Several tests also check the log
 * for ERROR lines or for an echoed pass phrase.
 */
#include "appsettings.h"
#include "constants.h"
#include "cryptohelper.h"
#include "logging.h"
#include "testenvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

// Stored passwords: the vectors were written by the library series that made existing databases.
class TestCrypto : public QObject {
    Q_OBJECT

private:
    // Supplies the work folder whose log file logText reads and cleanup deletes.
    TestEnvironment env;

    // The values are synced to the INI file before AppSettings::Init runs, so settings are
    // initialised again from a file that already holds the new phrase. An empty phrase is written
    // as it is; buildDefaultPassPhraseWhenNotConfigured shows that getCryptoPassPhrase then
    // returns HV_PASSPHRASE.
    void usePassPhrase(const QString& phrase)
    {
        QSettings ini(gProfileFileName, QSettings::IniFormat);
        ini.setValue(gSettingProfile, gSettingProfile_Local);
        ini.setValue(QStringLiteral("cryptoPassPhrase"), phrase);
        ini.sync();
        AppSettings::Init();
        Logging::resetForTesting();
    }

    // A missing or unreadable log gives an empty string, so "nothing was logged" and "no log file"
    // look the same to the callers.
    QString logText() const
    {
        QFile log(QDir(env.workPath()).filePath(gLogfileName));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }

private slots:
    void init() { usePassPhrase(QStringLiteral("testphrase")); }
    void cleanup() { QFile::remove(QDir(env.workPath()).filePath(gLogfileName)); }

    void storedVectors_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QFile file(QStringLiteral(HV_TESTDATA_DIR "/crypto_vectors.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // A vector line has four fields: form | "password" | pass phrase | uppercase hex. Lines
        // that do not match, such as blanks or notes, are skipped rather than failing the test.
        const QRegularExpression line(QStringLiteral("^(\\w+) \\| \"(.*)\" \\| (\\S+) \\| ([0-9A-F]+)$"));
        int rows = 0;
        while (!file.atEnd()) {
            const QString text = QString::fromUtf8(file.readLine()).trimmed();
            const QRegularExpressionMatch m = line.match(text);
            if (!m.hasMatch())
                continue;
            // Every vector must have been stored under the same phrase that init sets, or its
            // decryption here would not be meaningful.
            QCOMPARE(m.captured(3), QStringLiteral("testphrase"));
            // The running count keeps row names distinct when several vectors share a form.
            QTest::addRow("%s %d", qPrintable(m.captured(1)), ++rows)
                << m.captured(1) << m.captured(2) << m.captured(4);
        }
        // Guards against a vector file that parses to almost nothing and would leave the test with
        // no rows.
        QVERIFY(rows >= 4);
    }

    void storedVectors()
    {
        QFETCH(QString, form);
        QFETCH(QString, password);
        QFETCH(QString, stored);
        if (form == QLatin1String("current")) {
            QCOMPARE(CryptoHelper::DecryptFromHex(stored), password);
            // The byte layouts differ, so the old reader must not see the password in a current text.
            QVERIFY(password.isEmpty() || CryptoHelper::DecryptString(stored) != password);
        } else {
            QCOMPARE(CryptoHelper::DecryptString(stored), password);
            // Text in the old form must not decode to the password through the current reader
            // either.
            QVERIFY(CryptoHelper::DecryptFromHex(stored) != password);
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("secret");
        QTest::newRow("latin1 and euro") << QStringLiteral("Pässwörd€");
        QTest::newRow("outside 16 bits") << QString::fromUcs4(U"key\U0001F511end");
        QTest::newRow("long") << QString(300, QLatin1Char('x'));
    }

    void roundTrip()
    {
        QFETCH(QString, password);
        const QString first = CryptoHelper::EncryptToHex(password);
        const QString second = CryptoHelper::EncryptToHex(password);
        QVERIFY(!first.isEmpty());
        // Output is uppercase hex made of whole bytes, so its length is even and it matches the
        // vector file's hex field.
        QVERIFY(QRegularExpression(QStringLiteral("^([0-9A-F]{2})+$")).match(first).hasMatch());
        // Two encryptions of the same password must differ, yet each must decrypt back to it.
        QVERIFY2(first != second, "each encryption is salted anew");
        QCOMPARE(CryptoHelper::DecryptFromHex(first), password);
        QCOMPARE(CryptoHelper::DecryptFromHex(second), password);
        QVERIFY(!logText().contains(QLatin1String("ERROR")));
    }

    void characterOutside16BitsTakesOneUnit()
    {
        // One unit is 4 plain bytes and fits the cipher block that "a" fills; as two 16-bit halves it
        // would take 8 bytes and one more block.
        const QString astral = QString::fromUcs4(U"\U0001F511");
        QCOMPARE(astral.size(), 2);
        QCOMPARE(CryptoHelper::EncryptToHex(astral).size(),
                 CryptoHelper::EncryptToHex(QStringLiteral("a")).size());
        QCOMPARE(CryptoHelper::DecryptFromHex(CryptoHelper::EncryptToHex(astral)), astral);
    }

    void oldFormRoundTrip()
    {
        // ü and ß survive the old form.
        const QString stored = CryptoHelper::EncryptString(QStringLiteral("Grüße"));
        QCOMPARE(CryptoHelper::DecryptString(stored), QStringLiteral("Grüße"));
        QVERIFY(CryptoHelper::DecryptFromHex(stored) != QStringLiteral("Grüße"));
        // The old form turns € into '?', so it can hold only characters of a one-byte character
        // set.
        QCOMPARE(CryptoHelper::DecryptString(CryptoHelper::EncryptString(QStringLiteral("a€b"))),
                 QStringLiteral("a?b"));
    }

    void emptyStoredTextIsEmptyPassword()
    {
        // An empty stored text decrypts to an empty password without any log line, not even an
        // error.
        QCOMPARE(CryptoHelper::DecryptFromHex(QString()), QString());
        QVERIFY(logText().isEmpty());
    }

    void foreignOrDamagedTextNeverThrows_data()
    {
        QTest::addColumn<QString>("stored");
        const QString good = CryptoHelper::EncryptToHex(QStringLiteral("secret"));
        QString flipped = good;
        // Swaps the last hex digit between '0' and '1', so it changes whatever it was.
        flipped[flipped.size() - 1] =
            flipped.endsWith(QLatin1Char('0')) ? QLatin1Char('1') : QLatin1Char('0');
        QTest::newRow("altered last digit") << flipped;
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("not hex") << QStringLiteral("this is not a stored password");
        QTest::newRow("odd length") << QStringLiteral("ABC");
        QTest::newRow("short") << QStringLiteral("00");
    }

    void foreignOrDamagedTextNeverThrows()
    {
        QFETCH(QString, stored);
        // Whatever the decryptor let through before it stopped; never more than the text could hold.
        QVERIFY(CryptoHelper::DecryptFromHex(stored).size() <= stored.size() / 8);
        // The old form gives at most one character per two hex digits; "ABC" can give at most one
        // character, and "00" at most one.
        QVERIFY(CryptoHelper::DecryptString(stored).size() <= stored.size() / 2);
    }

    void otherPassPhraseDoesNotReveal()
    {
        const QString stored = CryptoHelper::EncryptToHex(QStringLiteral("secret"));
        // Switches the phrase only after encrypting, so decryption uses a key the text was not
        // made with.
        usePassPhrase(QStringLiteral("another phrase"));
        QVERIFY(CryptoHelper::DecryptFromHex(stored) != QStringLiteral("secret"));
        // The log must not echo the new phrase.
        QVERIFY(!logText().contains(QLatin1String("another phrase")));
    }

    void buildDefaultPassPhraseWhenNotConfigured()
    {
        // With no phrase configured, the build's HV_PASSPHRASE is used, and a round trip still
        // works with it.
        usePassPhrase(QString());
        QCOMPARE(AppSettings::getCryptoPassPhrase(), QStringLiteral(HV_PASSPHRASE));
        QCOMPARE(CryptoHelper::DecryptFromHex(CryptoHelper::EncryptToHex(QStringLiteral("pw"))),
                 QStringLiteral("pw"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCrypto)
#include "test_crypto.moc"
