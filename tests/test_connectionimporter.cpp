// The import of the Halvora application's connection log: the line pattern and the hash, then whole
// passes into a real SQLite database.

#include "appsettings.h"
#include "connectionimporter.h"
#include "connectionlogline.h"
#include "connectionlogtext.h"
#include "dbtestfixture.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "legacyregexp.h"
#include "nativeapi.h"
#include "partner.h"
#include "sqlitecolleague.h"
#include "sqlitestatementtrace.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>


#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>

namespace {

// Tests the connection-log import in two layers. The first layer covers the line parser, the
// regular-expression translation, time parsing, the text hash, and price and merge arithmetic,
// with no database. The second runs whole import passes into a SQLite database from a
// DbTestFixture that init creates and cleanup destroys for every slot and data row. The helpers in
// the anonymous namespace build and hash log lines, count rows, and load every stored connection
// so one can be looked up by hash. The collision helpers search the hash function for different
// lines with one hash, so that later tests can check that each such session is still stored
// exactly once.
QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Hands an unopened QFile to the static importer. The tests read the result as the number of
// connections stored: 0 when nothing is new, and -1 when the file cannot be opened or the pass
// fails, as unreadableFileStoresNothing and refusedChangeLogFailsThePass expect.
int importFile(const QString& path)
{
    QFile file(path);
    return ConnectionImporter::importConnections(file);
}

// The argument is appended verbatim to the SQL, so a caller may pass a table followed by a WHERE
// clause, as reversedSessionIsNeverStored does. A failed query or a missing row gives -1, which no
// expected count equals.
int rowCount(const QString& table)
{
    QSqlQuery query(DBObjectManager::current()->database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Every stored connection, by hash; the caller owns nothing (the list deletes itself).
struct StoredConnections {
    // Filled once in the constructor and owned by this struct. It holds the rows as they were when
    // the object was made, so it must be constructed after the pass it checks.
    QList<HalvoraConnection*> all;
    StoredConnections() : all(DBObjectManager::current()->getAllHalvoraConnections()) {}
    ~StoredConnections() { qDeleteAll(all); }
    StoredConnections(const StoredConnections&) = delete;
    StoredConnections& operator=(const StoredConnections&) = delete;

    // A linear search that returns the first connection with that hash, or nullptr. When several
    // rows share a hash, only the first in list order is found, so the collision tests scan all
    // instead.
    HalvoraConnection* byHash(quint32 hash) const
    {
        for (HalvoraConnection* connection : all) {
            if (connection->Hash == hash)
                return connection;
        }
        return nullptr;
    }
};

// Returns an owning pointer that is empty when no partner has the address; tests use it directly
// as a boolean.
std::unique_ptr<Partner> partnerWithAddress(const QString& address)
{
    return std::unique_ptr<Partner>(
        DBObjectManager::current()->getPartnerByHalvoraAddress(address, -1, DBObjectManager::AllRows));
}

// The remaining TestData arguments are fixed. With deleted set to true it gives the soft-deleted
// partner that deletedPartnerIsRestored expects a pass to bring back.
std::unique_ptr<Partner> storePartner(const QString& name, const QString& address, bool deleted = false)
{
    return TestData::storePartner(name, -1, address, QString(), false, deleted);
}

// Decodes the raw bytes as UTF-8, as the tests write them, and hashes them by the parser's own
// rule, so the result can be compared with a stored Hash column. A line that does not parse gives
// 0.
quint32 lineHash(const QByteArray& line)
{
    const std::optional<ConnectionLogLine> parsed = ConnectionLogLine::parse(QString::fromUtf8(line));
    return parsed ? parsed->hash() : 0;
}

// Two different two-character endings of a field that give the line the same hash, found with the hash
// function; line(ending) is the line with the field so ended.
template <typename Line> QStringList collidingEndings(Line line)
{
    // Every ordered pair of these 62 characters is tried, 3844 candidates in all. The first ending
    // whose hash an earlier ending already produced completes the pair.
    const QString characters =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Maps each hash met so far to the first ending that gave it, so the result is (earlier
    // ending, current ending) in search order.
    QHash<quint32, QString> seen;
    for (const QChar first : characters) {
        for (const QChar second : characters) {
            const QString ending = QString(first) + second;
            const quint32 hash = lineHash(line(ending));
            const auto found = seen.constFind(hash);
            if (found != seen.cend())
                return {found.value(), ending};
            seen.insert(hash, ending);
        }
    }
    // Empty when none of the 3844 endings collide. Callers check for exactly two entries, so a
    // failed search fails the test rather than passing silently.
    return {};
}

// Sessions of a few IDs and users, hours apart, whose lines share their hash with another's: the first
// groups of two or more that the hash function gives. Every other line has no GUID, so that only its
// ID, start and user tell it apart.
QList<QByteArray> collidingSessionLines(int groups)
{
    // IDs rotate with i and users with i / 3, so neighbouring sessions differ in both. Every value
    // is one the parser accepts, including blanks in the ID and user and a non-ASCII user.
    const QStringList ids = {QStringLiteral("123 456 789"), QStringLiteral("987654321"),
                             QStringLiteral("555 000 111")};
    const QStringList users = {QStringLiteral("john"), QStringLiteral("J\u00fcrgen"),
                               QStringLiteral("support desk"), QStringLiteral("admin")};
    QHash<quint32, QList<QByteArray>> byHash;
    QList<QByteArray> lines;
    int found = 0;
    // The 200000 cap bounds the search. collidingSessionsAreEachImportedOnce compares the number
    // of returned lines, so a search that finds too few groups shows up there.
    for (int i = 0; i < 200000 && found < groups; ++i) {
        // Sessions start three hours apart, shifted by i % 13 minutes. For example, i = 14 starts
        // 42 hours after 08:00 on 5 January, plus 1 minute: 7 January 02:01. The duration 60 + (i
        // * 37) % 5340 stays between 60 and 5399 seconds, so each session ends before the next one
        // starts.
        const QDateTime start = utc(2009, 1, 5, 8, 0).addSecs(qint64(i) * 3 * 3600 + (i % 13) * 60);
        const QByteArray line =
            connectionLogLine(ids.at(i % ids.size()), start, start.addSecs(60 + (i * 37) % 5340),
                              users.at(i / 3 % users.size()), i % 2 ? QUuid::createUuid() : QUuid());
        // Every generated line is grouped by its hash, whether or not it ever collides.
        QList<QByteArray>& group = byHash[lineHash(line)];
        group << line;
        // When a group reaches two lines, both are emitted together, so every returned line shares
        // its hash with at least one other. A third or later member is emitted alone because the
        // first two are already in the list. With only pairs, groups = 40 gives 80 lines.
        if (group.size() == 2) {
            lines << group;
            ++found;
        } else if (group.size() > 2) {
            lines << line;
        }
    }
    return lines;
}
} // namespace

// Each slot runs with its own fixture, so no database, settings or log text carries over between
// slots or data rows.
class TestConnectionImporter : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DbTestFixture> fixture;

    // The folder under the fixture's home path where a ConnectionImporter object finds the log by
    // itself. Tests that call importFile pass a work-folder path instead.
    QString logFolder() const { return fixture->homePath() + QStringLiteral("/Library/Logs/Halvora"); }

    // The keys add to the default settings or replace them. Unless replaced, standardRate is 40,
    // so a database test's price is seconds / 3600 * 40; for example, 1800 s gives 20. A failing
    // QVERIFY returns only from this helper, but it still marks the slot as failed.
    void openDatabase(const QVariantMap& keys = {})
    {
        QVariantMap settings = {{QStringLiteral("standardRate"), QStringLiteral("40")}};
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            settings.insert(it.key(), it.value());
        QVERIFY(fixture->openSQLite(settings));
        QVERIFY(DBObjectManager::isInitialized());
    }

private slots:
    // Runs once before all slots. New York differs from UTC, so any conversion through local time
    // in parsing or storing would shift the hours and break the comparisons with utc().
    void initTestCase()
    {
        // Times of the log are UTC and must stay as they are, whatever the local zone.
        qputenv("TZ", "America/New_York");
        // tzset makes the C runtime pick up the changed TZ within this running process.
        tzset();
    }

    // A fresh fixture for every slot and every data row; cleanup destroys it before the next one.
    void init() { fixture = std::make_unique<DbTestFixture>(); }
    void cleanup() { fixture.reset(); }

    // ---- the pieces without a database

    void legacyClassesMeanWhatQCharSays()
    {
        // Each class is anchored by ^ and $, so a match means the whole one-character text belongs
        // to the class.
        const QRegularExpression digit = LegacyRegExp::compile(QStringLiteral("^\\d$"));
        const QRegularExpression word = LegacyRegExp::compile(QStringLiteral("^\\w$"));
        const QRegularExpression space = LegacyRegExp::compile(QStringLiteral("^\\s$"));
        const QRegularExpression nonSpace = LegacyRegExp::compile(QStringLiteral("^\\S$"));
        const QRegularExpression bracketed = LegacyRegExp::compile(QStringLiteral("^[\\d\\w\\s]$"));
        QStringList mismatches;
        // Tries every 16-bit code unit except surrogates, which cannot stand alone as a character.
        for (uint code = 0; code <= 0xFFFF; ++code) {
            const QChar c = QChar(char16_t(code));
            if (c.isSurrogate())
                continue;
            const QString text(c);
            // The expected word class is letters, numbers, marks and the underscore, as QChar
            // classifies them.
            const bool isWord = c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
            // \S must be the exact complement of \s, and the bracketed class must accept any
            // character in either \w or \s.
            if (digit.match(text).hasMatch() != c.isDigit() || word.match(text).hasMatch() != isWord ||
                space.match(text).hasMatch() != c.isSpace() ||
                nonSpace.match(text).hasMatch() == c.isSpace() ||
                bracketed.match(text).hasMatch() != (isWord || c.isSpace()))
                mismatches << QString::number(code, 16);
        }
        // Prints at most the first 20 mismatching code units in hex, so the failure message stays
        // short.
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.mid(0, 20).join(QLatin1Char(' '))));
    }

