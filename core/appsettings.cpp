/*
 * Holds the program's settings in one static QSettings that Init opens. Init first reads the
 * settings file in the current folder, whose profile value decides where the real settings live. A
 * local or empty profile keeps that file. Otherwise the file in the user's logs folder, or in the
 * named folder, replaces it, and profileDir points there. Getters go through settingValue and so
 * give defaults even before Init, while setters write to settings directly and need Init first.
 * Login, read-only mode and the admin password are per-user values kept through FormHelper, and
 * custom field captions come from the database.
 */
#include "appsettings.h"

#include "boundedfile.h"
#include "constants.h"
#include "cryptohelper.h"
#include "dbobjectmanager.h"
#include "formhelper.h"
#include "logging.h"
#include "nativeapi.h"
#include "owneronly.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <utility>

#ifndef HV_PASSPHRASE
#error "HV_PASSPHRASE must be set by the build"
#endif

// Owned here: each Init deletes it and opens a new one. It is null until the first Init.
QSettings* AppSettings::settings = nullptr;
// Notes about settings files that openSettingsFile refused. They collect until takeUnreadSettings
// hands them out.
QStringList AppSettings::unreadSettings;
// The profile folder chosen by Init. The default QDir, the current folder ".", stands for the
// local profile. Relative database paths and the default logging path resolve against it.
QDir AppSettings::profileDir;
// Set only by Init, on the first start of a profile folder, to the value of showSQLConfig.
bool AppSettings::showoptionsonstart = false;
bool AppSettings::showSQLConfig = false;
QString AppSettings::applicationPath;
AppSettings::HalvoraVersion AppSettings::hvVersion = AppSettings::Halvora4;

namespace {

// Key names as stored in the INI settings file.
const QString keySessionFolder = QStringLiteral("SessionFolder");
const QString keyUseHalvoraSessionFolder = QStringLiteral("UseHalvoraSessionFolder");
const QString keySqliteDatabase = QStringLiteral("sqliteDatabase");
const QString keyUseSqlServer = QStringLiteral("useSqlServer");
const QString keySqlHost = QStringLiteral("sqlHost");
const QString keySqlDatabase = QStringLiteral("sqlDatabase");
const QString keySqlUser = QStringLiteral("sqlUser");
const QString keySqlPwd = QStringLiteral("sqlPwd");
const QString keySqlPwdEncrypted = QStringLiteral("sqlPwdEncrypted");
const QString keyStandardRate = QStringLiteral("standardRate");
const QString keyCurrency = QStringLiteral("currency");
const QString keyStandardMode = QStringLiteral("standardMode");
const QString keyStandardQuality = QStringLiteral("standardQuality");
const QString keyLoggingActivated = QStringLiteral("isLoggingActivated");
const QString keyLoggingPath = QStringLiteral("loggingPath");
const QString keyMinSecForConnectionImport = QStringLiteral("minSecForConnectionImport");
const QString keyMergeDistanceMin = QStringLiteral("mergeDistanceMin");
const QString keyCryptoPassPhrase = QStringLiteral("cryptoPassPhrase");
const QString keyHalvoraDownloadUrl = QStringLiteral("halvoraDownloadUrl");
const QString keyHalvoraQuickSupportUrl = QStringLiteral("halvoraQuickSupportUrl");
const QString keyHalvoraWebsiteUrl = QStringLiteral("halvoraWebsiteUrl");

// Keys of per-user values kept by FormHelper. Storing them under sharedUser makes them one value
// for every user.
const QString settingUseLogin = QStringLiteral("Manager.UseLogin");
const QString settingIsReadOnly = QStringLiteral("Manager.IsReadOnly");
const QString settingAdminPwd = QStringLiteral("Manager.AdminPwd");
const QString sharedUser = QStringLiteral("All");

// A settings file of hand-written keys is a few kilobytes.
constexpr qint64 maxSettingsBytes = 1024 * 1024;

// Every getter works before Init (then every key has its default), so that early code and tests
// need no settings file.
QVariant settingValue(QSettings* settings, const QString& key, const QVariant& defaultValue)
{
    // With a file open, a key the file lacks still yields the default.
    return settings ? settings->value(key, defaultValue) : defaultValue;
}

// An address outside the program that the settings file may replace; blank text keeps the default.
QString outsideAddress(QSettings* settings, const QString& key, const QString& defaultAddress)
{
    // Whitespace is trimmed, so a value of "   " counts as blank and the default address is
    // returned.
    const QString configured = settingValue(settings, key, QString()).toString().trimmed();
    return configured.isEmpty() ? defaultAddress : configured;
}

QString languageCodeOfDocuments()
{
    // A system locale of "de_AT" gives "DE". Any non-German locale, for example "fr_FR", falls
    // back to "EN".
    return QLocale::system().name().left(2).toUpper() == QLatin1String("DE") ? QStringLiteral("DE")
                                                                             : QStringLiteral("EN");
}

// The documents are not part of every installation; the desktop would open a missing one without a word.
void openDocumentBesideProgram(const QString& pattern, QWidget* parent)
{
    // The pattern's %1 takes the language code. A pattern "X_%1.pdf" becomes "X_EN.pdf" on an
    // English system, in the program's own folder.
    const QString path =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + pattern.arg(languageCodeOfDocuments());
    if (QFileInfo::exists(path)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return;
    }
    // A missing document is logged and also reported to the user in a warning box.
    Logging::LogWarn(QStringLiteral("Document not found: ") + path);
    // The caller may show the busy cursor; the box wants the normal one.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox::warning(parent, AppSettings::getApplicationTitle(true),
                         AppSettings::tr("The document\n%1\ncould not be found, so it cannot be opened.")
                             .arg(QDir::toNativeSeparators(path)),
                         QMessageBox::Ok);
    // Pairs with the override set above, so the caller's cursor is back once the box closes.
    QApplication::restoreOverrideCursor();
}

} // namespace

