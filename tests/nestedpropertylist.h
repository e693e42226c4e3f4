#pragma once

// The Halvora application's preferences as a hostile program could leave them: a property list whose
// dictionary holds the "Version" text and, under "Nested", arrays nested the given number of levels deep.
// Written byte by byte (the property-list library would recurse over the levels as it writes them).

#include <QByteArray>
#include <QList>

namespace NestedPropertyList {

// The binary form: the dictionary, its two keys, the version and one array per level, each holding the
// next, the last empty (or, looped, holding the first again). Object references take refSize bytes,
// offsets four.
inline QByteArray binary(const QByteArray& version, int levels, int refSize, bool looped = false)
{
    const int objects = 4 + levels;
    const auto bigEndian = [](quint64 value, int size) {
        QByteArray bytes(size, '\0');
        for (int i = size - 1; i >= 0; --i, value >>= 8)
            bytes[i] = char(value & 0xff);
        return bytes;
    };
    QByteArray data("bplist00");
    QList<quint64> offsets;
    offsets << data.size();
    data += char(0xd2) + bigEndian(1, refSize) + bigEndian(2, refSize) + bigEndian(3, refSize) +
            bigEndian(4, refSize);
    for (const QByteArray& text : {QByteArray("Version"), QByteArray("Nested"), version}) {
        offsets << data.size();
        data += char(0x50 | text.size()) + text;
    }
    for (int level = 0; level < levels; ++level) {
        offsets << data.size();
        if (level + 1 < levels)
            data += char(0xa1) + bigEndian(quint64(5 + level), refSize);
        else if (looped)
            data += char(0xa1) + bigEndian(4, refSize);
        else
            data += char(0xa0);
    }
    const quint64 offsetTable = data.size();
    for (const quint64 offset : offsets)
        data += bigEndian(offset, 4);
    data += QByteArray(6, '\0') + char(4) + char(refSize) + bigEndian(objects, 8) + bigEndian(0, 8) +
            bigEndian(offsetTable, 8);
    return data;
}

// The XML form of the same.
inline QByteArray xml(const QByteArray& version, int levels)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Version</key>"
           "<string>" +
           version + "</string><key>Nested</key>" + QByteArray("<array>").repeated(levels) +
           QByteArray("</array>").repeated(levels) + "</dict></plist>\n";
}

} // namespace NestedPropertyList
