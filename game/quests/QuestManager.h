#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/items/api/InventoryType.h"
#include "game/items/api/ItemType.h"
#include "game/quests/Quest.h"
#include "game/quests/api/Factions.h"
#include "game/quests/api/QuestData.h"
#include "game/worldmap/api/LocationID.h"

class SettlementQuestMissionData;

// The registry of the player's active quests: at most four ordinary quests, kept in acceptance
// order and shared with the profile's stored list, plus the main questline's slot and the story
// slot. It creates, claims and abandons quests, turns game events into progress, keeps the
// tables of what the quests ask for, and rebuilds the two questline slots. Main loop only.
class QuestManager {
public:
    QuestManager() = delete;

    static constexpr int QUESTS_MAX = 4;

    static inline std::vector<std::shared_ptr<Quest>> Quests;
    static inline int TotalQuestsCount = 0;
    static inline bool init = false;
    static inline std::shared_ptr<Quest> MainQuest;
    static inline std::shared_ptr<Quest> StoryQuest;

    // Raised after a claimed quest has been paid; several counters listen.
    static inline engine::Event<std::shared_ptr<QuestData>> OnQuestClaimed;
    // Raised for a quest abandoned (even one no longer listed) and for a quest created; the
    // world map's animations listen.
    static inline engine::Event<std::shared_ptr<QuestData>> OnAbandonQuest;
    static inline engine::Event<std::shared_ptr<QuestData>> OnCreateQuest;

    // Rebuilds the active quests from the profile's records (the same objects).
    static void Initialise();

    // The record of the main slot (MainStoryQuestData), of the story slot (StoryQuestData), or
    // of the first active quest of kind T; none when nothing matches.
    template <class T>
    static std::shared_ptr<T> GetQuest();

    // The governor quest: the first active quest whose record is a governor record (there is
    // never more than one), or none.
    static std::shared_ptr<SettlementQuestMissionData> GetCurrentSettlementQuestData();
    // Makes `record` the one active governor quest in place of any other, without saving: the
    // developer scenes' and tests' stand-in for an accepted quest. None removes it.
    static void SetCurrentSettlementQuest(
        const std::shared_ptr<SettlementQuestMissionData>& record);
    static std::vector<std::shared_ptr<Quest>> GetQuestsByLocationID(LocationID location);

    static bool IsItemRequiredByQuest(ItemType item);
    static bool IsFactionRequiredByQuest(Factions faction);
    static bool IsLocationRequiredByQuest(LocationID location);

    // Creation: none when four ordinary quests are held already.
    static std::shared_ptr<Quest> CreateQuest(const std::shared_ptr<Quest>& quest);
    static std::shared_ptr<Quest> CreateQuest(QuestType type, Factions faction, int amount,
                                              int reward, ItemType rewardType, int experience);
    static std::shared_ptr<Quest> CreateQuest(QuestType type, ItemType item, int amount, int reward,
                                              ItemType rewardType, int experience,
                                              InventoryType rewardInventory);
    static std::shared_ptr<Quest> CreateQuest(QuestType type, ItemType item, LocationID endLocation,
                                              int amount, int reward, ItemType rewardType,
                                              int experience, InventoryType rewardInventory);
    static std::shared_ptr<Quest> CreateQuest(QuestType type, LocationID endLocation, int reward,
                                              ItemType rewardType, int experience,
                                              InventoryType rewardInventory);
    static std::shared_ptr<Quest> CreateMainQuest(QuestType type, int amount,
                                                  LocationID endLocation, int reward,
                                                  ItemType rewardType, int experience,
                                                  InventoryType rewardInventory, MainQuestID id);
    static std::shared_ptr<Quest> CreateStoryQuest(QuestType type, int amount,
                                                   LocationID endLocation, int reward,
                                                   ItemType rewardType, int experience,
                                                   InventoryType rewardInventory, StoryQuestID id);
    static void ClearMainQuest() { MainQuest = nullptr; }
    static void ClearStoryQuest() { StoryQuest = nullptr; }

    // Pays and removes a finished quest; a quest whose progress or goods fall short is refused
    // (logged) and nothing changes. True when the claim went through.
    static bool ClaimQuest(const std::shared_ptr<Quest>& quest, float x = 0.0f, float y = 0.0f,
                           float z = 0.0f, LocationID location = LocationID::None);
    static void AbandonQuest(const std::shared_ptr<Quest>& quest);
    // Hands the ordinary records to the profile, which stores them at its next save.
    static void Save();

    static void HandleProgression(const std::vector<std::shared_ptr<Quest>>& quests, int amount,
                                  bool additive);
    static void HandleProgression(Factions faction, int amount);
    static void HandleProgression(ItemType item, int amount);
    static void HandleProgression(ItemType item, LocationID location, int amount);
    static void HandleProgression(LocationID location);
    static void HubEvents_OnItemAmountChanged(InventoryType inventory, ItemType item);
    static void HandleRequirements();

    // Rebuild the main and story slots from the questlines; true when an unlocked entry waits
    // for the player's acceptance.
    static bool CheckMainQuest();
    static bool CheckStoryQuest();

    // Back to the state at program start (tests).
    static void ResetForTests();

private:
    static std::shared_ptr<Quest> Append(std::shared_ptr<Quest> quest);
    static void LazyInitialise(const char* caller);
};

template <class T>
std::shared_ptr<T> QuestManager::GetQuest() {
    if constexpr (std::is_same_v<T, MainStoryQuestData>) {
        if (MainQuest) return std::dynamic_pointer_cast<T>(MainQuest->QuestData);
    } else if constexpr (std::is_same_v<T, StoryQuestData>) {
        if (StoryQuest) return std::dynamic_pointer_cast<T>(StoryQuest->QuestData);
    }
    for (const auto& quest : Quests) {
        if (!quest) continue;
        if (auto record = std::dynamic_pointer_cast<T>(quest->QuestData)) return record;
    }
    return nullptr;
}
