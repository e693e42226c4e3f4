#include "propertylistbounds.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A binary property list ("bplist00"): a header, the objects, a table of their offsets and a trailer of
// 32 bytes that gives the sizes of offsets and object references, the number of objects, the top object and
// where the offset table starts. All numbers are big-endian.
class BinaryList {
public:
    explicit BinaryList(const QByteArray& data) : data(data) {}

    // One object as the library reads it: the objects it refers to (a dictionary's keys and values, in
    // order) and the bytes of text or data it copies.
    struct Object {
        std::vector<quint64> children;
        quint64 bytes = 0;
    };

    bool readTrailer()
    {
        if (data.size() < 8 + 32)
            return false;
        const qsizetype trailer = data.size() - 32;
        offsetSize = byteAt(trailer + 6);
        refSize = byteAt(trailer + 7);
        const std::optional<quint64> count = number(trailer + 8, 8);
        const std::optional<quint64> top = number(trailer + 16, 8);
        const std::optional<quint64> table = number(trailer + 24, 8);
        if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8 || !count || !top || !table)
            return false;
        objectCount = *count;
        topObject = *top;
        offsetTable = *table;
        return objectCount > 0 && topObject < objectCount && offsetTable < quint64(trailer) &&
               objectCount <= (quint64(trailer) - offsetTable) / quint64(offsetSize);
    }

    // Where the object's bytes begin; several objects may begin at the same place.
    std::optional<quint64> offsetOf(quint64 object) const
    {
        const std::optional<quint64> offset =
            number(qsizetype(offsetTable + object * offsetSize), offsetSize);
        if (!offset || *offset >= offsetTable)
            return std::nullopt;
        return offset;
    }

    // False when the object at the offset cannot be read.
    bool read(quint64 offset, Object& object) const
    {
        object.children.clear();
        object.bytes = 0;
        qsizetype position = qsizetype(offset);
        const int marker = byteAt(position++);
        const int kind = marker >> 4;
        // Data, texts in ASCII and in UTF-16, arrays, sets and dictionaries carry a count.
        const bool counted = kind == 0x4 || kind == 0x5 || kind == 0x6 || (kind >= 0xa && kind <= 0xd);
        if (!counted)
            return true;
        quint64 count = marker & 0x0f;
        if (count == 0x0f) {
            const int countMarker = byteAt(position++);
            if ((countMarker >> 4) != 0x1 || (countMarker & 0x0f) > 3)
                return false;
            const int size = 1 << (countMarker & 0x0f);
            const std::optional<quint64> longCount = number(position, size);
            if (!longCount)
                return false;
            count = *longCount;
            position += size;
        }
        if (quint64(position) > offsetTable)
            return false;
        const quint64 room = offsetTable - quint64(position);
        if (kind < 0xa) {
            const quint64 unit = kind == 0x6 ? 2 : 1;
            if (count > room / unit)
                return false;
            object.bytes = count * unit;
            return true;
        }
        if (kind == 0xd)
            count *= 2;
        if (count > room / quint64(refSize))
            return false;
        object.children.reserve(count);
        for (quint64 i = 0; i < count; ++i, position += refSize) {
            const std::optional<quint64> child = number(position, refSize);
            if (!child || *child >= objectCount)
                return false;
            object.children.push_back(*child);
        }
        return true;
    }

    quint64 objectCount = 0;
    quint64 topObject = 0;

private:
    int byteAt(qsizetype position) const
    {
        return position >= 0 && position < data.size() ? quint8(data.at(position)) : -1;
    }

    std::optional<quint64> number(qsizetype position, int size) const
    {
        if (position < 0 || size > 8 || position + size > data.size())
            return std::nullopt;
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | quint8(data.at(position + i));
        return value;
    }

    const QByteArray& data;
    int offsetSize = 0;
    int refSize = 0;
    quint64 offsetTable = 0;
};

