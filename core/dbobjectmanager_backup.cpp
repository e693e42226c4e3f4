#include "dbobjectmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const int backupsKept = 3;
const QString backupDateFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

// Keeps up to three dated copies beside the database file. The date in a copy's name is written year
// first with fixed widths, so the order of the names is the order of the dates.
void DBObjectManager::BackupSQLite(const QString& path, const QDate& today)
{
    const QFileInfo database(path);
    const QDir folder = database.absoluteDir();
    const QString name = database.fileName();

    // The wildcard ".????-??-??.bak", its question marks escaped so that no compiler reads trigraphs.
    const QStringList candidates =
        folder.entryList({name + QStringLiteral(".\?\?\?\?-\?\?-\?\?.bak")}, QDir::Files, QDir::Name);
    bool due = true;
    if (!candidates.isEmpty()) {
        const QRegularExpression backupName(QRegularExpression::anchoredPattern(
            QStringLiteral("^(?:%1\\.)(\\d\\d\\d\\d-\\d\\d-\\d\\d)(?:\\.bak)")
                .arg(QRegularExpression::escape(name))));
        QStringList backups;
        QString newestDate;
        for (const QString& candidate : candidates) {
            const QRegularExpressionMatch match = backupName.match(candidate);
            if (!match.hasMatch())
                continue;
            backups.append(candidate);
            newestDate = match.captured(1);
        }

        if (!backups.isEmpty()) {
            due = QDate::fromString(newestDate, backupDateFormat).daysTo(today) > 1;
            const int surplus = backups.size() + (due ? 1 : 0) - backupsKept;
            for (int i = 0; i < surplus; ++i)
                QFile::remove(folder.filePath(backups.at(i)));
        }
    }

    if (due)
        QFile::copy(path, folder.filePath(name + QLatin1Char('.') + today.toString(backupDateFormat) +
                                          QStringLiteral(".bak")));
}
