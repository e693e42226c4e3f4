#pragma once

#include "lookuprecord.h"

// One of the fixed connection modes.
class HalvoraMode : public LookupRecord {
    Q_OBJECT

public:
    HalvoraMode();
    ~HalvoraMode() override;

    QString name() const;
};
