#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/Factions.h"
#include "game/quests/story/CustomQuestUI.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/MissionMapState.h"

namespace engine {
class GameObject;
}
struct QuestLocationRequest;

// A governor quest fought out in a battle of its own: a spot on the world map opens the quest
// popup, and accepting there loads the definition's scenes. With `CompleteOnVictory` winning that
// battle completes the quest; the canyon and rescue battles count into their records instead.
class SettlementCustomScenesQuest : public ::SettlementQuestData {
public:
    std::string MapLocation;  // template path of the spot (a quest-menu spot loading scenes)
    ::LocationID NearLocation = ::LocationID::None;  // the spot is placed near this place
    float DistanceFromLocation = 0.0f;               // units
    ::MissionMapState MissionMap = ::MissionMapState::MissionMap;  // None: every map
    bool CompleteOnVictory = false;
    ::Factions EnemyFaction = ::Factions::None;  // set: the battle's enemy is of this faction
    bool ObsoleteQuest = false;        // retired: its records tear themselves down in battle
    std::vector<std::string> Scenes;   // the battle's scenes
    std::vector<std::string> Prefabs;  // template paths added to every battle while active

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("SettlementCustomScenesQuest", ::SettlementQuestData, MapLocation,
                             NearLocation, DistanceFromLocation, MissionMap, CompleteOnVictory,
                             EnemyFaction, ObsoleteQuest, Scenes, Prefabs)
};

// The running custom-scene quest: the spot placed on the current map and whether the battle
// accepted there completes the quest when won (neither saved). The battle-complete handler lives
// from the start of the accepted battle until it runs once, the map or the harbour is entered, or
// the quest is abandoned.
class SettlementCustomScenesQuestData : public SettlementQuestMissionData {
public:
    engine::Ref<engine::GameObject> _mapLocation;
    bool _completeOnVictory = false;
    bool obsolete = false;  // from the definition when made; a record read back has lost it

    std::string GetDescription() const override;
    bool ShowProgressBar() const override { return false; }
    void AbandonQuest() override;
    void EnterMissionMap() override;
    void EnterBattleMap() override;
    void EnterHubMap() override { StopListening(); }
    // The player accepted the battle at the spot.
    virtual void OnMissionAccept();
    // The accepted battle was won (and its victory shown).
    void OnMissionComplete();
    // A spot that another part placed for this record (the sudden quests).
    void SetMapLocation(engine::GameObject* map) { _mapLocation = map; }
    bool listening() const { return listening_; }

    SALTREIGN_RECORD_DERIVED("SettlementCustomScenesQuestData", SettlementQuestMissionData)

protected:
    // The spot's request; `randomRadius` above 0 moves it anywhere that near the map's origin.
    void PlaceLocation(float randomRadius);
    void StopListening();

private:
    bool listening_ = false;
};

// A canyon quest: sink `NumberOfEnemies` ships in the canyon battle.
class SettlementCanyonQuest : public SettlementCustomScenesQuest {
public:
    int NumberOfEnemies = 15;

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("SettlementCanyonQuest", SettlementCustomScenesQuest, NumberOfEnemies)
};

// The running canyon quest: the canyon battle counts its kills into the current amount; complete
// at its owner once the count is reached.
class SettlementCanyonQuestData : public SettlementCustomScenesQuestData {
public:
    static constexpr std::uint32_t kDefaultNumberOfEnemies = 15;

    Factions EnemyFaction = Factions::None;  // from the definition when made, not saved

    SettlementCanyonQuestData() { _amount = kDefaultNumberOfEnemies; }

    bool IsQuestComplete(::LocationID location) const override {
        return location == QuestOwner && (QuestIsComplete || CurrentAmount() >= Amount());
    }
    // The custom-scene battle hook, unless the quest is complete at its owner already.
    void EnterBattleMap() override;

    SALTREIGN_RECORD_DERIVED("SettlementCanyonQuestData", SettlementCustomScenesQuestData)
};

// The popup text of a governor definition: its numbered title and its objective.
class CustomSettlementQuestUIInfo : public CustomQuestUIInfo {
public:
    explicit CustomSettlementQuestUIInfo(std::shared_ptr<::SettlementQuestData> definition)
        : _settlementQuestData(std::move(definition)) {}

    std::shared_ptr<::SettlementQuestData> _settlementQuestData;

    std::string Title() const override;
    std::string Description() const override;
};
