#pragma once

#include "engine/core/JsonRecord.h"

// Chest and treasure contents: the tables come with the chest catalogue.
class TreasuryItemsData : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("TreasuryItemsData")
};
