#pragma once

// The Halvora application's preferences as a hostile program could leave them: a property list whose
// dictionary holds the "Version" text and, under "Nested", arrays nested the given number of levels deep,
// or arrays that refer to one shared array many times, or XML that the library reads otherwise than a
// strict XML reader. Written byte by byte (the property-list library would recurse over the levels as it
// writes them, and build every shared array anew).

#include <QByteArray>
#include <QList>

namespace NestedPropertyList {

inline QByteArray bigEndian(quint64 value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xff);
    return bytes;
}

// The marker of an object of the kind (0x5 an ASCII text, 0xa an array) and count, with the count after it
// where it does not fit in the marker.
inline QByteArray marker(int kind, quint64 count)
{
    if (count < 15)
        return QByteArray(1, char(kind << 4 | int(count)));
    if (count <= 0xffff)
        return char(kind << 4 | 0xf) + QByteArray(1, '\x11') + bigEndian(count, 2);
    return char(kind << 4 | 0xf) + QByteArray(1, '\x12') + bigEndian(count, 4);
}

inline QByteArray arrayMarker(quint64 count)
{
    return marker(0xa, count);
}

// A binary list of the given objects' bytes, each written once; object i of the list begins where the
// bytes placeOf[i] begin, so that several objects may share their bytes. Object 0 is the top.
inline QByteArray binaryOf(const QList<QByteArray>& bytes, const QList<int>& placeOf, int refSize,
                           int offsetSize)
{
    QByteArray data("bplist00");
    QList<quint64> places;
    for (const QByteArray& object : bytes) {
        places << data.size();
        data += object;
    }
    const quint64 offsetTable = data.size();
    for (const int place : placeOf)
        data += bigEndian(places.at(place), offsetSize);
    data += QByteArray(6, '\0') + char(offsetSize) + char(refSize) + bigEndian(placeOf.size(), 8) +
            bigEndian(0, 8) + bigEndian(offsetTable, 8);
    return data;
}

// The dictionary of "Version" and "Nested" (objects 1 to 4), its two keys and the version: objects 0 to 3.
inline QList<QByteArray> versionDictionary(const QByteArray& version, int refSize)
{
    QList<QByteArray> objects;
    objects << char(0xd2) + bigEndian(1, refSize) + bigEndian(2, refSize) + bigEndian(3, refSize) +
                   bigEndian(4, refSize);
    for (const QByteArray& text : {QByteArray("Version"), QByteArray("Nested"), version})
        objects << marker(0x5, quint64(text.size())) + text;
    return objects;
}

// Under "Nested" an array that refers references times to the array of the next level, levels deep, the
// last one empty: a few hundred bytes that the library builds into references to the power of levels
// nodes.
inline QByteArray sharedLevels(const QByteArray& version, int levels, int references)
{
    QList<QByteArray> objects = versionDictionary(version, 1);
    for (int level = 0; level < levels; ++level) {
        QByteArray array = arrayMarker(quint64(references));
        for (int i = 0; i < references; ++i)
            array += char(5 + level);
        objects << array;
    }
    objects << arrayMarker(0);
    QList<int> placeOf;
    for (int i = 0; i < objects.size(); ++i)
        placeOf << i;
    return binaryOf(objects, placeOf, 1, 4);
}

// Under "Nested" an array of containers objects that all begin at the bytes of one array of references
// references to the version: every container is read anew, and built with all its references.
inline QByteArray sharedBytes(const QByteArray& version, int containers, int references)
{
    const int refSize = 2;
    QList<QByteArray> objects = versionDictionary(version, refSize);
    QByteArray top = arrayMarker(quint64(containers));
    for (int i = 0; i < containers; ++i)
        top += bigEndian(quint64(5 + i), refSize);
    objects << top;
    QByteArray shared = arrayMarker(quint64(references));
    for (int i = 0; i < references; ++i)
        shared += bigEndian(3, refSize);
    objects << shared;
    QList<int> placeOf = {0, 1, 2, 3, 4};
    for (int i = 0; i < containers; ++i)
        placeOf << 5;
    return binaryOf(objects, placeOf, refSize, 3);
}

// The binary form: the dictionary, its two keys, the version and one array per level, each holding the
// next, the last empty (or, looped, holding the first again). Object references take refSize bytes,
// offsets four.
inline QByteArray binary(const QByteArray& version, int levels, int refSize, bool looped = false)
{
    const int objects = 4 + levels;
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

// An XML list whose version is the entity a, declared as many characters, referred to until the file
// is nearly as large as a preferences file may be.
inline QByteArray entities(const QByteArray& version)
{
    QByteArray data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist [<!ENTITY a \"" + version +
                      QByteArray(4000, 'x') +
                      "\">]>\n<plist version=\"1.0\"><dict><key>Version</key><string>";
    while (data.size() < 250 * 1024)
        data += "&a;";
    return data + "</string></dict></plist>\n";
}

// The XML form, levels deep, with fragment what replaced by with: a strict reader stops near the start.
inline QByteArray xmlWith(const QByteArray& version, int levels, const QByteArray& what,
                          const QByteArray& with)
{
    return xml(version, levels).replace(what, with);
}

} // namespace NestedPropertyList