// May run more than once, for example once per database folder. Deleting the old object and
// resetting profileDir and showoptionsonstart keeps nothing from a previous profile.
void AppSettings::Init()
{
    delete settings;
    profileDir = QDir();
    showoptionsonstart = false;
    // Relative to the current folder. This first file only tells which profile to use, unless the
    // profile is local.
    settings = openSettingsFile(gProfileFileName);
    showSQLConfig = settings->value(gShowSQLConfig, false).toBool();
    // A file without the key means the user profile.
    const QString profile = settings->value(gSettingProfile, gSettingProfile_User).toString();

    // The settings file holds the SQL Server password: only its owner may read it. The toolkit writes the
    // file anew beside the old one and keeps the old one's permissions, so a file made owner-only stays so.
    if (profile == gSettingProfile_Local || profile.isEmpty()) {
        // Local profile: the file in the current folder stays the settings, and profileDir stays
        // the default QDir.
        OwnerOnly::file(gProfileFileName);
        return;
    }

    QDir chosen;
    // User profile: a folder named gProfileDirName inside the user logs folder, made owner-only.
    // If it cannot be entered, settings stays on the first file and profileDir stays default.
    if (profile == gSettingProfile_User) {
        // The logs folder always exists where the program came from; here it may have to be made.
        const QString logsFolder = NativeAPI::getSpecialFolderPath(NativeAPI::UserLogs);
        QDir().mkpath(logsFolder);
        chosen = QDir(logsFolder);
        OwnerOnly::folder(chosen, gProfileDirName);
        if (!chosen.cd(gProfileDirName))
            return;
    } else {
        // Any other value is taken as a folder path. If that folder does not exist, the first file
        // stays in use.
        chosen = QDir(profile);
        if (!chosen.exists())
            return;
    }
    profileDir = chosen;

    // The first file's object is dropped only now that a profile folder is certain. The new file
    // is restricted before it is opened.
    delete settings;
    OwnerOnly::file(profileDir.filePath(gProfileFileName));
    settings = openSettingsFile(profileDir.filePath(gProfileFileName));
    // Only a profile folder can set this flag, so the local profile never asks for the options on
    // start.
    if (isFirstStart())
        showoptionsonstart = showSQLConfig;
}

