/*
 * Builds, checks, saves and loads the connection log's read position. judgesAlike, isStartOf and
 * isHeldByDatabase each test one condition a remembered position must meet: the same settings, the
 * same leading bytes, the same witness in the database. remember writes percent-encoded key lines
 * closed by a digest line, and remembered reads them back through fromText, refusing a file that
 * is malformed, altered or not the profile owner's.
 */
#include "logposition.h"

#include "appsettings.h"
#include "boundedfile.h"
#include "contentdigest.h"
#include "dbobjectmanager.h"
#include "logging.h"
#include "owneronly.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>

namespace {

// The first line names the format, so fromText refuses a file of any other layout.
const QString fileName = QStringLiteral("connectionlog.position");
const QByteArray firstLine = QByteArrayLiteral("Halvora Manager connection log position 1");
const QByteArray checkKey = QByteArrayLiteral("check");
// A position takes a few hundred bytes; anything larger is not one.
constexpr qint64 maxFileBytes = 16384;
// What the check of a log's start reads at a time.
constexpr qint64 checkReadSize = 1 << 20;

QString positionPath()
{
    return AppSettings::getProfileDir().filePath(fileName);
}

// The database in use as the settings name it: the SQLite file, or the server and its database (never
// the connection text, which may hold a password).
QString databaseInUse()
{
    DBObjectManager* db = DBObjectManager::current();
    if (db->getDBType() == DBObjectManager::MicrosoftSQL)
        return AppSettings::getSqlHost() + QLatin1Char('/') + AppSettings::getSqlDatabase();
    return QFileInfo(db->database().databaseName()).absoluteFilePath();
}

} // namespace

LogPosition LogPosition::ofThisPass(const QString& path, const QString& identity)
{
    LogPosition now;
    now.path = path;
    now.identity = identity;
    now.minSecs = AppSettings::getMinSecForConnectionImport();
    now.mergeDistanceMin = AppSettings::getMergeDistanceMin();
    now.database = databaseInUse();
    return now;
}

bool LogPosition::judgesAlike(const LogPosition& now) const
{
    // An empty identity matches nothing, not even another empty one.
    return !identity.isEmpty() && path == now.path && identity == now.identity && minSecs == now.minSecs &&
           mergeDistanceMin == now.mergeDistanceMin && database == now.database;
}

bool LogPosition::isStartOf(BoundedFile& log, ContentDigest& digest) const
{
    QFile& file = log.file();
    // The bytes as they stand in the file, carriage returns included, as the pass heard them.
    file.setTextModeEnabled(false);
    // A log now shorter than end cannot start with the bytes read; seek(0) rewinds a log that may
    // already have been read from.
    if (file.size() < end || !file.seek(0))
        return false;
    // Reading resumes at the digest's size, since it may already hold bytes of the start; with end
    // at 3 MiB and an empty digest that is three reads of 1 MiB.
    while (digest.size() < end) {
        const QByteArray bytes = file.read(qMin(checkReadSize, end - digest.size()));
        if (bytes.isEmpty())
            return false;
        digest.add(bytes);
    }
    return digest.value() == this->digest;
}

bool LogPosition::takeWitness(int id)
{
    // The old witness is cleared first, so a failed or empty lookup leaves no values of another
    // connection.
    witnessID = id;
    witnessUniqueID.clear();
    witnessHash = 0;
    if (id <= 0)
        return true;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT UniqueID, Hash FROM HalvoraConnection WHERE ID = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    bool found = false;
    // The lambda takes each row returned; when ExecLookup fails, the witness stays cleared and
    // false is returned.
    if (!DBObjectManager::ExecLookup(query, QStringLiteral("DBObjectManager"), [&](const QSqlQuery& row) {
            witnessUniqueID = row.value(0).toString();
            witnessHash = row.value(1).toLongLong();
            found = true;
        }))
        return false;
    return found;
}

bool LogPosition::isHeldByDatabase() const
{
    if (database != databaseInUse())
        return false;
    if (witnessID <= 0)
        return true;
    // A copy re-reads the witness by its ID, leaving this position's values untouched, and both
    // the unique ID and the hash must match what was stored.
    LogPosition stored = *this;
    return stored.takeWitness(witnessID) && stored.witnessUniqueID == witnessUniqueID &&
           stored.witnessHash == witnessHash;
}

