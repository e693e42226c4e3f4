// Table copy between real SQLite files, and the table list the copy follows.

#include "dbtestfixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// Registers a QSQLITE connection under the given name and opens the file, creating an empty
// database if none exists. The open result is not checked, so a failed open only shows up when
// later statements fail.
QSqlDatabase openFile(const QString& path, const QString& name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.open();
    return db;
}

// Returns the exec result so callers can wrap each statement in QVERIFY and stop on the first one
// that fails.
bool run(QSqlDatabase db, const QString& statement)
{
    QSqlQuery query(db);
    return query.exec(statement);
}

// Every row of a table, in ID order, as text.
QStringList dump(QSqlDatabase db, const QString& table)
{
    // The table name is pasted into the statement unquoted, so only known table names may be
    // passed in.
    QSqlQuery query(db);
    // Ordering by ID makes the source and target dumps comparable whatever order the rows were
    // written in.
    query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table));
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        // A row becomes its values joined by '|'. For example, PartnerGroup row 2 begins "2|",
        // which the check after the copy relies on.
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

class TestDbCreate : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function. By then the QSqlDatabase handles in that test have gone out
    // of scope, so both names can be unregistered and added again by the next test.
    void cleanup()
    {
        for (const QString& name : {QStringLiteral("source"), QStringLiteral("target")})
            QSqlDatabase::removeDatabase(name);
    }

    // The copy test walks this list in order. Tables that point at others come after the table
    // they name, such as Partner (PartnerGroup_ID) after PartnerGroup.
    void tableNamesInCopyOrder()
    {
        QCOMPARE(DBObjectManager::getTableNames(),
                 (QStringList{"PartnerGroup", "Partner", "CustomFieldDesc", "CustomField", "HalvoraMode",
                              "HalvoraQuality", "Halvora", "HalvoraConnection", "Currency", "UserSetting",
                              "ChangeLog", "RemoteDesktop"}));
    }

    // Name matching ignores case, and any name not in the list counts as a table with identity.
    void tablesWithIdentity_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("identity");
        QTest::newRow("modes") << "HalvoraMode" << false;
        QTest::newRow("qualities, any case") << "halvoraQUALITY" << false;
        QTest::newRow("partners") << "Partner" << true;
        QTest::newRow("unknown name") << "Whatever" << true;
    }

    void tablesWithIdentity()
    {
        QFETCH(QString, table);
        QFETCH(bool, identity);
        QCOMPARE(DBObjectManager::hasTableIdentity(table), identity);
    }

    // Deleting IDs 1 and 3 leaves 2, 4 and 5. If the copy renumbered rows, the target would start
    // at ID 1 and the Partner row's group 4 would point elsewhere. The inserted values also carry
    // a euro sign, a newline, a real 12.5 and a negative -7, so their text and numbers must
    // survive the copy unchanged.
    void copyKeepsEveryID()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        const QString sourcePath = fixture.workPath() + QStringLiteral("/source.db");
        const QString targetPath = fixture.workPath() + QStringLiteral("/target.db");
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(sourcePath, true));
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(targetPath, false));
        QSqlDatabase source = openFile(sourcePath, QStringLiteral("source"));
        QSqlDatabase target = openFile(targetPath, QStringLiteral("target"));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(run(source, QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted) VALUES "
                                               "('{g%1}', 'Group %1', 0)")
                                    .arg(i)));
        QVERIFY(run(source, QStringLiteral("DELETE FROM PartnerGroup WHERE ID IN (1, 3)")));
        QVERIFY(
            run(source, QStringLiteral("INSERT INTO Partner (UniqueID, Name, Notes, IsDeleted, IsFavorite, "
                                       "PartnerGroup_ID, DateModified) VALUES ('{p}', 'Anne \u20AC', "
                                       "'line one\nline two', 0, 1, 4, '2026-01-02T03:04:05')")));
        QVERIFY(
            run(source, QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Price, Hash, "
                                       "Halvora_ID) VALUES ('{c}', '2026-01-02T03:04:05', 12.5, -7, 1)")));

        // Every listed table is copied, empty ones included, and a failure names its table.
        for (const QString& table : DBObjectManager::getTableNames())
            QVERIFY2(DBObjectManager::CopyTable(source, target, table), qPrintable(table));
        // Each table's target dump must match its source dump row for row, IDs included.
        for (const QString& table : DBObjectManager::getTableNames())
            QCOMPARE(dump(target, table), dump(source, table));
        // The first target row keeps ID 2, the lowest one left after the delete.
        QCOMPARE(dump(target, QStringLiteral("PartnerGroup")).first().section(QLatin1Char('|'), 0, 0),
                 QStringLiteral("2"));
        // No step of the copy may log an error, even for tables that had no rows.
        QVERIFY(!DbTestFixture::logText().contains(QLatin1String("[ERROR]")));
    }

    // Uses a target that was registered but never opened, to show whether the copy sends any
    // statement at all.
    void emptyTableRunsNothingOnTheTarget()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        const QString sourcePath = fixture.workPath() + QStringLiteral("/source.db");
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(sourcePath, false));
        QSqlDatabase source = openFile(sourcePath, QStringLiteral("source"));
        // A target that was never opened fails every statement; the copy of an empty table sends none.
        QSqlDatabase target = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("target"));
        QVERIFY(DBObjectManager::CopyTable(source, target, QStringLiteral("Partner")));
        QVERIFY(run(source, QStringLiteral("INSERT INTO Partner (UniqueID) VALUES ('{p}')")));
        // Once Partner has a row, the copy sends its INSERT to the unopened target, and that
        // fails.
        QVERIFY(!DBObjectManager::CopyTable(source, target, QStringLiteral("Partner")));
        // The logged statement lists every Partner column with a matching named placeholder. The
        // driver's error text follows the trailing " - ".
        QVERIFY(DbTestFixture::logText().contains(QLatin1String(
            "[ERROR] - CopyTable failed: INSERT INTO Partner(ID, UniqueID, DateModified, Name, Notes, "
            "IsDeleted, IsFavorite, PartnerGroup_ID) VALUES( :ID, :UniqueID, :DateModified, :Name, "
            ":Notes, :IsDeleted, :IsFavorite, :PartnerGroup_ID ) - ")));
    }

    // The target file was never created with a schema, so opening it gives an empty database
    // without tables.
    void failuresAreLoggedWithTheirStatement()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        const QString sourcePath = fixture.workPath() + QStringLiteral("/source.db");
        const QString targetPath = fixture.workPath() + QStringLiteral("/target.db");
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(sourcePath, true));
        QSqlDatabase source = openFile(sourcePath, QStringLiteral("source"));
        QSqlDatabase target = openFile(targetPath, QStringLiteral("target"));

        // A table missing from the source fails at the SELECT, before the target is touched.
        QVERIFY(!DBObjectManager::CopyTable(source, target, QStringLiteral("Missing")));
        QVERIFY(DbTestFixture::logText().contains(
            QLatin1String("[ERROR] - CopyTable failed: SELECT * FROM Missing - no such table: Missing")));
        // Currency exists in the source but not in the target, so the failure is logged with the
        // INSERT instead.
        QVERIFY(!DBObjectManager::CopyTable(source, target, QStringLiteral("Currency")));
        QVERIFY(DbTestFixture::logText().contains(QLatin1String(
            "[ERROR] - CopyTable failed: INSERT INTO Currency(ID, UniqueID, Value) VALUES( :ID, "
            ":UniqueID, :Value ) - no such table: Currency")));

        // With the source closed, the copy logs the lost connection rather than a statement error.
        source.close();
        QVERIFY(!DBObjectManager::CopyTable(source, target, QStringLiteral("Currency")));
        QVERIFY(DbTestFixture::logText().contains(QLatin1String("[ERROR] - Connection Lost!!!")));
    }
};

QTEST_MAIN(TestDbCreate)
#include "test_dbcreate.moc"