QSettings* AppSettings::openSettingsFile(const QString& path)
{
    // BoundedFile only checks the file; QSettings does the reading.
    BoundedFile file(path, maxSettingsBytes);
    // Only a file that is not a regular file or is too large falls back to memory. Any other
    // failed open still gets a QSettings on the path, so values can be saved there.
    if (file.open(QIODevice::ReadOnly) || (file.refusal() != BoundedFile::Refusal::NotRegularFile &&
                                           file.refusal() != BoundedFile::Refusal::TooLarge))
        return new QSettings(path, QSettings::IniFormat);
    unreadSettings << QStringLiteral("AppSettings: the settings file '%1' is not read: it %2; the defaults are "
                                     "used, and nothing is written to it.")
                          .arg(QFileInfo(path).absoluteFilePath(), file.why());
    // Without a file name the toolkit keeps the values in memory only.
    return new QSettings(QString(), QSettings::IniFormat);
}

QStringList AppSettings::takeUnreadSettings()
{
    // Returns the collected notes and empties the list, so each note is handed out once.
    return std::exchange(unreadSettings, QStringList());
}

bool AppSettings::isShowSQLConfig()
{
    return showSQLConfig;
}

bool AppSettings::isFirstStart()
{
    // No file, or no key in it, counts as a first start.
    return settingValue(settings, gFirstStart, true).toBool();
}

void AppSettings::setFirstStart(bool value)
{
    // Like every setter here, this dereferences settings, so it must follow Init.
    settings->setValue(gFirstStart, value);
}

bool AppSettings::isManagerPortable()
{
    return settingValue(settings, gManagerPortable, false).toBool();
}

bool AppSettings::isShowOptionsOnStart()
{
    return showoptionsonstart;
}

void AppSettings::setShowOptionsOnStart(bool value)
{
    showoptionsonstart = value;
}

QString AppSettings::getSessionFolder()
{
    return settingValue(settings, keySessionFolder, QString()).toString();
}

void AppSettings::setSessionFolder(const QString& value)
{
    settings->setValue(keySessionFolder, value);
}

bool AppSettings::getUseHalvoraSessionFolder()
{
    return settingValue(settings, keyUseHalvoraSessionFolder, false).toBool();
}

void AppSettings::setUseHalvoraSessionFolder(bool value)
{
    settings->setValue(keyUseHalvoraSessionFolder, value);
}

QString AppSettings::getSQLiteDatabase()
{
    // A blank value falls back to gDatabaseFileName. A relative path resolves against profileDir
    // and is cleaned, so "../db.sqlite" in profile folder /p/q becomes /p/db.sqlite.
    QString path = settingValue(settings, keySqliteDatabase, gDatabaseFileName).toString();
    if (path.isEmpty())
        path = gDatabaseFileName;
    if (QDir::isRelativePath(path))
        return QDir::cleanPath(profileDir.filePath(path));
    return path;
}

void AppSettings::setSQLiteDatabase(const QString& value)
{
    settings->setValue(keySqliteDatabase, value);
}

bool AppSettings::getUseSqlServer()
{
    return settingValue(settings, keyUseSqlServer, false).toBool();
}

void AppSettings::setUseSqlServer(bool value)
{
    settings->setValue(keyUseSqlServer, value);
}

QString AppSettings::getSqlHost()
{
    return settingValue(settings, keySqlHost, QString()).toString();
}

void AppSettings::setSqlHost(const QString& value)
{
    settings->setValue(keySqlHost, value);
}

QString AppSettings::getSqlDatabase()
{
    return settingValue(settings, keySqlDatabase, QString()).toString();
}

