/*
 * Turns a questline entry into the encounter record that a battle reads. StartMainQuestUI calls
 * one of the two builders when Battle is pressed, adds its own mark and stores the result as the
 * player's current enemy.
 */
#include "game/quests/story/QuestEncounters.h"

#include <algorithm>

#include "game/profile/account/PlayerData.h"
#include "game/quests/api/MainQuestline.h"
#include "game/quests/api/StoryQuestline.h"

namespace QuestEncounters {

using MissionMap::EnemyShipData;

std::shared_ptr<EnemyShipData> ForMainQuest(const MainQuestProperties& mainQuest) {
    auto data = std::make_shared<EnemyShipData>();
    // An entry with stored level 0 still fights at level 1. The hull and the crew below both read
    // this clamped value, so it has to be set first.
    data->TotalLevel = std::max(mainQuest.LevelRequired, 1);
    data->Faction = ::Factions::None;
    data->Name = MainQuestline::GetEnemyName(mainQuest.ID);
    data->MainShipTypeLevel =
        std::make_shared<MissionMap::ShipTypeLevel>(mainQuest.Enemy, data->TotalLevel);
    data->CrewAmount = EnemyShipData::Crew(data->TotalLevel, data->TotalLevel);
    data->Experience = mainQuest.Experience;
    data->GoldReward = std::make_shared<InventoryItem>(ItemType::None, mainQuest.Reward);
    data->IsMainQuest = true;
    return data;
}

std::shared_ptr<EnemyShipData> ForStoryQuest(const StoryQuestLineProperty& storyQuest) {
    auto data = std::make_shared<EnemyShipData>();
    data->TotalLevel = std::max(1, storyQuest.LevelRequired);
    data->Faction = ::Factions::None;
    data->Name = StoryQuestline::GetEnemyName(storyQuest.ID);
    data->CrewAmount = EnemyShipData::Crew(data->TotalLevel, data->TotalLevel);
    data->GoldReward = std::make_shared<InventoryItem>(ItemType::None, storyQuest.Reward);
    // Building a story encounter changes the player's state as well, so call this only when the
    // battle is really about to start.
    PlayerData::ResetHealth();
    data->IsStoryQuest = true;
    return data;
}

}  // namespace QuestEncounters
