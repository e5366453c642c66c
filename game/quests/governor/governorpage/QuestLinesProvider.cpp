/*
 * Answers questions about the main, story and governor quests by passing them to the static
 * QuestManager or by reading the catalogue entry at the profile's index. Experience comes from the
 * quest in the registry's slot, while rewards and scene names come from the catalogue. The two
 * check methods and the first encounter make sure that the registry is initialised before they use
 * it. Where a quest or entry is missing, the getters answer with 0, false, null or an empty
 * optional.
 */
#include "game/quests/governor/governorpage/QuestLinesProvider.h"

#include <algorithm>
#include <cstddef>

#include "BuildCheats.h"
#include "engine/core/Object.h"
#include "game/foundation/content/Database.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/MainQuestline.h"
#include "game/quests/api/StoryQuestline.h"
#include "game/quests/governor/SettlementConvoyQuest.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

// The questline entry at the profile's current index, none outside the line.
const MainQuestProperties* CurrentMainEntry() {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    if (!db || !db->MainQuestline || !account) return nullptr;
    const auto& entries = db->MainQuestline->MainQuestLineProperties;
    const int i = account->CurrentMainQuestIndex();
    // With 5 entries, indices 0 to 4 give an entry, while -1 and 5 give null, so a profile past
    // the end of the line is no error.
    return i >= 0 && i < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(i)]
                                                          : nullptr;
}

// The story line's counterpart of CurrentMainEntry. The pointer leads into the catalogue's own
// vector, so callers read it at once and do not keep it.
const StoryQuestLineProperty* CurrentStoryEntry() {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    if (!db || !db->StoryQuestline || !account) return nullptr;
    const auto& entries = db->StoryQuestline->StoryQuestLineProperties;
    const int i = account->CurrentStoryQuestIndex();
    return i >= 0 && i < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(i)]
                                                          : nullptr;
}

// An empty slot or a quest without data counts as 0; the cast drops any fraction.
int SlotExperience(const std::shared_ptr<Quest>& slot) {
    return slot && slot->QuestData ? static_cast<int>(slot->QuestData->Experience) : 0;
}

// The start-up asks before any quest screen has built the registry from the profile.
void EnsureInitialised() {
    // The flag keeps a registry already in use from being initialised again by a mere check.
    if (!QuestManager::init) QuestManager::Initialise();
}

}  // namespace

void QuestLinesProvider::CheckMainQuest() {
    EnsureInitialised();
    QuestManager::CheckMainQuest();
}

void QuestLinesProvider::CheckStoryQuest() {
    EnsureInitialised();
    QuestManager::CheckStoryQuest();
}

// Unlike EnsureInitialised, this runs Initialise whether or not it has run before.
void QuestLinesProvider::InitialiseQuests() {
    QuestManager::Initialise();
}

// Gives an encounter only while the current story quest is StoryQuest1 and is not a ReachLevel
// quest; otherwise null. The check runs first, so that the quest is read from the registry after
// it.
std::shared_ptr<MissionMap::EnemyShipData> QuestLinesProvider::FirstStoryEncounter() {
    CheckStoryQuest();
    const auto story = QuestManager::GetQuest<StoryQuestData>();
    const StoryQuestLineProperty* e = CurrentStoryEntry();
    if (!story || !e || story->StoryQuestID != StoryQuestID::StoryQuest1 ||
        story->QuestType == QuestType::ReachLevel)
        return nullptr;
    // A required level of 0 or below is raised to 1 before it reaches the generator.
    auto enemy = MissionMap::Encounters::ForLevel(std::max(1, e->LevelRequired), false, false);
    enemy->IsStoryQuest = true;
    // The story ends this battle, not a loot window once its ships are sunk: no goods aboard.
    enemy->Cargo.clear();
    // The amount is a field of its own and does not follow from emptying Cargo.
    enemy->CargoAmount = 0;
    return enemy;
}

void QuestLinesProvider::HandleProgression(Factions faction, int amount) {
    QuestManager::HandleProgression(faction, amount);
}

int QuestLinesProvider::MainQuestExperience() {
    return SlotExperience(QuestManager::MainQuest);
}

int QuestLinesProvider::StoryQuestExperience() {
    return SlotExperience(QuestManager::StoryQuest);
}

// Needs no registry: the entry is found through the database and the profile alone.
int QuestLinesProvider::MainQuestReward() {
    const MainQuestProperties* e = CurrentMainEntry();
    return e ? e->Reward : 0;
}

int QuestLinesProvider::StoryQuestReward() {
    const StoryQuestLineProperty* e = CurrentStoryEntry();
    return e ? e->Reward : 0;
}

void QuestLinesProvider::ClearMainQuest() {
    QuestManager::ClearMainQuest();
}

// The quest's enum value as a number, with 0 standing for no story quest.
int QuestLinesProvider::ActiveStoryQuest() {
    const auto story = QuestManager::GetQuest<StoryQuestData>();
    return story ? static_cast<int>(story->StoryQuestID) : 0;
}

// The type of the running data decides: the cast gives null both when no governor quest runs and
// when one of another kind does.
bool QuestLinesProvider::ConvoySettlementQuestActive() {
    // A battle left or lost with the convoy at the player's side stores its health too.
    return std::dynamic_pointer_cast<SettlementConvoyQuestData>(
               QuestManager::GetCurrentSettlementQuestData()) != nullptr;
}

std::optional<QuestType> QuestLinesProvider::StoryQuestType() {
    const auto story = QuestManager::GetQuest<StoryQuestData>();
    if (!story) return std::nullopt;
    return story->QuestType;
}

// The scene names are copied out of the entry, so the result does not depend on the catalogue
// afterwards.
std::optional<StoryQuestScenes> QuestLinesProvider::StoryQuestEntry() {
    const StoryQuestLineProperty* e = CurrentStoryEntry();
    if (!e) return std::nullopt;
    return StoryQuestScenes{e->HubSceneName, e->MissionMapSceneName, e->EnvironmentSceneName,
                            e->MissionSceneName};
}

void QuestLinesProvider::SettlementQuestCheat(SettlementCheat cheat) {
#if SALTREIGN_CHEATS()
    using Quorvale::Quests::SettlementQuestsUI;
    // The page holds the settlement's tabs, so without one in the scene there is nothing to unlock
    // and the call ends here.
    auto* page = engine::Object::FindObjectOfType<SettlementQuestsUI>();
    if (!page) return;
    switch (cheat) {
        case SettlementCheat::UnLockQuest:
            page->UnLockQuestCheat();
            return;
        case SettlementCheat::UnLockAllQuests:
            page->UnLockAllQuestCheat();
            return;
        case SettlementCheat::UnLockParentSettlement:
            page->UnLockParentSettlementCheat();
            return;
    }
#else
    (void)cheat;
#endif
}

void QuestLinesProvider::CompleteSettlementQuest() {
    // The cheat's win: the governor quest's count far past its goal, its tasks done.
    const auto quest = QuestManager::GetCurrentSettlementQuestData();
    if (!quest) return;
    // Added to the present count, not set: 12 becomes 10,000,012. The completion flag is set
    // separately below.
    quest->SetCurrentAmount(quest->CurrentAmount() + 10'000'000u);
    quest->QuestIsComplete = true;
}
