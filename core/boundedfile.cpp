#include "boundedfile.h"

#include "nativeapi.h"

#include <QStringConverter>
#include <QTextStream>

namespace {

// What one read of a file takes: a batch of a few hundred log lines.
constexpr qint64 readSize = 16384;

} // namespace

BoundedFile::BoundedFile(const QString& path, qint64 maxBytes) : device(path), maxBytes(maxBytes) {}

BoundedFile::~BoundedFile() = default;

bool BoundedFile::open(QIODevice::OpenMode mode)
{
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

bool BoundedFile::readLines(QStringList& lines, qsizetype maxLength)
{
    if (!stream) {
        stream = std::make_unique<QTextStream>(&device);
        stream->setEncoding(QStringConverter::Utf8);
    }
    const QString chunk = stream->read(readSize);
    if (chunk.isEmpty())
        return false;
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
