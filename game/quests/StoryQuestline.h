#pragma once

#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/quests/StoryQuestID.h"

// One entry of the story questline: which story quest it is, the level it asks for and its
// gold reward.
struct StoryQuestLineProperty {
    StoryQuestID ID = StoryQuestID::None;
    int LevelRequired = 0;
    int Reward = 0;  // gold

    SALTREIGN_RECORD("StoryQuestLineProperty", ID, LevelRequired, Reward)
};

// The story quest line, indexed by the profile's story quest index. So far the entries' id,
// level and reward; the quests themselves come with the quest lines.
class StoryQuestline : public engine::ContentRecord {
public:
    std::vector<StoryQuestLineProperty> StoryQuestLineProperties;

    SALTREIGN_RECORD("StoryQuestline", StoryQuestLineProperties)
};