    // The dot also matches a newline, so "a\nb" matches, while $ does not accept a trailing
    // newline, so "a b\n" fails. The translated text shows why: $ becomes \z, \d and \s become
    // explicit Unicode ranges, and the escaped \$ stays a literal dollar sign.
    void dollarMatchesOnlyAtTheEnd()
    {
        const QRegularExpression pattern = LegacyRegExp::compile(QStringLiteral("^a.b$"));
        QVERIFY(pattern.match(QStringLiteral("a\nb")).hasMatch());
        QVERIFY(!pattern.match(QStringLiteral("a b\n")).hasMatch());
        QCOMPARE(LegacyRegExp::translate(QStringLiteral("^[\\d\\s]\\$$")),
                 QStringLiteral("^[\\p{Nd}\\t-\\r\\x{85}\\p{Z}]\\$\\z"));
    }

    // Here the fields are separated by runs of three blanks. The hash text is the address, then
    // start and finish in ISO form with a T, then the user, joined with no separator; the GUID and
    // the RemoteControl field are not part of it.
    void realisticLineGivesItsFields()
    {
        const QUuid guid = QUuid::fromString(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"));
        const std::optional<ConnectionLogLine> line = ConnectionLogLine::parse(
            QStringLiteral("123 456 789   01-02-2009 10:00:00   01-02-2009 10:30:00   john   RemoteControl   "
                           "{6f9619ff-8b86-d011-b42d-00c04fc964ff}"));
        QVERIFY(line);
        QCOMPARE(line->address, QStringLiteral("123 456 789"));
        // QDateTime equality compares instants, so the separate timeSpec and time() checks are
        // needed to catch a local time that names the same instant.
        QCOMPARE(line->start, utc(2009, 2, 1, 10, 0));
        QCOMPARE(line->start.timeSpec(), Qt::UTC);
        QCOMPARE(line->start.time(), QTime(10, 0));
        QCOMPARE(line->finish, utc(2009, 2, 1, 10, 30));
        QCOMPARE(line->user, QStringLiteral("john"));
        QCOMPARE(line->guid, guid);
        // 10:00 to 10:30 gives 1800 seconds.
        QCOMPARE(line->durationSecs(), qint64(1800));
        QCOMPARE(line->hash(), ConnectionLogLine::textHash(
                                   QStringLiteral("123 456 7892009-02-01T10:00:002009-02-01T10:30:00john")));
        // Pins textHash to one fixed result, so any change to the function shows up here.
        QCOMPARE(line->hash(), 127909038u);
    }

    void lineVariants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("hasGuid");
        // The times are separated by a tab, so each row also mixes tabs and blanks between fields.
        const QString times = QStringLiteral("01-02-2009 10:00:00\t01-02-2009 10:30:00");
        const QString guid = QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}");
        QTest::newRow("tabs") << QStringLiteral("987654321\t") + times +
                                     QStringLiteral("\tjohn\tRemoteControl\t") + guid
                              << true << "987654321"
                              << "john" << true;
        QTest::newRow("user with blanks")
            << QStringLiteral("1 2 ") + times + QStringLiteral(" John Smith  fileTransfer ") + guid << true
            << "1 2"
            << "John Smith" << true;
        QTest::newRow("non-ASCII user")
            << QStringLiteral("555 ") + times + QStringLiteral(" J\u00fcrgen Gr\u00f6\u00df vpn ") + guid
            << true << "555"
            << "J\u00fcrgen Gr\u00f6\u00df" << true;
        // The ID may contain letters and an underscore; "dash in ID" below shows that a dash is
        // not accepted.
        QTest::newRow("letters in the ID")
            << QStringLiteral("abc_12 ") + times + QStringLiteral(" u t ") + guid << true << "abc_12"
            << "u" << true;
        // A line without a GUID still parses when a blank follows the user, but not when it ends
        // right after the user. A malformed GUID still parses, leaving guid null.
        QTest::newRow("no GUID, trailing blank")
            << QStringLiteral("555 ") + times + QStringLiteral(" john ") << true << "555"
            << "john" << false;
        QTest::newRow("malformed GUID")
            << QStringLiteral("555 ") + times + QStringLiteral(" john type {not-a-guid}") << true << "555"
            << "john" << false;
        QTest::newRow("no GUID, no trailing blank")
            << QStringLiteral("555 ") + times + QStringLiteral(" john") << false << ""
            << "" << false;
        QTest::newRow("empty") << QString() << false << ""
                               << "" << false;
        QTest::newRow("heading") << QStringLiteral("Connections of Halvora") << false << ""
                                 << "" << false;
        // Lines that must not parse: a dash in the ID, an impossible day or hour, and a year-first
        // date layout.
        QTest::newRow("dash in ID") << QStringLiteral("12-3 ") + times + QStringLiteral(" john t ") + guid
                                    << false << ""
                                    << "" << false;
        QTest::newRow("invalid day")
            << QStringLiteral("555 31-02-2009 10:00:00 01-03-2009 10:30:00 john t ") + guid << false << ""
            << "" << false;
        QTest::newRow("invalid hour")
            << QStringLiteral("555 01-02-2009 25:00:00 01-02-2009 10:30:00 john t ") + guid << false << ""
            << "" << false;
        QTest::newRow("other date layout")
            << QStringLiteral("555 2009-02-01 10:00:00 2009-02-01 10:30:00 john t ") + guid << false << ""
            << "" << false;
        // A NUL and replacement characters are kept in the user as ordinary characters.
        QTest::newRow("NUL in the user")
            << QStringLiteral("555 ") + times + QStringLiteral(" jo") + QChar(0) + QStringLiteral("hn t ") +
                   guid
            << true << "555" << QStringLiteral("jo") + QChar(0) + QStringLiteral("hn") << true;
        QTest::newRow("replacement characters")
            << QStringLiteral("555 ") + times + QStringLiteral(" \ufffd\ufffd t ") + guid << true << "555"
            << "\ufffd\ufffd" << true;
    }

    // Every row that parses spans 10:00 to 10:30, so durationSecs must be 1800 for each.
    void lineVariants()
    {
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QFETCH(QString, address);
        QFETCH(QString, user);
        QFETCH(bool, hasGuid);
        const std::optional<ConnectionLogLine> line = ConnectionLogLine::parse(text);
        QCOMPARE(bool(line), matches);
        if (!line)
            return;
        QCOMPARE(line->address, address);
        QCOMPARE(line->user, user);
        QCOMPARE(!line->guid.isNull(), hasGuid);
        QCOMPARE(line->durationSecs(), qint64(1800));
    }

    // Empty text hashes to 0. The "surrogate pair" row is given as UTF-8 bytes and is hashed after
    // decoding into a QString.
    void hashOverUtf16CodeUnits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("hash");
        QTest::newRow("abc") << "abc" << 26499u;
        QTest::newRow("empty") << "" << 0u;
        QTest::newRow("Latin-1 letters") << "J\u00fcrgen Gr\u00f6\u00df" << 212894623u;
        QTest::newRow("CJK") << "\u65e5\u672c\u8a9e\u306e\u30e6\u30fc\u30b6\u30fc" << 159657212u;
        QTest::newRow("surrogate pair") << QString::fromUtf8("\xf0\x9d\x84\x9e music") << 6818099u;
    }

    void hashOverUtf16CodeUnits()
    {
        QFETCH(QString, text);
        QFETCH(quint32, hash);
        QCOMPARE(ConnectionLogLine::textHash(text), hash);
    }

    // TZ is restored before the comparison, so a failing check does not leave Berlin in effect for
    // later slots.
    void timesIgnoreTheLocalClockChange()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // 02:30 does not exist on the local clock that night; as UTC it is an ordinary time.
        const QDateTime time = ConnectionLogLine::parseTime(QStringLiteral("29-03-2009 02:30:00"));
        qputenv("TZ", "America/New_York");
        tzset();
        QCOMPARE(time, utc(2009, 3, 29, 2, 30));
        // A date without a time gives an invalid QDateTime, not midnight.
        QVERIFY(!ConnectionLogLine::parseTime(QStringLiteral("29-03-2009")).isValid());
    }

    // Times are read and written for the hash digit by digit; what they give is what the toolkit gives
    // with the format "dd-MM-yyyy hh:mm:ss" and its ISO form, which the stored hashes were made of.
    void timesAsTheToolkitReadsAndWritesThem_data()
    {
        QTest::addColumn<QString>("text");
        // The rows cover boundary dates, valid and invalid leap days, out-of-range fields, wrong
        // digit counts, a sign, other separators, fractional seconds and a missing time. The
        // expected result comes from the toolkit in the test itself.
        for (const char* text :
             {"01-02-2009 10:00:00", "31-12-9999 23:59:59", "01-01-0001 00:00:00", "29-02-2024 12:30:45",
              "29-02-2023 12:30:45", "31-04-2009 10:00:00", "00-01-2009 10:00:00", "01-13-2009 10:00:00",
              "01-02-0000 10:00:00", "1-02-2009 10:00:00", "01-2-2009 10:00:00", "01-02-209 10:00:00",
              "01-02-20091 10:00:00", "+1-02-2009 10:00:00", "01/02/2009 10:00:00", "01-02-2009 24:00:00",
              "01-02-2009 23:60:00", "01-02-2009 23:59:60", "01-02-2009 1:00:00", "01-02-2009 10:00:0",
              "01-02-2009 10:00:00.5", "01-02-2009 10-00-00", "01-02-2009", "ab-cd-efgh 10:00:00"})
            QTest::newRow(text) << QString::fromLatin1(text);
        // Non-ASCII digits: whatever the toolkit accepts here, parseTime must accept too.
        QTest::newRow("other digits") << QStringLiteral("\u0660\u0661-02-2009 10:00:00");
        QTest::newRow("wide digits") << QStringLiteral("01-02-2009 \uff11\uff10:00:00");
    }
    void timesAsTheToolkitReadsAndWritesThem()
    {
        QFETCH(QString, text);
        // Splits at the first blank. With none, blank is -1: left(-1) and mid(0) both give the
        // whole text, and the blank < 0 check forces the expected value to be invalid.
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        const QDate date = QDate::fromString(text.left(blank), QStringLiteral("dd-MM-yyyy"));
        const QTime time = QTime::fromString(text.mid(blank + 1), QStringLiteral("hh:mm:ss"));
        // parseTime must agree with the toolkit on validity and on the value, both taken as UTC.
        const QDateTime expected =
            blank < 0 || !date.isValid() || !time.isValid() ? QDateTime() : QDateTime(date, time, Qt::UTC);
        const QDateTime parsed = ConnectionLogLine::parseTime(text);
        QCOMPARE(parsed.isValid(), expected.isValid());
        QCOMPARE(parsed, expected);
        if (!expected.isValid())
            return;
        // A line built by hand rather than parsed, so only hashText's way of writing times is
        // checked. The finish 3599 s later can cross midnight or a year boundary, e.g. from
        // 31-12-9999 23:59:59, and the expected text still comes from the toolkit.
        ConnectionLogLine line;
        line.address = QStringLiteral("123 456 789");
        line.start = parsed;
        line.finish = parsed.addSecs(3599);
        line.user = QStringLiteral("john");
        const QString iso = QStringLiteral("123 456 789") + expected.date().toString(Qt::ISODate) +
                            QLatin1Char('T') + expected.time().toString(Qt::ISODate) +
                            expected.addSecs(3599).date().toString(Qt::ISODate) + QLatin1Char('T') +
                            expected.addSecs(3599).time().toString(Qt::ISODate) + QStringLiteral("john");
        QCOMPARE(line.hashText(), iso);
        QCOMPARE(line.hash(), ConnectionLogLine::textHash(iso));
    }

    void hugeLinesAreRejectedQuickly_data()
    {
        QTest::addColumn<QString>("text");
        // 1 << 20 is 1048576 characters. The repeated rows divide by their pattern length, 3 and
        // 24, to come out close to that size.
        const int size = 1 << 20;
        QTest::newRow("blanks") << QString(size, QLatin1Char(' '));
        QTest::newRow("words and blanks") << QStringLiteral("ab ").repeated(size / 3);
        QTest::newRow("no blanks") << QString(size, QLatin1Char('x'));
        QTest::newRow("times and blanks") << QStringLiteral("555 01-02-2009 10:00:00 ").repeated(size / 24);
    }

    // The parse result is ignored. Only the time is bounded at 5000 ms, so matching whose cost
    // grows badly with line length fails here.
    void hugeLinesAreRejectedQuickly()
    {
        QFETCH(QString, text);
        QElapsedTimer timer;
        timer.start();
        ConnectionLogLine::parse(text);
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }

    void priceAtTheStandardRate_data()
    {
        // The price is seconds / 3600 * rate; e.g. 5400 s at 40 gives 1.5 * 40 = 60. A rate that
        // is not a finite number gives 0.
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<double>("price");
        QTest::newRow("half an hour at 40") << "40" << 1800 << 20.0;
        QTest::newRow("90 minutes at 40") << "40" << 5400 << 60.0;
        QTest::newRow("decimal rate") << "40.5" << 3600 << 40.5;
        QTest::newRow("not a number") << "forty" << 3600 << 0.0;
        QTest::newRow("nan") << "nan" << 3600 << 0.0;
        QTest::newRow("inf") << "inf" << 3600 << 0.0;
        QTest::newRow("-inf") << "-inf" << 3600 << 0.0;
        // A negative duration gives a negative price here. reversedSessionIsNeverStored checks
        // that such a session is never stored.
        QTest::newRow("backwards") << "40" << -1800 << -20.0;
    }

    void priceAtTheStandardRate()
    {
        QFETCH(QString, rate);
        QFETCH(int, seconds);
        QFETCH(double, price);
        // No database is opened: calculatePrice reads the rate from the settings the fixture
        // writes.
        fixture->writeSettings({{QStringLiteral("standardRate"), rate}});
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        QCOMPARE(ConnectionImporter::calculatePrice(start, start.addSecs(seconds)), price);
    }

    // The earlier connection's finish moves by the later session's 30 minutes, not to the later
    // finish, so the 5-minute gap is not billed: 10:30 plus 30 minutes gives 11:00, not 11:05. The
    // price becomes 40, one hour at rate 40.
    void mergeAddsTheDurationNotTheGap()
    {
        fixture->writeSettings({{QStringLiteral("standardRate"), QStringLiteral("40")}});
        HalvoraConnection earlier;
        earlier.Start = utc(2009, 2, 1, 10, 0);
        earlier.Finish = utc(2009, 2, 1, 10, 30);
        HalvoraConnection later;
        later.Start = utc(2009, 2, 1, 10, 35);
        later.Finish = utc(2009, 2, 1, 11, 5);
        later.Price = 20;
        ConnectionImporter::mergeConnections(&earlier, &later);
        QCOMPARE(earlier.Finish, utc(2009, 2, 1, 11, 0));
        QCOMPARE(earlier.Price, 40.0);
        // The later connection is only flagged as deleted; its own times and price stay as logged.
        QVERIFY(later.IsDeleted);
        QCOMPARE(later.Start, utc(2009, 2, 1, 10, 35));
        QCOMPARE(later.Finish, utc(2009, 2, 1, 11, 5));
        QCOMPARE(later.Price, 20.0);
    }

    // ---- whole passes into the database

    void realisticLogIsStoredOnce()
    {
        openDatabase();
        // One of the three IDs already has a partner, so the pass must attach that ID's sessions
        // to it instead of creating another.
        const std::unique_ptr<Partner> known =
            storePartner(QStringLiteral("Smith"), QStringLiteral("123 456 789"));
        const int partnersBefore = rowCount(QStringLiteral("Partner"));

        QList<QByteArray> lines;
        QList<QUuid> guids;
        const QStringList ids = {QStringLiteral("123 456 789"), QStringLiteral("987654321"),
                                 QStringLiteral("555 000 111")};
        const QStringList users = {QStringLiteral("john"), QStringLiteral("J\u00fcrgen Gr\u00f6\u00df"),
                                   QStringLiteral("support desk")};
        // 12 sessions on consecutive days, at hours 8 to 12 by i % 5, each 10 + i minutes long.
        // For example, i = 7 starts on 8 February at 10:15, lasts 1020 s, and costs 1020 / 3600 *
        // 40, about 11.33.
        for (int i = 0; i < 12; ++i) {
            const QDateTime start = utc(2009, 2, 1 + i, 8 + i % 5, 15);
            guids << QUuid::createUuid();
            lines << connectionLogLine(ids.at(i % 3), start, start.addSecs(600 + 60 * i), users.at(i % 3),
                                       guids.last());
        }
        // A heading and an empty line come first; neither parses, and neither may be counted.
        QByteArray content = "Halvora connection log\n\n";
        for (const QByteArray& line : lines)
            content += line + '\n';
        writeFile(fixture->workPath() + QStringLiteral("/connections.txt"), content);

        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/connections.txt")), 12);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 12);
        // The two IDs nobody had got a partner each.
        QCOMPARE(rowCount(QStringLiteral("Partner")), partnersBefore + 2);

        const StoredConnections stored;
        for (int i = 0; i < lines.size(); ++i) {
            const QDateTime start = utc(2009, 2, 1 + i, 8 + i % 5, 15);
            // Each connection is looked up by the hash of its own line, which also shows the rows
            // were stored under their line hashes.
            HalvoraConnection* connection = stored.byHash(lineHash(lines.at(i)));
            QVERIFY2(connection, lines.at(i).constData());
            QCOMPARE(connection->UniqueID, guids.at(i));
            QCOMPARE(connection->Start, start);
            // Also compares time(), so a stored local time that names the same instant still
            // fails.
            QCOMPARE(connection->Start.time(), start.time());
            QCOMPARE(connection->Finish, start.addSecs(600 + 60 * i));
            QCOMPARE(connection->WindowsUser, users.at(i % 3));
            QCOMPARE(connection->Price, (600 + 60 * i) / 3600.0 * 40);
            QVERIFY(!connection->IsDeleted);
            const std::unique_ptr<Partner> partner = partnerWithAddress(ids.at(i % 3));
            QVERIFY(partner);
            QCOMPARE(connection->Halvora_ID, partner->halvora()->ID);
            // The ID of each i % 3 == 0 session is the one with the pre-stored partner, so its
            // connections must point to that partner record.
            if (i % 3 == 0)
                QCOMPARE(partner->ID, known->ID);
        }

        // A second pass recognises every line.
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/connections.txt")), 0);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 12);
        QCOMPARE(rowCount(QStringLiteral("Partner")), partnersBefore + 2);
    }

    void collidingSessionsAreEachImportedOnce()
    {
        // Distance 0 turns merging off, as the merging test's "distance 0" row shows, so every
        // colliding session stays its own row.
        openDatabase({{QStringLiteral("mergeDistanceMin"), 0}});
        // 40 groups that are all pairs give 80 lines.
        QList<QByteArray> lines = collidingSessionLines(40);
        QCOMPARE(lines.size(), 80);
        // Sessions of one ID begun at one time by two users, and of two IDs begun at one time by one user.
        const QDateTime start = utc(2011, 3, 1, 9, 30);
        // Only the last two characters of the user (or, in byID, of the ID) differ; start, finish
        // and the other field are shared, so the two colliding lines differ in that one field.
        const auto byUser = [&start](const QString& ending) {
            return connectionLogLine(QStringLiteral("123 456 789"), start, start.addSecs(900),
                                     QStringLiteral("desk") + ending, QUuid());
        };
        const auto byID = [&start](const QString& ending) {
            return connectionLogLine(QStringLiteral("123 456 7") + ending, start, start.addSecs(900),
                                     QStringLiteral("john"), QUuid());
        };
        // Wrapping both lambdas in std::function gives them one type, so they can share one loop.
        for (const auto& line : {std::function<QByteArray(const QString&)>(byUser),
                                 std::function<QByteArray(const QString&)>(byID)}) {
            const QStringList endings = collidingEndings(line);
            QCOMPARE(endings.size(), 2);
            lines << line(endings.at(0)) << line(endings.at(1));
        }
        QByteArray content;
        for (const QByteArray& line : lines)
            content += line + '\n';
        const QString log = fixture->workPath() + QStringLiteral("/connections.txt");
        writeFile(log, content);

        // Every line, colliding or not, counts as one stored connection.
        QCOMPARE(importFile(log), lines.size());
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), lines.size());
        const StoredConnections stored;
        for (const QByteArray& text : lines) {
            const std::optional<ConnectionLogLine> line = ConnectionLogLine::parse(QString::fromUtf8(text));
            QVERIFY(line);
            const std::unique_ptr<Partner> partner = partnerWithAddress(line->address);
            QVERIFY(partner);
            int found = 0;
            // Rows are matched by start, user and the partner of the line's ID, not by hash,
            // because a colliding row may be stored under another value.
            for (const HalvoraConnection* connection : stored.all) {
                if (connection->Start != line->start || connection->WindowsUser != line->user ||
                    connection->Halvora_ID != partner->halvora()->ID)
                    continue;
                ++found;
                QCOMPARE(connection->Finish, line->finish);
                // The line hash where it was free, otherwise a value the line hash never gives, within
                // SQL Server's INT.
                QVERIFY(connection->Hash == line->hash() ||
                        (connection->Hash >= (1u << 28) && connection->Hash < (1u << 31)));
            }
            // Exactly one row per line: none dropped and none stored twice.
            QVERIFY2(found == 1, text.constData());
        }

        // Read again, in another order, every session is recognised.
        std::reverse(lines.begin(), lines.end());
        content.clear();
        for (const QByteArray& line : lines)
            content += line + '\n';
        writeFile(log, content);
        QCOMPARE(importFile(log), 0);
        QCOMPARE(importFile(log), 0);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), lines.size());
    }

    // A line that the database can never take (it carries the GUID of a session stored before) is
    // remembered as that session: a different session whose line hash is the same is stored, by this
    // pass and at every later one, and the refused line is logged once.
    void neverStorableLineKeepsNoOtherSessionOut()
    {
        openDatabase({{QStringLiteral("mergeDistanceMin"), 0}});
        const QDateTime start = utc(2011, 3, 1, 9, 30);
        // Here the user's sessions last 45 minutes, and the GUID is optional.
        const auto byUser = [&start](const QString& ending, const QUuid& guid = QUuid()) {
            return connectionLogLine(QStringLiteral("123 456 789"), start, start.addSecs(2700),
                                     QStringLiteral("desk") + ending, guid);
        };
        // The pair is searched with null GUIDs; the check below confirms it still collides once
        // GUIDs are added.
        const QStringList endings = collidingEndings([&byUser](const QString& ending) { return byUser(ending); });
        QCOMPARE(endings.size(), 2);
        const QUuid taken = QUuid::createUuid();
        // The earlier session, a day before under another ID, owns the GUID taken. refused reuses
        // that GUID, so its row is refused, as refusedRowIsNotCounted shows. other has the same
        // line hash and a fresh GUID.
        const QByteArray earlier = connectionLogLine(QStringLiteral("555"), start.addDays(-1),
                                                     start.addDays(-1).addSecs(600), QStringLiteral("john"), taken);
        const QByteArray refused = byUser(endings.at(0), taken);
        const QByteArray other = byUser(endings.at(1), QUuid::createUuid());
        QCOMPARE(lineHash(refused), lineHash(other));
        const QString log = logFolder() + QStringLiteral("/connections.txt");
        // The log goes into the folder the importer object watches, not into the work folder.
        writeFile(log, earlier + '\n' + refused + '\n' + other + '\n');

        // Constructing the importer already runs a pass: the counts right after construction, with
        // no import() call, show the earlier and other sessions stored.
        ConnectionImporter importer;
        // Reloads from the database at each call and counts the rows of other's user.
        const auto otherStored = [&endings] {
            const StoredConnections stored;
            return std::count_if(stored.all.cbegin(), stored.all.cend(), [&endings](const HalvoraConnection* c) {
                return c->WindowsUser == QStringLiteral("desk") + endings.at(1);
            });
        };
        QCOMPARE(otherStored(), 1);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 2);

        // Moving the modification time 5 s forward makes the importer read the file again.
        // import() returns false because nothing new is stored.
        setModified(log, QFileInfo(log).lastModified().addSecs(5));
        QVERIFY(!importer.import());
        QCOMPARE(otherStored(), 1);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 2);
        // Counted over the whole fixture log, covering both the constructor's pass and this one.
        QCOMPARE(fixture->logText().count(QStringLiteral("cannot be stored and is not imported")), 1);
    }

    void olderDatabaseImportsNothingAgain()
    {
        // The merged session starts at 09:50, 5 minutes after imported's logged end of 09:45 and
        // within the 10-minute distance. That is why the row written below shows it merged.
        openDatabase({{QStringLiteral("mergeDistanceMin"), 10}});
        const std::unique_ptr<Partner> partner =
            storePartner(QStringLiteral("Smith"), QStringLiteral("123 456 789"));
        const QDateTime start = utc(2011, 3, 1, 9, 30);
        const auto byUser = [&start](const QString& ending) {
            return connectionLogLine(QStringLiteral("123 456 789"), start, start.addSecs(900),
                                     QStringLiteral("desk") + ending, QUuid());
        };
        const QStringList endings = collidingEndings(byUser);
        QCOMPARE(endings.size(), 2);
        const QByteArray imported = byUser(endings.at(0));
        const QByteArray dropped = byUser(endings.at(1));
        // A session that an older version merged into the one before: stored deleted, with its own start.
        const QDateTime laterStart = start.addSecs(1200);
        const QByteArray merged =
            connectionLogLine(QStringLiteral("123 456 789"), laterStart, laterStart.addSecs(300),
                              QStringLiteral("desk") + endings.at(0));
        // The rows as an older version wrote them: under their line hashes, times without a zone, and
        // the dropped session, whose hash was taken, missing.
        QSqlQuery insert(DBObjectManager::current()->database());
        // Writes rows directly in SQL: times as text without a zone, price 10, empty notes, and
        // the line hash.
        QVERIFY(insert.prepare(QStringLiteral(
            "INSERT INTO HalvoraConnection (UniqueID, Start, Finish, Notes, IsDeleted, WindowsUser, Price, "
            "Hash, Halvora_ID) VALUES (:uuid, :start, :finish, '', :deleted, :user, 10, :hash, :hvid)")));
        // Captures insert by reference and rebinds every named value on each call, so one prepared
        // statement serves both rows.
        const auto storeOld = [&](const QByteArray& text, const QDateTime& finish, bool deleted) {
            const std::optional<ConnectionLogLine> line = ConnectionLogLine::parse(QString::fromUtf8(text));
            QVERIFY(line);
            insert.bindValue(QStringLiteral(":uuid"), QUuid::createUuid().toString(QUuid::WithBraces));
            insert.bindValue(QStringLiteral(":start"),
                             line->start.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
            insert.bindValue(QStringLiteral(":finish"),
                             finish.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
            insert.bindValue(QStringLiteral(":deleted"), deleted ? 1 : 0);
            insert.bindValue(QStringLiteral(":user"), line->user);
            insert.bindValue(QStringLiteral(":hash"), line->hash());
            insert.bindValue(QStringLiteral(":hvid"), partner->halvora()->ID);
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        };
        // imported's finish of 09:50 is its own 15 minutes plus merged's 5, as mergeConnections
        // computes. merged is stored deleted with its own times.
        storeOld(imported, start.addSecs(1200), false);
        storeOld(merged, laterStart.addSecs(300), true);
        // dropped collides with imported, and its row was never stored.
        QCOMPARE(lineHash(imported), lineHash(dropped));

        const QString log = fixture->workPath() + QStringLiteral("/connections.txt");
        writeFile(log, imported + '\n' + merged + '\n' + dropped + '\n');
        // Only the dropped session comes in, under a value of its own.
        QCOMPARE(importFile(log), 1);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 3);
        const StoredConnections stored;
        // imported keeps its line hash; the dropped session does not take it over.
        QCOMPARE(stored.byHash(lineHash(imported))->WindowsUser, QStringLiteral("desk") + endings.at(0));
        QCOMPARE(stored.byHash(lineHash(merged))->Start, laterStart);
        int droppedRows = 0;
        for (const HalvoraConnection* connection : stored.all) {
            if (connection->WindowsUser == QStringLiteral("desk") + endings.at(1)) {
                ++droppedRows;
                // The dropped session gets a value in [2^28, 2^31), the same range the collision
                // test allows for a displaced row.
                QVERIFY(connection->Hash >= (1u << 28) && connection->Hash < (1u << 31));
                QVERIFY(!connection->IsDeleted);
            }
        }
        QCOMPARE(droppedRows, 1);
        QCOMPARE(importFile(log), 0);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 3);
    }

    void importerFollowsTheLogsModificationTime()
    {
        openDatabase();
        // The name's case differs from "connections.txt" in the other tests. The row count after
        // construction shows the importer finds it anyway.
        const QString log = logFolder() + QStringLiteral("/Connections.TXT");
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        writeFile(log,
                  connectionLogLine(QStringLiteral("111"), start, start.addSecs(60), QStringLiteral("john")) +
                      '\n');

        // The constructor's pass stores the single session; import() with an unchanged file then
        // returns false.
        ConnectionImporter importer;
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 1);
        QVERIFY(!importer.import());

        // New content of the same size under the old time is read as well: the file changed, whatever
        // its date says.
        const QDateTime modified = QFileInfo(log).lastModified();
        writeFile(log,
                  connectionLogLine(QStringLiteral("222"), start, start.addSecs(60), QStringLiteral("john")) +
                      '\n');
        setModified(log, modified);
        QVERIFY(importer.import());
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 2);
        QVERIFY(!importer.import());

        // Read again, nothing new: false.
        setModified(log, modified.addSecs(10));
        QVERIFY(!importer.import());
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 2);
    }

    // A log replaced by an older copy of itself with its date kept (a restore, "cp -p", "rsync -t"): its
    // modification time goes back, but it is another file, and the next tick stores every session of it
    // that is not stored yet.
    void olderCopyWithItsDateKeptIsImported()
    {
        openDatabase();
        const QString log = logFolder() + QStringLiteral("/connections.txt");
        QByteArray all;
        QByteArray lastThree;
        // Eight 10-minute sessions of one ID and user, hourly from 08:00 to 15:00. The first log
        // holds only the last three, 13:00 to 15:00.
        for (int i = 0; i < 8; ++i) {
            const QDateTime start = utc(2009, 2, 1, 8 + i, 0);
            const QByteArray line =
                connectionLogLine(QStringLiteral("111"), start, start.addSecs(600), QStringLiteral("john")) +
                '\n';
            all += line;
            if (i >= 5)
                lastThree += line;
        }
        writeFile(log, lastThree);
        // The time of the first log, read before the constructor's pass stores its three sessions.
        const QDateTime now = QFileInfo(log).lastModified();
        ConnectionImporter importer;
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 3);

        writeFile(log, all);
        // An hour earlier than the file the importer read. The five earlier sessions must still
        // come in, with no duplicate of the three: 8 rows.
        setModified(log, now.addSecs(-3600));
        QVERIFY(importer.import());
        QVERIFY(!importer.import());
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 8);
    }

    void missingLogIsSearchedAgain()
    {
        openDatabase();
        // The folder exists but holds no log, so the constructor's pass finds nothing and warns.
        QDir().mkpath(logFolder());
        ConnectionImporter importer;
        QVERIFY(fixture->logText().contains(
            QStringLiteral("[WARN] - ConnectionImporter: 'Connections.txt' not found")));
        QVERIFY(!importer.import());

        const QDateTime start = utc(2009, 2, 1, 10, 0);
        writeFile(logFolder() + QStringLiteral("/connections.txt"),
                  connectionLogLine(QStringLiteral("111"), start, start.addSecs(60), QStringLiteral("john")) +
                      '\n');
        // The search that finds it imports it, and the call says that sessions came in, so that the
        // view shows them.
        QVERIFY(importer.import());
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 1);
        QVERIFY(!importer.import());

        // With the log removed again, import() returns false and the stored row stays.
        QVERIFY(QFile::remove(logFolder() + QStringLiteral("/connections.txt")));
        QVERIFY(!importer.import());
    }

    void unreadableFileStoresNothing()
    {
        openDatabase();
        // Told apart from a log with nothing new, so that the importer tries it again.
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/missing.txt")), -1);
        QVERIFY(fixture->logText().contains(QStringLiteral("[ERROR] - Can't open file 'Connections.txt'")));
    }

    void minimumDuration_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("stored");
        // With a minimum of 5, a 5-second session is stored and a 4-second one is not, so the
        // bound is inclusive.
        QTest::newRow("4 s") << 4 << false;
        QTest::newRow("5 s") << 5 << true;
        QTest::newRow("6 s") << 6 << true;
    }

    void minimumDuration()
    {
        QFETCH(int, seconds);
        QFETCH(bool, stored);
        openDatabase({{QStringLiteral("minSecForConnectionImport"), 5}});
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        writeFile(
            fixture->workPath() + QStringLiteral("/log.txt"),
            connectionLogLine(QStringLiteral("111"), start, start.addSecs(seconds), QStringLiteral("john")) +
                '\n');
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), stored ? 1 : 0);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), stored ? 1 : 0);
        // A short session creates no partner either.
        QCOMPARE(bool(partnerWithAddress(QStringLiteral("111"))), stored);
    }

    // A line that ends before it starts (a clock set back while the session ran, or a hostile line) is
    // never stored, whatever minimum the settings hold: no connection ends before its start or costs
    // less than nothing, and the session before it is not shortened by a merge.
    void reversedSessionIsNeverStored_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::newRow("minimum 0") << 0;
        QTest::newRow("minimum -99999") << -99999;
        QTest::newRow("minimum 5") << 5;
    }

    void reversedSessionIsNeverStored()
    {
        QFETCH(int, minimum);
        // Includes a negative minimum, under which a duration test alone would let a negative
        // duration through. The merge distance of 10 puts reversed within reach of earlier.
        openDatabase({{QStringLiteral("minSecForConnectionImport"), minimum},
                      {QStringLiteral("mergeDistanceMin"), 10}});
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        // reversed starts 5 minutes after earlier ends, and its finish is 2 hours before its
        // start. Merging its -7200 s would move earlier's finish from 10:30 back to 08:30, before
        // its 10:00 start.
        const QDateTime reversedStart = start.addSecs(1800 + 300);
        const QByteArray earlier =
            connectionLogLine(QStringLiteral("111"), start, start.addSecs(1800), QStringLiteral("john"));
        const QByteArray reversed = connectionLogLine(QStringLiteral("111"), reversedStart,
                                                      reversedStart.addSecs(-7200), QStringLiteral("john"));
        // Reversed with no session before it, under an ID that has no partner, so creating a
        // partner for it would show.
        const QByteArray alone =
            connectionLogLine(QStringLiteral("222"), start, start.addSecs(-7200), QStringLiteral("john"));
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"),
                  earlier + '\n' + reversed + '\n' + alone + '\n');

        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 1);
        const StoredConnections stored;
        QCOMPARE(stored.all.size(), 1);
        QCOMPARE(stored.all.first()->Start, start);
        QCOMPARE(stored.all.first()->Finish, start.addSecs(1800));
        QCOMPARE(stored.all.first()->Price, 20.0);
        // rowCount with a WHERE clause: no stored row ends before it starts or has a negative
        // price.
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection WHERE Finish < Start OR Price < 0")), 0);
        QVERIFY(!partnerWithAddress(QStringLiteral("222")));
    }

    void merging_data()
    {
        QTest::addColumn<int>("mergeDistanceMin");
        QTest::addColumn<int>("gapSeconds");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QString>("firstID");
        QTest::addColumn<QString>("secondID");
        const QString id = QStringLiteral("111");
        // A gap strictly under mergeDistanceMin minutes merges, e.g. 599 s within 10 minutes.
        // Exactly 600 s does not, a zero gap does not, and distance 0 never merges.
        QTest::newRow("5 minutes within 10") << 10 << 300 << true << id << id;
        QTest::newRow("just under 10 minutes") << 10 << 599 << true << id << id;
        QTest::newRow("exactly 10 minutes") << 10 << 600 << false << id << id;
        QTest::newRow("more than 10 minutes") << 10 << 900 << false << id << id;
        QTest::newRow("ended at the new start") << 10 << 0 << false << id << id;
        QTest::newRow("distance 0") << 0 << 300 << false << id << id;
        // The ID as the application logs it and as the partner is stored may differ in their blanks;
        // the session attaches to that partner, and continues its earlier session.
        QTest::newRow("logged without the blanks of the first")
            << 10 << 300 << true << QStringLiteral("111 222 333") << QStringLiteral("111222333");
        QTest::newRow("logged with blanks the first has not")
            << 10 << 300 << true << QStringLiteral("111222333") << QStringLiteral("111 222 333");
    }

    void merging()
    {
        QFETCH(int, mergeDistanceMin);
        QFETCH(int, gapSeconds);
        QFETCH(bool, merged);
        QFETCH(QString, firstID);
        QFETCH(QString, secondID);
        openDatabase({{QStringLiteral("mergeDistanceMin"), mergeDistanceMin}});
        const QDateTime firstStart = utc(2009, 2, 1, 10, 0);
        const QDateTime firstEnd = firstStart.addSecs(1800);
        // first runs 10:00 to 10:30 for 20, and second lasts 15 minutes for 10. When merged,
        // earlier's finish becomes 10:45 and its price 30.
        const QDateTime secondStart = firstEnd.addSecs(gapSeconds);
        const QByteArray first = connectionLogLine(firstID, firstStart, firstEnd, QStringLiteral("john"));
        const QByteArray second =
            connectionLogLine(secondID, secondStart, secondStart.addSecs(900), QStringLiteral("john"));
        // Ends exactly at firstEnd and comes first in the log, so a merge keyed only on time would
        // pick it.
        const QByteArray otherID =
            connectionLogLine(QStringLiteral("222"), firstStart, firstEnd, QStringLiteral("john"));
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"),
                  otherID + '\n' + first + '\n' + second + '\n');
        const int partnersBefore = rowCount(QStringLiteral("Partner"));

        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 3);
        const StoredConnections stored;
        HalvoraConnection* earlier = stored.byHash(lineHash(first));
        HalvoraConnection* later = stored.byHash(lineHash(second));
        QVERIFY(earlier && later);
        QCOMPARE(later->IsDeleted, merged);
        QCOMPARE(later->Start, secondStart);
        QCOMPARE(later->Price, 10.0);
        QCOMPARE(earlier->Finish, merged ? firstEnd.addSecs(900) : firstEnd);
        QCOMPARE(earlier->Price, merged ? 30.0 : 20.0);
        // The other ID's session, which ended at the same time, is never touched.
        QCOMPARE(stored.byHash(lineHash(otherID))->Finish, firstEnd);
        // Both sessions belong to the one partner of the ID.
        QCOMPARE(later->Halvora_ID, earlier->Halvora_ID);
        // Two partners: one for 111 (both blank variants map to it) and one for 222.
        QCOMPARE(rowCount(QStringLiteral("Partner")), partnersBefore + 2);
    }

    void unknownPartnerIsCreatedOnce()
    {
        // These become the new partner's M_ID and Q_ID.
        openDatabase({{QStringLiteral("standardMode"), 3}, {QStringLiteral("standardQuality"), 2}});
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"),
                  connectionLogLine(QStringLiteral("444 555 666"), start, start.addSecs(60),
                                    QStringLiteral("john")) +
                      '\n' +
                      connectionLogLine(QStringLiteral("444 555 666"), start.addDays(1),
                                        start.addDays(1).addSecs(60), QStringLiteral("john")) +
                      '\n');
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 2);

        // The returned pointers are owned here and freed by qDeleteAll once recordID has been
        // copied out.
        QList<Partner*> unknown = DBObjectManager::current()->getUnknownPartner();
        QCOMPARE(unknown.size(), 1);
        Partner* partner = unknown.first();
        QVERIFY(partner->Name.isEmpty());
        QVERIFY(partner->isUnknown());
        QVERIFY(!partner->IsFavorite);
        QCOMPARE(partner->halvora()->Address, QStringLiteral("444 555 666"));
        QVERIFY(partner->halvora()->Password.isEmpty());
        // A new partner's connection type and quality are the standard ones of the settings.
        QCOMPARE(partner->halvora()->M_ID, 3);
        QCOMPARE(partner->halvora()->Q_ID, 2);
        const int recordID = partner->halvora()->ID;
        qDeleteAll(unknown);
        const StoredConnections stored;
        QCOMPARE(stored.all.size(), 2);
        for (HalvoraConnection* connection : stored.all)
            QCOMPARE(connection->Halvora_ID, recordID);
    }

    // A pass's stores all commit together, so other programs could only ever see its last change-log row:
    // the pass writes that row once, in its transaction, however many partners it creates.
    void newPartnersAreLoggedOncePerPass()
    {
        openDatabase();
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        QByteArray log;
        for (int i = 0; i < 3; ++i)
            log += connectionLogLine(QStringLiteral("70%1").arg(i), start.addDays(i),
                                     start.addDays(i).addSecs(60), QStringLiteral("john")) +
                   '\n';
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"), log);
        {
            // Scoped to the braces, so it records only the first pass's statements.
            const StatementTrace trace(DBObjectManager::current()->database());
            QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 3);
            // Three new partners, yet only one ChangeLog insert.
            QCOMPARE(trace.statements.filter(QStringLiteral("INSERT INTO ChangeLog")).size(), 1);
        }
        QSqlQuery logged(DBObjectManager::current()->database());
        QVERIFY(logged.exec(QStringLiteral("SELECT UserName FROM ChangeLog")));
        QVERIFY(logged.next());
        QCOMPARE(logged.value(0).toString(), NativeAPI::getEnvironmentUserName());
        QVERIFY(!logged.next());

        // Sessions of known partners change no partner: nothing is logged.
        log += connectionLogLine(QStringLiteral("700"), start.addDays(9), start.addDays(9).addSecs(60),
                                 QStringLiteral("john")) +
               '\n';
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"), log);
        const StatementTrace trace(DBObjectManager::current()->database());
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 1);
        QVERIFY(trace.statements.filter(QStringLiteral("ChangeLog")).isEmpty());
    }

    // Other programs learn of the new partners only from the log: a pass whose log is refused stores none
    // of its lines, says so, and stores them all at the next pass.
    void refusedChangeLogFailsThePass()
    {
        openDatabase();
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"),
                  connectionLogLine(QStringLiteral("800"), start, start.addSecs(60), QStringLiteral("john")) +
                      '\n' +
                      connectionLogLine(QStringLiteral("801"), start.addDays(1), start.addDays(1).addSecs(60),
                                        QStringLiteral("john")) +
                      '\n');
        QSqlQuery trigger(DBObjectManager::current()->database());
        // A SQLite trigger that aborts every insert into ChangeLog, so the pass's log write fails.
        QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER RefuseLog BEFORE INSERT ON ChangeLog "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        // -1 and no rows: the partner and connection inserts of the pass are rolled back together
        // with the failed log row.
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), -1);
        QCOMPARE(rowCount(QStringLiteral("Partner")), 0);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), 0);

        QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER RefuseLog")));
        // With the trigger dropped, the same file brings in both sessions, logged by one ChangeLog
        // row.
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 2);
        QCOMPARE(rowCount(QStringLiteral("Partner")), 2);
        QCOMPARE(rowCount(QStringLiteral("ChangeLog")), 1);
    }

    void deletedPartnerIsRestored()
    {
        openDatabase();
        const std::unique_ptr<Partner> gone =
            storePartner(QStringLiteral("Gone"), QStringLiteral("777"), true);
        const int partners = rowCount(QStringLiteral("Partner"));
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"),
                  connectionLogLine(QStringLiteral("777"), start, start.addSecs(60), QStringLiteral("john")) +
                      '\n');
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 1);
        // The partner count is unchanged: the deleted record is reused with its ID and name.
        QCOMPARE(rowCount(QStringLiteral("Partner")), partners);
        const std::unique_ptr<Partner> restored = partnerWithAddress(QStringLiteral("777"));
        QCOMPARE(restored->ID, gone->ID);
        QVERIFY(!restored->IsDeleted);
        QCOMPARE(restored->Name, QStringLiteral("Gone"));
    }

    void badFilesNeverCrashOrCorrupt()
    {
        openDatabase();
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        const QByteArray good1 =
            connectionLogLine(QStringLiteral("111"), start, start.addSecs(60), QStringLiteral("john"));
        const QByteArray good2 =
            connectionLogLine(QStringLiteral("222"), start, start.addSecs(60), QStringLiteral("J\u00fcrgen"));
        QByteArray garbage;
        // A repeatable sequence of 200000 byte values that the reader must split and reject
        // without storing anything.
        for (int i = 0; i < 200000; ++i)
            garbage += char((i * 7919 + 13) % 256);
        QByteArray content;
        content += garbage + '\n';
        content += good1 + '\n';
        content += QByteArray(3 << 20, ' ') + "x\n";                                           // a huge line
        content += QByteArray("333 32-13-2009 10:00:00 01-02-2009 10:30:00 john t {") + "}\n"; // invalid date
        // sizeof counts the terminating NUL, so - 1 drops it while keeping the NUL embedded after
        // the start time.
        const char nulLine[] = "444 01-02-2009 10:00:00\0 01-02-2009 10:30:00 john t\n";
        content += QByteArray(nulLine, sizeof(nulLine) - 1);
        // \xfc alone is not valid UTF-8.
        content +=
            QByteArray("555 01-02-2009 10:00:00 01-02-2009 10:30:00 J\xfcrgen t \n"); // Latin-1, not UTF-8
        content += good2 + '\n';
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"), content);

        // Three stored: the two good lines and the Latin-1 line. The garbage, the huge line, the
        // invalid date and the NUL line store nothing.
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 3);
        const StoredConnections stored;
        QCOMPARE(stored.all.size(), 3);
        QVERIFY(stored.byHash(lineHash(good1)));
        QVERIFY(stored.byHash(lineHash(good2)));
        // The Latin-1 byte decodes to a replacement character, the same on every pass.
        QVERIFY(partnerWithAddress(QStringLiteral("555")));
        // A second pass recognises all three, including the Latin-1 line, which decodes the same
        // way again.
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 0);
    }

    void refusedRowIsNotCounted()
    {
        openDatabase();
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        // Both lines carry this GUID, so the database refuses the second row.
        const QUuid guid = QUuid::createUuid();
        const QByteArray first =
            connectionLogLine(QStringLiteral("111"), start, start.addSecs(60), QStringLiteral("john"), guid);
        const QByteArray second =
            connectionLogLine(QStringLiteral("111"), start.addDays(1), start.addDays(1).addSecs(60),
                              QStringLiteral("john"), guid);
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"), first + '\n' + second + '\n');
        // Each connection keeps its session GUID, which the table holds once only: the second row is refused.
        const int stored = importFile(fixture->workPath() + QStringLiteral("/log.txt"));
        const StoredConnections connections;
        QVERIFY(connections.byHash(lineHash(first)));
        QCOMPARE(stored, 1);
        QCOMPARE(connections.all.size(), 1);
    }

    void utf16LogWithByteOrderMark()
    {
        openDatabase();
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        const QString line = QString::fromUtf8(connectionLogLine(
            QStringLiteral("111"), start, start.addSecs(60), QStringLiteral("\u65e5\u672c")));
        // FF FE marks the content as UTF-16 little-endian. The line follows as the QString's code
        // units, two bytes each.
        QByteArray content("\xff\xfe", 2);
        const QString text = line + QLatin1Char('\n');
        content.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        writeFile(fixture->workPath() + QStringLiteral("/log.txt"), content);
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/log.txt")), 1);
        const StoredConnections stored;
        QCOMPARE(stored.all.first()->WindowsUser, QStringLiteral("\u65e5\u672c"));
        // Equals the hash of the decoded line, so the text was decoded from UTF-16 before hashing.
        QCOMPARE(stored.all.first()->Hash, ConnectionLogLine::parse(line)->hash());
    }

    void interruptedPassLeavesTheDatabaseAsBefore()
    {
        openDatabase();
        const QDateTime start = utc(2009, 2, 1, 10, 0);
        const QByteArray earlierLine =
            connectionLogLine(QStringLiteral("100"), start, start.addSecs(60), QStringLiteral("john"));
        writeFile(fixture->workPath() + QStringLiteral("/earlier.txt"), earlierLine + '\n');
        // One connection and its partner exist before the interrupted pass.
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/earlier.txt")), 1);
        const int connectionsBefore = rowCount(QStringLiteral("HalvoraConnection"));
        const int partnersBefore = rowCount(QStringLiteral("Partner"));
        const QString databasePath = fixture->databasePath();
        // Closed so that the child process and the reader script are the only users of the
        // database file.
        fixture->closeDatabase();

        // 600 hourly sessions over the seven IDs 200 to 206, none of them known before.
        const int lineCount = 600;
        QByteArray lines;
        for (int i = 0; i < lineCount; ++i) {
            const QDateTime begin = start.addSecs(3600 * (i + 1));
            lines += connectionLogLine(QString::number(200 + i % 7), begin, begin.addSecs(120),
                                       QStringLiteral("john")) +
                     '\n';
        }
        const QString logPath = fixture->workPath() + QStringLiteral("/lines.txt");
        writeFile(logPath, lines);

        // A second program reads the database while the child's pass runs: the pass writes its rows, then
        // its commit waits, inside the pass, for the reader to finish.
        const QString readerDone = fixture->workPath() + QStringLiteral("/reader-done");
        // The script opens a transaction, reads Partner, reports "reading" and then holds the
        // transaction until the readerDone file exists. While that read lock is held, SQLite in
        // rollback-journal mode cannot commit another connection's writes.
        SqliteColleague reader(databasePath, R"(
import os
db.execute("BEGIN")
db.execute("SELECT COUNT(*) FROM Partner").fetchall()
say("reading")
while not os.path.exists(args[0]):
    time.sleep(0.02)
db.execute("COMMIT"))",
                               {readerDone});
        QVERIFY(reader.waitFor(QStringLiteral("reading")));
        QProcess child;
        child.setWorkingDirectory(fixture->workPath());
        // Runs the program whose path HV_IMPORTER_PROBE names, with "import" and the log path.
        child.start(QStringLiteral(HV_IMPORTER_PROBE), {QStringLiteral("import"), logPath});
        QVERIFY(child.waitForStarted());
        // The rollback journal shows that the pass has written rows it has not committed.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(databasePath + QStringLiteral("-journal")), 20000);
        // A short wait, after which the child must still be running, held at its commit, before it
        // is killed.
        QTest::qWait(200);
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        // The killed child must have printed nothing.
        QVERIFY(child.readAllStandardOutput().isEmpty());
        // The reader is released only after the kill, so the pass never commits.
        writeFile(readerDone, QByteArray());
        QVERIFY(reader.finish());

        // Reopening rolls back the journal the killed pass left behind, so the counts match those
        // from before the pass.
        openDatabase();
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), connectionsBefore);
        QCOMPARE(rowCount(QStringLiteral("Partner")), partnersBefore);

        // The earlier line plus all 600. Only the 600 are new, and they bring seven partners.
        writeFile(fixture->workPath() + QStringLiteral("/all.txt"), earlierLine + '\n' + lines);
        QCOMPARE(importFile(fixture->workPath() + QStringLiteral("/all.txt")), lineCount);
        QCOMPARE(rowCount(QStringLiteral("HalvoraConnection")), connectionsBefore + lineCount);
        QCOMPARE(rowCount(QStringLiteral("Partner")), partnersBefore + 7);
    }
};

// Creates the application object and runs every private slot of the class in declaration order,
// each data row separately.
QTEST_MAIN(TestConnectionImporter)
#include "test_connectionimporter.moc"
