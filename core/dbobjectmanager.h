#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class QSqlError;
class Currency;
class DBNoWait;
class DBRefusals;
class Halvora;
class HalvoraConnection;
class HalvoraMode;
class HalvoraQuality;
class Partner;
class PartnerGroup;

// The parameters for creating, upgrading or testing a SQL Server database.
struct sDBData {
    QString info;
    QString database;
    QString server;
    QString user;
    QString password;
    QString adminUser;
    QString adminPassword;
    QString currentDatabaseLabel;
    bool insertCurrentData = false;
};

// A success flag with the error text when it failed.
struct sReturnWithReport {
    bool ok = false;
    QString report;
};

// The one object through which the program reaches its database: a process-wide singleton that owns
// the main connection (the toolkit's default connection) from first use until dispose().
// Every finder returns newly allocated records; the caller owns and deletes them.
class DBObjectManager {
public:
    enum SQLFlags { AllRows = 0, OnlyNotDeleted = 1 };
    enum Lock_any { SetEditing = 0, ClearEditing = 1 };
    enum DatabaseType { NoDatabase = 0, MicrosoftSQL = 1, SQLite = 2 };

    static DBObjectManager* current();
    static void dispose();
    static bool isInitialized();
    // Whether the database could not be opened because another program holds it locked (a long import of
    // a colleague's): then it is worth opening again later.
    static bool isHeldByAnother();
    // Opens the database again when another program held it at the last try, this time without waiting
    // for the lock; true when it is open now. Where it is still held, the user is told so only when
    // tellWhenStillHeld (a try the user asked for).
    static bool openAgainIfHeld(bool tellWhenStillHeld);
    DBObjectManager* getDB() { return this; }
    QSqlDatabase& database() { return db; }
    int getDBType() const { return dbType; }

    // Registration of the details pane's unsaved edits.
    void TabEditing(int lock);
    bool wasTabEditing() const { return tabEditing; }
    void setTabObj(QObject* obj) { tabObj = obj; }
    QObject* getTabObj() const { return tabObj; }

    static QSqlDatabase InitMicrosoftSQL(const QString& host, const QString& database, const QString& user,
                                         const QString& password, const QString& connectionName);
    // The ODBC connection string for this platform's SQL Server driver.
    static QString microsoftConnectionString(const QString& host, const QString& database);
    static sReturnWithReport TestConnection(const QString& host, const QString& database, const QString& user,
                                            const QString& password);
    // The text with every occurrence of the given passwords replaced by as many asterisks: a server's error
    // text may repeat what it was sent, and it is logged and shown.
    static QString withoutPasswords(QString text, const QStringList& passwords);
    // The connection's last error text without its password or any of the other secrets given: the one
    // way in which a connection's error reaches the log or the user.
    static QString errorText(const QSqlDatabase& connection, const QStringList& otherSecrets = {});

    // Query execution and transactions.
    QSqlQuery getNewQuery();
    // Executes a prepared statement; a statement that failed for any other reason than another program's
    // lock is tried a second time, after a reconnect when no transaction is open. A failure is logged with
    // its real reason (also when the statement could not even be prepared) behind the label, and counts
    // against the open transaction (see refuseTransaction).
    static bool ExecQueryAndRetry(QSqlQuery& query, const QString& label);
    // Runs a look-up as ExecQueryAndRetry does, hands its first row (when there is one) to readRow and
    // finishes the statement before it returns, also when readRow was not called: a SQL Server connection
    // without multiple active result sets serves one open result at a time, and FreeTDS refuses every other
    // statement while a result is not read to its end ("Invalid cursor state"). Every read of one row goes
    // through here; a read of all rows ends its statement with its last next(). True when a row was found.
    static bool ExecLookup(QSqlQuery& query, const QString& label,
                           const std::function<void(const QSqlQuery& row)>& readRow = nullptr);
    // Executes a statement once, without the retry, for the writes that are not worth a reconnect; a
    // failure, or a text the server cannot hold, is logged behind the given prefix and counts against
    // the open transaction as above.
    static bool ExecQueryDirect(QSqlQuery& query, const QString& logPrefix);
    QSqlQuery RetryDBOpen(QSqlQuery query);
    // The ID of the row that the query inserted; 0 when its statement failed or never ran. On SQL Server
    // a record's INSERT carries its new ID in its own result (see insertReturningID).
    static int lastInsertID(QSqlQuery& query);
    // The INSERT of a row with an automatically numbered ID, made to hand that ID back in its own result
    // on SQL Server: asked afterwards, the connection names whatever row it inserted last, also when this
    // insert was refused. SQLite's driver tells the ID of the query's own insert.
    QString insertReturningID(const QString& insertStatement) const;

