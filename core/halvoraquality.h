#pragma once

#include "lookuprecord.h"

// One of the fixed quality settings.
class HalvoraQuality : public LookupRecord {
    Q_OBJECT

public:
    HalvoraQuality();
    ~HalvoraQuality() override;

    QString name() const;
};
