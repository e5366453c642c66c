#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "game/items/api/ItemType.h"
#include "game/quests/DialogueData.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/Factions.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/MissionMapState.h"

namespace engine {
class GameObject;
}

// A governor collect quest: a map spot leads into a pickup battle, where the player gathers
// `pickupAmount` drifting objects guarded by `enemyAmount` ships; each pickup counts. The fields
// after `Scenes` are the pickup battle's. Content names the pickups and the guard by template
// path (`pickupPrefabs`, `enemyPrefab`); they are looked up when the definition is read.
class SettlementCollectQuest : public ::SettlementQuestData {
public:
    std::string MapLocation;  // template path of the spot (a quest-menu spot loading scenes)
    ::LocationID NearLocation = ::LocationID::None;  // the spot is placed near this place
    float DistanceFromLocation = 0.0f;               // units
    ::MissionMapState MissionMap = ::MissionMapState::MissionMap;  // None: every map
    std::vector<std::string> Scenes;                               // the pickup battle's scenes
    std::shared_ptr<DialogueData> beginDialogue;
    std::shared_ptr<DialogueData> endDialogue;
    std::vector<std::string> pickupPrefabs;  // template paths
    std::vector<engine::Template> pickupTemplates;
    int pickupAmount = 1;
    int iconIndex = 0;               // 0 crew, 1 cargo
    float maxRange = 500.0f;         // half-width of the placement square, units
    float radius = 35.0f;            // clearance radius of a placement, units
    float secondsToCollect = 5.0f;   // seconds of game time
    std::string enemyPrefab;         // template path
    engine::Template enemyTemplate;  // the guard ship
    ::Factions EnemyFaction = ::Factions::None;
    int enemyAmount = 0;
    std::shared_ptr<engine::Sprite> itemImage;  // none: no item panel at the end

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;
    // The pickups' and the guard's templates from their paths.
    void OnLoaded() override;

    SALTREIGN_RECORD_DERIVED("SettlementCollectQuest", ::SettlementQuestData, MapLocation,
                             NearLocation, DistanceFromLocation, MissionMap, Scenes, beginDialogue,
                             endDialogue, pickupPrefabs, pickupAmount, iconIndex, maxRange, radius,
                             secondsToCollect, enemyPrefab, EnemyFaction, enemyAmount)
};

// The running collect quest: the pickups gathered so far are the current amount (they stay
// across battles), the guards the next pickup battle spawns are `CurrentEnemyAmount`.
class SettlementCollectQuestData : public SettlementQuestMissionData {
public:
    SettlementCollectQuestData() { QuestType = ::QuestType::Collect; }
    explicit SettlementCollectQuestData(std::shared_ptr<SettlementCollectQuest> quest);

    int CurrentEnemyAmount = 0;
    engine::Ref<engine::GameObject> _mapLocation;
    bool _isActive = false;

    std::string GetDescription() const override;
    bool IsQuestComplete(::LocationID location) const override {
        return location == QuestOwner && (QuestIsComplete || CurrentAmount() >= Amount());
    }
    void AbandonQuest() override;
    void EnterMissionMap() override;
    void EnterHubMap() override { _isActive = false; }
    // The player accepted the pickup battle on the map (the pickup battle takes the record as
    // the current governor quest when it starts).
    void OnMissionAccept() { _isActive = true; }

    SALTREIGN_RECORD_DERIVED("SettlementCollectQuestData", SettlementQuestMissionData,
                             CurrentEnemyAmount)
};

// A governor deliver quest: goods in the ship's cargo brought to one settlement after another.
// Each leg is handed in at its settlement; after the last the reward is claimed at the owner.
class SettlementDeliverQuest : public ::SettlementQuestData {
public:
    struct DeliverLocation {
        ::ItemType ItemType = ::ItemType::None;
        std::uint32_t Amount = 0;
        ::LocationID DeleverLocation = ::LocationID::None;
        std::shared_ptr<DialogueData> DeleverDialogue;  // played when this leg is handed in

        SALTREIGN_RECORD("SettlementDeliverQuest.DeliverLocation", ItemType, Amount,
                         DeleverLocation, DeleverDialogue)
    };

    // The leg the built objective describes (clamped to the legs); below 0 the definition's
    // own text.
    int DescriptionIndex = 0;
    std::vector<DeliverLocation> DeliverLocations;

    std::string ObjectiveDescription() const override;
    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;
    // The first leg becomes current.
    void LoadMission(SettlementQuestMissionData& data) const override;

    SALTREIGN_RECORD_DERIVED("SettlementDeliverQuest", ::SettlementQuestData, DescriptionIndex,
                             DeliverLocations)
};

// The running deliver quest: the current leg is the record's goods, amount and `LocationID`;
// the current amount follows the goods in the ship's cargo; `DeliverIndex` legs are handed in.
class SettlementDeliverQuestData : public SettlementQuestMissionData {
public:
    int DeliverIndex = 0;

    // The goods to bring; once complete, the owner nation's icon.
    std::shared_ptr<engine::Sprite> ObjectiveIcon() const override;
    bool ShowProgressBar() const override { return !QuestIsComplete; }
    bool ShowInActiveQuest() const override { return LocationID != QuestOwner && !QuestIsComplete; }
    // None while the goods are not all aboard; else the leg's settlement.
    std::vector<::LocationID> GetRequiredLocations() const override;
    std::string GetDescription() const override;
    bool IsQuestComplete(::LocationID location) const override {
        return location == LocationID && (CurrentAmount() >= Amount() || QuestIsComplete);
    }
    void UpdateQuest(::LocationID location) override;
    // Refused while the cargo no longer holds the leg's goods.
    std::string ClaimRefusal() const override;
    // Hands in a leg or, after the last, claims the reward; true only for the reward.
    bool ClaimQuest(float x, float y, float z, ::LocationID location) override;

    SALTREIGN_RECORD_DERIVED("SettlementDeliverQuestData", SettlementQuestMissionData, DeliverIndex)

private:
    const SettlementDeliverQuest::DeliverLocation* Leg(int index) const;
    void ShowLegDialogue(int index) const;
};

// "Deliver %{ITEM_AMOUNT} %{ITEM_TYPE_SINGULAR_PLURAL} to %{LOCATION_NAME}" for one leg.
std::string DeliverText(std::uint32_t amount, ::ItemType item, ::LocationID location);
