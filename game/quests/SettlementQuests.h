#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "game/quests/DialogueData.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/Factions.h"
#include "game/quests/api/QuestData.h"
#include "game/quests/governor/SettlementCollectQuest.h"
#include "game/quests/governor/SettlementConvoyQuest.h"
#include "game/quests/governor/SettlementCustomScenesQuest.h"
#include "game/worldmap/api/LocationID.h"

// The definitions and runtime data of the governor quests that are fought out in a battle:
// gathering drifting crew or cargo (collect, governor/SettlementCollectQuest.h), escorting a
// convoy (governor/SettlementConvoyQuest.h) and saving a merchant (rescue, below, a custom-scene
// quest: governor/SettlementCustomScenesQuest.h).

// Save a merchant from `enemyAmount` ships lying in wait around it. Content names the merchant
// and the enemies by template path (`merchantPrefab`, `enemyPrefab`); they are looked up when
// the definition is read.
class SettlementRescueQuest : public SettlementCustomScenesQuest {
public:
    std::shared_ptr<DialogueData> beginDialogue;
    std::shared_ptr<DialogueData> endDialogue;
    std::shared_ptr<DialogueData> conflictDialogue;
    std::string merchantPrefab;  // template path
    engine::Template merchantTemplate;
    float maxRange = 500.0f;  // half-width of the merchant's placement square, units
    float radius = 100.0f;    // clearance radius, and half-width of the enemies' square, units
    int mask = -1;            // layer mask of the clearance test
    std::string enemyPrefab;  // template path
    engine::Template enemyTemplate;
    int enemyAmount = 3;

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;
    // The merchant's and the enemies' templates from their paths.
    void OnLoaded() override;

    SALTREIGN_RECORD_DERIVED("SettlementRescueQuest", SettlementCustomScenesQuest, beginDialogue,
                             endDialogue, conflictDialogue, merchantPrefab, maxRange, radius, mask,
                             enemyPrefab, enemyAmount)
};

// The rescue quest's goal and progress: complete at the owner once the merchant is saved (the
// rescue battle adds 1 when it is won). Its spot lies anywhere within 2000 units of the map's
// origin.
class SettlementRescueQuestData : public SettlementCustomScenesQuestData {
public:
    static constexpr float kSpotRadius = 2000.0f;  // units

    SettlementRescueQuestData() { SetAmount(1); }
    explicit SettlementRescueQuestData(std::shared_ptr<SettlementRescueQuest> quest) {
        SetAmount(1);
        _settlementQuestData = std::move(quest);
    }
    // The objective with the amount, the ship word and the faction word filled in.
    std::string GetDescription() const override;
    void EnterMissionMap() override;
    // Every battle of the quest starts the rescue afresh.
    void EnterBattleMap() override {
        SettlementCustomScenesQuestData::EnterBattleMap();
        SetCurrentAmount(0);
    }
    bool IsQuestComplete(::LocationID location) const override {
        return location == QuestOwner && (QuestIsComplete || CurrentAmount() >= Amount());
    }

    SALTREIGN_RECORD_DERIVED("SettlementRescueQuestData", SettlementCustomScenesQuestData)
};
