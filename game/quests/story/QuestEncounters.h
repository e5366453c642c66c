#pragma once

#include <memory>

#include "game/worldmap/api/EnemyShipData.h"

struct MainQuestProperties;
struct StoryQuestLineProperty;

// The encounters of the two questlines' battles, made from a questline entry.
namespace QuestEncounters {

// A main quest's enemy: its hull at the quest's level without stats, its experience and gold.
std::shared_ptr<MissionMap::EnemyShipData> ForMainQuest(const MainQuestProperties& mainQuest);
// A story quest's enemy: no ships, the quest's gold; repairs the player's ship.
std::shared_ptr<MissionMap::EnemyShipData> ForStoryQuest(const StoryQuestLineProperty& storyQuest);

}  // namespace QuestEncounters
