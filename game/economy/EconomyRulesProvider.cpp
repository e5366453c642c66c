/*
 * Forwards the economy questions to RewardManager's static functions; the upgrade calculation
 * alone gathers input first, from the current account.
 */
#include "game/economy/EconomyRulesProvider.h"

#include <memory>

#include "game/economy/core/RewardManager.h"
#include "game/hub/api/ShipStats.h"
#include "game/profile/account/Account.h"

float EconomyRulesProvider::CrewBonus(float value) {
    return RewardManager::GetCrewBonus(value);
}

float EconomyRulesProvider::CommanderBoost(UpgradeSlotType slot) {
    return RewardManager::GetCommanderBoost(slot);
}

std::optional<float> EconomyRulesProvider::CalcUpgrade(UpgradeSlotType slot) {
    Account* profile = Account::UnSafeInstance();
    // Without an account both ship arguments are null. The local shared pointer keeps the stats
    // alive while the call uses the raw one.
    const std::shared_ptr<ShipStats> stats = profile ? profile->CurrentShipSaveData() : nullptr;
    return RewardManager::CalcUpgrade(slot, profile ? profile->CurrentPlayerShipData() : nullptr,
                                      stats.get());
}

int EconomyRulesProvider::GoldForLevel(int level) {
    return RewardManager::GetGoldForLevel(level);
}
