#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/scenes/SceneState.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/Factions.h"
#include "game/worldmap/api/MissionMapState.h"

namespace engine {
class GameObject;
}
namespace MissionMap {
class EnemyShipData;
}

// A governor kill quest: one map spot per enemy ship (a template path of a quest-menu spot that
// runs its accept action; the index in `mapLocations` is the ship's id). Sailing into a spot
// offers a battle against a generated enemy of `EnemyFaction`; each won battle strikes its spot
// off. Complete at the owner once every ship is beaten.
class SettlementKillQuest : public ::SettlementQuestData {
public:
    std::vector<std::string> mapLocations;
    ::Factions EnemyFaction = ::Factions::None;
    // The world map the spots appear on; None: every map.
    ::MissionMapState MissionMap = ::MissionMapState::MissionMap;
    ::CampaignMap CampaignMap = ::CampaignMap::Default;  // the battles' weather
    bool HardEnemy = false;                              // enemies 5 levels above the player

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;
    // Every ship id, the enemy faction and the amount (the number of ships).
    void LoadMission(SettlementQuestMissionData& data) const override;

    SALTREIGN_RECORD_DERIVED("SettlementKillQuest", ::SettlementQuestData, mapLocations,
                             EnemyFaction, MissionMap, CampaignMap, HardEnemy)
};

// The running kill quest: the ids of the ships still to beat (saved), the generated enemies and
// the spots placed on the current map (not saved). A battle accepted at a spot removes that
// spot's id when it is won (the battle-complete event); a lost or left battle keeps it.
class SettlementKillQuestData : public SettlementQuestMissionData {
public:
    static constexpr int kHardEnemyLevels = 5;

    std::vector<int> ShipsIds;
    std::vector<std::shared_ptr<::MissionMap::EnemyShipData>> EnemyShipData;
    std::vector<engine::Ref<engine::GameObject>> _mapLocations;
    int _currentMission = -1;

    // The catalogue's quest icon of the custom quests.
    std::shared_ptr<engine::Sprite> ObjectiveIcon() const override;
    bool ShowProgressBar() const override { return true; }
    std::string GetDescription() const override;
    void UpdateQuest(::LocationID location) override;
    bool IsQuestComplete(::LocationID location) const override {
        return location == QuestOwner && (ShipsIds.empty() || QuestIsComplete);
    }
    std::vector<::Factions> GetFactionRequired() const override;
    void AbandonQuest() override;
    void EnterMissionMap() override;
    void EnterBattleMap() override;
    void EnterHubMap() override;

    // The enemies, one per ship of the amount, made again unless they are there already.
    void GenerateEnemyShipData(bool hardEnemy);
    // The player accepted the battle of ship `index`: it becomes the current enemy and the
    // battle of the definition's weather loads.
    void OnMissionAccept(int index);
    // The accepted battle was won: its ship's id goes.
    void OnMissionComplete();
    // Makes enemy `shipIndex` the current enemy and starts the world map's combat with it; an
    // index without an enemy starts nothing.
    void StartCombat(int shipIndex);

    SALTREIGN_RECORD_DERIVED("Quorvale.Quests.SettlementKillQuestData", SettlementQuestMissionData,
                             ShipsIds)

private:
    void DestroyLocations();
    void StopListening();
    bool listening_ = false;
};

// A governor simple kill quest: sink `Amount` ships of `EnemyFaction` in any battles. Nothing is
// placed on the map; a tracker in every battle counts the kills.
class SettlementSimpleKillQuest : public ::SettlementQuestData {
public:
    bool UseCustomDescription = false;  // the objective is the definition's own text
    std::uint32_t Amount = 3;
    ::Factions EnemyFaction = ::Factions::None;

    std::string ObjectiveDescription() const override;
    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("SettlementSimpleKillQuest", ::SettlementQuestData,
                             UseCustomDescription, Amount, EnemyFaction)
};

class SettlementSimpleKillQuestData : public SettlementQuestMissionData {
public:
    // The icon of the nation to sink.
    std::shared_ptr<engine::Sprite> ObjectiveIcon() const override;
    bool ShowProgressBar() const override { return true; }
    std::string GetDescription() const override;
    bool IsQuestComplete(::LocationID location) const override;
    std::vector<::Factions> GetFactionRequired() const override;
    // The base initialisation, then the faction and the amount of the definition.
    void InitializeQuest() override;
    // A kill tracker for this record in the battle scene.
    void EnterBattleMap() override;

    SALTREIGN_RECORD_DERIVED("SettlementSimpleKillQuestData", SettlementQuestMissionData)
};