void AppSettings::setSqlDatabase(const QString& value)
{
    settings->setValue(keySqlDatabase, value);
}

QString AppSettings::getSqlUser()
{
    return settingValue(settings, keySqlUser, QString()).toString();
}

void AppSettings::setSqlUser(const QString& value)
{
    settings->setValue(keySqlUser, value);
}

QString AppSettings::getSqlPwd()
{
    // When both keys exist, the encrypted one wins.
    if (settings && settings->contains(keySqlPwdEncrypted))
        return CryptoHelper::DecryptFromHex(settings->value(keySqlPwdEncrypted).toString());
    // Files written before the password was encrypted still hold it in clear text.
    return settingValue(settings, keySqlPwd, QString()).toString();
}

void AppSettings::setSqlPwd(const QString& password)
{
    // Writing the encrypted form and removing the clear one leaves only one form of the password
    // in the file.
    settings->setValue(keySqlPwdEncrypted, CryptoHelper::EncryptToHex(password));
    settings->remove(keySqlPwd);
}

QString AppSettings::getStandardRate()
{
    return settingValue(settings, keyStandardRate, QStringLiteral("0")).toString();
}

double AppSettings::getStandardRateValue()
{
    bool isNumber = false;
    const double rate = getStandardRate().toDouble(&isNumber);
    return isNumber && std::isfinite(rate) ? rate : 0;
}

void AppSettings::setStandardRate(const QString& value)
{
    settings->setValue(keyStandardRate, value);
}

QString AppSettings::getStandardCurrency()
{
    return settingValue(settings, keyCurrency, QStringLiteral("EUR")).toString();
}

void AppSettings::setStandardCurrency(const QString& value)
{
    settings->setValue(keyCurrency, value);
}

int AppSettings::getStandardMode()
{
    return settingValue(settings, keyStandardMode, 1).toInt();
}

void AppSettings::setStandardMode(int value)
{
    settings->setValue(keyStandardMode, value);
}

int AppSettings::getStandardQuality()
{
    return settingValue(settings, keyStandardQuality, 1).toInt();
}

void AppSettings::setStandardQuality(int value)
{
    settings->setValue(keyStandardQuality, value);
}

bool AppSettings::getLoggingActivated()
{
    return settingValue(settings, keyLoggingActivated, true).toBool();
}

void AppSettings::setLoggingActivated(bool value)
{
    settings->setValue(keyLoggingActivated, value);
}

QString AppSettings::getLoggingPath()
{
    // With the local profile the default is ".", the path of the default QDir.
    return settingValue(settings, keyLoggingPath, profileDir.path()).toString();
}

void AppSettings::setLoggingPath(const QString& value)
{
    settings->setValue(keyLoggingPath, value);
}

int AppSettings::getMinSecForConnectionImport()
{
    return settingValue(settings, keyMinSecForConnectionImport, 5).toInt();
}

void AppSettings::setMinSecForConnectionImport(int value)
{
    settings->setValue(keyMinSecForConnectionImport, value);
}

int AppSettings::getMergeDistanceMin()
{
    return settingValue(settings, keyMergeDistanceMin, 0).toInt();
}

void AppSettings::setMergeDistanceMin(int value)
{
    settings->setValue(keyMergeDistanceMin, value);
}

QString AppSettings::getCryptoPassPhrase()
{
    const QString configured = settingValue(settings, keyCryptoPassPhrase, QString()).toString();
    // A blank or missing value means the passphrase the build supplies in HV_PASSPHRASE.
    return configured.isEmpty() ? QStringLiteral(HV_PASSPHRASE) : configured;
}

void AppSettings::copyCryptoPassPhraseTo(QSettings& other)
{
    const QString phrase = getCryptoPassPhrase();
    // The phrase is written only when it differs from the build's, so a copy left at the default
    // keeps following its own build's phrase.
    if (phrase == QLatin1String(HV_PASSPHRASE))
        other.remove(keyCryptoPassPhrase);
    else
        other.setValue(keyCryptoPassPhrase, phrase);
}

