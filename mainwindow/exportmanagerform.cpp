#include "exportmanagerform.h"

#include "appsettings.h"
#include "boundedfile.h"
#include "constants.h"
#include "dbobjectmanager.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "owneronly.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

namespace {

const QString logPrefix = QStringLiteral("HVM Export: ");
const QString targetConnectionName = QStringLiteral("TempConnection");
const QString couldNotDeleteOldDatabase = QStringLiteral(
    "HVM Export: Could not delete old database. Please delete manually, or choose a different destination.");

// A connection of its own on one SQLite file, closed and removed with the scope.
class SQLiteConnection {
public:
    SQLiteConnection(const QString& name, const QString& path, const QString& options = QString())
        : name(name)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
    }
    ~SQLiteConnection()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;

    QSqlDatabase db;

private:
    const QString name;
};

// Each switch row of the snapshot keeps the fixed UUID it has always had.
bool insertSwitch(QSqlDatabase& db, const QString& uuid, const QString& name, const QVariant& value,
                  QString* error)
{
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO UserSetting (UniqueID, UserName, Name, Value) VALUES (:uuid, :user, :name, :value)"));
    insert.bindValue(QStringLiteral(":uuid"), uuid);
    insert.bindValue(QStringLiteral(":user"), QStringLiteral("All"));
    insert.bindValue(QStringLiteral(":name"), name);
    insert.bindValue(QStringLiteral(":value"), value);
    if (insert.exec())
        return true;
    *error = insert.lastError().text();
    return false;
}

// The copy keeps the source's permissions, so that the program stays executable.
bool copyFile(const QString& source, const QString& target)
{
    return QFile::copy(source, target) && QFile::setPermissions(target, QFileInfo(source).permissions());
}

// The portable copy's settings in ini format. The toolkit reads a settings file before it writes it and
// keeps what it found, so they are written into a file of their own, for this program's user only.
bool portableSettingsText(QByteArray* content)
{
    QTemporaryFile file;
    if (!file.open())
        return false;
    file.close();
    {
        QSettings settings(file.fileName(), QSettings::IniFormat);
        settings.setValue(gSettingProfile, gSettingProfile_Local);
        settings.setValue(gFirstStart, false);
        settings.setValue(gManagerPortable, true);
        AppSettings::copyCryptoPassPhraseTo(settings);
        AppSettings::copySettingsOfACopyTo(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return false;
    *content = written.readAll();
    return written.error() == QFileDevice::NoError;
}

// The file at the path holds the content, whole, or stays as it was. The new file takes the permissions
// of the one it replaces: the pass phrase the settings may hold is for their owner only.
bool replaceWhole(const QString& path, const QByteArray& content)
{
    OwnerOnly::file(path);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

// An export's settings file is a few hundred bytes; a far larger file is no export's and is not read.
constexpr qint64 maxExportSettingsBytes = 64 * 1024;

QString backupOf(const QDir& folder, const QString& name)
{
    return folder.filePath(name + QStringLiteral(".bak"));
}

} // namespace

ExportManagerForm::ExportManagerForm(QWidget* parent) : StateKeepingDialog(parent)
{
    HVWaitCursor waitCursor;
    ui.setupUi(this);
    initialize();
}

void ExportManagerForm::initialize()
{
    setWindowTitle(tr("Export manager"));
    wireUpSignals();
    ui.labelConfirmPasswordMsg->hide();
    updateUI();
}

void ExportManagerForm::wireUpSignals()
{
    connect(ui.pushButtonBrowse, &QPushButton::clicked, this, &ExportManagerForm::pushButtonBrowse_clicked);
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &ExportManagerForm::pushButtonOK_clicked);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &ExportManagerForm::pushButtonCancel_clicked);
    connect(ui.lineEditDestination, &QLineEdit::textChanged, this, &ExportManagerForm::updateUI);
    connect(ui.lineEditPasswordConfirm, &QLineEdit::textChanged, this, &ExportManagerForm::updateUI);
    connect(ui.lineEditPassword, &QLineEdit::textChanged, this, &ExportManagerForm::updateUI);
}

QString ExportManagerForm::destinationText() const
{
    return ui.lineEditDestination->text().trimmed();
}

void ExportManagerForm::updateUI()
{
    const QString password = ui.lineEditPassword->text().trimmed();
    if (password.isEmpty()) {
        ui.pushButtonOK->setEnabled(false);
        return;
    }
    const bool confirmed = password == ui.lineEditPasswordConfirm->text().trimmed();
    ui.pushButtonOK->setEnabled(confirmed && !destinationText().isEmpty());
    ui.labelConfirmPasswordMsg->setVisible(!confirmed);
}

