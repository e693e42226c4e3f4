// The portable export: the dialog's rules for OK and "Wrong!", the exported folder (snapshot, settings
// file with what the copy needs, program) from SQLite and from the SQL Server stand-in, the backup of an
// earlier snapshot, a snapshot taken while another program writes, a folder that holds a profile no export
// made, and destinations that cannot take an export.

#include "appsettings.h"
#include "constants.h"
#include "currency.h"
#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "enginedatabase.h"
#include "exportmanagerform.h"
#include "exportsource.h"
#include "filemode.h"
#include "formhelper.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "partner.h"
#include "partnergroup.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Tests the export dialog from first display to the folder it leaves behind. Before each test,
// init builds a fresh DbTestFixture; a test then opens a source through openSQLite or an SqlServer
// EngineDatabase and drives a Form around ExportManagerForm by typing and clicking. pressOK
// gathers every message box that follows into a list of texts. A successful export is checked by
// verifyExportedFolder against a snapshot of the source taken before the dialog ran; a failed one
// is checked by the dialog staying open and the destination's files keeping their digests.
// WithoutPermissionOverride and FileSizeLimit change process state only while they live, so where
// they are built around pressOK decides what they bind.
Q_DECLARE_METATYPE(EngineDatabase::Engine)

namespace {

using ExportSource::dataTables;
using ExportSource::fillSource;
using ExportSource::Snapshot;
using ExportSource::writerScript;

// %1 is filled by successFor with the Halvora folder one level up from the destination; every
// successful export expects this text as its last box.
const QString successText = QStringLiteral("Halvora Manager successfully exported!\n\nCopy Halvora Portable "
                                           "to the following location to use it with "
                                           "your exported Halvora Manager Portable:\n%1");
// Expected before the success box only when the read-only box is unchecked, as exportFromSQLite
// and copyCarriesTheSourcesSettings list it.
const QString readWriteNotice =
    QStringLiteral("You chose to export read-and-write. (not read-only)\n\nPlease "
                   "note that you can not reimport changes made to your exported "
                   "database!");

// Holds one ExportManagerForm for one test. Every accessor finds its widget by object name through
// findChild, which returns null if the form has no child of that name and type.
struct Form {
    // The dialog has no parent and is shown at once, so the clicks and key presses that follow go
    // to visible widgets.
    Form() : dialog(nullptr) { DialogTest::show(dialog); }

    QLineEdit* destination() const { return field(QStringLiteral("lineEditDestination")); }
    QLineEdit* password() const { return field(QStringLiteral("lineEditPassword")); }
    QLineEdit* confirmation() const { return field(QStringLiteral("lineEditPasswordConfirm")); }
    QCheckBox* readOnly() const { return dialog.findChild<QCheckBox*>(QStringLiteral("readOnly")); }
    // The label reading "Wrong!"; the tests read its hidden state, not its text, to learn whether
    // password and confirmation disagree.
    QLabel* wrong() const { return dialog.findChild<QLabel*>(QStringLiteral("labelConfirmPasswordMsg")); }
    // Finds any push button by object name; OK, Cancel and Browse are reached through it.
    QPushButton* button(const char* name) const
    {
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }
    QPushButton* ok() const { return button("pushButtonOK"); }

    // Types the destination and the same secret into both password fields. The check box is
    // clicked only when its state differs from readOnlyExport, since a click on a box that already
    // matches would flip it; the default true matches the checked state the form starts in.
    void fill(const QString& folder, const QString& secret, bool readOnlyExport = true)
    {
        DialogTest::type(destination(), folder);
        DialogTest::type(password(), secret);
        DialogTest::type(confirmation(), secret);
        if (readOnly()->isChecked() != readOnlyExport)
            DialogTest::click(readOnly());
    }

    // The destination and both password fields are all QLineEdits, so this lookup serves all three
    // accessors.
    QLineEdit* field(const QString& name) const { return dialog.findChild<QLineEdit*>(name); }

    // Presses OK and answers every box that follows: their texts in order, each marked with its
    // title unless that is "Halvora Manager".
    QStringList pressOK(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        // Built before the click so it is already watching when the first modal box opens; it
        // answers each box with answer and records its title and text.
        ModalBoxAnswerer boxes(answer);
        DialogTest::click(ok());
        QStringList texts;
        // Boxes titled "Halvora Manager" give their bare text and any other title is put in front,
        // so a box titled T with text X becomes "T: X". This lets most expected lists hold plain
        // texts while a differently titled box still fails the comparison.
        for (const ModalBoxAnswerer::SeenBox& box : boxes.boxes())
            texts << (box.title == QLatin1String("Halvora Manager")
                          ? box.text
                          : box.title + QStringLiteral(": ") + box.text);
        return texts;
    }

    ExportManagerForm dialog;
};

QString anotherProfileQuestion(const QString& destination)
{
    // The exact question asked before exporting over a foreign profile; the folder appears with
    // native separators, which on Linux are the slashes the test typed.
    return QStringLiteral(
               "The destination holds a profile of Halvora Manager that no export made:\n%1\n\nThe "
               "export would put the portable copy's settings and database in their place; they are "
               "kept beside them, with \".bak\" added to their names.\n\nExport into this folder?")
        .arg(QDir::toNativeSeparators(destination));
}

// The files of a folder with the digest of each.
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Only plain files at the top level are listed, keyed by name in sorted order. A directory
    // such as HVManager.app/Contents made by a test is left out, while the program copied as a
    // file named HVManager.app is listed.
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files.insert(name, DialogTest::md5Of(folder + QLatin1Char('/') + name));
    return files;
}

QStringList exportedSwitches(const QString& password, bool readOnly)
{
    // The four UserSetting rows an exported snapshot must hold, in the order
    // Snapshot::userSettings is compared against. The admin password appears only as the text
    // AppSettings::adminPwdDigestText makes from it, and IsReadOnly is "1" or "0".
    return {QStringLiteral("{f384415d-c471-4b0b-8d7e-2ea6bf9250cf} All Manager.AdminPwd=") +
                AppSettings::adminPwdDigestText(password),
            QStringLiteral("{6a107034-920f-4240-8dc5-0514bd2cfa24} All Manager.DBVersion=3.4"),
            QStringLiteral("{595f5c7b-15f0-4c34-89d9-b16ac1da92a4} All Manager.IsReadOnly=") +
                (readOnly ? QStringLiteral("1") : QStringLiteral("0")),
            QStringLiteral("{2c0bf098-017f-488a-b3a8-e7402da55c10} All Manager.UseLogin=1")};
}

