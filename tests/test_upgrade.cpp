// The check at opening and the upgrade of older schemas ("3.1", "3.2", "3.3") on SQLite and on the SQL
// Server stand-in: the old databases are made from a current one by undoing what each version added.

#include "cryptohelper.h"
#include "dbtestfixture.h"
#include "enginedatabase.h"
#include "halvora.h"
#include "partner.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

// Lets the engine enum be used as a QTest data column.
Q_DECLARE_METATYPE(EngineDatabase::Engine)

namespace {

// The pass phrase here matches the "testphrase" field that oldFormVector requires in the vectors
// file.
const QVariantMap testKeys{{QStringLiteral("cryptoPassPhrase"), QStringLiteral("testphrase")}};
const QString confirmationText = QStringLiteral("Your database needs to be updated.\nIf you share the "
                                                "database with other users, make sure they use the same "
                                                "version of Halvora Manager.\n\nClick OK to continue.");
const QString checkFailedText = QStringLiteral("Database Check failed. Please check your configuration.");
// Stored in the version's form in the Remote Desktop row of partner 1, and expected back unchanged
// after the upgrade.
const QString rdpPassword = QStringLiteral("rdp-Secret");

// The old stored form of "secret" as a program of the 3.2 era wrote it.
QString oldFormVector(QString* password)
{
    // Takes the first line shaped `old | "password" | testphrase | HEX`. It puts the quoted text
    // into *password and returns the hex digits. A missing file or no matching line returns an
    // empty string and leaves *password unset, and makeOldDatabase treats that as failure.
    QFile file(QStringLiteral(HV_TESTDATA_DIR "/crypto_vectors.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QRegularExpression line(QStringLiteral("^old \\| \"(.*)\" \\| testphrase \\| ([0-9A-F]+)$"));
    while (!file.atEnd()) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(file.readLine()).trimmed());
        if (m.hasMatch()) {
            *password = m.captured(1);
            return m.captured(2);
        }
    }
    return QString();
}

// The partners' passwords in the order of their IDs (1 to 4); the last one's column is NULL.
struct OldContent {
    // The first entry comes from the vectors file and the second is the default or the caller's
    // text. The third is an empty string that is still encrypted and stored, and the fourth is
    // expected back as an empty string.
    QStringList passwords;
};

// storedPassword fills mainPassword, and partnerId fills the final Partner_ID column.
QVariantList remoteDesktopValues(const QString& storedPassword, int partnerId)
{
    // Columns of the INSERT below, in order.
    return {EngineDatabase::newUuid(),
            1,
            0,
            QStringLiteral("host1"),
            QStringLiteral("admin"),
            storedPassword,
            QStringLiteral("DOMAIN"),
            2,
            0,
            0,
            1024,
            768,
            3,
            1,
            0,
            0,
            1,
            0,
            0,
            1,
            1,
            0,
            0,
            0,
            QStringLiteral("C:"),
            QStringLiteral(""),
            QStringLiteral(""),
            QStringLiteral(""),
            1,
            1,
            0,
            0,
            0,
            1,
            1,
            1,
            0,
            0,
            0,
            0,
            QStringLiteral(""),
            partnerId};
}