    // Transactions. On SQLite a transaction takes the file's write lock when it begins (BEGIN IMMEDIATE),
    // so that a writer waits out another program's lock once, at its start, instead of having a write
    // refused at once after it has read. Transactions nest: a begin while one is open joins it, and only
    // the outermost end commits. False when the transaction could not be begun.
    bool beginTransaction();
    // False when the transaction was not committed: a commit that failed, or a transaction in which a
    // statement was refused, is rolled back whole, so that no transaction stays open on the connection
    // and nothing of it is half stored. Ending a joined transaction commits nothing: it tells whether
    // the transaction can still stand.
    bool endTransaction();
    // Undoes the transaction; a joined one is refused instead, for its outermost end to roll back.
    bool rollbackTransaction();
    bool isTransactionOpen() const { return transactionOpen; }
    // Marks the transaction as one that cannot stand whole (a statement of it was refused, or a record
    // refused to store): no further statement of it is sent, and its end rolls it back.
    void refuseTransaction();
    bool isTransactionRefused() const
    {
        return transactionDepth > 0 && (transactionRefusals > 0 || transactionEndedByTheDatabase);
    }
    // The refusals counted against the open transaction; a savepoint puts the count back when it undoes
    // the writes that they concerned.
    int refusalsInTransaction() const { return transactionRefusals; }
    void restoreRefusalsInTransaction(int count) { transactionRefusals = count; }
    // False (with the reason in refusal) when a text bound to the query cannot reach a SQL Server
    // unchanged: such a statement is not sent, so no damaged row is written and the connection stays usable.
    static bool isStorableOnConnection(const QSqlQuery& query, QString* refusal);
    // Tells the user that a text was not saved for that reason (only in the GUI program).
    static void warnNotStorable();
    // The text as this database can hold it: on a SQL Server connection without Unicode every character
    // outside the server's code page becomes "?", for values that are better kept changed than lost
    // (names written by the program itself, not typed by the user).
    QString storableText(const QString& text) const;
    static void GetRecordsFromQuery(QList<QSqlRecord>& records, QSqlQuery& query);
    static void AppendRecordsToPartnerList(QList<QSqlRecord>& records, QList<Partner*>& partners);

    // Finders.
    QList<Partner*> getAllPartner();
    QList<Partner*> getUnknownPartner();
    // getUnknownPartner's statement for the given columns, without an order: the live partners without a
    // name and a group that have an ID record, which the folder "Unknown partner" shows.
    static QString unknownPartnersStatement(const QString& columns);
    QList<Partner*> getPartnerWithoutGroup();
    QList<Partner*> getFavoritePartner();
    Partner* getPartnerByHalvoraAddress(const QString& address, int excludedID, int flags);
    // getPartnerByHalvoraAddress's statement for the given columns, its rows in a defined order. It
    // compares the stored addresses without their blanks with :id, which takes Halvora::addressKey of
    // the address looked for; on SQLite an index on that expression serves it.
    static QString partnerByAddressStatement(const QString& columns, int excludedID, int flags);
    Partner* getPartnerByID(int id, int flags);
    PartnerGroup* getPartnerGroupByID(int id);
    PartnerGroup* getPartnerGroupByIDIgnoreDeleted(int id);
    QList<PartnerGroup*> getPartnerGroupsWithoutParent();
    // Every group not deleted, in the order of their IDs.
    QList<PartnerGroup*> getAllPartnerGroups();
    QList<Currency*> getAllCurrency();
    Currency* getCurrencyByID(int id);
    bool containsCurrency(const QString& value);
    QList<HalvoraQuality*> getHalvoraQuality();
    QList<HalvoraMode*> getHalvoraMode();
    Halvora* getHalvoraByPartner(int partnerID);
    int getHalvoraIDByAddress(const QString& address);
    QList<HalvoraConnection*> getAllHalvoraConnections();
    QList<HalvoraConnection*> getHalvoraConnectionsByPartner(Partner* partner, const QDate& from,
                                                             const QDate& to);
    // What getHalvoraConnectionsByPartner returns for each partner of the list in turn, in a few
    // statements however long the list.
    QList<HalvoraConnection*> getHalvoraConnectionsByPartners(const QList<Partner*>& partners,
                                                              const QDate& from, const QDate& to);
    QList<HalvoraConnection*> getHalvoraConnectionsByWindowsUser(const QString& user, const QDate& from,
                                                                 const QDate& to);
    HalvoraConnection* getHalvoraConnectionByID(int id);
    // What getHalvoraConnectionByID finds for each of the IDs (those not found are left out), in a few
    // statements however many IDs; in no particular order.
    QList<HalvoraConnection*> getHalvoraConnectionsByIDs(const QList<int>& ids);
    HalvoraConnection* getHalvoraConnectionMerge(const QString& address, const QDateTime& start,
                                                 const QDateTime& finish);
    bool containsConnection(quint32 hash);

    // Creation of databases and copying of tables.
    static bool CreateDatabaseSQLite(const QString& path, bool withSeedRows);
    static sReturnWithReport CreateDatabaseMicrosoft(sDBData& data, QWidget* parent);
    static bool CopyTable(QSqlDatabase& source, QSqlDatabase& target, const QString& table);
    static QStringList getTableNames();
    static bool hasTableIdentity(const QString& table);
    // The statements of a creation script resource; empty when it cannot be read.
    static QStringList creationScriptStatements(const QString& resource);