QByteArray LogPosition::text() const
{
    // Values are UTF-8, percent-encoded, so a newline or "=" in a value cannot break the line
    // format; the path /a b is written path=%2Fa%20b.
    const auto line = [](const char* key, const QString& value) {
        return QByteArray(key) + '=' + value.toUtf8().toPercentEncoding() + '\n';
    };
    QByteArray text = firstLine + '\n';
    text += line("path", path);
    text += line("identity", identity);
    text += line("end", QString::number(end));
    text += line("digest", QString::fromLatin1(digest));
    text += line("minSecs", QString::number(minSecs));
    text += line("mergeDistanceMin", QString::number(mergeDistanceMin));
    text += line("database", database);
    text += line("witnessID", QString::number(witnessID));
    text += line("witnessUniqueID", witnessUniqueID);
    text += line("witnessHash", QString::number(witnessHash));
    // The check digest covers every byte above it, first line and last newline included, as
    // fromText recomputes it.
    ContentDigest check;
    check.add(text);
    return text + checkKey + '=' + check.value() + '\n';
}

std::optional<LogPosition> LogPosition::fromText(const QByteArray& text)
{
    const qsizetype checkAt = text.lastIndexOf('\n' + checkKey + '=');
    if (!text.startsWith(firstLine + '\n') || checkAt < 0)
        return std::nullopt;
    ContentDigest check;
    // The digest covers the text up to and including the newline before the check line, as text()
    // computed it.
    check.add(QByteArrayView(text).first(checkAt + 1));
    if (text.sliced(checkAt + 1) != checkKey + '=' + check.value() + '\n')
        return std::nullopt;
    QHash<QByteArray, QString> values;
    // mid(1) skips the first line; every other line must hold "=" after a non-empty key, so an
    // empty line is refused. A repeated key keeps its last value.
    for (const QByteArray& line : text.first(checkAt).split('\n').mid(1)) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return std::nullopt;
        values.insert(line.first(equals), QString::fromUtf8(QByteArray::fromPercentEncoding(line.sliced(equals + 1))));
    }
    bool numbers = true;
    // A missing or non-numeric value parses with ok false, which turns the whole position down
    // below.
    const auto number = [&values, &numbers](const char* key) {
        bool ok = false;
        const qint64 value = values.value(QByteArray(key)).toLongLong(&ok);
        numbers = numbers && ok;
        return value;
    };
    LogPosition position;
    position.path = values.value("path");
    position.identity = values.value("identity");
    position.end = number("end");
    position.digest = values.value("digest").toLatin1();
    position.minSecs = int(number("minSecs"));
    position.mergeDistanceMin = int(number("mergeDistanceMin"));
    position.database = values.value("database");
    position.witnessID = int(number("witnessID"));
    position.witnessUniqueID = values.value("witnessUniqueID");
    position.witnessHash = number("witnessHash");
    if (!numbers || position.end < 0 || position.path.isEmpty() || position.identity.isEmpty())
        return std::nullopt;
    return position;
}

std::optional<LogPosition> LogPosition::remembered()
{
    const QString path = positionPath();
    const QFileInfo info(path);
    // Only a file of the profile's owner that nobody else may write (or read) is the program's own.
    if (!info.exists() || info.ownerId() != QFileInfo(AppSettings::getProfileDir().path()).ownerId() ||
        (info.permissions() & ~(OwnerOnly::filePermissions | QFileDevice::ReadUser | QFileDevice::WriteUser)))
        return std::nullopt;
    // Opened with the bound maxFileBytes; fromText then refuses anything that is not a whole,
    // checked position.
    BoundedFile file(path, maxFileBytes);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromText(file.readAll());
}

void LogPosition::remember(const std::optional<LogPosition>& position)
{
    const QString path = positionPath();
    if (!position) {
        QFile::remove(path);
        return;
    }
    // QSaveFile replaces the old file only at commit, so a failed write leaves the previous
    // position whole; the permissions are set before any byte is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly::filePermissions) ||
        file.write(position->text()) < 0 || !file.commit())
        Logging::LogWarn(QStringLiteral("ConnectionImporter: '%1' cannot be written: the log is read whole at "
                                        "the next start")
                             .arg(path));
}