void ExportManagerForm::pushButtonBrowse_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open destination folder"),
                                                             QDir::currentPath(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        ui.lineEditDestination->setText(QDir::toNativeSeparators(folder));
}

void ExportManagerForm::pushButtonCancel_clicked()
{
    reject();
}

bool ExportManagerForm::checkForm() const
{
    const QString destination = destinationText();
    if (!QFileInfo(destination).isDir())
        QDir().mkpath(destination);
    return QFileInfo(destination).isDir();
}

void ExportManagerForm::pushButtonOK_clicked()
{
    const QDir destination(destinationText());
    const QString halvoraFolder =
        QDir(destination.path() + QLatin1Char('/') + gHalvoraPortableDirNew).absolutePath();

    if (!checkForm()) {
        QMessageBox::information(this, tr("Halvora Manager"), tr("Please check your input."),
                                 QMessageBox::Ok);
        return;
    }
    if (holdsSettingsOfThisProgram(destination)) {
        const QString folder = QDir::toNativeSeparators(destination.absolutePath());
        Logging::LogError(logPrefix +
                          QStringLiteral("The destination holds the settings of the running program: ") +
                          folder + QStringLiteral(". Please choose a different destination."));
        QMessageBox::warning(
            this, tr("Halvora Manager"),
            tr("The destination holds the settings this Halvora Manager starts with:\n%1\n\nAn "
               "export into it would make the portable copy start in its place. Please choose "
               "a different destination.")
                .arg(folder),
            QMessageBox::Ok);
        return;
    }
    // A folder that holds the database in use is refused by the export itself.
    const QStringList otherProfile =
        holdsDatabaseInUse(destination) ? QStringList() : filesOfAnotherProfile(destination);
    if (!otherProfile.isEmpty() && !mayReplaceAnotherProfile(destination, otherProfile))
        return;
    if (!ui.readOnly->isChecked()) {
        QMessageBox::information(
            this, tr("Halvora Manager"),
            tr("You chose to export read-and-write. (not read-only)\n\nPlease note that you "
               "can not reimport changes made to your exported database!"),
            QMessageBox::Ok);
    }
    if (exportManager(destination, otherProfile)) {
        QMessageBox::information(this, tr("Halvora Manager"),
                                 tr("Halvora Manager successfully exported!\n\nCopy Halvora Portable to the "
                                    "following location to use it with your exported Halvora Manager "
                                    "Portable:\n%1")
                                     .arg(halvoraFolder),
                                 QMessageBox::Ok);
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Halvora Manager"), tr("Export not successful!"));
}

bool ExportManagerForm::holdsSettingsOfThisProgram(const QDir& destination)
{
    const QString target = destination.canonicalPath();
    return target == QDir::current().canonicalPath() ||
           target == AppSettings::getProfileDir().canonicalPath();
}

bool ExportManagerForm::holdsDatabaseInUse(const QDir& destination)
{
    const QFileInfo target(destination.filePath(gDatabaseFileName));
    return !AppSettings::getUseSqlServer() && target.exists() &&
           target.canonicalFilePath() == QFileInfo(AppSettings::getSQLiteDatabase()).canonicalFilePath();
}

QStringList ExportManagerForm::filesOfAnotherProfile(const QDir& destination)
{
    // An export's settings file says that it makes a portable copy; with it, the folder's database is the
    // snapshot of an earlier export.
    const QString settings = destination.filePath(gProfileFileName);
    BoundedFile settingsFile(settings, maxExportSettingsBytes);
    if (settingsFile.open(QIODevice::ReadOnly) &&
        QSettings(settings, QSettings::IniFormat).value(gManagerPortable).toBool())
        return {};
    QStringList files;
    if (QFileInfo(settings).isFile())
        files << gProfileFileName;
    if (QFileInfo::exists(destination.filePath(gDatabaseFileName)))
        files << gDatabaseFileName;
    return files;
}

bool ExportManagerForm::mayReplaceAnotherProfile(const QDir& destination, const QStringList& files)
{
    const QString folder = QDir::toNativeSeparators(destination.absolutePath());
    for (const QString& name : files) {
        if (!QFileInfo::exists(backupOf(destination, name)))
            continue;
        // The backup there is the profile's own: it is not replaced either.
        Logging::LogError(logPrefix +
                          QStringLiteral("The destination holds a profile no export made, whose ") + name +
                          QStringLiteral(" cannot be kept beside it: ") + backupOf(destination, name) +
                          QStringLiteral(" exists already."));
        QMessageBox::warning(
            this, tr("Halvora Manager"),
            tr("The destination holds a profile of Halvora Manager that no export made:\n%1\n\n"
               "Its files cannot be kept beside it, since %2 exists already. Please choose a "
               "different destination.")
                .arg(folder, name + QStringLiteral(".bak")),
            QMessageBox::Ok);
        return false;
    }
    return QMessageBox::question(
               this, tr("Halvora Manager"),
               tr("The destination holds a profile of Halvora Manager that no export made:\n%1\n\n"
                  "The export would put the portable copy's settings and database in their "
                  "place; they are kept beside them, with \".bak\" added to their names.\n\n"
                  "Export into this folder?")
                   .arg(folder),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool ExportManagerForm::exportManager(const QDir& destination, const QStringList& otherProfile)
{
    HVWaitCursor waitCursor;
    Logging::LogInfo(logPrefix + QStringLiteral("Exporting Halvora Manager (Portable)..."));
    if (!destination.exists())
        return false;
    // The other profile's settings file is copied aside (it is replaced only at the end, whole); its
    // database is moved aside with the snapshot's backup.
    if (otherProfile.contains(gProfileFileName) &&
        !copyFile(destination.filePath(gProfileFileName), backupOf(destination, gProfileFileName))) {
        Logging::LogError(logPrefix + QStringLiteral("Could not keep the settings file ") +
                          destination.filePath(gProfileFileName) + QStringLiteral(" beside it."));
        return false;
    }
    if (exportDatabase(destination) && exportProgramFiles(destination) && exportSettings(destination))
        return true;
    // A failed export leaves the other profile as it was, not its settings beside a snapshot it cannot open.
    restoreOtherProfile(destination, otherProfile);
    return false;
}

void ExportManagerForm::restoreOtherProfile(const QDir& destination, const QStringList& files)
{
    for (const QString& name : files) {
        const QString path = destination.filePath(name);
        const QString backup = backupOf(destination, name);
        // What was not put aside yet is still in its place.
        if (!QFileInfo::exists(backup))
            continue;
        if ((QFileInfo::exists(path) && !QFile::remove(path)) || !QFile::rename(backup, path))
            Logging::LogError(logPrefix + QStringLiteral("Could not put ") + backup +
                              QStringLiteral(" back as ") + path);
    }
}

bool ExportManagerForm::exportProgramFiles(const QDir& destination)
{
    const QString programTarget = destination.filePath(gFileNameHVManager);
    const QString converterTarget = destination.filePath(gFileNameDBConverter);
    QFile::remove(programTarget);
    QFile::remove(converterTarget);

    // On this platform the program is one executable file; it goes into the copy under its bundle name.
    if (!copyFile(QCoreApplication::applicationFilePath(), programTarget)) {
        Logging::LogError(logPrefix + QStringLiteral("Could not copy the program to ") + programTarget);
        return false;
    }

    // This platform has no converter: its absence costs the copy nothing, a failed copy of one does.
    const QString converter = QDir(QCoreApplication::applicationDirPath()).filePath(gFileNameDBConverter);
    if (!QFileInfo::exists(converter)) {
        Logging::LogWarn(logPrefix + QStringLiteral("No database converter to copy: ") + converter +
                         QStringLiteral(" does not exist."));
        return true;
    }
    if (copyFile(converter, converterTarget))
        return true;
    Logging::LogError(logPrefix + QStringLiteral("Could not copy the database converter to ") +
                      converterTarget);
    return false;
}

bool ExportManagerForm::exportDatabase(const QDir& destination)
{
    const QString target = destination.filePath(gDatabaseFileName);
    const QString backup = target + QStringLiteral(".bak");
    const bool fromSqlServer = AppSettings::getUseSqlServer();
    const QString source = AppSettings::getSQLiteDatabase();

    // Moving the earlier snapshot aside must never move the database in use.
    if (holdsDatabaseInUse(destination)) {
        Logging::LogError(logPrefix + QStringLiteral("The destination holds the database in use: ") + source +
                          QStringLiteral(". Please choose a different destination."));
        return false;
    }

    if (QFileInfo::exists(target)) {
        if (QFileInfo::exists(backup) && !QFile::remove(backup)) {
            Logging::LogError(couldNotDeleteOldDatabase);
            return false;
        }
        if (!QFile::rename(target, backup)) {
            Logging::LogError(
                QStringLiteral("HVM Export: Could not rename old database. Please delete manually, "
                               "or choose a different destination."));
            return false;
        }
        if (QFileInfo::exists(target)) {
            Logging::LogError(couldNotDeleteOldDatabase);
            return false;
        }
    }

    if (fromSqlServer) {
        if (!DBObjectManager::CreateDatabaseSQLite(target, false)) {
            Logging::LogError(logPrefix + QStringLiteral("CreateDatabaseSQLite: Could not create database."));
            return false;
        }
    } else {
        if (!QFileInfo::exists(source)) {
            Logging::LogError(logPrefix + QStringLiteral("Source database does not exist."));
            return false;
        }
        QString error;
        if (!DBObjectManager::SnapshotSQLite(source, target, DBObjectManager::sqliteBusyTimeoutMs, &error)) {
            Logging::LogError(logPrefix + QStringLiteral("Could not copy database to tmp file: ") + error);
            QFile::remove(target);
            return false;
        }
    }

    if (fillSnapshot(target, fromSqlServer))
        return true;
    // A half-filled file is no snapshot; were it left, the next export would push out the backup for it.
    QFile::remove(target);
    return false;
}

bool ExportManagerForm::fillSnapshot(const QString& target, bool fromSqlServer)
{
    SQLiteConnection connection(targetConnectionName, target);
    if (!connection.db.open()) {
        Logging::LogError(logPrefix + QStringLiteral("Could not connect to tmp database"));
        return false;
    }
    connection.db.transaction();
    if (fromSqlServer) {
        QSqlDatabase& current = DBObjectManager::current()->database();
        for (const QString& table : DBObjectManager::getTableNames()) {
            if (!DBObjectManager::CopyTable(current, connection.db, table)) {
                connection.db.rollback();
                return false;
            }
        }
    }
    if (!writeSwitches(connection.db)) {
        connection.db.rollback();
        return false;
    }
    if (!connection.db.commit()) {
        Logging::LogError(logPrefix + connection.db.lastError().text());
        return false;
    }
    return true;
}

bool ExportManagerForm::writeSwitches(QSqlDatabase& target)
{
    // Per-user window and tree state and every other switch stay behind; a row without a name too.
    QString removeError;
    QSqlQuery remove(target);
    remove.prepare(QStringLiteral("DELETE FROM UserSetting WHERE Name IS NULL OR Name <> :version"));
    remove.bindValue(QStringLiteral(":version"), QStringLiteral("Manager.DBVersion"));
    const bool removed = remove.exec();
    if (!removed)
        removeError = remove.lastError().text();

    // The values are bound, never pasted into the statement text.
    QString loginError, readOnlyError, passwordError;
    const bool login = insertSwitch(target, QStringLiteral("{2c0bf098-017f-488a-b3a8-e7402da55c10}"),
                                    QStringLiteral("Manager.UseLogin"), 1, &loginError);
    const bool password = insertSwitch(
        target, QStringLiteral("{f384415d-c471-4b0b-8d7e-2ea6bf9250cf}"), QStringLiteral("Manager.AdminPwd"),
        AppSettings::adminPwdDigestText(ui.lineEditPassword->text()), &passwordError);
    const bool readOnly =
        insertSwitch(target, QStringLiteral("{595f5c7b-15f0-4c34-89d9-b16ac1da92a4}"),
                     QStringLiteral("Manager.IsReadOnly"), ui.readOnly->isChecked() ? 1 : 0, &readOnlyError);
    if (removed && login && password && readOnly)
        return true;
    for (const QString& error : {removeError, loginError, readOnlyError, passwordError}) {
        if (!error.isEmpty())
            Logging::LogError(error);
    }
    return false;
}

// The copy's settings file holds what the copy needs and nothing else: what the destination held before
// (the settings of an earlier copy, naming a database, a server or a logging folder of its own) must not
// reach it. The file is written whole and then takes the place of the one the destination held.
bool ExportManagerForm::exportSettings(const QDir& destination)
{
    const QString path = destination.filePath(gProfileFileName);
    QByteArray content;
    if (!portableSettingsText(&content) || !replaceWhole(path, content)) {
        Logging::LogError(logPrefix + QStringLiteral("Could not write the settings file ") + path);
        return false;
    }
    return true;
}
