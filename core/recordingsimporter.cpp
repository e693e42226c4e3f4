/*
 * Scans a folder for session recordings and keeps the header of each one that names a GUID in the
 * shared FileList, keyed by that GUID. FileAmount holds the number of files found by the last
 * scan. When the count is unchanged, the scan returns false and FileList stays as it was.
 * Otherwise both are rebuilt and the scan returns true.
 */
#include "recordingsimporter.h"

#include "boundedfile.h"
#include "logging.h"
#include "recordingheader.h"

#include <QDir>
#include <QFileInfo>

qint32 RecordingsImporter::FileAmount = 0;
QMultiHash<QUuid, RecordingsImporter::ConnectionStruct> RecordingsImporter::FileList;

bool RecordingsImporter::FindSessionRecords(const QString& folder)
{
    const QDir directory(folder);
    // No folder set holds no recordings; an empty path would otherwise list the working folder.
    const QFileInfoList files =
        folder.isEmpty()
            ? QFileInfoList()
            : directory.entryInfoList({QStringLiteral("*.hvs")}, QDir::Files | QDir::System,
                                      QDir::Name | QDir::IgnoreCase);
    const qint32 count = static_cast<qint32>(files.size());
    Logging::LogDebug(QStringLiteral("Directory Name: ") + directory.dirName() +
                      QStringLiteral(" - Files inside : ") + QString::number(count) +
                      QStringLiteral(" - Last Inside : ") + QString::number(FileAmount));
    // Only the number of files is compared, so the previous FileList is kept whenever the count
    // matches.
    if (count == FileAmount)
        return false;

    FileList.clear();
    FileAmount = count;
    for (const QFileInfo& info : files) {
        ConnectionStruct recording;
        // Only the header is read, however large the recording.
        BoundedFile file(info.absoluteFilePath(), BoundedFile::unbounded);
        // A file that cannot be opened is logged with its reason and left out of FileList.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            Logging::LogInfo(QStringLiteral("Recording: File (") + info.fileName() + QStringLiteral(") ") +
                             file.why() + QStringLiteral(". This file cannot be attached to a connection."));
            continue;
        }
        if (!RecordingHeader::read(file.file(), recording)) {
            Logging::LogInfo(
                QStringLiteral("Recording: IllegalHeader - File (") + info.fileName() +
                QStringLiteral(") is too old or corrupt. This file cannot be attached to a connection."));
            continue;
        }
        recording.filePath = info.absoluteFilePath();
        recording.folderPath = info.absolutePath();
        // QMultiHash keeps several recordings with one GUID; a GUID text QUuid cannot parse
        // becomes the null UUID.
        FileList.insert(QUuid::fromString(recording.guid), recording);
        Logging::LogDebug(QStringLiteral("SessionRecordingFile found with legal Header"));
    }
    return true;
}
