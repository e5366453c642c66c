/*
 * Tells the serialiser which condition classes exist, each under the base AchievementCondition, so
 * that a list of base pointers can be saved and read back as the right kinds.
 * AchievementManager::Ini calls it before the first load, because reading the saved records
 * depends on these registrations.
 */
#include "engine/serial/Serial.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/achievements/BattleConditions.h"
#include "game/economy/achievements/ProgressConditions.h"
#include "game/economy/achievements/RewardConditions.h"

namespace Quorvale::Achievements {

void RegisterAchievementKinds() {
    using engine::serial::RegisterType;
    // A new condition kind needs its line here as well as level data that creates it. Saved
    // entries of a kind that is not known are left out when AchievementManager reads the list, and
    // the next save then writes the list without them, which loses that progress.
    RegisterType<BeaconsPresentsCondition, AchievementCondition>();
    RegisterType<BuyAmmoCondition, AchievementCondition>();
    RegisterType<BuyShipCondition, AchievementCondition>();
    RegisterType<CollectUpgradeCardsCondition, AchievementCondition>();
    RegisterType<CollectingResourcesCondition, AchievementCondition>();
    RegisterType<CompleteAchievementsCondition, AchievementCondition>();
    RegisterType<CompleteAllAchievementsDailyCondition, AchievementCondition>();
    RegisterType<CompleteQuestCondition, AchievementCondition>();
    RegisterType<CompleteSettlementQuestsCondition, AchievementCondition>();
    RegisterType<DailySpinCondition, AchievementCondition>();
    RegisterType<DashCondition, AchievementCondition>();
    RegisterType<DestroyLegendaryShipCondition, AchievementCondition>();
    RegisterType<DestroyShipWithMortarCondition, AchievementCondition>();
    RegisterType<KillCondition, AchievementCondition>();
    RegisterType<MoneyTradingCondition, AchievementCondition>();
    RegisterType<OpenChristmasTreePresentCondition, AchievementCondition>();
    RegisterType<OpenTreasureChestCondition, AchievementCondition>();
    RegisterType<PlayEndlessCondition, AchievementCondition>();
    RegisterType<ReferToFriendCondition, AchievementCondition>();
    RegisterType<TravelingMerchantPurchaseCondition, AchievementCondition>();
    RegisterType<UpgradeBuildingsCondition, AchievementCondition>();
}

}  // namespace Quorvale::Achievements
