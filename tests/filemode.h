#pragma once

// The permission bits of a file or folder as stat gives them (-1 when there is none), for the tests that
// check who may read what the program writes.

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace FileMode {

inline int of(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// "0600" and the like, for a failing check's message.
inline QString text(const QString& path)
{
    return path + QStringLiteral(": ") + QString::number(of(path), 8);
}

} // namespace FileMode
