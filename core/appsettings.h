#pragma once

#include "partner.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>

class QWidget;

// The one place through which the program reads and writes its configuration: the settings file
// "hvmanager.ini" of the profile folder, the switches held in the database, the custom-field captions,
// and the whereabouts of the Halvora application. Never instantiated; a QObject only for tr().
class AppSettings : public QObject {
    Q_OBJECT

public:
    enum HalvoraVersion { Halvora3 = 0, Halvora4 = 1 };

    static void Init();
    static void ManageLogfile();
    // What Init found at the place of a settings file and left unread (a named pipe, a device, a file far
    // larger than settings are), each once: said by the log's beginning, since the log's place is itself
    // a setting.
    static QStringList takeUnreadSettings();

    static bool isShowSQLConfig();
    static bool isFirstStart();
    static void setFirstStart(bool value);
    static bool isManagerPortable();
    static bool isShowOptionsOnStart();
    static void setShowOptionsOnStart(bool value);

    static QString getSessionFolder();
    static void setSessionFolder(const QString& value);
    static bool getUseHalvoraSessionFolder();
    static void setUseHalvoraSessionFolder(bool value);
    static QString getSQLiteDatabase();
    static void setSQLiteDatabase(const QString& value);
    static bool getUseSqlServer();
    static void setUseSqlServer(bool value);
    static QString getSqlHost();
    static void setSqlHost(const QString& value);
    static QString getSqlDatabase();
    static void setSqlDatabase(const QString& value);
    static QString getSqlUser();
    static void setSqlUser(const QString& value);
    static QString getSqlPwd();
    static void setSqlPwd(const QString& password);
    static QString getStandardRate();
    // The standard rate as the number that prices are computed with: 0 when the stored text is not a
    // finite number (a settings file edited by hand may hold "nan", "inf" or any text).
    static double getStandardRateValue();
    static void setStandardRate(const QString& value);
    static QString getStandardCurrency();
    static void setStandardCurrency(const QString& value);
    static int getStandardMode();
    static void setStandardMode(int value);
    static int getStandardQuality();
    static void setStandardQuality(int value);
    static bool getLoggingActivated();
    static void setLoggingActivated(bool value);
    static QString getLoggingPath();
    static void setLoggingPath(const QString& value);
    static int getMinSecForConnectionImport();
    static void setMinSecForConnectionImport(int value);
    static int getMergeDistanceMin();
    static void setMergeDistanceMin(int value);
    // The pass phrase of the stored passwords: the build's default unless the settings file names one.
    static QString getCryptoPassPhrase();
    // Gives another settings file (a portable copy's) the pass phrase in use, so that the program reading it
    // decrypts what this one encrypted; the build's default goes as no key, as this file has it.
    static void copyCryptoPassPhraseTo(QSettings& other);
    // Gives another settings file (a portable copy's) what the program reading it needs to show and price
    // what this one does: the standard rate and currency, the type and quality of new partners, the import
    // thresholds and the addresses outside the program. A key this file does not hold stays out of it too,
    // so that both read the same default.
    static void copySettingsOfACopyTo(QSettings& other);
    // Where the Halvora application is downloaded (the link of the not-installed notice), where the
    // partner downloads its quick-support module (named in the invitation mail), and the maker's web site.
    static QString getHalvoraDownloadUrl();
    static QString getHalvoraQuickSupportUrl();
    static QString getHalvoraWebsiteUrl();

    // Switches shared by everybody who uses the database.
    static bool getUseLogin();
    static void setUseLogin(bool on);
    static bool getIsReadOnlyMode();
    static QByteArray getAdminPwdHash();
    static void setAdminPwdHash(const QString& password);
    // The stored form of an admin password: the lower-case hex MD5 of its trimmed text, in Latin-1 when
    // every character has one and in UTF-8 otherwise.
    static QString adminPwdDigestText(const QString& password);
    // Whether a typed password opens the program: its stored form, or the one earlier versions stored
    // for it (of its Latin-1 form, a character outside Latin-1 as "?").
    static bool adminPwdMatches(const QString& typed);

    static QString getApplicationTitle(bool plain);
    static QString getAppVersion();
    static QString getCompany();
    // The manual and the SQL Server help beside the program; a box over the parent says when it is not there.
    static void OpenManual(QWidget* parent = nullptr);
    static void OpenMSSQLHelp(QWidget* parent = nullptr);

    static QString getFFDescByType(Partner::CustomFieldType type);
    static void setFFDescByType(Partner::CustomFieldType type, const QString& caption);

    // Where the Halvora application, its connection log and its recordings are.
    static QDir getHalvoraAppDirectory();
    static QString getHalvoraInstallationDirectory();
    static bool checkForExecutable(const QString& path);
    static QString getAbsoluteHalvoraFilePath();
    static QList<int> getHalvoraVersion();
    static HalvoraVersion getHalvoraVersionUsing();
    static void setHalvoraVersionUsing(HalvoraVersion version);
    static QString getHalvoraSessionFolder();
    static QString getCurrentSessionFolder();
    // What is started for the Halvora application: "Halvora.app" itself when it is an executable file,
    // the executable "Contents/MacOS/Halvora" inside it when it is a bundle folder.
    static QString getHalvoraExecutablePath();
    // Tests only: forgets the remembered installation folder, so that the next call searches again,
    // and makes the search look for the applications folder in the given folder instead of
    // "/Applications" (an empty text goes back to "/Applications").
    static void resetHalvoraSearchForTesting(const QString& applicationsFolder = QString());

    static QDir getProfileDir();

private:
    // The settings file at the path, or settings that start empty and are never written where the path
    // holds something that is not a settings file: the program runs on its defaults and leaves it alone.
    static QSettings* openSettingsFile(const QString& path);

    static QSettings* settings;
    static QStringList unreadSettings;
    static QDir profileDir;
    static bool showoptionsonstart;
    static bool showSQLConfig;
    static QString applicationPath;
    static HalvoraVersion hvVersion;
};
