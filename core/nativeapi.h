#pragma once

#include <QIODevice>
#include <QList>
#include <QString>

class QFile;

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
    // Whether the desktop has a web browser to open a page with. The desktop's opener ("xdg-open") says
    // it opened a page even when it finds none, so the program asks first where the opener would look:
    // the BROWSER variable, the system's browser command ("x-www-browser"), the handler the desktop names
    // for HTML pages ("xdg-mime"). True where the opener is missing or the question gets no answer: the
    // attempt to open the page then reports whether it failed.
    static bool canOpenWebPages();

    enum class Opening { Opened, Missing, NotRegularFile, Failed };
    // Opens the file at file's name in the mode (reading, or appending, which makes a missing file for its
    // owner only) only when it is a regular file, and without waiting on the way: opening a named pipe
    // waits for its other end, and a device may never answer. The reason of a failure in error.
    static Opening openRegularFile(QFile& file, QIODevice::OpenMode mode, QString* error);
    // What tells an open file from any other, whatever its name: its device and inode as text; empty when
    // they cannot be had. A file renamed away and another one put at its place differ in it.
    static QString fileIdentity(const QFile& file);
};