    // Check, upgrade and repair at opening; backups of the SQLite file.
    bool databaseCheck();
    bool databaseUpdate(const QString& version);
    void databaseRepair();
    void addMissingIndexes();
    // How long an access to a SQLite file that another connection has locked keeps retrying.
    static constexpr int sqliteBusyTimeoutMs = 10000;
    // What the backup found of the database it copied: the reason why the copy fails SQLite's check
    // (empty when it passes, or when no copy was made), and then the newest backup beside it that passes.
    struct BackupCheck {
        QString failure;
        QString newestSoundBackup;
        // No copy was made: another program held the file locked for the whole time-out.
        bool held = false;
    };
    static BackupCheck BackupSQLite(const QString& path, const QDate& today = QDate::currentDate(),
                                    int busyTimeoutMs = sqliteBusyTimeoutMs);
    // A consistent copy of a SQLite file that other programs may be writing to at the same moment:
    // SQLite itself writes it from one read transaction (VACUUM INTO), so it holds every committed change,
    // also those still in a write-ahead log, and none of an unfinished transaction. False with the reason
    // when it could not be made.
    static bool SnapshotSQLite(const QString& source, const QString& target, int busyTimeoutMs,
                               QString* error);
    // Whether a statement on a SQLite file failed because another connection holds it locked (SQLITE_BUSY,
    // SQLITE_LOCKED).
    static bool isSQLiteLockError(const QSqlError& error);

private:
    DBObjectManager();
    ~DBObjectManager();
    DBObjectManager(const DBObjectManager&) = delete;
    DBObjectManager& operator=(const DBObjectManager&) = delete;

    // Opens the database; a lock of another program's is waited for at most lockWaitMs, once.
    bool initialize(int lockWaitMs = sqliteBusyTimeoutMs);
    // Tells the user that another program holds the database.
    static void reportHeldDatabase(const QString& displayName);
    static void reportConnectionFailure(const QString& error);
    // Says at start that the database file may be damaged: a copy of it fails the backup's check.
    static void warnOfDamagedDatabase(const QString& path, const BackupCheck& check);
    // Closes and opens the main connection again; whatever transaction it had open is gone.
    bool reconnect();
    void keepSavepointsInMemory();
    void readThroughMapping();
    void limitLockWaits();
    bool beginOutermostTransaction();
    // A statement that failed: counted against the open transaction and by the watching DBRefusals, and
    // logged unless those say otherwise.
    static bool executeKeepingReason(QSqlQuery& query, QSqlError* reason);
    // How a statement was refused: by the database (the error says why), or before it was sent because
    // a value cannot be stored (the text guard).
    enum class Refusal { ByTheDatabase, OfAValue };
    static void refused(const QString& prefix, const QString& reason, const QString& statement,
                        const QSqlError& error, Refusal refusal = Refusal::ByTheDatabase);
    void statementRefused(const QString& logLine, const QString& reason, const QSqlError& error,
                          Refusal refusal);
    // Whether the statement failed because another program holds a lock on the SQLite file, or another
    // session one on the SQL Server database, which it waited for as long as it may.
    bool isLockedByAnother(const QSqlError& error) const;
    // Whether the database refused the values the statement writes: a constraint they break or a text
    // longer than its column. Sent again, they are refused again.
    bool isRefusalOfTheValues(const QSqlError& error) const;
    // Whether the connection is still inside the transaction it began. SQLite ends one by itself when a
    // statement meets a full disk, an I/O error or too little memory; SQL Server keeps it open after
    // the statements that this program's refusals come from.
    bool isStillInTransaction() const;
    // Whether a transaction of the program's was open and the database has ended it.
    bool hasLostItsTransaction() const;

    friend class DBNoWait;
    friend class DBRefusals;

    QSqlDatabase db;
    int dbType = NoDatabase;
    bool tabEditing = false;
    QObject* tabObj = nullptr;
    bool transactionOpen = false;
    int transactionDepth = 0;
    int transactionRefusals = 0;
    // The database ended the open transaction by itself: no savepoint can take that back, and no further
    // statement of it may be sent (it would run, and stand, outside any transaction).
    bool transactionEndedByTheDatabase = false;
    // The scopes in which a lock of another program fails a statement at once (DBNoWait).
    int noWaitScopes = 0;
    // The innermost DBRefusals that counts refused statements, or null.
    DBRefusals* refusalWatch = nullptr;
    // Held from a statement of the open transaction that waited for another session's lock on SQL Server
    // to the transaction's end: its further statements would each wait as long again.
    std::unique_ptr<DBNoWait> lockWaitedInTransaction;

    // The last opening found the database held locked by another program.
    bool heldByAnother = false;

    static DBObjectManager* inst;
    static bool initialized;
};
