#include "boundedfile.h"

#include "nativeapi.h"

namespace {

// What one read of a file takes: a batch of a few hundred log lines.
constexpr qint64 readSize = 16384;
// The bytes of an unfinished line kept for the line bytes' listener: more than any line that is not
// passed over can hold (four bytes a character).
constexpr qsizetype maxPendingBytes = 4 * 4096 + readSize;

} // namespace

BoundedFile::BoundedFile(const QString& path, qint64 maxBytes) : device(path), maxBytes(maxBytes) {}

BoundedFile::~BoundedFile() = default;

bool BoundedFile::open(QIODevice::OpenMode mode)
{
    textMode = mode.testFlag(QIODevice::Text);
    switch (NativeAPI::openRegularFile(device, mode, &error)) {
    case NativeAPI::Opening::Opened:
        break;
    case NativeAPI::Opening::Missing:
        refused = Refusal::Missing;
        return false;
    case NativeAPI::Opening::NotRegularFile:
        refused = Refusal::NotRegularFile;
        return false;
    case NativeAPI::Opening::Failed:
        refused = Refusal::CannotOpen;
        return false;
    }
    if (maxBytes != unbounded && device.size() > maxBytes) {
        device.close();
        refused = Refusal::TooLarge;
        return false;
    }
    refused = Refusal::None;
    return true;
}

QString BoundedFile::why() const
{
    switch (refused) {
    case Refusal::None:
        break;
    case Refusal::Missing:
        return QStringLiteral("does not exist");
    case Refusal::NotRegularFile:
        return QStringLiteral("is not a regular file");
    case Refusal::TooLarge:
        return QStringLiteral("is larger than %1 bytes").arg(maxBytes);
    case Refusal::CannotOpen:
        return QStringLiteral("cannot be opened: ") + error;
    }
    return QString();
}

QByteArray BoundedFile::readAll()
{
    return maxBytes == unbounded ? device.readAll() : device.read(maxBytes + 1);
}

bool BoundedFile::startAt(qint64 offset)
{
    if (decoder || !device.seek(offset))
        return false;
    position = offset;
    completeEnd = offset;
    if (offset > 0)
        decoder.emplace(QStringConverter::Utf8);
    return true;
}

std::optional<qint64> BoundedFile::linesEnd() const
{
    if (!utf8 || bytesAhead)
        return std::nullopt;
    return completeEnd;
}

bool BoundedFile::readLines(QStringList& lines, qsizetype maxLength)
{
    // Carriage returns are dropped here, so that the bytes read and their offsets are those of the file.
    device.setTextModeEnabled(false);
    QByteArray bytes = device.read(readSize);
    if (bytes.isEmpty())
        return false;
    if (!decoder) {
        const std::optional<QStringConverter::Encoding> named = QStringConverter::encodingForData(bytes);
        utf8 = !named || *named == QStringConverter::Utf8;
        decoder.emplace(named.value_or(QStringConverter::Utf8));
    }
    const qint64 chunkStart = position;
    position += bytes.size();
    // A line end is the same byte in UTF-8 and never part of another character.
    const qsizetype lastEnd = bytes.lastIndexOf('\n');
    if (lastEnd >= 0) {
        if (lineBytes) {
            lineBytes(pendingBytes);
            lineBytes(QByteArrayView(bytes).first(lastEnd + 1));
        }
        pendingBytes = bytes.sliced(lastEnd + 1);
        completeEnd = chunkStart + lastEnd + 1;
        bytesAhead = false;
    } else {
        pendingBytes += bytes;
    }
    if (pendingBytes.size() > maxPendingBytes) {
        if (lineBytes)
            lineBytes(pendingBytes);
        pendingBytes.clear();
        bytesAhead = true;
    }
    if (textMode)
        bytes.replace('\r', QByteArrayView());
    const QString chunk = decoder->decode(bytes);
    qsizetype begin = 0;
    // Only the new text is searched for line ends: a line that spans many reads costs each read once.
    for (qsizetype end = chunk.indexOf(QLatin1Char('\n')); end >= 0;
         end = chunk.indexOf(QLatin1Char('\n'), begin)) {
        if (passingOver) {
            passingOver = false;
        } else {
            QString line = pending;
            line += QStringView(chunk).sliced(begin, end - begin);
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.size() > maxLength)
                ++passedOver;
            else
                lines << line;
        }
        pending.clear();
        begin = end + 1;
    }
    if (!passingOver) {
        pending += QStringView(chunk).sliced(begin);
        if (pending.size() > maxLength + 1) {
            pending.clear();
            passingOver = true;
            ++passedOver;
        }
    }
    return true;
}

QString BoundedFile::passedOverText(qsizetype maxLength) const
{
    if (passedOver == 0)
        return QString();
    if (passedOver == 1)
        return QStringLiteral("1 line longer than %1 characters was passed over").arg(maxLength);
    return QStringLiteral("%1 lines longer than %2 characters were passed over").arg(passedOver).arg(maxLength);
}
