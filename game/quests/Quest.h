#pragma once

#include <memory>

#include "game/quests/QuestData.h"
#include "game/quests/StoryQuestID.h"

// One active quest slot: its runtime data. So far the data kinds the battles ask about.
class Quest {
public:
    std::shared_ptr<::QuestData> QuestData;
};

// The runtime data of the story slot: which story quest it is.
class StoryQuestData : public QuestData {
public:
    ::StoryQuestID StoryQuestID = ::StoryQuestID::None;

    SALTREIGN_RECORD_DERIVED("StoryQuestData", QuestData, StoryQuestID)
};
