#pragma once

#include "engine/core/JsonRecord.h"

// The main quest line: its entries come with the quest lines.
class MainQuestline : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("MainQuestline")
};