void AppSettings::copySettingsOfACopyTo(QSettings& other)
{
    // Each key present here is copied, and each absent one is removed from other. Other thus ends
    // with exactly this file's values for these keys, and before Init they are all removed.
    for (const QString& key :
         {keyStandardRate, keyCurrency, keyStandardMode, keyStandardQuality, keyMinSecForConnectionImport,
          keyMergeDistanceMin, keyHalvoraDownloadUrl, keyHalvoraQuickSupportUrl, keyHalvoraWebsiteUrl}) {
        if (settings && settings->contains(key))
            other.setValue(key, settings->value(key));
        else
            other.remove(key);
    }
}

QString AppSettings::getHalvoraDownloadUrl()
{
    return outsideAddress(settings, keyHalvoraDownloadUrl,
                          QStringLiteral("https://www.halvora.com/download"));
}

QString AppSettings::getHalvoraQuickSupportUrl()
{
    return outsideAddress(settings, keyHalvoraQuickSupportUrl,
                          QStringLiteral("https://www.halvora.com/download/quicksupport"));
}

QString AppSettings::getHalvoraWebsiteUrl()
{
    return outsideAddress(settings, keyHalvoraWebsiteUrl, QStringLiteral("https://www.halvora.com"));
}

bool AppSettings::getUseLogin()
{
    // Read from the per-user store under the shared user, not from the settings file.
    return FormHelper::getUserSetting(settingUseLogin, sharedUser).toBool();
}

void AppSettings::setUseLogin(bool on)
{
    FormHelper::setUserSetting(settingUseLogin, sharedUser, on);
}

bool AppSettings::getIsReadOnlyMode()
{
    return FormHelper::getUserSetting(settingIsReadOnly, sharedUser).toBool();
}

QByteArray AppSettings::getAdminPwdHash()
{
    // Stored as hex text. An unset value gives an empty array, which no 16-byte MD5 digest equals.
    return QByteArray::fromHex(FormHelper::getUserSetting(settingAdminPwd, sharedUser).toString().toLatin1());
}

void AppSettings::setAdminPwdHash(const QString& password)
{
    FormHelper::setUserSetting(settingAdminPwd, sharedUser, adminPwdDigestText(password));
}

