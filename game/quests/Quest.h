#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/quests/api/MainQuestID.h"
#include "game/quests/api/QuestData.h"
#include "game/quests/api/StoryQuestID.h"

// One active quest at run time: the record it wraps (several wrappers may share one record,
// and the profile's stored list holds the same records), its change notifications and whether
// its reward was already paid.
class Quest {
public:
    Quest() = default;
    explicit Quest(std::shared_ptr<::QuestData> data) : QuestData(std::move(data)) {}
    // A new plain record with these values; its description is composed.
    Quest(::QuestType type, std::uint32_t amount, Factions faction, ::ItemType item,
          ::LocationID location, std::uint32_t reward, ::ItemType rewardType,
          std::uint32_t experience, InventoryType rewardInventory, std::uint32_t currentAmount);
    // Shares `other`'s record and composes its description.
    Quest(const Quest& other, bool generateNewID);

    // Composes the record's description for its kind and returns the record's description.
    std::string GetLocalisedDescription();
    void CurrentAmountIncrease(std::uint32_t amount);
    void SetCurrentAmount(std::uint32_t amount);
    void RemoveQuest() {
        if (OnQuestRemoved) OnQuestRemoved();
    }

    std::shared_ptr<::QuestData> QuestData;
    std::function<void()> OnAmountUpdated;
    std::function<void()> OnQuestRemoved;
    bool RewardClaimed = false;
};

// The record of the main questline's slot: which entry it is (LevelUp while it waits for a
// level or for acceptance).
class MainStoryQuestData : public QuestData {
public:
    ::MainQuestID MainQuestID = ::MainQuestID::None;

    std::string GetDescription() const override;
    std::string GetLocationText() const override;
    bool ShowProgressBar() const override { return false; }
    bool ShowClaimButton() const override { return MainQuestID == ::MainQuestID::LevelUp; }
    bool ShowAbandonQuestButton() const override { return false; }

    SALTREIGN_RECORD_DERIVED("MainStoryQuestData", QuestData, MainQuestID)
};

// The record of the story slot: which story entry it is.
class StoryQuestData : public QuestData {
public:
    ::StoryQuestID StoryQuestID = ::StoryQuestID::None;

    std::string GetDescription() const override;
    std::string GetLocationText() const override;
    bool ShowProgressBar() const override { return false; }
    bool ShowClaimButton() const override { return false; }
    bool ShowAbandonQuestButton() const override { return false; }

    SALTREIGN_RECORD_DERIVED("StoryQuestData", QuestData, StoryQuestID)
};

// Names the record kinds that stored quest lists may hold (call once at start-up; repeated
// calls do nothing).
void RegisterQuestTypes();
