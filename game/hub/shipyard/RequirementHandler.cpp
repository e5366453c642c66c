/*
 * Raises the stored shipyard tier when the requirements of the present tier are met. The two game
 * events update the level or the boss list held here and then run RefreshRequirements, which
 * checks one table entry and saves a gain at once. The level, the boss list and the highest tier
 * are each read from storage on first need and kept in memory afterwards.
 */
#include "game/hub/shipyard/RequirementHandler.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/MenuSaveData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"

namespace Quorvale::Garage {

void RequirementHandler::Ini() {
    EventManager::OnShipyardTierUpgraded.Add(
        this, &RequirementHandler::EventManager_OnShipyardTierUpgraded);
    EventManager::OnBossKilled.Add(this, &RequirementHandler::EventManager_OnBossKilled);
    subscribed_ = true;
}

void RequirementHandler::OnDestroy() {
    if (subscribed_) {
        EventManager::OnShipyardTierUpgraded.RemoveAll(this);
        EventManager::OnBossKilled.RemoveAll(this);
        subscribed_ = false;
    }
    Singleton<RequirementHandler>::OnDestroy();
}

// The value -1 means not read yet; a preference that was never written counts as tier 0.
int RequirementHandler::HighestTier() {
    if (highestTier == -1) highestTier = engine::PlayerPrefs::GetInt(kPreference, 0);
    return highestTier;
}

void RequirementHandler::EventManager_OnShipyardTierUpgraded(int level) {
    shipyardTier = level;
    RefreshRequirements();
}

void RequirementHandler::EventManager_OnBossKilled(const std::string& id) {
    if (bossData.empty()) LoadBossData();
    for (const auto& boss : bossData) {
        // Marked in the list held here, so the refresh below counts the defeat without loading the
        // list again.
        if (boss && boss->Id == id) boss->Defeated = true;
    }
    RefreshRequirements();
}

void RequirementHandler::LoadBossData() {
    bossData = BossShipSaveDataHelper::LoadList();
}

void RequirementHandler::RefreshRequirements() {
    if (shipyardTier == -1) {
        auto saved = Quorvale::Serialize::SerializeToString::XmlDeserializeFromString<
            Quorvale::Hub::MenuSaveData>(SecurePlayerPrefs::GetString("Shipyard", ""));
        // With no readable save the building counts as level 0, which also ends the -1 state, so
        // the save is read only once.
        shipyardTier = saved ? saved->Level : 0;
    }
    if (bossData.empty()) LoadBossData();
    const int tier = HighestTier();
    // An empty table stops here too, since tier 0 is already past its end.
    if (tier < 0 || tier >= static_cast<int>(Tiers.size())) return;
    for (const Requirement& requirement : Tiers[static_cast<std::size_t>(tier)].Requirements) {
        if (requirement.UnlockType == UnlockType::BossKillRequired) {
            const auto boss =
                std::find_if(bossData.begin(), bossData.end(),
                             [&](const auto& entry) { return IsBoss(entry, requirement.BossID); });
            // The first unmet requirement ends the refresh and leaves the tier as it was.
            if (boss == bossData.end() || !(*boss)->Defeated) return;
        } else if (requirement.UnlockType == UnlockType::ShipyardTierRequired) {
            if (shipyardTier < requirement.UpgradeLevelRequired - 1) return;
        }
    }
    // The last entry cannot be passed: with 3 tiers, tier 1 rises to 2 and tier 2 stays.
    if (tier < static_cast<int>(Tiers.size()) - 1) {
        highestTier = tier + 1;
        engine::PlayerPrefs::SetInt(kPreference, highestTier);
    }
}

}  // namespace Quorvale::Garage
