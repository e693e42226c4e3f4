#pragma once

#include <QList>
#include <QString>

// The thin platform layer: user name, well-known folders, the single-instance lock, the Halvora
// application's version and the file browser. Nothing else in the program asks which system it runs on.
class NativeAPI {
public:
    enum SpecialFolder { UserLogs = 0, Applications = 1 };

    static bool LockMutex();
    // The operating-system user: LOGNAME, else USER, else the name of the account the process runs under
    // (a service or a desktop session may set neither variable, and the change log needs a name).
    static QString getEnvironmentUserName();
    static QString getEnvironmentUserDomainName();
    static QString getSpecialFolderPath(int folder);
    static QList<int> getHalvoraVersion(const QString& folder);
    // The Halvora application's preference property list.
    static QString halvoraPreferencesPath();
    // Shows a folder in the desktop's file browser ("xdg-open", started detached); false when the
    // opener could not be started.
    static bool openInFileBrowser(const QString& path);
};
