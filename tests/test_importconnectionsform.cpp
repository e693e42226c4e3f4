// The connection-log import dialog: a log of any name picked by hand, with new, known and malformed
// lines; files that are no log at all; a missing file; the file dialog; and the database afterwards.

#include "connectionimporter.h"
#include "connectionlogline.h"
#include "connectionlogtext.h"
#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "importconnectionsform.h"
#include "modalscript.h"
#include "recordstestsupport.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// The size of the one-line files. The text stream grows its line by reallocation, which the address
// sanitizer always turns into a copy, so there the same test would take minutes; what the sanitizer
// checks does not depend on the size.
#if defined(__SANITIZE_ADDRESS__)
const int oneLineSize = 5 * 1024 * 1024;
#else
const int oneLineSize = 50 * 1024 * 1024;
#endif

// The session ends the given number of seconds after its start.
QByteArray logLine(const QString& id, const QDateTime& start, int seconds, const QString& user)
{
    return connectionLogLine(id, start, start.addSecs(seconds), user);
}

// The given day and hour of one fixed month, in UTC.
QDateTime utc(int day, int hour)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0), Qt::UTC);
}

// Is only used on lines that parse; the hash is the one the database keeps per connection.
quint32 hashOf(const QByteArray& line)
{
    return ConnectionLogLine::parse(QString::fromUtf8(line))->hash();
}

// The rows of the tables an import writes, to tell that nothing changed.
QStringList importedRows()
{
    // Each row becomes its fields joined with '|', table after table, in ID order, so any insert,
    // delete or change of the listed columns changes the list.
    QStringList rows;
    QSqlQuery query(DBObjectManager::current()->database());
    for (const QString& statement :
         {QStringLiteral("SELECT ID, Hash, Halvora_ID, IsDeleted FROM HalvoraConnection ORDER BY ID"),
          QStringLiteral("SELECT ID, Name, IsDeleted, DateModified FROM Partner ORDER BY ID"),
          QStringLiteral("SELECT ID, Address, Partner_ID FROM Halvora ORDER BY ID"),
          QStringLiteral("SELECT ID, UserName, Modified FROM ChangeLog ORDER BY ID")}) {
        query.exec(statement);
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            rows << fields.join(QLatin1Char('|'));
        }
    }
    return rows;
}

bool connectionStored(quint32 hash)
{
    return DBObjectManager::current()->containsConnection(hash);
}

struct Form {
    // The dialog has no parent and is shown through DialogTest before the checks.
    Form() : dialog(nullptr) { DialogTest::show(dialog); }

    // Each widget is found by its object name; a renamed widget gives null, and the test using it
    // fails.
    QLineEdit* file() const { return dialog.findChild<QLineEdit*>(QStringLiteral("lineEditConnectionFile")); }
    QPushButton* ok() const { return dialog.findChild<QPushButton*>(QStringLiteral("pushButtonOK")); }
    QPushButton* cancel() const { return dialog.findChild<QPushButton*>(QStringLiteral("pushButtonCancel")); }
    QPushButton* browse() const { return dialog.findChild<QPushButton*>(QStringLiteral("pushButtonBrowse")); }

    ImportConnectionsForm dialog;
};

} // namespace

