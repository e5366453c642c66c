#pragma once

#include <memory>

#include "engine/serial/Fields.h"
#include "game/quests/Factions.h"
#include "game/quests/QuestData.h"
#include "game/worldmap/LocationID.h"

// The definition of a settlement's fort-defence quest: how many waves its battle holds.
class SettlementFortDefenceQuest {
public:
    virtual ~SettlementFortDefenceQuest() = default;

    int NumberOfWaves = 5;

    SALTREIGN_RECORD("SettlementFortDefenceQuest", NumberOfWaves)
};

// The running data of a fort-defence quest: one won battle completes it at its owner's
// settlement. What a completed quest changes on the map comes with the settlement quests.
class SettlementFortDefenceQuestData : public QuestData {
public:
    int CurrentAmount = 0;
    int Amount = 1;
    ::LocationID QuestOwner = ::LocationID::None;
    ::LocationID LocationID = ::LocationID::None;
    ::Factions EnemyFaction = ::Factions::None;
    std::shared_ptr<SettlementFortDefenceQuest> Definition;  // none: the default of 5 waves

    virtual bool IsQuestComplete(::LocationID location) const {
        return location == QuestOwner && CurrentAmount >= Amount;
    }
    virtual void UpdateQuest(::LocationID location) {}

    SALTREIGN_RECORD_DERIVED("SettlementFortDefenceQuestData", QuestData, CurrentAmount, Amount,
                             QuestOwner, LocationID, EnemyFaction, Definition)
};
