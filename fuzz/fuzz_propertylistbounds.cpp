// Feeds arbitrary bytes to the check that the Halvora application's preferences pass before the
// property-list library reads them: whatever the bytes, it answers, in time linear in their size.

#include "propertylistbounds.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Small limits, so that the fuzzer reaches every refusal with short inputs.
    const PropertyListBounds::Limits limits{8, 64, 256};
    PropertyListBounds::check(bytes, limits);
    return 0;
}