QString halvoraFolderBeside(const QString& destination)
{
    // absolutePath resolves the "..": for workPath/exports/stick this gives
    // workPath/exports/Halvora.
    return QDir(destination + QStringLiteral("/../Halvora/")).absolutePath();
}

QString successFor(const QString& destination)
{
    // The success text as the dialog shows it for this destination.
    return successText.arg(halvoraFolderBeside(destination));
}

// Folder permissions bind root only without the capabilities that override them: the calling thread (the
// one that exports) gives them up from its effective set while this lives, and takes them back after.
class WithoutPermissionOverride {
public:
    // Reads the calling thread's capability sets (pid 0 means the caller). If capget fails,
    // nothing is changed and active stays false, so the destructor does nothing either.
    WithoutPermissionOverride()
    {
        // Version 3 of the interface uses two 32-bit data words per set, hence the arrays of two.
        header.version = _LINUX_CAPABILITY_VERSION_3;
        header.pid = 0;
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        // Both capabilities are numbered below 32, so they sit in the first word. Only the
        // effective set loses them; the permitted set keeps them, which is what lets the
        // destructor raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Active only if the reduced sets were taken; a refused capset leaves the thread as it
        // was.
        active = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~WithoutPermissionOverride()
    {
        // Puts back the exact sets read in the constructor.
        if (active)
            syscall(SYS_capset, &header, saved);
    }
    // Copying is refused, since each copy would restore the saved sets again when it is destroyed.
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    __user_cap_header_struct header{};
    // The sets read before the change, written back by the destructor.
    __user_cap_data_struct saved[2]{};
    bool active = false;
};

// A disk that is full beyond the given size: writing past it fails (as on a full disk) instead of ending
// the process, for as long as this lives. Zero leaves the disk as it is.
class FileSizeLimit {
public:
    // Lowers only the soft limit rlim_cur of RLIMIT_FSIZE and keeps the hard limit, so the
    // destructor can raise it back. SIGXFSZ is ignored first: its default action ends the process,
    // and while it is ignored a write past the limit fails with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Zero, or a limit that cannot be read, leaves both the limit and the signal alone.
        if (bytes == 0 || getrlimit(RLIMIT_FSIZE, &saved) != 0)
            return;
        // The old handler is kept so the destructor can put it back.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (!active)
            return;
        // The limit is raised before the handler returns, so no write can hit the old limit while
        // the default action is back in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = SIG_DFL;
    bool active = false;
};

// Matches one whole log line, so an expected message must include its level prefix and any full
// path.
bool logHas(const QString& line)
{
    return DbTestFixture::logLines().contains(line);
}

} // namespace

