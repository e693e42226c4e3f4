#include "dbobjectmanager.h"

#include "appsettings.h"
#include "dbnowait.h"
#include "dbrefusals.h"
#include "logging.h"
#include "modalhold.h"
#include "servertextguard.h"
#include "sqlserverdriver.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QObject>
#include <QSqlDriver>
#include <QSqlError>

#include <algorithm>
#include <utility>

#include <sqlite3.h>

DBObjectManager* DBObjectManager::inst = nullptr;
bool DBObjectManager::initialized = false;

namespace {

// SQLite's extended result code of a constraint that a trigger raised.
constexpr int sqliteConstraintTrigger = 1811;

// Without a login time-out a host that accepts the connection and never answers blocks the program for
// ever.
const QString odbcConnectOptions = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=5");

// The names of the named placeholders of a statement, each once, in the order they first appear;
// quoted literals are passed over.
QStringList placeholderNames(const QString& statement)
{
    QStringList names;
    QChar quote;
    for (int i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            continue;
        }
        if (c != QLatin1Char(':') || (i > 0 && statement.at(i - 1) == QLatin1Char(':')))
            continue;
        int end = i + 1;
        while (end < statement.size() &&
               (statement.at(end).isLetterOrNumber() || statement.at(end) == QLatin1Char('_')))
            ++end;
        if (end > i + 1) {
            const QString name = statement.mid(i, end - i);
            if (!names.contains(name))
                names << name;
        }
        i = end - 1;
    }
    return names;
}

// Whether another program still holds the SQLite file locked: a read of its schema that does not wait, on
// a connection of its own (no connection of the program's to the file is open meanwhile).
bool isStillLocked(const QString& path)
{
    const QString name = QStringLiteral("HeldDatabaseProbe");
    bool locked = false;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setDatabaseName(path);
        probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (probe.open()) {
            QSqlQuery read(probe);
            locked = !read.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) &&
                     DBObjectManager::isSQLiteLockError(read.lastError());
        }
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return locked;
}

void reportTransactionStep(const QSqlDatabase& db, bool done, const QString& success, const QString& failure)
{
    if (done)
        Logging::LogDebug(success);
    else
        Logging::LogError(failure.arg(DBObjectManager::errorText(db)));
}

} // namespace

DBObjectManager::DBObjectManager() = default;

DBObjectManager::~DBObjectManager()
{
    lockWaitedInTransaction.reset();
    const QString connectionName = db.connectionName();
    if (db.isOpen())
        db.commit();
    db.close();
    db = QSqlDatabase();
    // A later manager adds the default connection again; removing it here spares the toolkit's warning
    // about a replaced connection.
    if (!connectionName.isEmpty())
        QSqlDatabase::removeDatabase(connectionName);
    initialized = false;
}

DBObjectManager* DBObjectManager::current()
{
    if (!inst) {
        // Published before opening, so that anything the opening reaches (check, upgrade, repair, user
        // settings) finds this manager instead of making a second one.
        inst = new DBObjectManager();
        inst->initialize();
    }
    return inst;
}

void DBObjectManager::dispose()
{
    delete inst;
    inst = nullptr;
}

bool DBObjectManager::isInitialized()
{
    return initialized;
}

bool DBObjectManager::isHeldByAnother()
{
    return inst && !initialized && inst->heldByAnother;
}

bool DBObjectManager::openAgainIfHeld(bool tellWhenStillHeld)
{
    if (!isHeldByAnother())
        return false;
    const QString displayName = AppSettings::getUseSqlServer()
                                    ? AppSettings::getSqlHost() + QLatin1Char('.') + AppSettings::getSqlDatabase()
                                    : AppSettings::getSQLiteDatabase();
    // A file still held is left as it is, without a line in the log at every try.
    if (!AppSettings::getUseSqlServer() && isStillLocked(displayName)) {
        if (tellWhenStillHeld)
            reportHeldDatabase(displayName);
        return false;
    }
    // The connection of the last try goes first: the opening adds the default connection anew.
    const QString connectionName = inst->db.connectionName();
    inst->db.close();
    inst->db = QSqlDatabase();
    if (!connectionName.isEmpty())
        QSqlDatabase::removeDatabase(connectionName);
    inst->heldByAnother = false;
    if (inst->initialize(0))
        return true;
    if (inst->heldByAnother && tellWhenStillHeld)
        reportHeldDatabase(displayName);
    return false;
}

