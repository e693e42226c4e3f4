/*
 * Computes a stream digest by mixing each full 32-byte block into four 64-bit lanes, eight bytes
 * per lane. add() keeps a trailing partial block in pending, together with the count of all bytes
 * added, until later bytes complete it. value() works on a copy of the state, so it can be read at
 * any point and adding can go on afterwards.
 */
#include "contentdigest.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr quint64 prime1 = 0x9e3779b185ebca87ULL;
constexpr quint64 prime2 = 0xc2b2ae3d27d4eb4fULL;
constexpr quint64 prime3 = 0x165667b19e3779f9ULL;

// bits must lie between 1 and 63, since a shift by 64 is undefined; the callers use 31, 17 and 41.
quint64 rotated(quint64 value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

quint64 mixed(quint64 lane, quint64 word)
{
    return rotated(lane + word * prime2, 31) * prime1;
}

// Every bit of the value moves every bit of the result.
quint64 finished(quint64 value)
{
    value ^= value >> 33;
    value *= prime2;
    value ^= value >> 29;
    value *= prime3;
    value ^= value >> 32;
    return value;
}

} // namespace

void ContentDigest::addBlock(const uchar* block)
{
    for (int lane = 0; lane < 4; ++lane)
        lanes[lane] = mixed(lanes[lane], qFromLittleEndian<quint64>(block + 8 * lane));
}

void ContentDigest::add(QByteArrayView bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    qsizetype left = bytes.size();
    total += left;
    // A partial block is filled first. For example, with 20 bytes pending and 50 added, 12 bytes
    // complete the block, one further block of 32 is read straight from data, and 6 bytes are left
    // pending.
    if (pendingSize > 0) {
        const qsizetype taken = qMin<qsizetype>(left, qsizetype(pending.size()) - pendingSize);
        std::memcpy(pending.data() + pendingSize, data, size_t(taken));
        pendingSize += int(taken);
        data += taken;
        left -= taken;
        if (pendingSize < int(pending.size()))
            return;
        addBlock(pending.data());
        pendingSize = 0;
    }
    for (; left >= qsizetype(pending.size()); data += pending.size(), left -= pending.size())
        addBlock(data);
    std::memcpy(pending.data(), data, size_t(left));
    pendingSize = int(left);
}

QByteArray ContentDigest::value() const
{
    // The pending bytes are zero-padded to a full block, which is why the length is mixed in as
    // well.
    std::array<quint64, 4> state = lanes;
    // The bytes of an unfinished block, and the length, which tells apart streams whose last block differs
    // only in trailing zero bytes.
    std::array<uchar, 32> last = {};
    std::memcpy(last.data(), pending.data(), size_t(pendingSize));
    for (int lane = 0; lane < 4; ++lane)
        state[lane] = mixed(state[lane], qFromLittleEndian<quint64>(last.data() + 8 * lane));
    const quint64 length = quint64(total);
    const quint64 high = finished(state[0] ^ rotated(state[1], 17) ^ length);
    const quint64 low = finished(state[2] ^ rotated(state[3], 41) ^ (length * prime3) ^ high);
    QByteArray digest(16, Qt::Uninitialized);
    qToBigEndian(high, digest.data());
    qToBigEndian(low, digest.data() + 8);
    // The 16 big-endian bytes come out as 32 hexadecimal digits.
    return digest.toHex();
}
