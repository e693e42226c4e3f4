#pragma once

#include <QMultiHash>
#include <QString>
#include <QUuid>

// The process-wide index of the session recordings ("*.hvs") in the recording folder, keyed by the
// session GUID of their headers. Never instantiated.
class RecordingsImporter {
public:
    // One recording file.
    struct ConnectionStruct {
        qint32 clientID = 0;
        qint32 serverID = 0;
        QString guid = QLatin1String(""); // braced, trimmed, lower case, as the header names it
        QString filePath = QLatin1String("");
        QString folderPath = QLatin1String("");
        QString startTime = QLatin1String(""); // "hh:mmh"
        QString date = QLatin1String("");      // as the header writes it

        void clear() { *this = ConnectionStruct(); }
    };

    static qint32 FileAmount;
    static QMultiHash<QUuid, ConnectionStruct> FileList;

    // Rebuilds the index when the number of recordings in the folder changed; true when it did.
    static bool FindSessionRecords(const QString& folder);
};