void DBObjectManager::TabEditing(int lock)
{
    if (lock == SetEditing)
        tabEditing = true;
    else if (lock == ClearEditing)
        tabEditing = false;
}

bool DBObjectManager::initialize(int lockWaitMs)
{
    dbType = NoDatabase;
    heldByAnother = false;
    // The one wait for another program's lock that the opening allows: what has waited it out once
    // (the backup) leaves none for the check.
    int checkWaitMs = lockWaitMs;
    QString displayName;
    BackupCheck damage;
    if (AppSettings::getUseSqlServer()) {
        db = InitMicrosoftSQL(AppSettings::getSqlHost(), AppSettings::getSqlDatabase(),
                              AppSettings::getSqlUser(), AppSettings::getSqlPwd(), QString());
        displayName = AppSettings::getSqlHost() + QLatin1Char('.') + AppSettings::getSqlDatabase();
        dbType = MicrosoftSQL;
    } else {
        const QString path = AppSettings::getSQLiteDatabase();
        displayName = path;
        const QFileInfo file(path);
        // Only a regular file is read as a database: reading a named pipe or a device would hold the start
        // for ever. (A folder SQLite refuses to open by itself.)
        if (file.exists() && !file.isFile() && !file.isDir()) {
            reportConnectionFailure(QObject::tr("'%1' is not a regular file").arg(path));
            return false;
        }
        if (file.exists() && !AppSettings::isManagerPortable())
            damage = BackupSQLite(path, QDate::currentDate(), lockWaitMs);
        if (damage.held)
            checkWaitMs = 0;
        if (!QFile::exists(path)) {
            Logging::LogInfo(QStringLiteral("Database file '%1' not found.").arg(path));
            if (!CreateDatabaseSQLite(path, true))
                Logging::LogError(QStringLiteral("Could not create database."));
        }
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(checkWaitMs));
        dbType = SQLite;
    }

    if (!(dbType == MicrosoftSQL ? SqlServerDriver::open(db) : db.open())) {
        reportConnectionFailure(errorText(db));
        return false;
    }

    keepSavepointsInMemory();
    readThroughMapping();
    limitLockWaits();
    QString engine = QStringLiteral("SQLite");
    if (dbType == MicrosoftSQL) {
        engine.clear();
        QSqlQuery version = getNewQuery();
        if (version.exec(QStringLiteral("SELECT @@VERSION")) && version.next())
            engine = version.value(0).toString();
    }
    Logging::LogInfo(
        QObject::tr("Connected to database: %1 - %2").arg(displayName, QStringLiteral("\n\t") + engine));

    if (databaseCheck()) {
        initialized = true;
        // Said only of a database that the program goes on with: one that fails the program's own check
        // has had its box.
        if (!damage.failure.isEmpty())
            warnOfDamagedDatabase(displayName, damage);
        return true;
    }
    db.close();
    if (heldByAnother) {
        // Said once at the start; the window tries again by itself.
        if (lockWaitMs > 0)
            reportHeldDatabase(displayName);
        return false;
    }
    ModalHold::critical(nullptr, QObject::tr("Database Error"),
                        QObject::tr("Database Check failed. Please check your configuration."),
                        QMessageBox::Ok);
    return false;
}

void DBObjectManager::reportHeldDatabase(const QString& displayName)
{
    ModalHold::warning(nullptr, QObject::tr("Database Error"),
                       QObject::tr("The database '%1' is held by another program, so it cannot be read "
                                   "now. Halvora Manager tries again every few seconds and whenever you "
                                   "press F5.")
                           .arg(displayName),
                       QMessageBox::Ok);
}

void DBObjectManager::reportConnectionFailure(const QString& error)
{
    Logging::LogError(QStringLiteral("Connection to database failed. Error message: '%1' ").arg(error));
    ModalHold::critical(
        nullptr, QObject::tr("Database Error"),
        QObject::tr("Connection to database failed. Please check your configuration. Error message: '%1'")
            .arg(error),
        QMessageBox::Ok);
}

