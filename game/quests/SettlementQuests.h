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
#include "game/quests/governor/SettlementCollectQuest.h"
#include "game/quests/governor/SettlementConvoyQuest.h"
#include "game/worldmap/LocationID.h"

// The definitions and runtime data of the governor quests that are fought out in a battle:
// gathering drifting crew or cargo (collect, governor/SettlementCollectQuest.h), escorting a
// convoy (governor/SettlementConvoyQuest.h) and saving a merchant (rescue, below; its map spot
// comes with Governor quests: custom scenes, fort defence, dialogue, composites; sudden quests;
// objectives).

// Save a merchant from `enemyAmount` ships lying in wait around it.
class SettlementRescueQuest : public ::SettlementQuestData {
public:
    std::shared_ptr<DialogueData> beginDialogue;
    std::shared_ptr<DialogueData> endDialogue;
    std::shared_ptr<DialogueData> conflictDialogue;
    engine::Template merchantTemplate;
    float maxRange = 500.0f;  // half-width of the merchant's placement square, units
    float radius = 100.0f;    // clearance radius, and half-width of the enemies' square, units
    engine::Template enemyTemplate;
    int enemyAmount = 3;
};

// The rescue quest's goal and progress: complete at the owner once the merchant is saved.
class SettlementRescueQuestData : public SettlementQuestMissionData {
public:
    SettlementRescueQuestData() { SetAmount(1); }
    explicit SettlementRescueQuestData(std::shared_ptr<SettlementRescueQuest> quest) {
        SetAmount(1);
        _settlementQuestData = std::move(quest);
    }
    // Every battle of the quest starts the rescue afresh.
    void EnterBattleMap() override { SetCurrentAmount(0); }
    bool IsQuestComplete(::LocationID location) const override {
        return location == QuestOwner && (QuestIsComplete || CurrentAmount() >= Amount());
    }

    SALTREIGN_RECORD_DERIVED("SettlementRescueQuestData", SettlementQuestMissionData)
};
