#pragma once

#include <QFileDevice>
#include <QString>

class QDir;

// Who may read what the program writes. The database holds passwords encrypted with a pass phrase that is,
// by default, a constant of the build: the encryption alone keeps no other local user from reading them,
// so the profile folder, the settings, the database, its backups and snapshots and the log are made for
// their owner only.
class OwnerOnly {
public:
    static constexpr QFileDevice::Permissions filePermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    // Restricts an existing file to its owner; a missing one is made, empty, for its owner only. False when
    // neither could be done (also when a folder stands at the path, which is left alone).
    static bool file(const QString& path);
    // Makes the folder `name` in `parent` for its owner only; a folder that exists stays as it is.
    static bool folder(const QDir& parent, const QString& name);
};
