#pragma once

#include <memory>

#include "engine/serial/Fields.h"
#include "game/quests/Factions.h"
#include "game/quests/SettlementQuestData.h"
#include "game/worldmap/LocationID.h"

// The definition of a settlement's fort-defence quest: how many waves its battle holds.
class SettlementFortDefenceQuest {
public:
    virtual ~SettlementFortDefenceQuest() = default;

    int NumberOfWaves = 5;

    SALTREIGN_RECORD("SettlementFortDefenceQuest", NumberOfWaves)
};

// The running data of a fort-defence quest: one won battle (the amount is 1) completes it at
// its owner's settlement. What a completed quest changes on the map comes with the settlement
// quests.
class SettlementFortDefenceQuestData : public SettlementQuestMissionData {
public:
    SettlementFortDefenceQuestData() { _amount = 1; }

    ::LocationID LocationID = ::LocationID::None;  // where the quest's battle is
    ::Factions EnemyFaction = ::Factions::None;
    std::shared_ptr<SettlementFortDefenceQuest> Definition;  // none: the default of 5 waves

    void UpdateQuest(::LocationID location) override {}
    bool IsQuestComplete(::LocationID location) const override {
        return location == QuestOwner && (QuestIsComplete || CurrentAmount() >= Amount());
    }

    SALTREIGN_RECORD_DERIVED("SettlementFortDefenceQuestData", SettlementQuestMissionData)
};
