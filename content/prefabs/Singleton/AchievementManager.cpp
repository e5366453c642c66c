// The achievements' template: the manager with the permanent catalogue, the daily catalogue
// (a few drawn every 12 hours, plus the daily checklist), the random rewards of levels that
// have none of their own, and the seasonal achievements switched by the remote keys
// "christmas" and "easter", and the host of the completion banners.
#include "game/economy/achievements/AchievementManager.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/achievements/AchievementCompletedUI.h"
#include "game/economy/achievements/BattleConditions.h"
#include "game/economy/achievements/ProgressConditions.h"
#include "game/economy/achievements/RewardConditions.h"
#include "game/economy/rewards/MoneyReward.h"

namespace {

using namespace Quorvale::Achievements;

// Each call allocates a new reward, so no two levels and no two entries of the random pool share
// one object.
std::shared_ptr<QuestReward> Gold(int amount) {
    auto reward = std::make_shared<MoneyReward>();
    reward->_amount = amount;
    reward->_maxAmount = 0;  // a fixed amount, never clamped
    return reward;
}

// One level of a kind: its data with the gold it pays (none: a random reward).
template <class Data>
std::shared_ptr<Data> Level(int gold) {
    // The concrete type is returned rather than the base, so a caller can still set the fields
    // that belong to its kind before the level goes into a list.
    auto data = std::make_shared<Data>();
    // With gold at 0 or less, Rewards stays as the data's own constructor left it. The daily
    // levels pass 0 to be paid with a random reward.
    if (gold > 0) data->Rewards = {Gold(gold)};
    return data;
}

// A level of a kind with a fixed target.
template <class Data>
std::shared_ptr<AchievementConditionData> Fixed(int amount, int gold) {
    // Data must have an Amount field. Kills need their own helper because their target is kept in
    // MaxKills instead.
    auto data = Level<Data>(gold);
    data->Amount = amount;
    return data;
}

// A level of a kind with a target drawn in [min, max).
template <class Data>
std::shared_ptr<AchievementConditionData> Drawn(int min, int max, int gold) {
    // Amount changes its role here: with UseRandomAmount on it is the excluded upper bound, not
    // the target. Drawn(1, 4, 0) stores MinAmount 1 and Amount 4, so the target is 1, 2 or 3.
    auto data = Level<Data>(gold);
    data->UseRandomAmount = true;
    data->MinAmount = min;
    data->Amount = max;
    return data;
}

// The larger number comes first and the optional minimum last. Without a minimum the random switch
// stays off and MaxKills alone carries the target: Kills(10, Factions::None, 250) stores 0 and 10.
// With one, as in Kills(10, Factions::None, 0, 5), the switch goes on with 5 and 10 as the bounds.
std::shared_ptr<AchievementConditionData> Kills(int amount, Factions faction, int gold,
                                                int min = 0) {
    auto data = Level<KillAchievementData>(gold);
    data->UseRandomAmount = min > 0;
    data->MinKills = min;
    data->MaxKills = amount;
    data->Faction = faction;
    return data;
}

// Follows the same scheme as Kills, but the switch of this kind is called UseRandom. The category
// list must hold at least one entry, because front() on an empty vector is undefined.
std::shared_ptr<AchievementConditionData> Chests(
    int amount, std::vector<OpenTreasureChestData::ChestCategory> categories, int gold,
    int min = 0) {
    auto data = Level<OpenTreasureChestData>(gold);
    data->Amount = amount;
    data->MinAmount = min;
    data->UseRandom = min > 0;
    // The first category is copied out before the list is moved away on the next line. In the
    // other order front() would read a vector that has already been emptied.
    data->Chest = categories.front();
    data->ChestCategorys = std::move(categories);
    return data;
}

// The id serves as object name, as achievement id and as the tail of the title key: "DestroyShips"
// gets the title "Achievements/DestroyShips". Levels keep the order in which they are passed.
std::shared_ptr<AchievementData> Achievement(
    std::string id, std::vector<std::shared_ptr<AchievementConditionData>> levels,
    std::vector<std::string> remoteKeys = {}, bool drawn = true) {
    auto data = std::make_shared<AchievementData>();
    data->SetName(id);
    data->_title = "Achievements/" + id;
    // The id is moved only here, after the name and the title have been made from it, so a new use
    // of it belongs above this line.
    data->_achievementId = std::move(id);
    data->CanBeRandomized = drawn;
    data->RemoteConfigKey = std::move(remoteKeys);
    data->_achievementConditionData = std::move(levels);
    return data;
}

// Both constants stand above the template's registration, and initialisation within one source
// file runs from top to bottom, so they are ready before the builder can be called.
const OpenTreasureChestData::ChestCategory kNormal{"Normal", {}};
const OpenTreasureChestData::ChestCategory kRare{"Rare", {"Rare", "Epic", "Legendary"}};

std::vector<std::shared_ptr<AchievementData>> Permanent() {
    // These three are built ahead of the list because the AllRounder checklist refers to them. The
    // list returned below holds the same shared objects; building them a second time there would
    // leave the checklist pointing at achievements outside the catalogue.
    auto ships =
        Achievement("DestroyShips", {Kills(10, Factions::None, 250), Kills(25, Factions::None, 500),
                                     Kills(50, Factions::None, 1000)});
    auto waves = Achievement("EndlessWaves",
                             {Fixed<PlayEndlessData>(3, 300), Fixed<PlayEndlessData>(10, 600),
                              Fixed<PlayEndlessData>(25, 1200)});
    auto chests = Achievement("FindChests", {Chests(5, {kNormal}, 300), Chests(15, {kNormal}, 600),
                                             Chests(30, {kNormal}, 1200)});
    auto checklist = Level<CompleteAchievementsData>(2500);
    checklist->Achievements = {ships, waves, chests};

    auto cargo = Level<CollectingResourcesData>(300);
    cargo->Amount = 100;
    auto moreCargo = Level<CollectingResourcesData>(800);
    moreCargo->Amount = 500;

    // Where an achievement has several levels, target and gold both rise from one to the next:
    // MoneyTrading asks for 1000, 5000 and 20000 and pays 200, 600 and 1500.
    return {
        ships,
        Achievement("DestroyPirates",
                    {Kills(5, Factions::Pirate, 300), Kills(15, Factions::Pirate, 800)}),
        Achievement("MortarKills", {Fixed<DestroyShipWithMortarData>(3, 300),
                                    Fixed<DestroyShipWithMortarData>(10, 800)}),
        waves,
        chests,
        Achievement("FindRareChests", {Chests(3, {kRare}, 800), Chests(10, {kRare}, 2000)}),
        Achievement("UpgradeCards", {Fixed<CollectUpgradeCardsData>(5, 300),
                                     Fixed<CollectUpgradeCardsData>(20, 900)}),
        Achievement("CollectResources", {cargo, moreCargo}),
        Achievement("MoneyTrading",
                    {Fixed<MoneyTradingData>(1000, 200), Fixed<MoneyTradingData>(5000, 600),
                     Fixed<MoneyTradingData>(20000, 1500)}),
        Achievement("FinishQuests",
                    {Fixed<CompleteQuestData>(3, 300), Fixed<CompleteQuestData>(10, 800),
                     Fixed<CompleteQuestData>(25, 1500)}),
        Achievement("UpgradeBuildings",
                    {Fixed<UpgradeBuildingsData>(3, 500), Fixed<UpgradeBuildingsData>(10, 1500)}),
        // The ships owned, the first one included: the first level asks for one bought.
        Achievement("BuyShips", {Fixed<BuyShipData>(2, 500), Fixed<BuyShipData>(4, 1500)}),
        Achievement("AllRounder", {checklist}),
        Achievement("ChristmasPresents", {Fixed<OpenChristmasTreePresentData>(5, 500)},
                    {"christmas"}),
        Achievement("ChristmasBeacons", {[] {
                        // Fixed has no parameter for the hunt's type, so a lambda called on the
                        // spot fills in the extra field and keeps this level inside the list.
                        auto beacons = Level<BeaconsPresentsData>(500);
                        beacons->Amount = 5;
                        beacons->Type = TreasureHuntType::Christmas;
                        return std::shared_ptr<AchievementConditionData>(beacons);
                    }()},
                    {"christmas"}),
        Achievement("EasterWaves", {Fixed<PlayEndlessData>(5, 400)}, {"easter"}),
        Achievement("EasterDash", {Fixed<DashData>(10, 400)}, {"easter"}),
        Achievement("EasterMerchant", {Fixed<TravelingMerchantPurchaseData>(3, 400)}, {"easter"}),
    };
}

std::vector<std::shared_ptr<AchievementData>> Daily() {
    auto ammo = Level<BuyAmmoData>(0);
    ammo->GenerateType = GenerateType::Random;
    ammo->MinAmount = 2;
    ammo->Amount = 6;
    ammo->ProjectileTypes = {ProjectileType::Fireball, ProjectileType::Chain,
                             ProjectileType::Scatter};
    auto goods = Level<CollectingResourcesData>(0);
    goods->GenerateType = GenerateType::XpLevel;
    goods->XpMultiply = 10;
    goods->MinAmount = 20;
    goods->Amount = 100;
    // The checklist is the one daily entry with a gold amount of its own.
    auto all = Level<CompleteAllAchievementsDailyData>(1000);
    // Names the checklist's own kind of condition, so that it does not count itself among the
    // achievements to complete. The name is plain text, so the compiler will not notice if that
    // type is renamed.
    all->IgnoreType = {"Quorvale.Achievements.CompleteAllAchievementsDailyCondition"};
    // Seven entries can be drawn. The last one passes false for drawn, which keeps the checklist
    // out of the draw, and an empty key list just to reach that parameter.
    return {
        Achievement("DailyKills", {Kills(10, Factions::None, 0, 5)}),
        Achievement("DailyMortar", {Drawn<DestroyShipWithMortarData>(1, 4, 0)}),
        Achievement("DailyWaves", {Fixed<PlayEndlessData>(3, 0)}),
        Achievement("DailySpins", {Drawn<DailySpinData>(1, 4, 0)}),
        Achievement("DailyAmmo", {ammo}),
        Achievement("DailyChests", {Chests(4, {kNormal, kRare}, 0, 1)}),
        Achievement("DailyGoods", {goods}),
        Achievement("DailyAll", {all}, {}, false),
    };
}

const engine::RegisterTemplate kAchievementManager(
    "Singleton/AchievementManager", [](engine::GameObject& root) {
        auto* manager = root.AddComponent<AchievementManager>();
        // Both catalogues are built afresh on each run of this builder, so two managers would not
        // share achievement data.
        manager->AchievementsData = Permanent();
        manager->DailyAchievementData = Daily();
        manager->MaxDailyAchievements = 4;
        manager->RandomReward = {Gold(100), Gold(200), Gold(300)};
        // The completion banners, above every menu and below the loading screen, kept across
        // scene loads with the manager.
        engine::GameObject* banners =
            engine::GameObject::Create("AchievementBanners", root.transform());
        // The object is off while its components are added and comes back on only after
        // DefaultUIElement is set, so the banner host is never active without its template.
        banners->SetActive(false);
        banners->AddComponent<engine::RectTransform>();
        // The loading screen's canvas uses 1000, so this value has to stay below that.
        banners->AddComponent<engine::Canvas>()->SetSortingOrder(900);
        banners->AddComponent<AchievementCompletedUI>()->DefaultUIElement =
            engine::Templates::Find("UI/AchievementBanner");
        banners->SetActive(true);
    });

}  // namespace
