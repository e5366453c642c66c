#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "game/quests/DialogueData.h"
#include "game/quests/Factions.h"
#include "game/quests/QuestData.h"
#include "game/quests/SettlementQuestData.h"
#include "game/worldmap/LocationID.h"

// The definitions and runtime data of the settlement quests that are fought out in a battle:
// gathering drifting crew or cargo (collect) and saving a merchant (rescue). So far the least
// the battle missions read; the map locations, rewards and quest log entries come with the
// quest lines.

// A settlement quest's definition (shared by every runtime copy of the quest).
class SettlementQuest {
public:
    virtual ~SettlementQuest() = default;
    std::shared_ptr<DialogueData> beginDialogue;
    std::shared_ptr<DialogueData> endDialogue;
};

// Gather `pickupAmount` drifting objects, guarded by `enemyAmount` ships.
class SettlementCollectQuest : public SettlementQuest {
public:
    std::vector<engine::Template> pickupTemplates;
    int pickupAmount = 1;
    int iconIndex = 0;               // 0 crew, 1 cargo
    float maxRange = 500.0f;         // half-width of the placement square, units
    float radius = 35.0f;            // clearance radius of a placement, units
    float secondsToCollect = 5.0f;   // seconds of game time
    engine::Template enemyTemplate;  // the guard ship
    ::Factions EnemyFaction = ::Factions::None;
    int enemyAmount = 0;
    std::shared_ptr<engine::Sprite> itemImage;  // none: no item panel at the end
};

// Escort an allied convoy ship from battle to battle: attackers of `EnemyFaction` set out from
// the settlement `DeliveryLocation` on the map until the convoy arrives there.
class SettlementConvoyQuest : public SettlementQuest {
public:
    ::Factions EnemyFaction = ::Factions::None;
    ::LocationID DeliveryLocation = ::LocationID::None;
};

// Save a merchant from `enemyAmount` ships lying in wait around it.
class SettlementRescueQuest : public SettlementQuest {
public:
    std::shared_ptr<DialogueData> conflictDialogue;
    engine::Template merchantTemplate;
    float maxRange = 500.0f;  // half-width of the merchant's placement square, units
    float radius = 100.0f;    // clearance radius, and half-width of the enemies' square, units
    engine::Template enemyTemplate;
    int enemyAmount = 3;
};

// The runtime data of a settlement quest played in a battle: its goal and progress (kept by
// the settlement quest base), and the definition behind it. Progress stays with the quest
// across battles.
class SettlementQuestMissionData : public ::SettlementQuestData {
public:
    SettlementQuestMissionData() { _amount = 0; }

    std::shared_ptr<SettlementQuest> SettlementQuestData;
    bool QuestIsComplete = false;  // set by the map's dialogue spot that completes the quest
};

class SettlementCollectQuestData : public SettlementQuestMissionData {
public:
    explicit SettlementCollectQuestData(std::shared_ptr<SettlementCollectQuest> quest) {
        QuestType = ::QuestType::Collect;
        if (quest) {
            SetAmount(
                static_cast<std::uint32_t>(quest->pickupAmount < 0 ? 0 : quest->pickupAmount));
            CurrentEnemyAmount = quest->enemyAmount;
        }
        SettlementQuestData = std::move(quest);
    }
    int CurrentEnemyAmount = 0;  // guards still afloat for the next attempt
};

class SettlementRescueQuestData : public SettlementQuestMissionData {
public:
    explicit SettlementRescueQuestData(std::shared_ptr<SettlementRescueQuest> quest) {
        QuestType = ::QuestType::Custom;
        SetAmount(1);
        SettlementQuestData = std::move(quest);
    }
    // Every battle of the quest starts the rescue afresh.
    void EnterBattleMap() override { SetCurrentAmount(0); }
};
