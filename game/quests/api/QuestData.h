#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/foundation/content/SettlementName.h"
#include "game/items/api/InventoryType.h"
#include "game/items/api/ItemType.h"
#include "game/profile/api/IProfile.h"
#include "game/quests/api/Factions.h"
#include "game/quests/api/QuestType.h"
#include "game/worldmap/api/LocationID.h"

namespace engine {
class Sprite;
}

// An affinity change attached to a quest when it is made.
struct FactionReward {
    Factions FactionType = Factions::None;
    float value = 0.0f;

    SALTREIGN_RECORD("FactionReward", FactionType, value)
};

// The stored record of one active quest: what it asks for, how far it has come and what it
// pays. Kinds derive from it and override the virtual operations; progress written into a
// record is what the profile's next save stores.
class QuestData {
public:
    virtual ~QuestData() = default;

    virtual std::uint32_t Amount() const { return _amount; }
    virtual void SetAmount(std::uint32_t value) { _amount = value; }
    virtual std::uint32_t CurrentAmount() const { return _currentAmount; }
    virtual void SetCurrentAmount(std::uint32_t value) { _currentAmount = value; }
    // The picture of what the quest asks for, shown on the row of a custom quest; none here.
    virtual std::shared_ptr<engine::Sprite> ObjectiveIcon() const { return nullptr; }

    virtual bool ShowInActiveQuest() const { return true; }
    virtual std::string GetDescription() const { return Description; }
    virtual void UpdateQuest(::LocationID) {}
    virtual bool IsQuestComplete(::LocationID) const { return false; }
    virtual bool ShowProgressBar() const { return true; }
    virtual bool ShowClaimButton() const { return false; }
    virtual bool ShowAbandonQuestButton() const { return true; }
    virtual std::vector<::LocationID> GetRequiredLocations() const { return {}; }
    virtual std::vector<::ItemType> GetRequiredItems() const { return {}; }
    virtual std::vector<Factions> GetFactionRequired() const { return {}; }
    virtual void InitializeQuest() {}
    virtual void AbandonQuest() {}
    virtual void OnQuestTasksComplete() {}
    virtual void EnterMissionMap() {}
    virtual void EnterBattleMap() {}
    virtual void EnterHubMap() {}
    // The localised name of the settlement at `LocationID`; empty where there is none.
    virtual std::string GetLocationText() const { return ::SettlementName(LocationID); }
    // Why a claim must be refused now (the registry refuses it and changes nothing); empty
    // when nothing stands in its way.
    virtual std::string ClaimRefusal() const { return {}; }
    // Grants the experience and answers true: the registry removes the quest.
    virtual bool ClaimQuest(float /*x*/, float /*y*/, float /*z*/, ::LocationID) {
        providers::Provider<IProfile>::Get().GainExperience(static_cast<int>(Experience));
        return true;
    }

    std::string Description;
    ::QuestType QuestType = ::QuestType::Kill;
    std::uint32_t _amount = 0;
    std::uint32_t _currentAmount = 0;
    Factions FactionType = Factions::None;
    ::ItemType ItemType = ::ItemType::None;
    ::LocationID LocationID = ::LocationID::None;
    InventoryType RewardInventory = InventoryType::HubInventory;
    std::uint32_t Experience = 0;
    std::uint32_t Reward = 0;
    ::ItemType RewardType = ::ItemType::None;  // None: gold
    bool Actived = false;
    std::vector<FactionReward> FactionRewards;
    bool Daily = false;

    SALTREIGN_RECORD("QuestData", Description, QuestType, _amount, _currentAmount, FactionType,
                     ItemType, LocationID, RewardInventory, Experience, Reward, RewardType, Actived,
                     FactionRewards, Daily)
};