// Positional placeholders, bound in the order remoteDesktopValues returns.
const QString remoteDesktopInsert = QStringLiteral(
    "INSERT INTO RemoteDesktop (UniqueID, mainUseRDP, mainUseConsole, mainComputer, mainUser, mainPassword, "
    "mainDomain, dispRes, dispPosX, dispPosY, dispWidth, dispHeight, dispColors, dispFullscreen, dispCBar, "
    "dispSmartSizing, dispHVMAutoSize, resAudio, resKeyboard, resPrinter, resClipboard, resSmartCards, "
    "resCOM, "
    "resPoS, resDrives, resPnP, programFile, programPath, expWallpaper, expFonts, expAero, expWinMoveDraw, "
    "expAnimate, expThemes, expBitmapCache, expReconnect, advAuthenticationLevel, advTSGProfileUsageMethod, "
    "advTSGUsageMethod, advTSGCredentialsSource, advTSGServerName, Partner_ID) VALUES (?, ?, ?, ?, ?, ?, ?, "
    "?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Fills a current database with partners, records, connections and settings, then turns it into the
// given older version: "3.3" keeps everything, "3.2" holds its passwords in the old stored form, and
// "3.1" also has no Remote Desktop table. `secondPassword` replaces the second partner's password.
bool makeOldDatabase(EngineDatabase& database, const QString& version, OldContent* content,
                     const QString& secondPassword = QString())
{
    // Without the vector there is no old-form password to test with, so nothing is written.
    QString vectorPassword;
    const QString vector = oldFormVector(&vectorPassword);
    if (vector.isEmpty())
        return false;
    // Only "3.3" keeps the current hex form, and "3.1" and "3.2" store the old form.
    const bool oldForm = version != QLatin1String("3.3");
    content->passwords = {vectorPassword,
                          secondPassword.isNull() ? QStringLiteral("Pässwörd") : secondPassword, QString(),
                          QString()};
    auto stored = [oldForm](const QString& password) {
        return oldForm ? CryptoHelper::EncryptString(password) : CryptoHelper::EncryptToHex(password);
    };
    // A fixed timestamp, so that snapshots taken before and after compare as equal strings.
    const QDateTime modified(QDate(2026, 3, 1), QTime(9, 30));

    bool ok = database.exec(
        QStringLiteral("INSERT INTO PartnerGroup (UniqueID, DateModified, Name, Notes, IsDeleted) "
                       "VALUES (?, ?, ?, ?, 0)"),
        {EngineDatabase::newUuid(), modified, QStringLiteral("Customers"), QStringLiteral("n")});
    const QStringList names{QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol"),
                            QStringLiteral("Dave")};
    // Partner IDs are taken as i + 1, which assumes a freshly created, empty table numbered from
    // 1. Carol (i == 2) is deleted, Bob (i == 1) is a favourite, and only Alice gets group 1. The
    // rest get a NULL group.
    for (int i = 0; i < names.size(); ++i) {
        ok = ok && database.exec(
                       QStringLiteral("INSERT INTO Partner (UniqueID, DateModified, Name, Notes, IsDeleted, "
                                      "IsFavorite, PartnerGroup_ID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {EngineDatabase::newUuid(), modified, names.at(i),
                        QStringLiteral("notes ") + names.at(i), i == 2 ? 1 : 0, i == 1 ? 1 : 0,
                        i == 0 ? QVariant(1) : QVariant(QMetaType(QMetaType::Int))});
        // Dave's password is NULL. In the old form, Alice gets the vector's text from the file
        // rather than one this build encrypts.
        const QVariant password =
            i == 3 ? QVariant(QMetaType(QMetaType::QString))
                   : QVariant(i == 0 && oldForm ? vector : stored(content->passwords.at(i)));
        ok = ok &&
             database.exec(
                 QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                                "VALUES (?, ?, ?, ?, 1, 1)"),
                 {EngineDatabase::newUuid(), QString::number(100200300 + i), password, i + 1});
        ok = ok && database.exec(
                       QStringLiteral(
                           "INSERT INTO CustomField (UniqueID, Value, Type, PartnerID) VALUES (?, ?, ?, ?)"),
                       {EngineDatabase::newUuid(), QStringLiteral("field of ") + names.at(i), 1, i + 1});
    }
    // Three connections, one day apart, on Halvora records 1 to 3.
    for (int i = 0; i < 3; ++i) {
        ok = ok &&
             database.exec(
                 QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, Notes, IsDeleted, "
                                "WindowsUser, Price, Hash, Halvora_ID) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)"),
                 {EngineDatabase::newUuid(), modified.addDays(i), modified.addDays(i).addSecs(3600),
                  QStringLiteral("comment"), QStringLiteral("engineer"), 12.5 + i, 1000 + i, i + 1});
    }
    ok = ok &&
         database.exec(
             QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) VALUES (?, ?, ?, ?)"),
             {EngineDatabase::newUuid(), QStringLiteral("All"), QStringLiteral("Manager.UseLogin"),
              QStringLiteral("0")});
    ok = ok && database.exec(QStringLiteral(
                                 "INSERT INTO ChangeLog (UniqueID, UserName, DateModified) VALUES (?, ?, ?)"),
                             {EngineDatabase::newUuid(), QStringLiteral("engineer"), modified});
    ok = ok &&
         database.exec(QStringLiteral("INSERT INTO CustomFieldDesc (UniqueID, Name, Type) VALUES (?, ?, ?)"),
                       {EngineDatabase::newUuid(), QStringLiteral("Contact"), 1});
    // 3.1 loses the Remote Desktop table, and the other versions get one row for partner 1.
    // Because each step is chained with `ok &&`, the first failure skips the rest.
    if (version == QLatin1String("3.1"))
        ok = ok && database.exec(QStringLiteral("DROP TABLE RemoteDesktop"));
    else
        ok = ok && database.exec(remoteDesktopInsert, remoteDesktopValues(stored(rdpPassword), 1));
    return ok &&
           database.exec(QStringLiteral("UPDATE UserSetting SET Value=? WHERE Name='Manager.DBVersion'"),
                         {version});
}

