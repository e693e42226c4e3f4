#include "propertylistnesting.h"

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

    // The objects a container refers to (a dictionary's keys and values), nothing for any other object;
    // false when the object cannot be read.
    bool children(quint64 object, std::vector<quint64>& found) const
    {
        found.clear();
        const std::optional<quint64> offset =
            number(qsizetype(offsetTable + object * offsetSize), offsetSize);
        if (!offset || *offset >= offsetTable)
            return false;
        qsizetype position = qsizetype(*offset);
        const int marker = byteAt(position++);
        const int kind = marker >> 4;
        // Arrays, ordered sets, sets and dictionaries hold references; a dictionary twice as many.
        if (kind < 0xa || kind > 0xd)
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
        if (kind == 0xd)
            count *= 2;
        if (quint64(position) > offsetTable || count > (offsetTable - quint64(position)) / quint64(refSize))
            return false;
        found.reserve(count);
        for (quint64 i = 0; i < count; ++i, position += refSize) {
            const std::optional<quint64> child = number(position, refSize);
            if (!child || *child >= objectCount)
                return false;
            found.push_back(*child);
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

// The levels below each object are counted once, depth first with a stack of its own; an object met again
// while its own levels are still being counted holds itself.
PropertyListNesting::Result checkBinary(const QByteArray& data, int maxLevels)
{
    BinaryList list(data);
    if (!list.readTrailer())
        return PropertyListNesting::Unreadable;
    enum State : quint8 { Unseen, Open, Counted };
    std::vector<State> state(list.objectCount, Unseen);
    std::vector<int> levelsBelow(list.objectCount, 0);
    struct Frame {
        quint64 object;
        std::vector<quint64> children;
        std::size_t next = 0;
    };
    std::vector<Frame> path;
    const auto enter = [&](quint64 object) {
        Frame frame{object, {}, 0};
        if (!list.children(object, frame.children))
            return false;
        state[object] = Open;
        path.push_back(std::move(frame));
        return true;
    };
    if (!enter(list.topObject))
        return PropertyListNesting::Unreadable;
    while (!path.empty()) {
        Frame& frame = path.back();
        if (frame.next == frame.children.size()) {
            int below = 0;
            for (const quint64 child : frame.children)
                below = std::max(below, levelsBelow[child] + 1);
            levelsBelow[frame.object] = below;
            state[frame.object] = Counted;
            path.pop_back();
            continue;
        }
        const quint64 child = frame.children[frame.next++];
        if (state[child] == Open)
            return PropertyListNesting::TooDeep;
        if (state[child] == Counted) {
            if (int(path.size()) + 1 + levelsBelow[child] > maxLevels)
                return PropertyListNesting::TooDeep;
            continue;
        }
        if (int(path.size()) >= maxLevels)
            return PropertyListNesting::TooDeep;
        if (!enter(child))
            return PropertyListNesting::Unreadable;
    }
    return PropertyListNesting::Within;
}

// An XML list nests as deep as its elements, less the "plist" element around it.
PropertyListNesting::Result checkXml(const QByteArray& data, int maxLevels)
{
    QXmlStreamReader reader(data);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxLevels + 1)
            return PropertyListNesting::TooDeep;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    // A text that is no XML is for the property-list reader to refuse.
    return PropertyListNesting::Within;
}

} // namespace

PropertyListNesting::Result PropertyListNesting::check(const QByteArray& data, int maxLevels)
{
    if (data.startsWith("bplist"))
        return checkBinary(data, maxLevels);
    return checkXml(data, maxLevels);
}
