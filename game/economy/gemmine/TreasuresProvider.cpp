/*
 * Forwards treasure requests to the static entry points and shared instances that own the work,
 * and keeps no state of its own. Chest openings go to the treasure room with the caller's callback
 * moved along, and chest names are looked up in the global catalogue. A level change is the one
 * call with several steps: header, statistics, then quests. The treasure lists are written
 * straight into the account.
 */
#include "game/economy/gemmine/TreasuresProvider.h"

#include <utility>

#include "game/economy/api/TreasureChest.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/economy/wheel/SpinTheWheelBase.h"
#include "game/foundation/core/Providers.h"
#include "game/hub/api/IHub.h"
#include "game/profile/account/Account.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/profile/social/SocialStatsManager.h"
#include "game/quests/QuestManager.h"

bool TreasuresProvider::OpenTreasure(const std::vector<TreasureInfo>& chests,
                                     std::function<void()> onDone) {
    return TreasureSceneLoaderUI::OpenTreasure(chests, std::move(onDone));
}

void TreasuresProvider::ReloadSpins(bool paid) {
    Quorvale::SpinTheWheel::SpinTheWheelBase::ReloadLiveWheel(paid);
}

// An unknown id, or no catalogue, gives nullopt, so callers can tell it from a chest whose name is
// empty.
std::optional<std::string> TreasuresProvider::ChestName(const std::string& chestId) {
    const auto catalogue = TreasureCatalogue::Global();
    const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(chestId) : nullptr;
    if (!chest) return std::nullopt;
    return chest->ItemName();
}

void TreasuresProvider::LevelChanged(int newLevel, int levelledBy) {
    // The header gets the level plus one: a `newLevel` of 4 is passed on as 5. The statistics
    // below grow by `levelledBy` instead, so a jump of two levels adds 2.
    providers::Provider<IHub>::Get().UpdateHeaderLevel(newLevel + 1);
    const std::string stat = "leveled_up";
    Quorvale::SocialPlatforms::PlayerStatsManager::Instance().IncrementStat(stat, levelledBy);
    Quorvale::SocialPlatforms::SocialStatsManager::Instance().IncrementCollection(stat, levelledBy);
    // A gift can arrive before any quest screen has built the registry from the profile.
    if (!QuestManager::init) QuestManager::Initialise();
    QuestManager::CheckMainQuest();
    QuestManager::CheckStoryQuest();
}

void TreasuresProvider::SetCanLoadTreasureScene(bool canLoad) {
    TreasureSceneLoaderUI::CanLoadTreasureScene = canLoad;
}

void TreasuresProvider::AddCollectedGems(int gems) {
    Quorvale::GemMine::GemMineCollectedGems::AddCollectedGem(gems);
}

// Replaces both lists with the same ids in the given order, duplicates included; an empty input
// empties both. Without an account nothing changes.
void TreasuresProvider::SetTreasureLists(const std::vector<int>& treasureIds) {
    Account* account = Account::UnSafeInstance();
    if (!account) return;
    auto& collected = account->CollectedTreasures.HardSetProperty();
    auto& active = account->ActiveTreasureMaps.HardSetProperty();
    collected.clear();
    active.clear();
    for (int id : treasureIds) {
        collected.push_back(static_cast<TreasureID>(id));
        active.push_back(static_cast<TreasureID>(id));
    }
}
