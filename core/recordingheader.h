#pragma once

#include "recordingsimporter.h"

#include <QIODevice>
#include <QString>

// The text header at the beginning of a session recording: at most 20 lines, up to and including the
// first line with BEGIN. The recording data after it is never read.
class RecordingHeader {
public:
    static constexpr int maxLines = 20;
    // Longer lines are taken in pieces of this size, each counting as a line, so that a file without
    // line ends is never read far.
    static constexpr qint64 maxLineBytes = 4096;

    // Fills the recording's header fields from the device, open for reading; returns whether the
    // header named a GUID (a recording without one cannot be attached to a connection).
    static bool read(QIODevice& device, RecordingsImporter::ConnectionStruct& recording);
    // Takes one header line into the recording; returns whether the line ends the header.
    static bool readLine(const QString& line, RecordingsImporter::ConnectionStruct& recording, bool& hasGuid);
};
