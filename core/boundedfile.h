#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

class QTextStream;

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
    // writing it). A line longer than maxLength characters is passed over whole, and counted.
    bool readLines(QStringList& lines, qsizetype maxLength);
    qint64 linesPassedOver() const { return passedOver; }
    // The lines passed over, for a log line after the file's path; empty when there were none.
    QString passedOverText(qsizetype maxLength) const;

private:
    QFile device;
    qint64 maxBytes;
    Refusal refused = Refusal::None;
    QString error;
    std::unique_ptr<QTextStream> stream;
    QString pending;
    bool passingOver = false;
    qint64 passedOver = 0;
};
