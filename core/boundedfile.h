#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <functional>
#include <optional>

// A file from outside the program: the log that the Halvora application writes, its preferences and
// recordings, a file the user chose, the program's own settings and log. It is opened only when it is a
// regular file, without ever waiting on the way (a named pipe waits for its other end, a device may never
// answer), and read within bounds of its size and of the length of its lines, so that a file that is not
// what it should be is refused with the reason instead of holding the program or filling its memory.
//
//     BoundedFile log(path, BoundedFile::unbounded);
//     if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
//         Logging::LogWarn(path + QLatin1Char(' ') + log.why());
//     QStringList lines;
//     while (log.readLines(lines, 4096)) ...
class BoundedFile {
public:
    // For a file of which only a bounded part is read (the header of a recording) or that is only
    // appended to.
    static constexpr qint64 unbounded = 0;

    enum class Refusal { None, Missing, NotRegularFile, TooLarge, CannotOpen };

    // A file larger than maxBytes is refused.
    BoundedFile(const QString& path, qint64 maxBytes);
    ~BoundedFile();
    BoundedFile(const BoundedFile&) = delete;
    BoundedFile& operator=(const BoundedFile&) = delete;

    // Opens the file for reading, or for appending (QIODevice::Append, which makes a missing file for its
    // owner only); false with the refusal when it is missing, not a regular file, too large or cannot be
    // opened.
    bool open(QIODevice::OpenMode mode);
    QFile& file() { return device; }
    Refusal refusal() const { return refused; }
    // Why the file was refused, to follow its path in a log line ("is not a regular file"); empty when it
    // was not.
    QString why() const;

    // At most the bound of the file, which must be open for reading; more than the bound only when the
    // file grew beyond it since it was opened.
    QByteArray readAll();

    // Appends the lines that the next read of the file completes, decoded as UTF-8 unless a byte-order mark
    // names another encoding, without their line ends; false at the end of the file. A line that has no
    // end yet at the end of the file is left for the next reader of the file (another program may still be
    // writing it). A line longer than maxLength characters is passed over whole, and counted. Opened in
    // text mode, every carriage return is dropped, as the toolkit's text mode does.
    bool readLines(QStringList& lines, qsizetype maxLength);
    // Reads lines from the byte offset on, which must end a line, in UTF-8 (a byte-order mark names the
    // encoding at the start of the file only); before the first readLines().
    bool startAt(qint64 offset);
    // Hears, in their order, the bytes of the lines that readLines() completes (with their line ends, as
    // they stand in the file), so that what was read can be recognised later.
    void setLineBytes(std::function<void(QByteArrayView)> sink) { lineBytes = std::move(sink); }
    // The byte offset just after the last line that readLines() completed, for a UTF-8 file; nothing for
    // a file of another encoding (its bytes and its characters do not part at the same places), or while
    // the line bytes heard run past it (a line passed over for its length).
    std::optional<qint64> linesEnd() const;
    qint64 linesPassedOver() const { return passedOver; }
    // The lines passed over, for a log line after the file's path; empty when there were none.
    QString passedOverText(qsizetype maxLength) const;

private:
    QFile device;
    qint64 maxBytes;
    Refusal refused = Refusal::None;
    QString error;
    bool textMode = false;
    std::optional<QStringDecoder> decoder;
    bool utf8 = true;
    qint64 position = 0;
    qint64 completeEnd = 0;
    // The bytes after completeEnd that the line bytes have not heard yet; heard early only when a line
    // runs past any length a line may have.
    QByteArray pendingBytes;
    bool bytesAhead = false;
    std::function<void(QByteArrayView)> lineBytes;
    QString pending;
    bool passingOver = false;
    qint64 passedOver = 0;
};