// The program goes on with the file as it is: most of it may still be read, and the user decides
// whether to go back to the backup.
void DBObjectManager::warnOfDamagedDatabase(const QString& path, const BackupCheck& check)
{
    // Without windows (a program of the tests) the backup's log line says it.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QString found = QObject::tr("The database file '%1' fails its check and may be damaged:\n%2")
                              .arg(path, check.failure);
    const QString backup =
        check.newestSoundBackup.isEmpty()
            ? QObject::tr("No backup beside it passes the check.")
            : QObject::tr(
                  "The newest backup beside it that passes the check is '%1'. To go back to it, close "
                  "the program and copy the backup over the database file.")
                  .arg(check.newestSoundBackup);
    QMessageBox box(QMessageBox::Warning, QObject::tr("Database Error"),
                    found + QStringLiteral("\n\n") + backup, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    ModalHold::exec(box);
}

QSqlDatabase DBObjectManager::InitMicrosoftSQL(const QString& host, const QString& database,
                                               const QString& user, const QString& password,
                                               const QString& connectionName)
{
    QSqlDatabase connection = connectionName.isEmpty()
                                  ? QSqlDatabase::addDatabase(QStringLiteral("QODBC"))
                                  : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName);
    connection.setDatabaseName(microsoftConnectionString(host, database));
    connection.setUserName(SqlServerDriver::appendedValue(user));
    connection.setPassword(SqlServerDriver::appendedValue(password));
    connection.setConnectOptions(odbcConnectOptions);
    return connection;
}

QString DBObjectManager::microsoftConnectionString(const QString& host, const QString& database)
{
    return SqlServerDriver::connectionString(host, database);
}

