// Feeds arbitrary bytes to the recording-header reader as the file it would open, and checks what a
// header with a GUID promises.

#include "recordingheader.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly | QIODevice::Text);
    RecordingsImporter::ConnectionStruct recording;
    const bool hasGuid = RecordingHeader::read(device, recording);
    if (hasGuid != !recording.guid.isEmpty() || recording.guid != recording.guid.toLower())
        std::abort();
    // At most 20 lines of limited length were read, whatever the size of the input.
    if (device.pos() > RecordingHeader::maxLines * RecordingHeader::maxLineBytes)
        std::abort();
    if (!recording.startTime.isEmpty() && !recording.startTime.endsWith(QLatin1Char('h')))
        std::abort();
    return 0;
}