namespace {

QByteArray md5Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

bool isLatin1(const QString& text)
{
    // True when every character's code is at most 0xFF; empty text counts as Latin-1.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// Latin-1 text keeps the digest that earlier versions, and the programs sharing the database, make of it;
// their Latin-1 form of other text turns every such character into "?", which any other characters would
// match.
QByteArray adminPwdDigest(const QString& password)
{
    const QString text = password.trimmed();
    // Trimmed first, so " abc " has the same digest as "abc".
    return md5Of(isLatin1(text) ? text.toLatin1() : text.toUtf8());
}

} // namespace

QString AppSettings::adminPwdDigestText(const QString& password)
{
    // The 16-byte digest as 32 hex characters, the form getAdminPwdHash decodes.
    return QString::fromLatin1(adminPwdDigest(password).toHex());
}

// For a Latin-1 password both comparisons digest the same bytes, so only non-Latin-1 input gains
// from the second one.
bool AppSettings::adminPwdMatches(const QString& typed)
{
    const QByteArray stored = getAdminPwdHash();
    // A password outside Latin-1 stored by an earlier version has the digest of its Latin-1 form.
    return adminPwdDigest(typed) == stored || md5Of(typed.trimmed().toLatin1()) == stored;
}

QString AppSettings::getApplicationTitle(bool plain)
{
    // plain gives only the base name, as in the title of message boxes.
    QString title = QStringLiteral("Halvora Manager");
    if (plain)
        return title;
    if (isManagerPortable())
        title += QStringLiteral(" Portable");
    if (getIsReadOnlyMode())
        title += tr(" (Read-Only)");
    return title;
}

QString AppSettings::getAppVersion()
{
    // The fourth part is empty, so the result is "4.0.599 " with a trailing space.
    return QStringLiteral("%1.%2.%3 %4")
        .arg(QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("599"), QString());
}

QString AppSettings::getCompany()
{
    return QStringLiteral("Halvora Manager developers");
}

void AppSettings::OpenManual(QWidget* parent)
{
    openDocumentBesideProgram(gFileNameManual, parent);
}

void AppSettings::OpenMSSQLHelp(QWidget* parent)
{
    openDocumentBesideProgram(gFileNameMSQLHelp, parent);
}

QString AppSettings::getFFDescByType(Partner::CustomFieldType type)
{
    // Needs an open current database. The caption stored there wins over the built-in ones.
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT Name FROM CustomFieldDesc WHERE Type=:type"));
    query.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    QString caption;
    // The caption stays empty when no row matches the type.
    DBObjectManager::ExecLookup(query, QStringLiteral("AppSettings"),
                                [&caption](const QSqlQuery& row) { caption = row.value(0).toString(); });
    if (!caption.isEmpty())
        return caption;
    // A missing or empty stored name falls back to the translated built-in caption of the type.
    switch (type) {
    case Partner::Contact:
        return tr("Contact");
    case Partner::Company:
        return tr("Company");
    case Partner::EMail:
        return tr("E-Mail");
    case Partner::Phone:
        return tr("Phone");
    case Partner::OS:
        return tr("OS");
    case Partner::Hardware:
        return tr("Hardware");
    case Partner::FreeField7:
        return tr("Free field 7");
    case Partner::FreeField8:
        return tr("Free field 8");
    }
    // A value outside the listed types gives empty text.
    return QString();
}

void AppSettings::setFFDescByType(Partner::CustomFieldType type, const QString& caption)
{
    DBObjectManager* manager = DBObjectManager::current();
    QSqlQuery lookup = manager->getNewQuery();
    lookup.prepare(QStringLiteral("SELECT ID FROM CustomFieldDesc WHERE Type=:type"));
    lookup.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    int rowID = 0;
    // What ExecLookup returns decides between updating the found row and inserting a new one.
    const bool found =
        DBObjectManager::ExecLookup(lookup, QStringLiteral("AppSettings"),
                                    [&rowID](const QSqlQuery& row) { rowID = row.value(0).toInt(); });

    QSqlQuery write = manager->getNewQuery();
    if (found) {
        write.prepare(QStringLiteral("UPDATE CustomFieldDesc SET Name=:value WHERE ID=:id"));
        write.bindValue(QStringLiteral(":value"), caption);
        write.bindValue(QStringLiteral(":id"), rowID);
    } else {
        write.prepare(QStringLiteral(
            "INSERT INTO CustomFieldDesc (UniqueID, Name , Type ) VALUES ( :uuid , :name , :type )"));
        // QUuid::toString without arguments gives the braced form.
        write.bindValue(QStringLiteral(":uuid"), QUuid::createUuid().toString());
        write.bindValue(QStringLiteral(":name"), caption);
        write.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    }
    DBObjectManager::ExecQueryAndRetry(write, QStringLiteral("AppSettings"));
}

QDir AppSettings::getProfileDir()
{
    return profileDir;
}

void AppSettings::ManageLogfile()
{
    const QDir dir(getLoggingPath());
    QFile log(dir.filePath(gLogfileName));
    // Rotation happens only above 1048576 bytes (1 MiB). A log of exactly that size is kept, and a
    // missing log is left alone.
    if (!log.exists() || log.size() <= 1048576)
        return;
    // QFile::rename does not overwrite an existing file, so the old copy is removed first. The
    // current log then becomes the old one, and the next write starts a new file.
    QFile::remove(dir.filePath(gLogfileNameOld));
    log.rename(dir.filePath(gLogfileNameOld));
}
