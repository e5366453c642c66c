#pragma once

#include "engine/core/JsonRecord.h"

// Settlement and faction tuning: its tables come with faction affinity.
class SettlementGlobalData : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("SettlementGlobalData")
};
