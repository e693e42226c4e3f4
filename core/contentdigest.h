#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <array>

// A 128-bit digest of a stream of bytes, fed piece by piece, that tells whether a file still holds what
// was read of it: the same on every run and platform, and fast enough to go over a log of a million
// lines (80 MB) in a few hundredths of a second, which a cryptographic hash is not. It guards against
// accidents (an edited, replaced or restored file), not against a file made to deceive it: whoever can
// write the file can write any session into it anyway.
class ContentDigest {
public:
    void add(QByteArrayView bytes);
    // Of everything added so far, as 32 hexadecimal digits.
    QByteArray value() const;
    qint64 size() const { return total; }

private:
    void addBlock(const uchar* block);

    std::array<quint64, 4> lanes = {0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL, 0x165667b19e3779f9ULL,
                                    0x27d4eb2f165667c5ULL};
    std::array<uchar, 32> pending = {};
    int pendingSize = 0;
    qint64 total = 0;
};
