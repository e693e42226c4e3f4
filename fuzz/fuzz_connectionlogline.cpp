// Feeds arbitrary bytes to the connection-log line parser, decoded as the importer decodes the log and
// also as raw UTF-16 (lone surrogates included), and checks what a parsed line promises.

#include "connectionlogline.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(const QString& text)
{
    const std::optional<ConnectionLogLine> line = ConnectionLogLine::parse(text);
    if (!line)
        return;
    if (!line->start.isValid() || !line->finish.isValid() || line->start.timeSpec() != Qt::UTC
        || line->finish.timeSpec() != Qt::UTC)
        std::abort();
    if (line->address != line->address.trimmed() || line->user != line->user.trimmed())
        std::abort();
    // The hash keeps its top four bits clear.
    if (line->hash() > 0x0fffffffu)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(QString::fromUtf8(bytes));

    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, (size / 2) * 2);
    check(units);
    return 0;
}
