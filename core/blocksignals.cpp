/*
 * Blocks the object's signals on construction and unblocks them on destruction.
 */
#include "blocksignals.h"

#include <QObject>

BlockSignals::BlockSignals(QObject* obj) : object(obj)
{
    object->blockSignals(true);
}

BlockSignals::~BlockSignals()
{
    // Always unblocks, even if the object was already blocked beforehand.
    object->blockSignals(false);
}
