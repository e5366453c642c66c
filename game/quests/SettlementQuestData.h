#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/quests/Factions.h"
#include "game/quests/QuestData.h"
#include "game/worldmap/LocationID.h"

namespace MissionMap {
class EnemyShipData;
}

// The runtime data of a settlement's governor quest: the settlement that gave it
// (`QuestOwner`) and its goal and progress. Complete at its owner location once the progress
// reaches the goal. The quest kinds' definitions and their world-map locations come with the
// quest log; these are the parts the battles read.
class SettlementQuestData : public QuestData {
public:
    ::LocationID QuestOwner = ::LocationID::None;

    SettlementQuestData() { _amount = 1; }

    bool IsQuestComplete(::LocationID location) const override {
        return location == QuestOwner && CurrentAmount() >= Amount();
    }
};

// A canyon quest: sink a number of ships of an enemy faction (by default 15).
class SettlementCanyonQuestData : public SettlementQuestData {
public:
    static constexpr std::uint32_t kDefaultNumberOfEnemies = 15;

    Factions EnemyFaction = Factions::None;

    SettlementCanyonQuestData() { _amount = kDefaultNumberOfEnemies; }
};

// A kill quest: one of the quest's generated enemies is fought in an ordinary encounter.
class SettlementKillQuestData : public SettlementQuestData {
public:
    std::vector<std::shared_ptr<MissionMap::EnemyShipData>> Enemies;

    // Makes enemy `shipIndex` the current enemy and starts the world map's combat with it; an
    // index without an enemy starts nothing.
    void StartCombat(int shipIndex);
};
