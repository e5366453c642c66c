#pragma once

#include "engine/core/JsonRecord.h"

// The story quest line: its entries come with the quest lines.
class StoryQuestline : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("StoryQuestline")
};