sReturnWithReport DBObjectManager::TestConnection(const QString& host, const QString& database,
                                                  const QString& user, const QString& password)
{
    const QString name = QStringLiteral("UserTestConnection");
    sReturnWithReport result;
    {
        QSqlDatabase test = InitMicrosoftSQL(host, database, user, password, name);
        if (SqlServerDriver::open(test, false)) {
            test.close();
            result.ok = true;
        } else {
            result.report = errorText(test);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

QString DBObjectManager::withoutPasswords(QString text, const QStringList& passwords)
{
    QStringList longestFirst = passwords;
    // A password inside a longer one must not leave the rest of the longer one readable.
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& password : std::as_const(longestFirst)) {
        if (!password.isEmpty())
            text.replace(password, QString(password.size(), QLatin1Char('*')));
    }
    return text;
}

QString DBObjectManager::errorText(const QSqlDatabase& connection, const QStringList& otherSecrets)
{
    // The connection holds the password as it is appended to the connection string; the server is sent,
    // and may repeat, the password itself.
    const QString password = connection.password();
    return withoutPasswords(connection.lastError().text(),
                            QStringList{password, SqlServerDriver::valueOfAppended(password)} + otherSecrets);
}

QSqlQuery DBObjectManager::getNewQuery()
{
    if (!db.isOpen())
        return QSqlQuery();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    return query;
}

bool DBObjectManager::isStorableOnConnection(const QSqlQuery& query, QString* refusal)
{
    const QString reason = ServerTextGuard::refusal(query);
    if (refusal)
        *refusal = reason;
    return reason.isEmpty();
}

QString DBObjectManager::storableText(const QString& text) const
{
    if (dbType != MicrosoftSQL || SqlServerDriver::hasUnicode(db.driver()))
        return text;
    return ServerTextGuard::reducedToCodePage(text);
}

void DBObjectManager::warnNotStorable()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // A busy cursor of the caller must not stand over the box.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::restoreOverrideCursor();
    ModalHold::warning(QApplication::activeWindow(), AppSettings::getApplicationTitle(true),
                       QObject::tr("The text could not be saved: it contains characters that the SQL Server "
                                   "database cannot hold (only Western European characters are possible). "
                                   "Please replace them and save again."),
                       QMessageBox::Ok);
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

bool DBObjectManager::ExecQueryAndRetry(QSqlQuery& query, const QString& label)
{
    if (inst && inst->isTransactionRefused())
        return false;
    QString refusal;
    if (!isStorableOnConnection(query, &refusal)) {
        refused(label + QStringLiteral(": "), refusal, QString(), QSqlError(), Refusal::OfAValue);
        // A look-up with such a text simply finds nothing; only a lost write is worth a word to the user.
        if (!query.lastQuery().trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            warnNotStorable();
        return false;
    }
    QSqlError reason;
    if (executeKeepingReason(query, &reason))
        return true;
    // The busy time-out has waited for another program's lock already; a second try would wait as long
    // again, and a reconnect would not take the lock away. A transaction that the database ended with the
    // refusal is gone: a second try would run the statement outside it, and let it stand alone.
    if (!(inst && (inst->isLockedByAnother(reason) || inst->hasLostItsTransaction()))) {
        if (inst)
            query = inst->RetryDBOpen(std::move(query));
        if (executeKeepingReason(query, &reason))
            return true;
    }
    refused(label + QStringLiteral(": "), reason.text(), query.lastQuery(), reason);
    return false;
}

bool DBObjectManager::ExecLookup(QSqlQuery& query, const QString& label,
                                 const std::function<void(const QSqlQuery& row)>& readRow)
{
    const bool found = ExecQueryAndRetry(query, label) && query.next();
    if (found && readRow)
        readRow(query);
    query.finish();
    return found;
}

bool DBObjectManager::ExecQueryDirect(QSqlQuery& query, const QString& logPrefix)
{
    if (inst && inst->isTransactionRefused())
        return false;
    QString refusal;
    if (!isStorableOnConnection(query, &refusal)) {
        refused(logPrefix, refusal, QString(), QSqlError(), Refusal::OfAValue);
        return false;
    }
    QSqlError reason;
    if (executeKeepingReason(query, &reason))
        return true;
    refused(logPrefix, reason.text(), QString(), reason);
    return false;
}

bool DBObjectManager::executeKeepingReason(QSqlQuery& query, QSqlError* reason)
{
    // A statement that could not be prepared (a missing table, a file that another program locks) keeps
    // the reason from its prepare; executing it only adds "Parameter count mismatch".
    const QSqlError beforeExecution = query.lastError();
    if (query.exec())
        return true;
    *reason = beforeExecution.isValid() ? beforeExecution : query.lastError();
    // A query made while the connection was closed has no driver to say why.
    if (reason->text().trimmed().isEmpty())
        *reason =
            QSqlError(QString(), QStringLiteral("the database is not open"), QSqlError::ConnectionError);
    return false;
}

void DBObjectManager::refused(const QString& prefix, const QString& reason, const QString& statement,
                              const QSqlError& error, Refusal refusal)
{
    if (inst)
        inst->statementRefused(prefix + reason + statement, reason, error, refusal);
    else
        Logging::LogError(prefix + reason + statement);
}

void DBObjectManager::statementRefused(const QString& logLine, const QString& reason, const QSqlError& error,
                                       Refusal refusal)
{
    if (transactionDepth > 0)
        ++transactionRefusals;
    if (hasLostItsTransaction()) {
        transactionOpen = false;
        transactionEndedByTheDatabase = true;
        Logging::LogError(QStringLiteral("DBObjectManager: the database ended the transaction, nothing of it "
                                         "is stored: ") +
                          reason);
    }
    bool logged = !(noWaitScopes > 0 && isLockedByAnother(error));
    // A SQL Server transaction takes its locks statement by statement, unlike SQLite's, which waited for
    // the file's write lock once, when it began.
    if (transactionDepth > 0 && dbType == MicrosoftSQL && isLockedByAnother(error) &&
        !lockWaitedInTransaction)
        lockWaitedInTransaction = std::make_unique<DBNoWait>();
    const bool ofTheValues = refusal == Refusal::OfAValue || isRefusalOfTheValues(error);
    for (DBRefusals* watch = refusalWatch; watch; watch = watch->outer) {
        watch->count(reason, ofTheValues);
        logged = logged && watch->logsEach;
    }
    if (logged)
        Logging::LogError(logLine);
}

bool DBObjectManager::isLockedByAnother(const QSqlError& error) const
{
    if (dbType == SQLite)
        return isSQLiteLockError(error);
    // SQL Server's lock time-out.
    return dbType == MicrosoftSQL && error.nativeErrorCode() == QLatin1String("1222");
}

bool DBObjectManager::isSQLiteLockError(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

bool DBObjectManager::isRefusalOfTheValues(const QSqlError& error) const
{
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    if (!isNumber)
        return false;
    // SQLITE_CONSTRAINT and its extended codes (unique, not null, foreign key, check), SQLITE_TOOBIG;
    // the toolkit's driver reports them as errors of the connection. A trigger's refusal is a rule of
    // the database's own, which may be lifted.
    if (dbType == SQLite)
        return ((code & 0xff) == 19 && code != sqliteConstraintTrigger) || code == 18;
    // Unique key and index, foreign key, not null, a text or binary value too long for its column, a
    // number out of its column's range, a text that is no date and time.
    static const QList<int> valueCodes{2627, 2601, 547, 515, 8152, 8115, 241};
    return dbType == MicrosoftSQL && valueCodes.contains(code);
}

bool DBObjectManager::hasLostItsTransaction() const
{
    return transactionDepth > 0 && transactionOpen && !isStillInTransaction();
}

bool DBObjectManager::isStillInTransaction() const
{
    if (dbType != SQLite || !db.isOpen())
        return true;
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return true;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    return connection && sqlite3_get_autocommit(connection) == 0;
}

QSqlQuery DBObjectManager::RetryDBOpen(QSqlQuery query)
{
    // Closing the connection would silently roll back the caller's open transaction (a whole import
    // pass, a store of the details pane) and let the rest of it run outside one: while a transaction is
    // open the statement is only tried a second time.
    if (!isInitialized() || transactionOpen || transactionDepth > 0)
        return query;
    const QString statement = query.lastQuery();
    if (!reconnect())
        return query;
    QSqlQuery rebuilt(db);
    // Before the prepare: the ODBC driver chooses its cursor kind when the statement is prepared.
    rebuilt.setForwardOnly(true);
    rebuilt.prepare(statement);
    const QStringList names = placeholderNames(statement);
    for (const QString& name : names)
        rebuilt.bindValue(name, query.boundValue(name), QSql::In);
    return rebuilt;
}

bool DBObjectManager::reconnect()
{
    db.close();
    transactionOpen = false;
    Logging::LogWarn(QStringLiteral("[DatabaseConnection] Lost - Trying to reconnect..."));
    db.open();
    if (!db.isOpen())
        return false;
    keepSavepointsInMemory();
    readThroughMapping();
    limitLockWaits();
    Logging::LogInfo(QStringLiteral("[DatabaseConnection] Reconnecting successful"));
    return true;
}

// SQLite keeps what a savepoint or a statement inside a transaction may have to undo in a journal of its
// own, which it moves into a temporary file once it outgrows 64 KiB and from then on writes page by page
// with a system call each: an import's savepoint for a line that creates a partner cost a few dozen of
// them. In memory that journal holds only the pages of one line or statement. The program's
// sorts are of partners and groups, so its other temporary data stays small too.
void DBObjectManager::keepSavepointsInMemory()
{
    if (dbType != SQLite)
        return;
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA temp_store = MEMORY")))
        Logging::LogWarn(
            QStringLiteral("SQLite: temporary data stays in files: %1").arg(pragma.lastError().text()));
}

// SQLite reads the file through a page cache of 2 MiB of its own, one system call and one copy per page
// it lacks. A month's Connections page of a team (85,000 rows joined with their ID records and partners,
// tens of megabytes of pages looked up all over the file) then read each page of the ID records and
// partners again and again: a third of the page's time went into those reads. Mapped into memory, the
// file is read where the system keeps it anyway, once, however often a statement comes back to a page,
// and after a colleague's write (which makes SQLite drop its own cache) as well. Only reads go through
// the mapping: SQLite writes as before, so its journal and locks work as they did.
void DBObjectManager::readThroughMapping()
{
    if (dbType != SQLite)
        return;
    constexpr qint64 mappedBytes = qint64(1) << 30;
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA mmap_size = %1").arg(mappedBytes)))
        Logging::LogWarn(
            QStringLiteral("SQLite: the file is read without a mapping: %1").arg(pragma.lastError().text()));
}

// A SQL Server session waits for another session's lock without end unless it is told otherwise: it waits
// as long as SQLite waits for another program's lock, so that a colleague's long transaction holds up the
// window no longer than that, and is then reported.
void DBObjectManager::limitLockWaits()
{
    if (dbType != MicrosoftSQL)
        return;
    QSqlQuery limit(db);
    if (!limit.exec(QStringLiteral("SET LOCK_TIMEOUT %1").arg(sqliteBusyTimeoutMs)))
        Logging::LogWarn(QStringLiteral("SQL Server: the lock time-out could not be set, another session's "
                                        "lock is waited for without end: %1")
                             .arg(limit.lastError().text()));
}

int DBObjectManager::lastInsertID(QSqlQuery& query)
{
    // An insert that failed, or was never sent (a text the server cannot hold), made no row; the
    // connection would answer with the last row it made before.
    if (!query.isActive())
        return 0;
    if (!query.isSelect()) {
        if (query.driver() && query.driver()->hasFeature(QSqlDriver::LastInsertId))
            return query.lastInsertId().toInt();
        if (!query.exec(QStringLiteral("SELECT @@IDENTITY")))
            return 0;
    }
    // The insert's own result or the connection's answer, finished once read: the query may be run again
    // later in its pass, and other statements come first.
    const int id = query.next() ? query.value(0).toInt() : 0;
    query.finish();
    return id;
}

QString DBObjectManager::insertReturningID(const QString& insertStatement) const
{
    if (dbType != MicrosoftSQL)
        return insertStatement;
    const qsizetype values = insertStatement.indexOf(QLatin1String(" VALUES"), 0, Qt::CaseInsensitive);
    if (values < 0)
        return insertStatement;
    return insertStatement.left(values) + QStringLiteral(" OUTPUT INSERTED.ID") + insertStatement.mid(values);
}

bool DBObjectManager::beginTransaction()
{
    if (transactionDepth++ > 0)
        return !isTransactionRefused();
    transactionRefusals = 0;
    transactionEndedByTheDatabase = false;
    if (db.isOpen() && beginOutermostTransaction())
        return true;
    // What the scope of a transaction that never began would write is not sent at all: written outside
    // a transaction, one part of it could stand and the rest be refused.
    transactionRefusals = 1;
    return false;
}

bool DBObjectManager::beginOutermostTransaction()
{
    QSqlError error;
    QString reason;
    bool begun = false;
    if (dbType == SQLite) {
        QSqlQuery begin(db);
        begun = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
        error = begin.lastError();
        reason = error.text();
    } else {
        begun = db.transaction();
        error = db.lastError();
        reason = errorText(db);
    }
    transactionOpen = begun;
    if (begun)
        Logging::LogDebug(QStringLiteral("Transaction successfully started."));
    else if (!(noWaitScopes > 0 && isLockedByAnother(error)))
        Logging::LogError(QStringLiteral("Begin Transaction failed: '%1' ").arg(reason));
    return begun;
}

bool DBObjectManager::endTransaction()
{
    if (transactionDepth > 1) {
        --transactionDepth;
        return !isTransactionRefused();
    }
    const bool refusedWhole = isTransactionRefused();
    transactionDepth = 0;
    transactionRefusals = 0;
    transactionEndedByTheDatabase = false;
    lockWaitedInTransaction.reset();
    if (!db.isOpen())
        return false;
    if (refusedWhole) {
        // Whatever of it stood is undone: a store is whole or not at all.
        if (transactionOpen && !rollbackTransaction() && isInitialized())
            reconnect();
        return false;
    }
    const bool committed = db.commit();
    // A commit that gives up on another program's lock is the caller's to report, as a begin is.
    if (committed || !(noWaitScopes > 0 && isLockedByAnother(db.lastError())))
        reportTransactionStep(db, committed, QStringLiteral("Transaction successfully commited."),
                              QStringLiteral("Commit Transaction failed: '%1' "));
    if (committed) {
        transactionOpen = false;
        return true;
    }
    // A commit that did not happen leaves the transaction open: its locks would keep every other program
    // out and every later statement would run inside it, never to be committed. Where not even the
    // rollback gets through (a lost connection), only a new connection is sure to hold no transaction.
    // A commit that met a full disk or an I/O error may have been rolled back by the database already.
    if (transactionOpen && dbType == SQLite && !isStillInTransaction()) {
        transactionOpen = false;
        return false;
    }
    if (transactionOpen && !rollbackTransaction() && isInitialized())
        reconnect();
    return false;
}

bool DBObjectManager::rollbackTransaction()
{
    if (transactionDepth > 1) {
        --transactionDepth;
        refuseTransaction();
        return true;
    }
    transactionDepth = 0;
    transactionRefusals = 0;
    lockWaitedInTransaction.reset();
    if (!db.isOpen())
        return false;
    // What the database ended by itself is undone already.
    if (std::exchange(transactionEndedByTheDatabase, false)) {
        transactionOpen = false;
        return true;
    }
    transactionOpen = false;
    const bool rolledBack = db.rollback();
    reportTransactionStep(db, rolledBack, QStringLiteral("Transaction successfully rolled back."),
                          QStringLiteral("Rollback Transaction failed: '%1' "));
    return rolledBack;
}

void DBObjectManager::refuseTransaction()
{
    if (transactionDepth > 0)
        ++transactionRefusals;
}

void DBObjectManager::GetRecordsFromQuery(QList<QSqlRecord>& records, QSqlQuery& query)
{
    while (query.next())
        records.append(query.record());
    query.clear();
}
