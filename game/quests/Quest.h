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

// A settlement quest's definition; the kinds tell what the settlement asks for.
class SettlementQuest {
public:
    virtual ~SettlementQuest() = default;
};

// A settlement quest in which an allied convoy ship is escorted from battle to battle.
class SettlementConvoyQuest : public SettlementQuest {};

// The runtime data of a settlement quest started from a map location: its definition.
class SettlementQuestMissionData : public QuestData {
public:
    std::shared_ptr<SettlementQuest> SettlementQuestData;
};