class TestImportConnectionsForm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a fresh database with a rate of 60 an hour, and must find it initialized.
        fixture = std::make_unique<DbTestFixture>();
        QVERIFY(
            fixture->openSQLite({{QStringLiteral("standardRate"), QStringLiteral("60")}})->isInitialized());
    }

    void cleanup() { fixture.reset(); }

    void formAsBuilt()
    {
        Form form;
        QCOMPARE(form.dialog.objectName(), QStringLiteral("ImportConnectionsFormClass"));
        QCOMPARE(form.dialog.windowTitle(), QStringLiteral("Import connections"));
        QVERIFY(form.dialog.isSizeGripEnabled());
        QVERIFY(form.ok()->isDefault());
        QVERIFY(!form.browse()->autoDefault());
        // OK lies to the right of Cancel.
        QVERIFY(form.ok()->x() > form.cancel()->x());
        QVERIFY(!form.ok()->isEnabled());
        // Blanks alone keep OK disabled, because the text is trimmed before the check.
        QTest::keyClicks(form.file(), QStringLiteral("   "));
        QVERIFY(!form.ok()->isEnabled());
        QTest::keyClicks(form.file(), QStringLiteral("x"));
        QVERIFY(form.ok()->isEnabled());
        DialogTest::click(form.cancel());
        QCOMPARE(form.dialog.result(), int(QDialog::Rejected));
    }

    // A log of another name holding two new sessions among known, short and malformed lines.
    void importsExactlyTheNewSessions()
    {
        // This line is imported in advance, so in the file below it is already known.
        const QByteArray known =
            logLine(QStringLiteral("111 222 333"), utc(1, 9), 600, QStringLiteral("alice"));
        const QByteArray newOfKnownPartner =
            logLine(QStringLiteral("111 222 333"), utc(2, 9), 1800, QStringLiteral("alice"));
        const QByteArray newOfUnknownID =
            logLine(QStringLiteral("444 555 666"), utc(3, 14), 3600, QStringLiteral("bob"));
        // A session of only 4 s, which is not imported.
        const QByteArray tooShort =
            logLine(QStringLiteral("111 222 333"), utc(4, 9), 4, QStringLiteral("alice"));
        {
            const QString earlier = fixture->workPath() + QStringLiteral("/earlier.txt");
            DialogTest::writeFile(earlier, known + '\n');
            QFile file(earlier);
            // importConnections returns the number of connections it stored.
            QCOMPARE(ConnectionImporter::importConnections(file), 1);
        }
        const int partnersBefore = count(QStringLiteral("Partner"));

        const QString path = fixture->workPath() + QStringLiteral("/March sessions (office).log");
        // Of the lines known, text, new, blank, impossible date, too short, binary bytes and new,
        // only the two new sessions should be imported.
        DialogTest::writeFile(
            path, known + '\n' + "this is no session line\n" + newOfKnownPartner + '\n' + "\n" +
                      "111 222 333   31-02-2024 10:00:00   31-02-2024 11:00:00   alice   RemoteControl\n" +
                      tooShort + '\n' + "\x01\x02\xff\xfe garbage\n" + newOfUnknownID + '\n');
        Form form;
        // Blanks typed around the path are trimmed for the check and for the import.
        QTest::keyClicks(form.file(), QStringLiteral("  ") + path + QStringLiteral("  "));
        {
            ModalBoxAnswerer boxes(QMessageBox::Ok);
            DialogTest::click(form.ok());
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.lastTitle(), AppSettings::getApplicationTitle(false));
            // The count of new connections appears in the message.
            QCOMPARE(boxes.lastText(), QStringLiteral("2 connections successfully imported."));
        }
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));

        // The count is three: the known session plus the two new ones.
        QCOMPARE(count(QStringLiteral("HalvoraConnection")), 3);
        QVERIFY(connectionStored(hashOf(newOfKnownPartner)));
        QVERIFY(connectionStored(hashOf(newOfUnknownID)));
        QVERIFY(!connectionStored(hashOf(tooShort)));
        // The unknown ID got a partner without a name; the price follows the rate of 60 an hour.
        QCOMPARE(count(QStringLiteral("Partner")), partnersBefore + 1);
        QSqlQuery stored(DBObjectManager::current()->database());
        QVERIFY(stored.exec(
            QStringLiteral("SELECT Partner.Name, HalvoraConnection.Price FROM HalvoraConnection "
                           "JOIN Halvora ON Halvora.ID = HalvoraConnection.Halvora_ID JOIN Partner ON "
                           "Partner.ID = Halvora.Partner_ID WHERE Halvora.Address = '444 555 666'")));
        QVERIFY(stored.next());
        QVERIFY(stored.value(0).toString().isEmpty());
        // A session of 3600 s at 60 an hour costs 60.
        QCOMPARE(stored.value(1).toDouble(), 60.0);

        // The same file again brings nothing new.
        Form again;
        QTest::keyClicks(again.file(), path);
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        DialogTest::click(again.ok());
        QCOMPARE(boxes.count(), 1);
        // Both sessions are known by now, so the message is the one for nothing new.
        QCOMPARE(boxes.lastText(), QStringLiteral("No new connections imported."));
        QCOMPARE(again.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(count(QStringLiteral("HalvoraConnection")), 3);
    }

    // A pass whose commit fails (a second program reads the file) stores nothing: the user is told so,
    // not "No new connections imported.", and the dialog stays open; OK then imports the file.
    void failedImportIsReportedAndTheDialogStays()
    {
        const QByteArray line =
            logLine(QStringLiteral("111 222 333"), utc(2, 9), 1800, QStringLiteral("alice"));
        const QString path = fixture->workPath() + QStringLiteral("/sessions.txt");
        DialogTest::writeFile(path, line + '\n');
        Form form;
        QTest::keyClicks(form.file(), path);

        // A second process on the same database keeps a read transaction open until it is told to
        // end it.
        RecordsTest::Peer reader(*fixture);
        QVERIFY(reader.ready());
        QCOMPARE(reader.ask({QStringLiteral("hold-read")}), QStringLiteral("holding"));
        // The test's own delay: the program does not wait long for the reader's lock.
        QVERIFY(QSqlQuery(DBObjectManager::current()->database())
                    .exec(QStringLiteral("PRAGMA busy_timeout = 100")));
        {
            ModalScript boxes({ModalScript::box(QStringLiteral("The connections could not be imported."),
                                                QMessageBox::Ok)});
            DialogTest::click(form.ok());
            QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        }
        // After the failure the dialog stays open with its path, and no connection is stored.
        QVERIFY(form.dialog.isVisible());
        QCOMPARE(count(QStringLiteral("HalvoraConnection")), 0);
        // Ends the read transaction and waits for the peer to exit with code 0; after this the
        // same OK click succeeds.
        QCOMPARE(reader.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
        QCOMPARE(reader.finish(), 0);

        ModalScript boxes(
            {ModalScript::box(QStringLiteral("1 connections successfully imported."), QMessageBox::Ok)});
        DialogTest::click(form.ok());
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
        QVERIFY(connectionStored(hashOf(line)));
    }

    void importUnderAnotherProgramsWriteLock_data()
    {
        QTest::addColumn<bool>("lockOutlastsTheWait");
        QTest::newRow("the lock goes while the import waits") << false;
        QTest::newRow("the lock outlasts the wait") << true;
    }

    // Another program holds SQLite's write lock: the import waits for it once, and its count is what
    // it stored: all five lines, or none (and the dialog stays open).
    void importUnderAnotherProgramsWriteLock()
    {
        QFETCH(bool, lockOutlastsTheWait);
        QByteArray lines;
        for (int day = 1; day <= 5; ++day)
            lines += logLine(QStringLiteral("111 %1").arg(day), utc(day, 9), 600, QStringLiteral("alice")) + '\n';
        const QString path = fixture->workPath() + QStringLiteral("/sessions.txt");
        DialogTest::writeFile(path, lines);
        Form form;
        QTest::keyClicks(form.file(), path);
        RecordsTest::Peer peer(*fixture);
        QVERIFY(peer.ready());
        if (lockOutlastsTheWait) {
            // The import waits only 200 ms, while the lock is held until the peer is told to end
            // it.
            RecordsTest::shortenLockWait(200);
            QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
        } else {
            // The lock is released after 500 ms, while the import is still waiting for it.
            QCOMPARE(peer.ask({QStringLiteral("hold-write-lock-for"), QStringLiteral("500")}),
                     QStringLiteral("holding"));
        }
        {
            ModalScript boxes({ModalScript::box(lockOutlastsTheWait
                                                    ? QStringLiteral("The connections could not be imported.")
                                                    : QStringLiteral("5 connections successfully imported."),
                                                QMessageBox::Ok)});
            DialogTest::click(form.ok());
            QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        }
        // The dialog stays open exactly when the import failed.
        QCOMPARE(form.dialog.isVisible(), lockOutlastsTheWait);
        // Only the lock that is held until told has to be ended here; the other one has already
        // gone.
        if (lockOutlastsTheWait)
            QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
        QCOMPARE(peer.finish(), 0);
        // All five lines, or none: the import never stores part of them.
        QCOMPARE(count(QStringLiteral("HalvoraConnection")), lockOutlastsTheWait ? 0 : 5);
    }

    // The database refuses one line of two: the other is stored, the dialog says both, and importing
    // the file again stores the refused one once the database takes it.
    void refusedLineIsReportedAndTriedAgain()
    {
        const QByteArray taken = logLine(QStringLiteral("111 222 333"), utc(2, 9), 1800, QStringLiteral("alice"));
        const QByteArray refused = logLine(QStringLiteral("111 222 333"), utc(3, 9), 1800, QStringLiteral("refused"));
        const QString path = fixture->workPath() + QStringLiteral("/sessions.txt");
        DialogTest::writeFile(path, taken + '\n' + refused + '\n');
        QSqlQuery schema(DBObjectManager::current()->database());
        // The trigger aborts only the insert of the line whose user matches, so one line of the
        // two is refused.
        QVERIFY(schema.exec(QStringLiteral("CREATE TRIGGER refuseLine BEFORE INSERT ON HalvoraConnection WHEN "
                                           "NEW.WindowsUser = 'refused' BEGIN SELECT RAISE(ABORT, 'refused by "
                                           "the test'); END")));
        // The log is cleared, so exactly one refusal from this import is counted below.
        DbTestFixture::clearLog();
        {
            Form form;
            QTest::keyClicks(form.file(), path);
            ModalScript boxes({ModalScript::box(
                QStringLiteral("1 connections successfully imported.\n\nConnections that could not be stored: "
                               "1. Import the file again to try them once more; the log file says why."),
                QMessageBox::Ok)});
            DialogTest::click(form.ok());
            QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
            QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
        }
        QVERIFY(connectionStored(hashOf(taken)));
        QVERIFY(!connectionStored(hashOf(refused)));
        const QStringList refusals = DbTestFixture::logLines().filter(QStringLiteral("refused by the test"));
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals.first().contains(QStringLiteral("ConnectionImporter: 1 ")), qPrintable(refusals.first()));

        // Without the trigger, the second import stores only the line refused before, since the
        // other one is already known; that gives 2 in all.
        QVERIFY(schema.exec(QStringLiteral("DROP TRIGGER refuseLine")));
        Form again;
        QTest::keyClicks(again.file(), path);
        ModalScript boxes({ModalScript::box(QStringLiteral("1 connections successfully imported."), QMessageBox::Ok)});
        DialogTest::click(again.ok());
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        QVERIFY(connectionStored(hashOf(refused)));
        QCOMPARE(count(QStringLiteral("HalvoraConnection")), 2);
    }

    void fileThatIsNoLog_data()
    {
        QTest::addColumn<QByteArray>("content");
        // 64 KiB of random bytes, different on every run.
        QByteArray binary(64 * 1024, '\0');
        for (char& byte : binary)
            byte = char(QRandomGenerator::global()->bounded(256));
        QTest::newRow("binary") << binary;
        QTest::newRow("empty") << QByteArray();
        // oneLineSize bytes with no newline at all.
        QTest::newRow("one long line") << QByteArray(oneLineSize, 'x');
        QByteArray almostLines = logLine(QStringLiteral("123"), utc(5, 8), 60, QStringLiteral("eve"));
        // Any newline in the line becomes a blank, so the repeats below form one long line made of
        // session fields.
        almostLines.replace('\n', ' ');
        QTest::newRow("one long line of session fields")
            << almostLines.repeated(oneLineSize / almostLines.size()).replace('{', '(');
    }

    void fileThatIsNoLog()
    {
        QFETCH(QByteArray, content);
        const QString path = fixture->workPath() + QStringLiteral("/not-a-log.bin");
        DialogTest::writeFile(path, content);
        // The checksum before and after shows that the import leaves the file untouched.
        const QByteArray fileDigest = DialogTest::md5Of(path);
        const QStringList rowsBefore = importedRows();
        DbTestFixture::clearLog();

        Form form;
        QTest::keyClicks(form.file(), path);
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        DialogTest::click(form.ok());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), QStringLiteral("No new connections imported."));
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));

        // No table row changed and no error was logged.
        QCOMPARE(importedRows(), rowsBefore);
        QCOMPARE(DialogTest::md5Of(path), fileDigest);
        QVERIFY2(!DbTestFixture::logText().contains(QStringLiteral("[ERROR]")),
                 qPrintable(DbTestFixture::logText()));
    }

    void pathThatIsNoFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << QStringLiteral("no-such-file.txt");
        // A folder counts as no file, just like a missing path.
        QTest::newRow("a folder") << QStringLiteral(".");
    }

    void pathThatIsNoFile()
    {
        QFETCH(QString, path);
        const QStringList rowsBefore = importedRows();
        Form form;
        QTest::keyClicks(form.file(), path);
        {
            ModalBoxAnswerer boxes(QMessageBox::Ok);
            DialogTest::click(form.ok());
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.lastTitle(), AppSettings::getApplicationTitle(false));
            QCOMPARE(boxes.lastText(), QStringLiteral("Please check your input."));
        }
        // The dialog stays open, and the path stays as it was typed, so the user can correct it.
        QVERIFY(form.dialog.isVisible());
        QCOMPARE(form.file()->text(), path);
        QCOMPARE(importedRows(), rowsBefore);
    }

    void browseFillsTheField()
    {
        const QString path = fixture->workPath() + QStringLiteral("/picked.txt");
        DialogTest::writeFile(path, QByteArray());
        Form form;
        QString startFolder;
        QStringList filters;
        // Called for each modal dialog; any dialog other than the file dialog is rejected, so the
        // test does not hang on it.
        ModalBoxAnswerer dialogs(QMessageBox::Ok, [&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files) {
                dialog->reject();
                return;
            }
            startFolder = files->directory().absolutePath();
            filters = files->nameFilters();
            // The toolkit's own dialog is filled in directly: typing into it opens its completer, and
            // selecting the file depends on its listing, which it loads in the background.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name)
                name->setText(path);
            // accept is invoked through the meta-object system. If the file dialog did not close,
            // it is rejected, so the click below returns.
            QMetaObject::invokeMethod(files, "accept");
            if (files->isVisible())
                files->reject();
        });
        DialogTest::click(form.browse());
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.lastTitle(), QStringLiteral("Open connection file"));
        QCOMPARE(dialogs.boxes().first().className, QStringLiteral("QFileDialog"));
        // The file dialog starts in the current folder.
        QCOMPARE(startFolder, QDir::current().absolutePath());
        QCOMPARE(filters, QStringList({"Connection file (connections.txt)", "All files (*.*)"}));
        // The field shows the picked path with the platform's native separators, and that path
        // enables OK.
        QCOMPARE(form.file()->text(), QDir::toNativeSeparators(path));
        QVERIFY(form.ok()->isEnabled());
    }

private:
    // Returns -1 when the query fails, which no real table size can equal.
    static int count(const QString& table)
    {
        QSqlQuery query(DBObjectManager::current()->database());
        return query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && query.next()
                   ? query.value(0).toInt()
                   : -1;
    }

    // Replaced in init and released in cleanup, so no database state is carried from one test to
    // the next.
    std::unique_ptr<DbTestFixture> fixture;
};

QTEST_MAIN(TestImportConnectionsForm)
#include "test_importconnectionsform.moc"