// What a snapshot taken before the upgrade looks like after it: the version row reads "3.4".
QMap<QString, QStringList> withCurrentVersion(QMap<QString, QStringList> tables, const QString& oldVersion)
{
    // Snapshot rows are strings such as "...Name=Manager.DBVersion...Value=3.2", and only the
    // version row's Value is rewritten, to Value=3.4. The map is taken by value, so the caller's
    // snapshot stays as it was.
    for (QString& row : tables[QStringLiteral("UserSetting")]) {
        if (row.contains(QStringLiteral("Name=Manager.DBVersion")))
            row.replace(QStringLiteral("Value=") + oldVersion, QStringLiteral("Value=3.4"));
    }
    return tables;
}

// SHA-256 of the whole file. An unreadable file gives an empty digest, which badInput refuses
// before comparing.
QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Each version runs once per engine, with row names such as "3.2 SQLite".
void addEngineRows(const char* name, const QString& version)
{
    QTest::addRow("%s SQLite", name) << EngineDatabase::SQLite << version;
    QTest::addRow("%s SQL Server", name) << EngineDatabase::SqlServer << version;
}

} // namespace

class TestUpgrade : public QObject {
    Q_OBJECT

private slots:
    void upgradeToCurrent_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<QString>("version");
        addEngineRows("3.1", QStringLiteral("3.1"));
        addEngineRows("3.2", QStringLiteral("3.2"));
        addEngineRows("3.3", QStringLiteral("3.3"));
    }

    // When passwords are re-encrypted, the snapshots leave out both password columns, because
    // their stored text changes. For 3.3 the stored passwords must stay byte-identical instead.
    void upgradeToCurrent()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QString, version);
        DbTestFixture fixture;
        EngineDatabase database(fixture, engine, testKeys);
        QVERIFY(database.create());
        OldContent content;
        QVERIFY(makeOldDatabase(database, version, &content));
        const bool reencrypted = version != QLatin1String("3.3");
        const QStringList passwordColumns{QStringLiteral("Halvora.Password"),
                                          QStringLiteral("RemoteDesktop.mainPassword")};
        const QMap<QString, QStringList> before =
            database.snapshot(reencrypted ? passwordColumns : QStringList());
        const QStringList storedBefore =
            database.column(QStringLiteral("SELECT Password FROM Halvora ORDER BY ID"));

        // Answers the SQLite confirmation with OK. On SQL Server, adminAnswer fills the upgrade
        // dialog, and exactly one box may appear either way.
        ModalBoxAnswerer boxes(QMessageBox::Ok, database.adminAnswer());
        QVERIFY(database.openManager() != nullptr);
        QVERIFY(DBObjectManager::isInitialized());

        QCOMPARE(boxes.count(), 1);
        if (engine == EngineDatabase::SQLite) {
            QCOMPARE(boxes.lastTitle(), QStringLiteral("Update database"));
            QCOMPARE(boxes.lastText(), confirmationText);
        } else {
            QCOMPARE(boxes.boxes().first().className, QStringLiteral("DBUpdate"));
            QCOMPARE(boxes.lastTitle(), QStringLiteral("Database update"));
        }
        QCOMPARE(database.version(), QStringLiteral("3.4"));

        QMap<QString, QStringList> after = database.snapshot(reencrypted ? passwordColumns : QStringList());
        // For 3.1 the upgrade creates RemoteDesktop empty. It is taken out of the result because
        // the earlier snapshot has no such table.
        if (version == QLatin1String("3.1")) {
            QCOMPARE(after.take(QStringLiteral("RemoteDesktop")), QStringList());
            QVERIFY(!before.contains(QStringLiteral("RemoteDesktop")));
        }
        QCOMPARE(after, withCurrentVersion(before, version));

        const QStringList storedAfter =
            database.column(QStringLiteral("SELECT Password FROM Halvora ORDER BY ID"));
        QCOMPARE(storedAfter.size(), content.passwords.size());
        if (!reencrypted)
            QCOMPARE(storedAfter, storedBefore);
        // Every stored password must now decrypt from hex, NULL included. Partners are loaded with
        // AllRows because Carol is deleted, and only partner 1 has a Remote Desktop row to check.
        for (int i = 0; i < content.passwords.size(); ++i) {
            QCOMPARE(CryptoHelper::DecryptFromHex(storedAfter.at(i)), content.passwords.at(i));
            std::unique_ptr<Partner> partner(
                DBObjectManager::current()->getPartnerByID(i + 1, DBObjectManager::AllRows));
            QVERIFY(partner && partner->halvora());
            QCOMPARE(partner->halvora()->Password, content.passwords.at(i));
            if (version != QLatin1String("3.1") && i == 0)
                QCOMPARE(partner->rdpData().mainPassword, rdpPassword);
        }
        // Any CryptoHelper line in the log would mean a password failed to convert.
        QVERIFY(!fixture.logText().contains(QStringLiteral("CryptoHelper")));

        if (version == QLatin1String("3.1")) {
            // The new table takes a current password of 40 characters (400 hex digits) on the server,
            // where its column was widened; SQLite keeps the declaration the upgrade wrote.
            const QString longPassword = CryptoHelper::EncryptToHex(QString(40, QLatin1Char('p')));
            // Above 255, the insert that follows succeeds only if the server column is wider than
            // 255. SQLite accepts it regardless of the declared length.
            QVERIFY(longPassword.size() > 255);
            QVERIFY(database.exec(remoteDesktopInsert, remoteDesktopValues(longPassword, 2)));
            if (engine == EngineDatabase::SQLite)
                QVERIFY(
                    database
                        .column(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='RemoteDesktop'"))
                        .value(0)
                        .contains(QStringLiteral("mainPassword nvarchar(255) NOT NULL")));
        }
    }

    // built is the version the content is made as. version is then written into the version row,
    // and breakage is SQL run before opening. logged is the step text expected at the start of the
    // error line. The "already" rows are built as 3.2 but claim 3.1, so creating RemoteDesktop
    // fails.
    void failureLeavesDatabaseAsItWas_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QString>("secondPassword");
        QTest::addColumn<QString>("logged");

        // SQLite holds any text in any column; a trigger refuses the update of the second partner's record.
        QTest::newRow("SQLite: second password update refused")
            << EngineDatabase::SQLite << "3.2"
            << "3.2"
            << "CREATE TRIGGER refuseSecond BEFORE UPDATE OF Password ON Halvora WHEN OLD.ID = 2 "
               "BEGIN SELECT RAISE(ABORT, 'refused by test'); END"
            << QString() << "Could not update Halvora passwords.";
        QTest::newRow("SQLite: Remote Desktop table renamed, after the partners' passwords")
            << EngineDatabase::SQLite << "3.2"
            << "3.2"
            << "ALTER TABLE RemoteDesktop RENAME TO RemoteDesktopOld" << QString()
            << "Could not get RDP passwords.";
        QTest::newRow("SQLite: version row refused last")
            << EngineDatabase::SQLite << "3.1"
            << "3.1"
            << "CREATE TRIGGER refuseVersion BEFORE UPDATE ON UserSetting "
               "BEGIN SELECT RAISE(ABORT, 'refused by test'); END"
            << QString() << "Could not update database version.";
        QTest::newRow("SQLite: a 3.1 database that has the Remote Desktop table already")
            << EngineDatabase::SQLite << "3.2"
            << "3.1" << QString() << QString() << "Could not create table RemoteDesktop. ";
        // On the server the current form of a long password no longer fits its column.
        QTest::newRow("SQL Server: second password too long for its column")
            << EngineDatabase::SqlServer << "3.2"
            << "3.2" << QString() << QString(100, QLatin1Char('x')) << "Could not update Halvora passwords.";
        QTest::newRow("SQL Server: Remote Desktop password too long, after the partners' passwords")
            << EngineDatabase::SqlServer << "3.2"
            << "3.2"
            << "UPDATE RemoteDesktop SET mainPassword='" + CryptoHelper::EncryptString(QString(100, 'y')) +
                   "'"
            << QString() << "Could not update RDP passwords.";
        QTest::newRow("SQL Server: a 3.1 database that has the Remote Desktop table already")
            << EngineDatabase::SqlServer << "3.2"
            << "3.1" << QString() << QString() << "Could not create table RemoteDesktop. ";
    }

    // Every case must roll back completely. The version and the full snapshot, passwords included,
    // match the state before, even where earlier steps had succeeded (the partners' passwords
    // before the RDP step).
    void failureLeavesDatabaseAsItWas()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QString, built);
        QFETCH(QString, version);
        QFETCH(QString, breakage);
        QFETCH(QString, secondPassword);
        QFETCH(QString, logged);
        DbTestFixture fixture;
        EngineDatabase database(fixture, engine, testKeys);
        QVERIFY(database.create());
        OldContent content;
        QVERIFY(makeOldDatabase(database, built, &content, secondPassword));
        QVERIFY(database.exec(QStringLiteral("UPDATE UserSetting SET Value=? WHERE Name='Manager.DBVersion'"),
                              {version}));
        if (!breakage.isEmpty())
            QVERIFY(database.exec(breakage));
        const QMap<QString, QStringList> before = database.snapshot();
        QCOMPARE(before.value(QStringLiteral("Halvora")).size(), 4);

        ModalBoxAnswerer boxes(QMessageBox::Ok, database.adminAnswer());
        QVERIFY(database.openManager() != nullptr);
        QVERIFY(!DBObjectManager::isInitialized());
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Database Error"));
        QCOMPARE(boxes.lastText(), checkFailedText);

        // The step's text, then the driver's reasons behind it.
        const QStringList lines = fixture.logLines();
        const QString errorLine = QStringLiteral("[ERROR] - ") + logged;
        // The line must start with the step's text and carry more after it, which is the driver's
        // reason.
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString& line) {
                                 return line.startsWith(errorLine) && line.size() > errorLine.size();
                             }),
                 qPrintable(fixture.logText()));
        QVERIFY(lines.contains(QStringLiteral("[INFO] - Updating database aborted!")));

        fixture.closeDatabase();
        QCOMPARE(database.version(), version);
        QCOMPARE(database.snapshot(), before);
    }

    // The open reader has fetched a row, so SQLite still holds a read lock when the upgrade tries
    // to commit. No admin answer is given because SQLite shows only a confirmation.
    void commitThatFailsIsNoSuccess()
    {
        // Another program still reading the file keeps the upgrade from committing; it must not be
        // taken for an upgraded database.
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SQLite, testKeys);
        QVERIFY(database.create());
        OldContent content;
        QVERIFY(makeOldDatabase(database, QStringLiteral("3.2"), &content));
        const QMap<QString, QStringList> before = database.snapshot();

        QSqlQuery reader(database.setup);
        reader.setForwardOnly(true);
        QVERIFY(reader.exec(QStringLiteral("SELECT * FROM Partner")));
        QVERIFY(reader.next());
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        QVERIFY(database.openManager() != nullptr);
        QVERIFY(!DBObjectManager::isInitialized());
        QCOMPARE(boxes.lastText(), checkFailedText);
        QVERIFY(fixture.logText().contains(QStringLiteral("Could not commit database update. ")));
        // Released only after the checks, so that the lock lasts through the whole open attempt.
        reader.finish();

        fixture.closeDatabase();
        QCOMPARE(database.version(), QStringLiteral("3.2"));
        QCOMPARE(database.snapshot(), before);
    }

    // setup is SQL run on a fresh database, or "empty file". titles and texts list the boxes in
    // order. A text containing "%1" is checked by its part before "%1" and must mention
    // HalvoraMode.
    void badInput_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("logged");

        QTest::newRow("version 9.9") << "UPDATE UserSetting SET Value='9.9' WHERE Name='Manager.DBVersion'"
                                     << QStringList{"Database Error", "Database Error"}
                                     << QStringList{"Invalid database version: 9.9", checkFailedText}
                                     << "[INFO] - Updating database aborted!";
        QTest::newRow("no version row") << "DELETE FROM UserSetting WHERE Name='Manager.DBVersion'"
                                        << QStringList{"Database Error", "Database Error"}
                                        << QStringList{"Invalid database version: ", checkFailedText}
                                        << "[INFO] - Updating database aborted!";
        QTest::newRow("no tables") << "empty file" << QStringList{"Database Error", "Database Error"}
                                   << QStringList{"Error while executing database. Error message: '%1'",
                                                  checkFailedText}
                                   << "[ERROR] - DBObjectManager: '";
        // 3.3 needs an upgrade, and the Cancel answer refuses the confirmation.
        QTest::newRow("confirmation cancelled")
            << "UPDATE UserSetting SET Value='3.3' WHERE Name='Manager.DBVersion'"
            << QStringList{"Update database", "Database Error"}
            << QStringList{confirmationText, checkFailedText} << "[INFO] - Update: aborted by user.";
    }

    void badInput()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, texts);
        QFETCH(QString, logged);
        DbTestFixture fixture;
        // The settings are written here because openSQLite opens the file directly rather than
        // through EngineDatabase.
        fixture.writeSettings(testKeys);
        if (setup == QLatin1String("empty file")) {
            // Opening for writing leaves a zero-length file with no tables.
            QFile file(fixture.databasePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            EngineDatabase database(fixture, EngineDatabase::SQLite, testKeys);
            QVERIFY(database.create());
            QVERIFY(database.exec(setup));
        }
        const QByteArray digest = fileDigest(fixture.databasePath());
        QVERIFY(!digest.isEmpty());

        // Cancel answers every box, including the confirmation in the "confirmation cancelled"
        // row.
        ModalBoxAnswerer boxes(QMessageBox::Cancel);
        QVERIFY(fixture.openSQLite(testKeys) != nullptr);
        QVERIFY(!DBObjectManager::isInitialized());

        QCOMPARE(boxes.count(), titles.size());
        for (int i = 0; i < titles.size(); ++i) {
            QCOMPARE(boxes.boxes().at(i).title, titles.at(i));
            if (texts.at(i).contains(QStringLiteral("%1")))
                QVERIFY2(
                    boxes.boxes().at(i).text.startsWith(texts.at(i).section(QStringLiteral("%1"), 0, 0)) &&
                        boxes.boxes().at(i).text.contains(QStringLiteral("HalvoraMode")),
                    qPrintable(boxes.boxes().at(i).text));
            else
                QCOMPARE(boxes.boxes().at(i).text, texts.at(i));
        }
        QVERIFY2(fixture.logText().contains(logged), qPrintable(fixture.logText()));
        if (setup.contains(QStringLiteral("'3.3'")))
            QVERIFY(fixture.logText().contains(QStringLiteral("[INFO] - Updating database aborted!")));

        fixture.closeDatabase();
        // The file must be byte-identical afterwards, so a refused opening writes nothing.
        QCOMPARE(fileDigest(fixture.databasePath()), digest);
    }

    void serverDialogCancelled()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SqlServer, testKeys);
        QVERIFY(database.create());
        OldContent content;
        QVERIFY(makeOldDatabase(database, QStringLiteral("3.2"), &content));
        const QMap<QString, QStringList> before = database.snapshot();

        // The dialog offers the server and database in use and an empty login.
        QStringList shown;
        // Records the dialog's label and its four fields, then rejects the dialog. That makes two
        // boxes in all, the dialog and the error box.
        ModalBoxAnswerer boxes(QMessageBox::Ok, [&shown](QDialog* dialog) {
            shown << dialog->findChild<QLabel*>(QStringLiteral("labelInfo"))->text();
            for (const char* name : {"lineServer", "lineDatabase", "lineUser", "linePassword"})
                shown << dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
            dialog->reject();
        });
        QVERIFY(database.openManager() != nullptr);
        QVERIFY(!DBObjectManager::isInitialized());
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.boxes().first().className, QStringLiteral("DBUpdate"));
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("The database needs to be updated to the new version of Halvora "
                                             "Manager.\nPlease enter a username and password that is allowed "
                                             "to alter the database."),
                              database.standIn.host(), QString::fromLatin1(EngineDatabase::serverDatabase),
                              QString(), QString()}));
        QCOMPARE(boxes.lastText(), checkFailedText);
        QVERIFY(fixture.logLines().contains(QStringLiteral("[INFO] - Updating database aborted!")));

        fixture.closeDatabase();
        QCOMPARE(database.snapshot(), before);
    }

    // The last two rows use the same text as both user and password, so the server's refusal would
    // quote the password. The log must show it as one asterisk per character, 13 for these
    // 13-character texts.
    void serverLoginRefused_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("wrong password") << "sa"
                                        << "wrong password"
                                        << "Login failed for user 'sa'.";
        // The server repeats the login's name; here it is the password as well.
        QTest::newRow("a password the server repeats") << "Echo-Secret-9"
                                                       << "Echo-Secret-9"
                                                       << "Login failed for user '*************'.";
        // The connection holds such a password braced, as the connection string carries it.
        QTest::newRow("a password in braces the server repeats") << "Echo;Secret}9"
                                                                 << "Echo;Secret}9"
                                                                 << "Login failed for user '*************'.";
    }

    // The log must carry the refusal but never the password itself, and the database stays at 3.3.
    void serverLoginRefused()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SqlServer, testKeys);
        QVERIFY(database.create());
        OldContent content;
        QVERIFY(makeOldDatabase(database, QStringLiteral("3.3"), &content));

        ModalBoxAnswerer boxes(QMessageBox::Ok, [&](QDialog* dialog) {
            EngineDatabase::answerUpgradeDialog(dialog, user, password);
        });
        QVERIFY(database.openManager() != nullptr);
        QVERIFY(!DBObjectManager::isInitialized());
        QCOMPARE(boxes.lastText(), checkFailedText);
        const QString log = fixture.logText();
        QVERIFY2(
            log.contains(QStringLiteral("[ERROR] - Update: Connection to database failed. Error message: '")),
            qPrintable(log));
        QVERIFY2(log.contains(refusal), qPrintable(log));
        QVERIFY2(!log.contains(password), qPrintable(log));
        fixture.closeDatabase();
        QCOMPARE(database.version(), QStringLiteral("3.3"));
    }
};

QTEST_MAIN(TestUpgrade)
#include "test_upgrade.moc"
