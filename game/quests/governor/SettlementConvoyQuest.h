#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/content/ShipType.h"
#include "game/quests/DialogueData.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/Factions.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/MissionMapState.h"

// A governor convoy quest: escort an allied cargo ship across the world map to the settlement
// `DeliveryLocation` while attackers of `EnemyFaction` set out from there; each attack is a
// battle with the convoy at the player's side, its health carried from battle to battle. The
// convoy's progress lives in the save store ("SettlementConvoyHealth",
// "SettlementConvoyRemainingSpawns", "SettlementConvoyComplete") and in PlayerData.
class SettlementConvoyQuest : public ::SettlementQuestData {
public:
    static constexpr int MaxSpawns = 4;  // attacks a convoy faces

    ::LocationID DeliveryLocation = ::LocationID::None;
    ::Factions AllyFaction = ::Factions::None;
    ::Factions EnemyFaction = ::Factions::None;
    std::shared_ptr<DialogueData> ConvoyCompleteDialogue;
    bool UseLocalisedName = true;
    std::string NameKey = "General/Cargo Ship";
    bool UseCustomShipType = false;
    ::ShipType ShipType{};
    ::MissionMapState MissionMap = ::MissionMapState::MissionMap;  // None: every map

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;
    // The convoy ship becomes the current ally; the stores start at full health, four attacks
    // and not arrived.
    void LoadMission(SettlementQuestMissionData& data) const override;
    // The convoy ship for the player's level.
    std::shared_ptr<MissionMap::EnemyShipData> MakeConvoyShip() const;

    SALTREIGN_RECORD_DERIVED("SettlementConvoyQuest", ::SettlementQuestData, DeliveryLocation,
                             AllyFaction, EnemyFaction, ConvoyCompleteDialogue, UseLocalisedName,
                             NameKey, UseCustomShipType, ShipType, MissionMap)
};

class SettlementConvoyQuestData : public SettlementQuestMissionData {
public:
    static constexpr const char* kHealthKey = "SettlementConvoyHealth";
    static constexpr const char* kSpawnsKey = "SettlementConvoyRemainingSpawns";
    static constexpr const char* kCompleteKey = "SettlementConvoyComplete";

    std::shared_ptr<DialogueData> ConvoyCompleteDialogue;

    // The icon of the nation that attacks the convoy.
    std::shared_ptr<engine::Sprite> ObjectiveIcon() const override;
    bool ShowInActiveQuest() const override { return false; }
    bool ShowProgressBar() const override { return false; }
    std::string GetDescription() const override;
    // Arrived, wherever it is asked.
    bool IsQuestComplete(::LocationID location) const override;
    // The destination, or the owner once the convoy has arrived.
    std::vector<::LocationID> GetRequiredLocations() const override;
    void AbandonQuest() override;
    // The convoy arrived: the quest points back to the owner and the dialogue plays.
    void OnQuestTasksComplete() override;
    // Sets the convoy out again from the stores, or gives the quest up when it was sunk.
    void EnterMissionMap() override;
    // A convoy tracker for this record in the battle scene.
    void EnterBattleMap() override;

    SALTREIGN_RECORD_DERIVED("SettlementConvoyQuestData", SettlementQuestMissionData)
};
