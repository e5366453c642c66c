#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/serial/Fields.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/Factions.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/MissionMapState.h"

namespace engine {
class GameObject;
}

// A settlement's fort-defence quest: a battle icon near `BattleLocation` leads into a defence of
// `NumberOfWaves` waves (the icon's own scene list); surviving them all completes the quest.
class SettlementFortDefenceQuest : public ::SettlementQuestData {
public:
    int NumberOfWaves = 5;
    // Template path of the icon: a custom-scenes spot whose scene list is the defence battle.
    std::string MapIconTemplate;
    ::LocationID BattleLocation = ::LocationID::None;
    ::MissionMapState MissionMap = ::MissionMapState::MissionMap;  // None: every map
    ::Factions CustomEnemyFactionType = ::Factions::None;          // set: the attackers' faction

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("SettlementFortDefenceQuest", ::SettlementQuestData, NumberOfWaves,
                             MapIconTemplate, BattleLocation, MissionMap, CustomEnemyFactionType)
};

// The running fort defence: one fully defended battle (the amount is 1) completes it at its
// owner's settlement. The attackers' faction is the definition's custom one or, failing that,
// the first nation the owner's nation is at war with (found again after every restart).
class SettlementFortDefenceQuestData : public SettlementQuestMissionData {
public:
    static constexpr float kIconDistance = 200.0f;  // units from the battle location
    static constexpr float kTriggerRadiusFactor = 2.0f;

    SettlementFortDefenceQuestData() { _amount = 1; }

    engine::Ref<engine::GameObject> MapLocationIcon;         // not saved
    ::LocationID BattleLocation = ::LocationID::None;        // saved
    mutable ::Factions _Enemyfaction = ::Factions::None;     // not saved
    std::shared_ptr<SettlementFortDefenceQuest> Definition;  // set directly: wins over the path

    // The definition: `Definition` when set, else the one loaded from the path.
    std::shared_ptr<SettlementFortDefenceQuest> FortDefenceQuest() const;
    // The attackers' faction (None when neither the definition nor the relations give one).
    ::Factions EnemyFaction() const;
    void SetEnemyFaction(::Factions faction) { _Enemyfaction = faction; }

    bool IsQuestComplete(::LocationID location) const override {
        return location == QuestOwner && (QuestIsComplete || CurrentAmount() >= Amount());
    }
    void AbandonQuest() override;
    // Places the battle icon near the battle location, once per map scene, while incomplete.
    void EnterMissionMap() override;

    SALTREIGN_RECORD_DERIVED("SettlementFortDefenceQuestData", SettlementQuestMissionData,
                             BattleLocation)

private:
    mutable bool warned_ = false;  // the missing attackers are logged once
};
