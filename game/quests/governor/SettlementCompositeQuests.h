#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/Factions.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/MissionMapState.h"

namespace engine {
class GameObject;
}

// The governor quests made of other governor quests: the multiple quest runs its objectives at
// once, the sequence runs them one after another. The objectives are full governor records of
// any kind, saved inside the container with their own type tags.

namespace Quorvale::Quests {

// Several governor quests (definitions by resource path) run at once as one quest.
class SettlementMultipleQuest : public ::SettlementQuestData {
public:
    std::shared_ptr<SpriteAsset> ObjectiveIcon;  // shown for the quest; may be none
    std::vector<std::string> QuestData;          // resource paths of the objectives' definitions

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("Quorvale.Quests.SettlementMultipleQuest", ::SettlementQuestData,
                             ObjectiveIcon, QuestData)
};

// Governor quests (definitions by resource path) run one after another, in this order.
class SettlementSequenceQuest : public ::SettlementQuestData {
public:
    std::vector<std::string> QuestData;  // resource paths of the objectives' definitions

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("Quorvale.Quests.SettlementSequenceQuest", ::SettlementQuestData,
                             QuestData)
};

// One battle of a multiple custom-scene quest: its spot, where and on which map it lies, its
// enemy, its popup text (empty: the definition's) and its scenes.
struct CustomScenesInfo {
    std::string MapLocation;  // template path of the spot (a quest-menu spot loading scenes)
    ::MissionMapState MissionMap = ::MissionMapState::MissionMap;  // None: every map
    ::LocationID NearLocation = ::LocationID::None;
    float DistanceFromLocation = 0.0f;  // units
    ::Factions EnemyFaction = ::Factions::None;
    std::string Title;        // localisation key
    std::string Description;  // localisation key
    std::vector<std::string> Scenes;
    std::vector<std::string> Prefabs;  // template paths added to this entry's battle

    SALTREIGN_RECORD("CustomScenesInfo", MapLocation, MissionMap, NearLocation,
                     DistanceFromLocation, EnemyFaction, Title, Description, Scenes, Prefabs)
};

// Several special battles offered on the map at once; each must be won once.
class SettlementMultipleCustomScenesQuest : public ::SettlementQuestData {
public:
    std::vector<CustomScenesInfo> CustomScenes;

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("Quorvale.Quests.SettlementMultipleCustomScenesQuest",
                             ::SettlementQuestData, CustomScenes)
};

// A sub-record of `parent` made from the definition at `path`: the parent's owner, nation,
// place, kind, objective text, affinity rewards and experience, then initialised (the
// definition fills it and its scene hook runs). None when the definition does not load.
std::shared_ptr<SettlementQuestMissionData> MakeObjective(const SettlementQuestMissionData& parent,
                                                          const std::string& path);

}  // namespace Quorvale::Quests

// The running multiple quest: complete at the owner once every objective is.
class SettlementMultipleQuestData : public SettlementQuestMissionData {
public:
    std::vector<std::shared_ptr<SettlementQuestMissionData>> Objectives;

    std::uint32_t Amount() const override;
    std::uint32_t CurrentAmount() const override;
    // The definition's own icon.
    std::shared_ptr<engine::Sprite> ObjectiveIcon() const override;
    bool ShowInActiveQuest() const override;
    std::string GetDescription() const override;
    void UpdateQuest(::LocationID location) override;
    bool IsQuestComplete(::LocationID location) const override;
    bool ShowProgressBar() const override { return true; }
    bool ShowClaimButton() const override;
    bool ShowAbandonQuestButton() const override { return true; }
    std::vector<::LocationID> GetRequiredLocations() const override;
    // One objective per entry of the definition, each initialised with its scene hook; the
    // container's own hook does not run again, so each objective's hook runs once.
    void InitializeQuest() override;
    void AbandonQuest() override;
    void OnQuestTasksComplete() override;
    void EnterMissionMap() override;
    void EnterBattleMap() override;
    void EnterHubMap() override;

    SALTREIGN_RECORD_DERIVED("SettlementMultipleQuestData", SettlementQuestMissionData, Objectives)
};

// The running sequence: `CurrentObjective` is the record of entry `ObjectiveIndex`; refreshing
// the quest (`UpdateQuest`) after it is complete tears it down and makes the next one. After the
// last there is no current objective and the sequence is complete at its owner.
class SettlementSequenceQuestData : public SettlementQuestMissionData {
public:
    std::shared_ptr<SettlementQuestMissionData> CurrentObjective;
    int ObjectiveIndex = 0;

    std::uint32_t Amount() const override;
    void SetAmount(std::uint32_t value) override;
    std::uint32_t CurrentAmount() const override;
    void SetCurrentAmount(std::uint32_t value) override;
    // The current objective's icon; none without one.
    std::shared_ptr<engine::Sprite> ObjectiveIcon() const override;
    bool ShowInActiveQuest() const override;
    std::string GetDescription() const override;
    void UpdateQuest(::LocationID location) override;
    bool IsQuestComplete(::LocationID location) const override;
    bool ShowProgressBar() const override;
    bool ShowClaimButton() const override;
    bool ShowAbandonQuestButton() const override;
    std::vector<::LocationID> GetRequiredLocations() const override;
    void AbandonQuest() override;
    void OnQuestTasksComplete() override;
    void EnterMissionMap() override;
    void EnterBattleMap() override;
    void EnterHubMap() override;
    std::string GetLocationText() const override;

    SALTREIGN_RECORD_DERIVED("SettlementSequenceQuestData", SettlementQuestMissionData,
                             CurrentObjective, ObjectiveIndex)

private:
    // Makes the current objective from entry `ObjectiveIndex`; false when none was made.
    bool MakeCurrent(::LocationID location);
};

// The running multiple custom-scene quest: the entries whose battle was won (saved), the spots
// placed on the current map and the entry accepted there (not saved). Complete at the owner once
// every entry is won.
class SettlementMultipleCustomScenesQuestData : public SettlementQuestMissionData {
public:
    std::vector<int> _objectives;
    std::vector<engine::Ref<engine::GameObject>> _mapLocations;
    int _currentMission = -1;

    std::uint32_t Amount() const override;
    std::uint32_t CurrentAmount() const override;
    bool ShowProgressBar() const override;
    bool IsQuestComplete(::LocationID location) const override;
    std::string GetDescription() const override;
    void EnterMissionMap() override;
    void EnterBattleMap() override;
    void EnterHubMap() override;
    void AbandonQuest() override;
    // The player accepted the battle of entry `index`.
    void OnMissionAccept(int index);
    // The accepted battle was won.
    void OnMissionComplete();

    SALTREIGN_RECORD_DERIVED("SettlementMultipleCustomScenesQuestData", SettlementQuestMissionData,
                             _objectives)

private:
    const Quorvale::Quests::SettlementMultipleCustomScenesQuest* Definition() const;
    void StopListening();
    bool listening_ = false;
};