// What the library builds below each place in the file (levels, nodes and bytes) is counted once, depth
// first with a stack of its own; objects that begin at the same place are the same to it. A place met
// again while its own levels are still being counted holds itself. A well-formed list refers to fewer
// objects than it has bytes; one whose objects overlap so that the check would read more is refused, so
// that the check stays linear in the file.
PropertyListBounds::Result checkBinary(const QByteArray& data, const PropertyListBounds::Limits& limits)
{
    BinaryList list(data);
    if (!list.readTrailer())
        return PropertyListBounds::Unreadable;
    enum State : quint8 { Open, Counted };
    struct Place {
        State state = Open;
        int levelsBelow = 0;
        quint64 nodes = 0;
        quint64 bytes = 0;
    };
    QHash<quint64, Place> places;
    struct Frame {
        quint64 offset;
        BinaryList::Object object;
        std::size_t next = 0;
    };
    std::vector<Frame> path;
    quint64 referencesRead = 0;
    const auto enter = [&](quint64 offset) {
        Frame frame{offset, {}, 0};
        if (!list.read(offset, frame.object))
            return false;
        referencesRead += frame.object.children.size();
        if (referencesRead > quint64(data.size()))
            return false;
        places.insert(offset, Place());
        path.push_back(std::move(frame));
        return true;
    };
    // Counts stop just above their limit, so that no sum runs over.
    const auto add = [](quint64 sum, quint64 more, quint64 limit) { return std::min(sum + more, limit + 1); };

    const std::optional<quint64> top = list.offsetOf(list.topObject);
    if (!top || !enter(*top))
        return PropertyListBounds::Unreadable;
    while (!path.empty()) {
        Frame& frame = path.back();
        if (frame.next == frame.object.children.size()) {
            Place counted;
            counted.state = Counted;
            counted.nodes = 1;
            counted.bytes = std::min(frame.object.bytes, limits.bytes + 1);
            for (const quint64 child : frame.object.children) {
                const Place& below = places.value(*list.offsetOf(child));
                counted.levelsBelow = std::max(counted.levelsBelow, below.levelsBelow + 1);
                counted.nodes = add(counted.nodes, below.nodes, limits.nodes);
                counted.bytes = add(counted.bytes, below.bytes, limits.bytes);
            }
            if (counted.nodes > limits.nodes || counted.bytes > limits.bytes)
                return PropertyListBounds::TooLarge;
            places.insert(frame.offset, counted);
            path.pop_back();
            continue;
        }
        const std::optional<quint64> child = list.offsetOf(frame.object.children[frame.next++]);
        if (!child)
            return PropertyListBounds::Unreadable;
        const auto known = places.constFind(*child);
        if (known != places.cend()) {
            if (known->state == Open)
                return PropertyListBounds::TooDeep;
            if (int(path.size()) + 1 + known->levelsBelow > limits.levels)
                return PropertyListBounds::TooDeep;
            continue;
        }
        if (int(path.size()) >= limits.levels)
            return PropertyListBounds::TooDeep;
        if (!enter(*child))
            return PropertyListBounds::Unreadable;
    }
    return PropertyListBounds::Within;
}

// An XML list nests as deep as its elements, less the "plist" element around it. Only what the reader
// reads whole is passed on: what it stops at, the library might read otherwise. A document type may name
// the usual public one but declare nothing: entities would make a few bytes stand for many, and are
// refused before the reader could expand one. The list is read as UTF-8, as the library reads it: a NUL
// byte or another encoding would make the two read different lists.
PropertyListBounds::Result checkXml(const QByteArray& data, const PropertyListBounds::Limits& limits)
{
    if (data.contains('\0'))
        return PropertyListBounds::Unreadable;
    if (data.contains("<!ENTITY"))
        return PropertyListBounds::Declarations;
    QXmlStreamReader reader(data);
    int depth = 0;
    quint64 elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentEncoding().isEmpty() &&
                reader.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                return PropertyListBounds::Unreadable;
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > limits.levels + 1)
                return PropertyListBounds::TooDeep;
            if (++elements > limits.nodes)
                return PropertyListBounds::TooLarge;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty() || !reader.notationDeclarations().isEmpty() ||
                reader.text().contains(QLatin1Char('[')))
                return PropertyListBounds::Declarations;
            break;
        case QXmlStreamReader::EntityReference:
            return PropertyListBounds::Declarations;
        default:
            break;
        }
    }
    return reader.hasError() ? PropertyListBounds::Unreadable : PropertyListBounds::Within;
}

} // namespace

PropertyListBounds::Result PropertyListBounds::check(const QByteArray& data, const Limits& limits)
{
    // The library takes a list for binary by these eight bytes, and everything else for text.
    if (data.startsWith("bplist00"))
        return checkBinary(data, limits);
    return checkXml(data, limits);
}