class TestExportManagerForm : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so no database, settings or
    // log outlives one row.
    void init()
    {
        fixture = std::make_unique<DbTestFixture>();
        // Gives each test the same LOGNAME in the environment before the dialog runs.
        qputenv("LOGNAME", "alice");
    }

    void cleanup()
    {
        // The database goes first because EngineDatabase was built from a reference to the
        // fixture.
        database.reset();
        fixture.reset();
    }

    // The form before any input: read-only checked, "Wrong!" hidden, and OK disabled yet the
    // default button. Both secret fields are masked and limited to 255 characters, and Cancel
    // rejects the dialog.
    void formAsBuilt()
    {
        openSQLite();
        Form form;
        QCOMPARE(form.dialog.objectName(), QStringLiteral("ExportManagerFormClass"));
        QCOMPARE(form.dialog.windowTitle(), QStringLiteral("Export manager"));
        QVERIFY(form.dialog.isSizeGripEnabled());
        QCOMPARE(form.dialog.minimumSize(), QSize(500, 200));
        QVERIFY(form.readOnly()->isChecked());
        QVERIFY(form.wrong()->isHidden());
        QCOMPARE(form.wrong()->text(), QStringLiteral("Wrong!"));
        QVERIFY(!form.ok()->isEnabled());
        QVERIFY(form.ok()->isDefault());
        for (QLineEdit* secret : {form.password(), form.confirmation()}) {
            QCOMPARE(secret->echoMode(), QLineEdit::Password);
            QCOMPARE(secret->maxLength(), 255);
        }
        DialogTest::click(form.button("pushButtonCancel"));
        QCOMPARE(form.dialog.result(), int(QDialog::Rejected));
    }

    // Each row gives what is typed into the three fields and whether OK is then enabled and
    // "Wrong!" shown.
    void okAndWrong_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<bool>("wrongShown");
        const auto row = [](const char* name, const char* destination, const char* password,
                            const char* confirmation, bool okEnabled, bool wrongShown) {
            QTest::newRow(name) << QString(destination) << QString(password) << QString(confirmation)
                                << okEnabled << wrongShown;
        };
        row("nothing typed", "", "", "", false, false);
        row("destination only", "out", "", "", false, false);
        row("no destination", "", "pw", "pw", false, false);
        // A destination of blanks trims to empty, so it counts as no destination.
        row("destination of blanks", "   ", "pw", "pw", false, false);
        row("all given", "out", "pw", "pw", true, false);
        // All three fields are compared after trimming: " out " gives out, and " pw " and "pw  "
        // both give pw, so OK is enabled and no "Wrong!".
        row("compared trimmed", " out ", " pw ", "pw  ", true, false);
        row("different", "out", "pw", "px", false, true);
        // An empty confirmation against a non-empty password counts as different and shows
        // "Wrong!".
        row("confirmation missing", "out", "pw", "", false, true);
        // A password of blanks trims to empty; with nothing to compare, neither OK nor "Wrong!"
        // appears.
        row("password of blanks", "out", "   ", "   ", false, false);
        // With an empty password no comparison is made, so a lone confirmation shows no "Wrong!".
        row("only a confirmation", "out", "", "pw", false, false);
    }

    void okAndWrong()
    {
        QFETCH(QString, destination);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(bool, okEnabled);
        QFETCH(bool, wrongShown);
        openSQLite();
        Form form;
        // keyClicks sends one key event per character, so the form's checks run after each of
        // them, as they would for a user typing.
        QTest::keyClicks(form.destination(), destination);
        QTest::keyClicks(form.password(), password);
        QTest::keyClicks(form.confirmation(), confirmation);
        QCOMPARE(form.ok()->isEnabled(), okEnabled);
        // The column holds whether the label is shown, so the hidden state is inverted.
        QCOMPARE(!form.wrong()->isHidden(), wrongShown);
    }

    // "Wrong!" stays while the password is emptied, and goes only when a password equals its confirmation.
    void wrongKeepsItsStateWhileThePasswordIsEmpty()
    {
        openSQLite();
        Form form;
        QTest::keyClicks(form.destination(), QStringLiteral("out"));
        QTest::keyClicks(form.password(), QStringLiteral("abc"));
        QTest::keyClicks(form.confirmation(), QStringLiteral("abd"));
        QVERIFY(!form.wrong()->isHidden());
        // Emptying the password makes no new comparison, so the earlier mismatch is kept and OK
        // stays disabled.
        DialogTest::retype(form.password(), QString());
        QVERIFY(!form.wrong()->isHidden());
        QVERIFY(!form.ok()->isEnabled());
        // "abd" now equals the confirmation typed earlier, which clears "Wrong!" and enables OK.
        QTest::keyClicks(form.password(), QStringLiteral("abd"));
        QVERIFY(form.wrong()->isHidden());
        QVERIFY(form.ok()->isEnabled());
    }

    void exportFromSQLite_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only") << true;
        QTest::newRow("read and write") << false;
    }

    void exportFromSQLite()
    {
        QFETCH(bool, readOnly);
        openSQLite();
        fillSource();
        // Taken before the dialog runs, so the copy is compared against the source as fillSource
        // left it.
        const QMap<QString, QStringList> source = database->snapshot();
        // Kept to prove that the export's four switches go only into the copy and leave the
        // source's UserSetting alone.
        const QStringList sourceSettings =
            database->column(QStringLiteral("SELECT Name FROM UserSetting ORDER BY ID"));

        // A folder that does not exist yet, two levels deep.
        const QString destination = fixture->workPath() + QStringLiteral("/exports/stick");
        // Leading and trailing blanks and a non-ASCII letter. The text is passed on untrimmed, so
        // the expected digest is adminPwdDigestText of the secret as typed.
        const QString secret = QStringLiteral("  Gëheim 1 ");
        Form form;
        form.fill(destination, secret, readOnly);
        QStringList expectedBoxes;
        if (!readOnly)
            expectedBoxes << readWriteNotice;
        expectedBoxes << successFor(destination);
        // The read-write notice comes first when it appears, then the success box, and nothing
        // else.
        QCOMPARE(form.pressOK(), expectedBoxes);
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));

        verifyExportedFolder(destination, source, secret, readOnly);
        // The source keeps its own settings.
        QCOMPARE(database->column(QStringLiteral("SELECT Name FROM UserSetting ORDER BY ID")),
                 sourceSettings);
        // The export logs its start at INFO level.
        QVERIFY(logHas(QStringLiteral("[INFO] - HVM Export: Exporting Halvora Manager (Portable)...")));
    }

    void exportFromSqlServer()
    {
        // Same flow with the SqlServer engine, so the copy is read through the server connection
        // rather than from an SQLite file.
        database = std::make_unique<EngineDatabase>(*fixture, EngineDatabase::SqlServer);
        QVERIFY(database->create());
        QVERIFY(database->openManager());
        QVERIFY(DBObjectManager::isInitialized());
        fillSource();
        const QMap<QString, QStringList> source = database->snapshot();

        const QString destination = fixture->workPath() + QStringLiteral("/from-server");
        Form form;
        form.fill(destination, QStringLiteral("server side"));
        // fill's default leaves the export read-only, which is why verifyExportedFolder gets true.
        QCOMPARE(form.pressOK(), QStringList{successFor(destination)});
        verifyExportedFolder(destination, source, QStringLiteral("server side"), true);
    }

    // A table that cannot be read from the server fails the export; the half-filled file goes, so that the
    // earlier snapshot stays the backup and no later export pushes it out for that file.
    void failedCopyFromSqlServer()
    {
        database = std::make_unique<EngineDatabase>(*fixture, EngineDatabase::SqlServer);
        QVERIFY(database->create());
        QVERIFY(database->openManager());
        QVERIFY(DBObjectManager::isInitialized());
        fillSource();
        const QString destination = fixture->workPath() + QStringLiteral("/server-fails");
        {
            Form form;
            form.fill(destination, QStringLiteral("first"));
            // The first export succeeds and leaves hvmanager.db, which the second export moves
            // aside as hvmanager.db.bak.
            QCOMPARE(form.pressOK(), QStringList{successFor(destination)});
        }
        QString error;
        // The pattern is a regular expression, so the star is escaped to match the literal "SELECT
        // *" issued for HalvoraConnection. A failed setup stops the test with the error text.
        QVERIFY2(database->standIn.dropConnectionOnNext(
                     1, QStringLiteral("SELECT \\* FROM HalvoraConnection"), &error),
                 qPrintable(error));
        {
            Form form;
            form.fill(destination, QStringLiteral("second"));
            // The dialog stays open on failure, so the user can change the input and try again.
            QCOMPARE(form.pressOK(), QStringList{QStringLiteral("Export not successful!")});
            QVERIFY(form.dialog.isVisible());
        }
        // The half-filled snapshot of the failed export is removed.
        QVERIFY(!QFileInfo::exists(destination + QStringLiteral("/hvmanager.db")));
        // The backup is still the first export's snapshot, with the digest of "first".
        Snapshot backup(destination + QStringLiteral("/hvmanager.db.bak"));
        QVERIFY(backup.opened);
        QCOMPARE(backup.value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.AdminPwd'")),
                 AppSettings::adminPwdDigestText(QStringLiteral("first")));
        // logText is searched rather than matched line by line, since the logged line holds more
        // than this text.
        QVERIFY(DbTestFixture::logText().contains(
            QStringLiteral("CopyTable failed: SELECT * FROM HalvoraConnection")));
    }

    // The copy decrypts the stored passwords with the pass phrase its source uses: the settings file takes a
    // pass phrase of the source's own, and loses one that an earlier export left when the source now uses
    // the build's default.
    void passPhraseGoesWithTheCopy_data()
    {
        QTest::addColumn<QString>("sourcePhrase");
        QTest::addColumn<QString>("leftByAnEarlierExport");
        // A phrase of the source's own and no earlier settings file.
        QTest::newRow("the source's own") << "Unser eigener Satz" << QString();
        // The source uses the build's default, so it has no phrase key, while an earlier export
        // left one behind.
        QTest::newRow("the build's default") << QString() << "an earlier one";
    }

    void passPhraseGoesWithTheCopy()
    {
        QFETCH(QString, sourcePhrase);
        QFETCH(QString, leftByAnEarlierExport);
        QVariantMap keys;
        // The key goes in only when a phrase is given, so an empty sourcePhrase means the source's
        // settings hold none.
        if (!sourcePhrase.isEmpty())
            keys.insert(QStringLiteral("cryptoPassPhrase"), sourcePhrase);
        openSQLite(keys);
        fillSource();
        const QString destination = fixture->workPath() + QStringLiteral("/phrase");
        // The pre-written settings file carries gManagerPortable, which marks the folder as an
        // earlier export's, so only the success box is expected and no profile question.
        if (!leftByAnEarlierExport.isEmpty()) {
            QVERIFY(QDir().mkpath(destination));
            QSettings earlier(destination + QStringLiteral("/hvmanager.ini"), QSettings::IniFormat);
            earlier.setValue(gManagerPortable, true);
            earlier.setValue(QStringLiteral("cryptoPassPhrase"), leftByAnEarlierExport);
            earlier.setValue(QStringLiteral("halvoraWebsiteUrl"), QStringLiteral("https://example.test"));
        }
        Form form;
        form.fill(destination, QStringLiteral("pw"));
        QCOMPARE(form.pressOK(), QStringList{successFor(destination)});

        QSettings ini(destination + QStringLiteral("/hvmanager.ini"), QSettings::IniFormat);
        // The key is present exactly when the source has its own phrase; when it is absent the
        // value reads as an empty string and still equals the empty sourcePhrase.
        QCOMPARE(ini.contains(QStringLiteral("cryptoPassPhrase")), !sourcePhrase.isEmpty());
        QCOMPARE(ini.value(QStringLiteral("cryptoPassPhrase")).toString(), sourcePhrase);
        // Nothing else an earlier export's settings held goes with the copy.
        QVERIFY(!ini.contains(QStringLiteral("halvoraWebsiteUrl")));
    }

    // Each export keeps the snapshot before it as the one backup; the older backup goes.
    void earlierSnapshotKeptAsBackup()
    {
        openSQLite();
        const QString destination = fixture->workPath() + QStringLiteral("/again");
        // Three exports into one folder, each with its own secret, so each snapshot can be told
        // apart by its password digest.
        for (const QString& secret :
             {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}) {
            Form form;
            form.fill(destination, secret);
            QCOMPARE(form.pressOK(), QStringList{successFor(destination)});
        }
        const QDir folder(destination);
        // Only the current file and a single .bak remain; the first export's snapshot is gone, not
        // kept under a further name.
        QCOMPARE(folder.entryList({QStringLiteral("hvmanager.db*")}, QDir::Files, QDir::Name),
                 QStringList({"hvmanager.db", "hvmanager.db.bak"}));
        Snapshot current(folder.filePath(QStringLiteral("hvmanager.db")));
        // The current snapshot is the third export's.
        QCOMPARE(current.userSettings(), exportedSwitches(QStringLiteral("third"), true));
        Snapshot backup(folder.filePath(QStringLiteral("hvmanager.db.bak")));
        QVERIFY(backup.opened);
        // The backup is the second export's, the one just before the current.
        QCOMPARE(backup.value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.AdminPwd'")),
                 AppSettings::adminPwdDigestText(QStringLiteral("second")));
    }

    // Another program has committed rows that are still only in its write-ahead log, and holds an
    // unfinished write transaction: the snapshot has the first and not the second, and is sound.
    void consistentWhileAnotherProgramWrites()
    {
        openSQLite();
        // The path is kept so the same file can be opened again once the writer has set up.
        const QString source = fixture->databasePath();
        // The test closes its own connection so the external writer can set up on the file with no
        // other connection open.
        fixture->closeDatabase();
        database.reset();

        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The Python interpreter named by HV_PYTHON runs writerScript with the database path as
        // its argument; its standard error is forwarded to the test's.
        writer.start(QStringLiteral(HV_PYTHON),
                     {QStringLiteral("-c"), QString::fromLatin1(writerScript), source});
        QVERIFY(writer.waitForStarted());
        // Waits up to ten seconds for the writer's first output, which must be the line "ready".
        QVERIFY(writer.waitForReadyRead(10000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
        // A byte copy of the database file alone would miss the committed row.
        {
            const QString byteCopy = fixture->workPath() + QStringLiteral("/byte-copy.db");
            // A plain file copy sees only the main database file, so a row still held in the
            // write-ahead log is missing from it.
            QVERIFY(QFile::copy(source, byteCopy));
            Snapshot copy(byteCopy);
            QCOMPARE(copy.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE Name='Committed'")),
                     QStringLiteral("0"));
        }

        // The source is opened again while the writer still holds its open transaction.
        QVERIFY(fixture->openSQLite()->isInitialized());
        const QString destination = fixture->workPath() + QStringLiteral("/while-writing");
        {
            Form form;
            form.fill(destination, QStringLiteral("pw"));
            QCOMPARE(form.pressOK(), QStringList{successFor(destination)});
        }
        // Input is closed only after the export has returned, so the writer was still running
        // through the whole export.
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitCode(), 0);

        const QString target = destination + QStringLiteral("/hvmanager.db");
        // One self-contained file: the copy needs no log beside it.
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("-wal")));
        Snapshot snapshot(target);
        QVERIFY(snapshot.opened);
        // The copy must pass SQLite's own integrity check.
        QCOMPARE(snapshot.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // The copy is in rollback-journal mode rather than WAL.
        QCOMPARE(snapshot.value(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
        // The committed row found only in the log is in the copy.
        QCOMPARE(snapshot.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE Name='Committed'")),
                 QStringLiteral("1"));
        // The row of the transaction that never committed is not.
        QCOMPARE(snapshot.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE Name='Unfinished'")),
                 QStringLiteral("0"));
    }

    void destinationThatCannotBeAFolder_data()
    {
        QTest::addColumn<QString>("destination");
        // An existing file where a folder is asked for.
        QTest::newRow("a file") << "taken.txt";
        // A path that would need a folder below that file.
        QTest::newRow("below a file") << "taken.txt/portable";
    }

    void destinationThatCannotBeAFolder()
    {
        QFETCH(QString, destination);
        openSQLite();
        // The plain file both rows run into.
        DialogTest::writeFile(fixture->workPath() + QStringLiteral("/taken.txt"), "a file, not a folder");
        // Listed before the export to show that no entry is added to the work folder.
        const QStringList before =
            QDir(fixture->workPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        Form form;
        form.fill(fixture->workPath() + QLatin1Char('/') + destination, QStringLiteral("pw"));
        // Counted as bad input rather than a failed export.
        QCOMPARE(form.pressOK(), QStringList{QStringLiteral("Please check your input.")});
        QVERIFY(form.dialog.isVisible());
        QCOMPARE(QDir(fixture->workPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // The file itself is left with its content unchanged.
        QCOMPARE(DialogTest::md5Of(fixture->workPath() + QStringLiteral("/taken.txt")),
                 QCryptographicHash::hash("a file, not a folder", QCryptographicHash::Md5));
    }

    void folderWithoutWritePermission()
    {
        openSQLite();
        const QString destination = fixture->workPath() + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(destination));
        // Owner may read and enter but not write, so no file can be made inside.
        QVERIFY(QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Lives to the end of the function, so the export runs under the dropped capabilities too.
        const WithoutPermissionOverride asEveryUser;
        {
            // If a file can still be made in the locked folder, a test with this folder would
            // prove nothing.
            QFile probe(destination + QStringLiteral("/probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                // Write permission is given back before skipping, so the folder can be removed
                // again later.
                QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
                QSKIP("Folder permissions do not bind this user (root whose capabilities cannot be given "
                      "up): the write-protected folder cannot be made.");
            }
        }
        Form form;
        form.fill(destination, QStringLiteral("pw"));
        QCOMPARE(form.pressOK(), QStringList{QStringLiteral("Export not successful!")});
        QVERIFY(form.dialog.isVisible());
        // Write permission is given back, leaving the folder as removable as the others; the
        // listing then shows that the failed export left nothing inside.
        QFile::setPermissions(destination,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(QDir(destination).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void folderNameWithBlanksAndLetters()
    {
        openSQLite();
        fillSource();
        const QMap<QString, QStringList> source = database->snapshot();
        // Blanks and letters outside ASCII in two levels of folder names, neither of which exists
        // yet.
        const QString destination = fixture->workPath() + QStringLiteral("/Ünïcode Ördner/Ærø 東京 export");
        Form form;
        // Blanks around the typed path are trimmed, so the success text and the check name the
        // path without them.
        form.fill(QStringLiteral("  ") + destination + QStringLiteral("  "), QStringLiteral("pw"));
        QCOMPARE(form.pressOK(), QStringList{successFor(destination)});
        verifyExportedFolder(destination, source, QStringLiteral("pw"), true);
    }

    // Without its settings file the copy would not run as the portable copy: no success then.
    void settingsFileThatCannotBeWritten()
    {
        openSQLite();
        const QString destination = fixture->workPath() + QStringLiteral("/blocked");
        // A folder with a child where the settings file belongs, so that file can be neither
        // written nor replaced.
        QVERIFY(QDir().mkpath(destination + QStringLiteral("/hvmanager.ini/inside")));
        Form form;
        form.fill(destination, QStringLiteral("pw"));
        QCOMPARE(form.pressOK(), QStringList{QStringLiteral("Export not successful!")});
        QVERIFY(form.dialog.isVisible());
        // The log names the full path of the settings file.
        QVERIFY(logHas(QStringLiteral("[ERROR] - HVM Export: Could not write the settings file ") +
                       destination + QStringLiteral("/hvmanager.ini")));
    }

    // An older backup that cannot be removed stops the export before the earlier snapshot is touched.
    void oldBackupThatCannotBeRemoved()
    {
        openSQLite();
        const QString destination = fixture->workPath() + QStringLiteral("/stuck");
        // A non-empty folder where the backup belongs, so the old backup cannot be deleted.
        QVERIFY(QDir().mkpath(destination + QStringLiteral("/hvmanager.db.bak/inside")));
        DialogTest::writeFile(destination + QStringLiteral("/hvmanager.db"), "earlier snapshot");
        {
            // Marked as an earlier export's settings, so the folder counts as one of its own
            // exports and no profile question is asked.
            QSettings earlier(destination + QStringLiteral("/hvmanager.ini"), QSettings::IniFormat);
            earlier.setValue(gManagerPortable, true);
        }
        // Its digest, to show later that the failed export left the settings file unchanged.
        const QByteArray earlierSettings = DialogTest::md5Of(destination + QStringLiteral("/hvmanager.ini"));
        Form form;
        form.fill(destination, QStringLiteral("pw"));
        QCOMPARE(form.pressOK(), QStringList{QStringLiteral("Export not successful!")});
        QVERIFY(logHas(
            QStringLiteral("[ERROR] - HVM Export: Could not delete old database. Please delete manually, "
                           "or choose a different destination.")));
        // The earlier snapshot is still in place with its content.
        QCOMPARE(DialogTest::md5Of(destination + QStringLiteral("/hvmanager.db")),
                 QCryptographicHash::hash("earlier snapshot", QCryptographicHash::Md5));
        QCOMPARE(DialogTest::md5Of(destination + QStringLiteral("/hvmanager.ini")), earlierSettings);
    }

    // A folder that holds a profile no export made (a colleague's settings file, database, or both): the
    // export asks first. No leaves the folder as it was; Yes exports, and keeps the profile's files beside
    // the copy's, with ".bak" added to their names; an export that fails then puts them back.
    void destinationHoldingAnotherProfile_data()
    {
        QTest::addColumn<bool>("withSettings");
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("exportFails");
        QTest::newRow("settings and database, No") << true << true << false << false;
        // The same foreign files, and the export goes ahead after Yes.
        QTest::newRow("settings and database, Yes") << true << true << true << false;
        // A folder named HVManager.app makes the program copy fail after Yes, which must put the
        // profile's files back.
        QTest::newRow("settings and database, Yes, the export fails") << true << true << true << true;
        QTest::newRow("a database alone, No") << false << true << false << false;
        QTest::newRow("a database alone, Yes") << false << true << true << false;
        // A foreign settings file alone also counts as a profile.
        QTest::newRow("settings alone, Yes") << true << false << true << false;
    }

    void destinationHoldingAnotherProfile()
    {
        QFETCH(bool, withSettings);
        QFETCH(bool, withDatabase);
        QFETCH(bool, yes);
        QFETCH(bool, exportFails);
        openSQLite();
        fillSource();
        const QMap<QString, QStringList> source = database->snapshot();
        const QString destination = fixture->workPath() + QStringLiteral("/colleague");
        QVERIFY(QDir().mkpath(destination));
        if (withSettings) {
            QSettings own(destination + QStringLiteral("/hvmanager.ini"), QSettings::IniFormat);
            // These settings carry no gManagerPortable marker, so they belong to a profile no
            // export made.
            own.setValue(QStringLiteral("standardRate"), QStringLiteral("75"));
            own.setValue(QStringLiteral("currency"), QStringLiteral("CHF"));
            own.setValue(QStringLiteral("sqliteDatabase"), QStringLiteral("hvmanager.db"));
        }
        if (withDatabase)
            DialogTest::writeFile(destination + QStringLiteral("/hvmanager.db"), "Anna's database");
        // Same way to make the program copy fail as in programCopyThatFails.
        if (exportFails)
            QVERIFY(QDir().mkpath(destination + QStringLiteral("/HVManager.app/Contents")));
        // Digests of the profile's files before the dialog runs; on No or a failed export the
        // folder must match this exactly.
        const QMap<QString, QByteArray> before = filesIn(destination);

        Form form;
        form.fill(destination, QStringLiteral("pw"));
        QStringList expected{anotherProfileQuestion(destination)};
        if (yes)
            expected << (exportFails ? QStringLiteral("Export not successful!") : successFor(destination));
        // Every box is answered the same way, so the question receives Yes or No as the row wants.
        QCOMPARE(form.pressOK(yes ? QMessageBox::Yes : QMessageBox::No), expected);
        if (!yes || exportFails) {
            QVERIFY(form.dialog.isVisible());
            QCOMPARE(filesIn(destination), before);
            return;
        }
        // Past this point only the rows where the export succeeds remain.
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
        verifyExportedFolder(destination, source, QStringLiteral("pw"), true);
        const QMap<QString, QByteArray> after = filesIn(destination);
        // The three files the export writes; filesIn lists HVManager.app because the program is
        // copied as a single file.
        QStringList names{QStringLiteral("HVManager.app"), QStringLiteral("hvmanager.db"),
                          QStringLiteral("hvmanager.ini")};
        for (const QString& name : before.keys()) {
            // Each file the profile held before now sits under its name with ".bak" added, with
            // its content unchanged.
            QCOMPARE(after.value(name + QStringLiteral(".bak")), before.value(name));
            names << name + QStringLiteral(".bak");
        }
        names.sort();
        // QMap keys come sorted, so the expected names are sorted the same way before comparing.
        QCOMPARE(after.keys(), names);
    }

    // What a profile no export made keeps beside it already cannot be kept again: such a folder is
    // refused, and stays as it was.
    void anotherProfileWhoseBackupIsTaken_data()
    {
        QTest::addColumn<QString>("taken");
        // The settings file's backup name is already in use.
        QTest::newRow("its settings' backup") << "hvmanager.ini.bak";
        // The database's backup name is already in use.
        QTest::newRow("its database's backup") << "hvmanager.db.bak";
    }

    void anotherProfileWhoseBackupIsTaken()
    {
        QFETCH(QString, taken);
        openSQLite();
        const QString destination = fixture->workPath() + QStringLiteral("/colleague");
        QVERIFY(QDir().mkpath(destination));
        {
            QSettings own(destination + QStringLiteral("/hvmanager.ini"), QSettings::IniFormat);
            own.setValue(QStringLiteral("standardRate"), QStringLiteral("75"));
        }
        DialogTest::writeFile(destination + QStringLiteral("/hvmanager.db"), "Anna's database");
        // Writes the file that occupies the backup name before the export.
        DialogTest::writeFile(destination + QLatin1Char('/') + taken, "an older backup");
        const QMap<QString, QByteArray> before = filesIn(destination);

        Form form;
        form.fill(destination, QStringLiteral("pw"));
        // Even after Yes, the export refuses and names the taken file instead of overwriting it.
        QCOMPARE(
            form.pressOK(QMessageBox::Yes),
            QStringList{QStringLiteral("The destination holds a profile of Halvora Manager that no export "
                                       "made:\n%1\n\nIts files cannot be kept beside it, since %2 "
                                       "exists already. Please choose a different destination.")
                            .arg(QDir::toNativeSeparators(destination), taken)});
        QVERIFY(form.dialog.isVisible());
        // Every file, the taken backup included, keeps its digest.
        QCOMPARE(filesIn(destination), before);
    }

    // The copy's settings file carries what the copy needs to show and price what the source does: the
    // standard rate and currency, the type and quality for new partners, the import thresholds and the
    // addresses the source's settings replace. What the source's file does not hold stays out of it.
    void copyCarriesTheSourcesSettings_data()
    {
        QTest::addColumn<QVariantMap>("keys");
        // Nine keys, set in the source's settings through openSQLite; numbers and strings mixed.
        QTest::newRow("every one") << QVariantMap{{"standardRate", "75"},
                                                  {"currency", "CHF"},
                                                  {"standardMode", 2},
                                                  {"standardQuality", 3},
                                                  {"minSecForConnectionImport", 30},
                                                  {"mergeDistanceMin", 4},
                                                  {"halvoraDownloadUrl", "https://intranet.example/halvora"},
                                                  {"halvoraQuickSupportUrl", "https://intranet.example/qs"},
                                                  {"halvoraWebsiteUrl", "https://intranet.example"}};
        // A source settings file with none of them.
        QTest::newRow("none") << QVariantMap();
    }

    void copyCarriesTheSourcesSettings()
    {
        QFETCH(QVariantMap, keys);
        openSQLite(keys);
        const QString destination = fixture->workPath() + QStringLiteral("/carried");
        Form form;
        // Read-write, so the notice comes before the success box.
        form.fill(destination, QStringLiteral("pw"), false);
        QCOMPARE(form.pressOK(), (QStringList{readWriteNotice, successFor(destination)}));
        QSettings ini(destination + QStringLiteral("/hvmanager.ini"), QSettings::IniFormat);
        QStringList expectedKeys = keys.keys();
        // Beyond the source's keys, the copy's settings hold only the three the export writes
        // itself.
        expectedKeys << gManagerPortable << gFirstStart << gSettingProfile;
        expectedKeys.sort();
        QStringList written = ini.allKeys();
        written.sort();
        QCOMPARE(written, expectedKeys);
        // Compared as strings, so the integers 2, 3, 30 and 4 must come back as "2", "3", "30" and
        // "4".
        for (const QString& key : keys.keys())
            QCOMPARE(ini.value(key).toString(), keys.value(key).toString());
    }

    // Exporting into the folder of the database in use would move that database aside as the backup. (The
    // database lies outside the profile folder, which is refused for its settings already.)
    void destinationHoldingTheDatabaseInUse()
    {
        // A data folder apart from the profile, holding the database in use.
        const QString dataFolder = fixture->workPath() + QStringLiteral("/data");
        QVERIFY(QDir().mkpath(dataFolder));
        openSQLite({{QStringLiteral("sqliteDatabase"), dataFolder + QStringLiteral("/hvmanager.db")}});
        fillSource();
        const QString live = fixture->databasePath();
        const QByteArray before = DialogTest::md5Of(live);
        Form form;
        // The folder of the live database, which an export would write its snapshot into.
        form.fill(QFileInfo(live).absolutePath(), QStringLiteral("pw"));
        QCOMPARE(form.pressOK(), QStringList{QStringLiteral("Export not successful!")});
        QVERIFY(form.dialog.isVisible());
        // The live file keeps its digest, and no backup of it is made.
        QCOMPARE(DialogTest::md5Of(live), before);
        QVERIFY(!QFileInfo::exists(live + QStringLiteral(".bak")));
        // The source still answers queries after the refused export.
        QCOMPARE(database->column(QStringLiteral("SELECT Name FROM Partner WHERE Name='Anna'")),
                 QStringList{"Anna"});
        QVERIFY(logHas(QStringLiteral("[ERROR] - HVM Export: The destination holds the database in use: ") +
                       live + QStringLiteral(". Please choose a different destination.")));
    }

    // An export writes "hvmanager.ini" into its folder: into the working folder, whose settings file says
    // where the running program keeps its profile, or into that profile, it would make the user's next
    // start the portable copy's. Both are refused before anything is written.
    void destinationHoldingThisProgramsSettings_data()
    {
        QTest::addColumn<bool>("intoProfile");
        QTest::newRow("the working folder") << false;
        QTest::newRow("the profile folder") << true;
    }

    void destinationHoldingThisProgramsSettings()
    {
        QFETCH(bool, intoProfile);
        // A profile folder, to which the settings file in the working folder points.
        const QString profile = fixture->workPath() + QStringLiteral("/profile");
        QVERIFY(QDir().mkpath(profile));
        {
            // gProfileFileName is a relative path, so this file lands in the working folder and
            // names the profile through gSettingProfile.
            QSettings bootstrap(gProfileFileName, QSettings::IniFormat);
            bootstrap.setValue(gSettingProfile, profile);
            // The profile's own settings name its database.
            QSettings profileSettings(profile + QLatin1Char('/') + gProfileFileName, QSettings::IniFormat);
            profileSettings.setValue(QStringLiteral("sqliteDatabase"), QStringLiteral("partners.db"));
        }
        // The settings and process statics are read again, so the running program starts from
        // these two files, as the check on the database path then confirms.
        AppSettings::Init();
        DbTestFixture::resetProcessStatics();
        QVERIFY(DBObjectManager::current()->isInitialized());
        QCOMPARE(fixture->databasePath(), profile + QStringLiteral("/partners.db"));

        // One row aims at the working folder, the other at the profile folder.
        const QString destination = intoProfile ? profile : fixture->workPath();
        // Both settings files are hashed before the export to show afterwards that neither was
        // touched.
        const QStringList settingsFiles{fixture->workPath() + QLatin1Char('/') + gProfileFileName,
                                        profile + QLatin1Char('/') + gProfileFileName};
        QList<QByteArray> settingsBefore;
        for (const QString& file : settingsFiles)
            settingsBefore << DialogTest::md5Of(file);
        // Files in the destination before the export; the list must not change.
        const QStringList entriesBefore = QDir(destination).entryList(QDir::Files, QDir::Name);

        Form form;
        form.fill(destination, QStringLiteral("pw"));
        // Refused, with the folder in native separators.
        QCOMPARE(form.pressOK(),
                 QStringList{QStringLiteral("The destination holds the settings this Halvora Manager starts "
                                            "with:\n%1\n\nAn export into it would make the portable copy "
                                            "start in its place. Please choose a different destination.")
                                 .arg(QDir::toNativeSeparators(destination))});
        QVERIFY(form.dialog.isVisible());
        QCOMPARE(QDir(destination).entryList(QDir::Files, QDir::Name), entriesBefore);
        for (int i = 0; i < settingsFiles.size(); ++i)
            QCOMPARE(DialogTest::md5Of(settingsFiles.at(i)), settingsBefore.at(i));
    }

    // A folder without the program is no portable copy: a program that could not be copied (an old bundle
    // in its place, a disk that fills up while it is written) fails the export.
    void programCopyThatFails_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("an old bundle in its place") << false;
        QTest::newRow("a full disk") << true;
    }

    void programCopyThatFails()
    {
        QFETCH(bool, fullDisk);
        openSQLite();
        const QString destination = fixture->workPath() + QStringLiteral("/old-bundle");
        // A folder with a child where the program file belongs, so that file cannot be written.
        if (!fullDisk)
            QVERIFY(QDir().mkpath(destination + QStringLiteral("/HVManager.app/Contents")));
        Form form;
        form.fill(destination, QStringLiteral("pw"));
        QStringList boxes;
        {
            // The snapshot fits, the program does not.
            const FileSizeLimit disk(fullDisk ? 4 * 1024 * 1024 : 0);
            // The running test binary is larger than the limit, so copying it must cross the limit
            // while the snapshot does not.
            QVERIFY(QFileInfo(QCoreApplication::applicationFilePath()).size() > 4 * 1024 * 1024);
            boxes = form.pressOK();
        }
        // The limit is lifted by the end of the scope, before the results are checked.
        QCOMPARE(boxes, QStringList{QStringLiteral("Export not successful!")});
        QVERIFY(form.dialog.isVisible());
        QVERIFY(logHas(QStringLiteral("[ERROR] - HVM Export: Could not copy the program to ") + destination +
                       QStringLiteral("/HVManager.app")));
        // No program file is left: neither a partial copy nor a replacement of the old folder.
        QVERIFY(!QFileInfo(destination + QStringLiteral("/HVManager.app")).isFile());
    }

    void browseFillsTheField()
    {
        openSQLite();
        const QString chosen = fixture->workPath() + QStringLiteral("/chosen");
        QVERIFY(QDir().mkpath(chosen));
        Form form;
        QString startFolder;
        // Called for each dialog that opens; a dialog other than the folder chooser is rejected.
        ModalBoxAnswerer dialogs(QMessageBox::Ok, [&](QDialog* dialog) {
            auto* folders = qobject_cast<QFileDialog*>(dialog);
            if (!folders) {
                dialog->reject();
                return;
            }
            // Records the folder the chooser opened in.
            startFolder = folders->directory().absolutePath();
            // Accepting with the folder open and no name typed chooses that folder.
            folders->setDirectory(chosen);
            QMetaObject::invokeMethod(folders, "accept");
        });
        DialogTest::click(form.button("pushButtonBrowse"));
        // The click opens exactly one dialog.
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.lastTitle(), QStringLiteral("Open destination folder"));
        // The chooser starts in the current working folder.
        QCOMPARE(startFolder, QDir::current().absolutePath());
        // The chosen folder is written into the field with native separators.
        QCOMPARE(form.destination()->text(), QDir::toNativeSeparators(chosen));
    }

private:
    // keys go into the source's settings through EngineDatabase; passPhraseGoesWithTheCopy,
    // copyCarriesTheSourcesSettings and destinationHoldingTheDatabaseInUse use them.
    void openSQLite(const QVariantMap& keys = {})
    {
        database = std::make_unique<EngineDatabase>(*fixture, EngineDatabase::SQLite, keys);
        QVERIFY(database->create());
        QVERIFY(database->openManager());
        QVERIFY(DBObjectManager::isInitialized());
    }

    // The folder as a portable copy needs it: the snapshot with every data row of the source and only
    // the four switches, the settings file, the program.
    void verifyExportedFolder(const QString& destination, const QMap<QString, QStringList>& source,
                              const QString& password, bool readOnly)
    {
        // The name is printed when the folder is missing.
        const QDir folder(destination);
        QVERIFY2(folder.exists(), qPrintable(destination));
        {
            // The scope closes the snapshot before the settings file and the program are checked.
            Snapshot snapshot(folder.filePath(QStringLiteral("hvmanager.db")));
            QVERIFY(snapshot.opened);
            // Exactly the four switches, so none of the source's own settings went into the copy.
            QCOMPARE(snapshot.userSettings(), exportedSwitches(password, readOnly));
            // Both sides pass through dataTables, so the same set of tables is compared on each.
            const QMap<QString, QStringList> copied = dataTables(EngineDatabase::snapshotOf(snapshot.db));
            const QMap<QString, QStringList> expected = dataTables(source);
            // The copy must hold the same tables as the source, no more and no fewer.
            QCOMPARE(copied.keys(), expected.keys());
            for (const QString& table : expected.keys())
                QCOMPARE(copied.value(table), expected.value(table));
            // Partner must not be empty, so an empty copy cannot match an empty source.
            QVERIFY(!copied.value(QStringLiteral("Partner")).isEmpty());
        }

        // The snapshot holds the stored passwords, the settings file may hold their pass phrase.
        for (const QString& name : {QStringLiteral("hvmanager.db"), QStringLiteral("hvmanager.ini")})
            QVERIFY2(FileMode::of(folder.filePath(name)) == 0600,
                     qPrintable(FileMode::text(folder.filePath(name))));

        QSettings ini(folder.filePath(QStringLiteral("hvmanager.ini")), QSettings::IniFormat);
        // The copy takes its profile from its own folder.
        QCOMPARE(ini.value(gSettingProfile).toString(), QStringLiteral("LOCAL"));
        QCOMPARE(ini.value(gFirstStart).toString(), QStringLiteral("false"));
        // Marks the settings as an export's, the marker the profile question looks for.
        QCOMPARE(ini.value(gManagerPortable).toString(), QStringLiteral("true"));

        const QFileInfo program(folder.filePath(QStringLiteral("HVManager.app")));
        // The program is copied as one executable file.
        QVERIFY(program.isFile());
        QVERIFY(program.isExecutable());
        // Byte for byte the running binary, which is the test executable itself.
        QCOMPARE(DialogTest::md5Of(program.filePath()),
                 DialogTest::md5Of(QCoreApplication::applicationFilePath()));
        // No converter exists beside the test binary, so the export only logs a warning and still
        // succeeds.
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("DatabaseConverter.app"))));
        QVERIFY(logHas(
            QStringLiteral("[WARN] - HVM Export: No database converter to copy: ") +
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("DatabaseConverter.app")) +
            QStringLiteral(" does not exist.")));
    }

    // Built anew in init for every test and data row.
    std::unique_ptr<DbTestFixture> fixture;
    // Declared after fixture, so even on destruction it goes before the fixture it refers to.
    std::unique_ptr<EngineDatabase> database;
};

// Builds the test's main function with the application object that the dialogs need.
QTEST_MAIN(TestExportManagerForm)
#include "test_exportmanagerform.moc"
