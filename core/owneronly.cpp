/*
 * Gives files and folders owner-only permissions: an existing file is restricted in place, a
 * missing one is created with them, and an existing folder is left untouched.
 */
#include "owneronly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool OwnerOnly::file(const QString& path)
{
    const QFileInfo existing(path);
    if (existing.exists())
        return existing.isFile() && QFile::setPermissions(path, filePermissions);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly, filePermissions))
        return false;
    file.close();
    return true;
}

bool OwnerOnly::folder(const QDir& parent, const QString& name)
{
    if (parent.exists(name))
        return true;
    return parent.mkdir(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
