#include "dbobjectmanager.h"

#include "logging.h"
#include "owneronly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const int backupsKept = 3;
const QString backupDateFormat = QStringLiteral("yyyy-MM-dd");
// SQLite's result code for a file that is not a database.
const QString notADatabaseCode = QStringLiteral("26");

// A connection of its own to a SQLite file, gone with the object.
class FileConnection {
public:
    FileConnection(const QString& path, const QString& options) : name(QStringLiteral("BackupConnection"))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        db.open();
    }
    ~FileConnection() { QSqlDatabase::removeDatabase(name); }
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(name, false); }

private:
    QString name;
};

enum class Copy { Made, Unavailable, Held };

// Whether the file's header says that its committed changes may still wait in a write-ahead log beside
// it (a mode that another tool may have set; it stays with the file), where a copy of the file itself
// would miss them.
bool isInWalMode(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith(QByteArrayLiteral("SQLite format 3\0")) &&
           header.at(18) == 2;
}

// Copies the database file while a connection of its own holds SQLite's shared lock on it: in the
// rollback-journal mode of the program's files no other program can then write into the file, so the
// copy is the last committed state, byte for byte, and never a half-written transaction. A file that
// SQLite cannot read at all is no database that anybody writes to; it is copied as it is. Held, with the
// reason, when the lock was not had within the time-out; Unavailable when the copy failed otherwise.
// Closing the copy's own handle of the file drops this process's locks on it; that happens only after
// the copy is complete, while nothing else of this process has the file open (the backup comes before
// the program opens its database).
Copy copyUnderReadLock(const QString& path, const QString& copyPath, int busyTimeoutMs, QString* reason)
{
    if (isInWalMode(path)) {
        // SQLite writes the copy itself, from the file and its log: every committed row, as one file
        // in the rollback-journal mode, so that checking it leaves no log files of its own behind.
        return DBObjectManager::SnapshotSQLite(path, copyPath, busyTimeoutMs, reason) ? Copy::Made
                                                                                       : Copy::Unavailable;
    }
    const FileConnection connection(path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    QSqlDatabase db = connection.database();
    QSqlQuery read(db);
    const bool locked = db.isOpen() && read.exec(QStringLiteral("BEGIN")) &&
                        read.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && read.next();
    const QSqlError error = db.isOpen() ? read.lastError() : db.lastError();
    if (!locked && error.nativeErrorCode() != notADatabaseCode) {
        *reason = error.text();
        return DBObjectManager::isSQLiteLockError(error) ? Copy::Held : Copy::Unavailable;
    }
    read.finish();
    const bool copied = QFile::copy(path, copyPath);
    read.exec(QStringLiteral("ROLLBACK"));
    if (!copied) {
        *reason = QStringLiteral("the file could not be copied");
        return Copy::Unavailable;
    }
    return Copy::Made;
}

// SQLite's quick check of a file opened read-only: empty when it passes, otherwise what it found.
QString quickCheckFailure(const QString& path)
{
    const FileConnection connection(path, QStringLiteral("QSQLITE_OPEN_READONLY"));
    QSqlDatabase db = connection.database();
    if (!db.isOpen())
        return db.lastError().text();
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
        return check.lastError().text();
    const QString result = check.value(0).toString();
    return result == QLatin1String("ok") ? QString() : result;
}

} // namespace

bool DBObjectManager::SnapshotSQLite(const QString& source, const QString& target, int busyTimeoutMs,
                                     QString* error)
{
    const FileConnection connection(
        source, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    QSqlDatabase db = connection.database();
    if (!db.isOpen()) {
        *error = db.lastError().text();
        return false;
    }
    // SQLite writes into an empty file as it finds it, so the copy is its owner's only from the start.
    if (!OwnerOnly::file(target)) {
        *error = QStringLiteral("the file could not be made");
        return false;
    }
    QSqlQuery vacuum(db);
    if (!vacuum.prepare(QStringLiteral("VACUUM INTO :target"))) {
        *error = vacuum.lastError().text();
        return false;
    }
    vacuum.bindValue(QStringLiteral(":target"), target);
    if (!vacuum.exec()) {
        *error = vacuum.lastError().text();
        return false;
    }
    return true;
}

// Keeps up to three dated copies beside the database file. The date in a copy's name is written year
// first with fixed widths, so the order of the names is the order of the dates. A copy of a database
// that fails SQLite's check is kept only where it pushes out no copy that passes it.
DBObjectManager::BackupCheck DBObjectManager::BackupSQLite(const QString& path, const QDate& today,
                                                          int busyTimeoutMs)
{
    BackupCheck check;
    const QFileInfo database(path);
    const QDir folder = database.absoluteDir();
    const QString name = database.fileName();

    // The wildcard ".????-??-??.bak", its question marks escaped so that no compiler reads trigraphs.
    const QStringList candidates =
        folder.entryList({name + QStringLiteral(".\?\?\?\?-\?\?-\?\?.bak")}, QDir::Files, QDir::Name);
    bool due = true;
    QStringList backups;
    if (!candidates.isEmpty()) {
        const QRegularExpression backupName(QRegularExpression::anchoredPattern(
            QStringLiteral("^(?:%1\\.)(\\d\\d\\d\\d-\\d\\d-\\d\\d)(?:\\.bak)")
                .arg(QRegularExpression::escape(name))));
        QString newestDate;
        for (const QString& candidate : candidates) {
            const QRegularExpressionMatch match = backupName.match(candidate);
            if (!match.hasMatch())
                continue;
            backups.append(candidate);
            newestDate = match.captured(1);
        }
        if (!backups.isEmpty())
            due = QDate::fromString(newestDate, backupDateFormat).daysTo(today) > 1;
    }
    const auto removeOldest = [&folder](const QStringList& removable, int count) {
        for (int i = 0; i < count && i < removable.size(); ++i)
            QFile::remove(folder.filePath(removable.at(i)));
    };
    if (!due) {
        removeOldest(backups, backups.size() - backupsKept);
        return check;
    }

    const QString target =
        name + QLatin1Char('.') + today.toString(backupDateFormat) + QStringLiteral(".bak");
    const QString copyPath = folder.filePath(target + QStringLiteral(".part"));
    QFile::remove(copyPath);
    QString reason;
    const Copy copy = copyUnderReadLock(path, copyPath, busyTimeoutMs, &reason);
    if (copy != Copy::Made) {
        check.held = copy == Copy::Held;
        QFile::remove(copyPath);
        Logging::LogWarn(QStringLiteral("Backup of '%1' not made: %2").arg(path, reason));
        return check;
    }
    OwnerOnly::file(copyPath);

    int surplus = backups.size() + 1 - backupsKept;
    QStringList removable = backups;
    check.failure = quickCheckFailure(copyPath);
    if (!check.failure.isEmpty()) {
        removable.clear();
        for (const QString& backup : std::as_const(backups)) {
            if (!quickCheckFailure(folder.filePath(backup)).isEmpty())
                removable.append(backup);
            else
                check.newestSoundBackup = folder.filePath(backup);
        }
        if (surplus > removable.size()) {
            QFile::remove(copyPath);
            Logging::LogError(QStringLiteral("Database '%1' fails its check, its backup was not kept: %2")
                                  .arg(path, check.failure));
            return check;
        }
        Logging::LogError(QStringLiteral("Database '%1' fails its check: %2").arg(path, check.failure));
    }
    // A name taken already (a copy dated in the future) leaves every copy as it was.
    if (!QFile::rename(copyPath, folder.filePath(target))) {
        QFile::remove(copyPath);
        return check;
    }
    removeOldest(removable, surplus);
    return check;
}
