// The condition kinds: one table of game event -> progress, the drawn and generated targets,
// the owned-ships offset, the kill text and single subscriptions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/Enemy.h"
#include "game/economy/api/TreasureItem.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/core/ChristmasTreePage.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/foundation/events/EconomyEvents.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/items/equipment/fitting/BuyAmmoPage.h"
#include "game/quests/QuestManager.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "tests/game/economy/achievements/AchievementsFixture.h"

namespace achievements_test::condition_kinds_test {
namespace {

using Quorvale::Hub::BuyAmmoPage;
using Quorvale::MiniGames::Treasury::EquipmentTreasure;
using Quorvale::MiniGames::Treasury::GoldTreasure;
using Quorvale::SpinTheWheel::DailySpin;

// A sunk ship as the kill events pass it: its root, with an Enemy of `faction` (none when
// None is not wanted) and a Health below it that was hit by `shots`.
engine::Transform* Sunk(std::optional<Factions> faction, std::vector<ProjectileType> shots = {}) {
    // Each call builds a fresh ship of two objects, the root and a hull parented to it, and hands
    // back the root's transform. A listener therefore has to look below the root to find the
    // Health.
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->SetActive(false);  // parts only: nothing of the ship runs
    // With no faction the ship has no Enemy component at all, which is a different case from an
    // Enemy whose faction is None. Kill(std::nullopt) thus also checks that a kill can be counted,
    // or passed over, without an Enemy to read.
    if (faction) ship->AddComponent<Enemy>()->Faction = *faction;
    engine::GameObject* hull = engine::GameObject::Create("Hull", ship->transform());
    auto* health = hull->AddComponent<Health>();
    // Marks go in by projectile type, so naming a type twice changes nothing. With no shots the
    // marks stay as Health made them, which the mortar row uses for its third kill.
    for (ProjectileType shot : shots) health->damagedBy[shot] = true;
    return ship->transform();
}

void Kill(std::optional<Factions> faction, std::vector<ProjectileType> shots = {}) {
    // The table reads progress straight after raising, with no frame run in between, so the count
    // has to change during this call.
    EventManager::EnemyKilled(Sunk(faction, std::move(shots)));
}

std::shared_ptr<AchievementConditionData> Chests(
    OpenTreasureChestData::ChestCategory chest, bool random,
    std::vector<OpenTreasureChestData::ChestCategory> drawn = {}) {
    auto data = std::make_shared<OpenTreasureChestData>();
    // The target of 10 lies well above the progress the chest rows reach, so a row measures
    // counting and not completion.
    data->Amount = 10;
    data->MinAmount = 9;
    data->UseRandom = random;
    data->Chest = std::move(chest);
    // The table passes a single category here when `random` is set, which makes the draw certain
    // and the expected progress fixed.
    data->ChestCategorys = std::move(drawn);
    return data;
}

std::shared_ptr<AchievementConditionData> KillsOf(Factions faction) {
    auto data = std::make_shared<KillAchievementData>();
    // A kill level takes its target from MaxKills, so it is built here and not with Fixed, which
    // writes Amount.
    data->MaxKills = 10;
    data->Faction = faction;
    return data;
}

template <class Data, class F>
std::shared_ptr<AchievementConditionData> With(F&& set) {
    auto data = std::make_shared<Data>();
    // The check is made at compile time for the given Data: a type without an Amount member still
    // compiles and just skips the assignment. `set` runs afterwards, so it can replace the 10.
    if constexpr (requires { data->Amount; }) data->Amount = 10;
    set(*data);
    return data;
}

void AddGoods(ItemType type, float amount) {
    HubEvents::ItemAmountChanged(InventoryType::ShipInventory,
                                 std::make_shared<InventoryItem>(type, amount));
}

void Chest(const std::string& id, TreasureItemList contents = {}) {
    // The chest category rows need only the id, so the contents default to empty; the equipment
    // card row is the one that passes treasures.
    OpenTreasureAnimation::OnOpenComplete().Invoke(id, contents);
}

TEST_F(AchievementsTest, EachKindCountsItsOwnEvent) {
    // One case of the table: the level to install, the scene state it runs in, the events to raise
    // and the progress expected afterwards. `name` serves only to identify the row when it fails.
    struct Row {
        const char* name;
        std::shared_ptr<AchievementConditionData> level;
        SceneState state;
        std::function<void()> raise;
        int progress;
    };
    // A category carries a name and the chest ids it accepts, so "Rare" takes in an opened "Epic"
    // as well. The second category has an empty id list, and its row expects "Normal" to count and
    // "Epic" not to.
    const OpenTreasureChestData::ChestCategory rare{"Rare", {"Rare", "Epic"}};
    const OpenTreasureChestData::ChestCategory normal{"Normal", {}};
    const std::vector<Row> rows = {
        {"drawn chest category: Epic counts", Chests(normal, true, {rare}), SceneState::Hub,
         [] { Chest("Epic"); }, 1},
        {"drawn chest category: Normal does not", Chests(normal, true, {rare}), SceneState::Hub,
         [] { Chest("Normal"); }, 0},
        {"fixed chest category decides", Chests(rare, false, {normal}), SceneState::Hub,
         [] { Chest("Rare"), Chest("Normal"); }, 1},
        {"empty category: Normal only", Chests(normal, false), SceneState::Hub,
         [] { Chest("Normal"), Chest("Epic"); }, 1},
        {"every kill", KillsOf(Factions::None), SceneState::BattleMap,
         [] { Kill(std::nullopt), Kill(Factions::Spanish); }, 2},
        {"kills of one faction", KillsOf(Factions::Pirate), SceneState::BattleMap,
         [] { Kill(Factions::Pirate), Kill(Factions::Spanish), Kill(std::nullopt); }, 1},
        {"no kills counted in the hub", KillsOf(Factions::None), SceneState::Hub,
         [] { Kill(std::nullopt); }, 0},
        {"mortar only", Fixed<DestroyShipWithMortarData>(10), SceneState::BattleMap,
         [] {
             // Of the three kills only the first counts. The None mark beside the mortar does not
             // spoil it, the cannonball hit rules out the second ship, and the third has no mortar
             // hit.
             Kill(std::nullopt, {ProjectileType::MortarBall, ProjectileType::None});
             Kill(std::nullopt, {ProjectileType::MortarBall, ProjectileType::Cannonball});
             Kill(std::nullopt);
         },
         1},
        {"goods 2.4, 2.5, 3.5 and none", Fixed<CollectingResourcesData>(100), SceneState::Hub,
         [] {
             // Rounding each amount with halves going to the even number gives 2 + 2 + 4 = 8.
             // Rounding halves up would give 2 + 3 + 4 = 9, so the 2.5 is what tells the two
             // apart.
             AddGoods(ItemType::Rum, 2.4f), AddGoods(ItemType::Rum, 2.5f),
                 AddGoods(ItemType::Silk, 3.5f);
             // An item of type None must add nothing; counted, its 5 would lift the result to 13.
             AddGoods(ItemType::None, 5.0f);
         },
         8},
        {"a sale of 1500", Fixed<MoneyTradingData>(5000), SceneState::MissionMap,
         [] { EconomyEvents::SellItems(1500); }, 1500},
        {"dash", Fixed<DashData>(10), SceneState::BattleMap,
         [] {
             EventManager::SpecialUsed(SpecialType::Dash),
                 EventManager::SpecialUsed(static_cast<SpecialType>(1));
         },
         1},
        {"legendary ship of its type",
         With<DestroyLegendaryShipData>([](auto& d) { d.ShipType = ShipType::Grimjaw; }),
         SceneState::BattleMap,
         [] {
             EventManager::LegendaryDestroyed(ShipType::Grimjaw),
                 EventManager::LegendaryDestroyed(ShipType::RisingSun);
         },
         1},
        {"endless waves in the endless state", Fixed<PlayEndlessData>(10), SceneState::Endless,
         [] { EventManager::WaveClear(1); }, 1},
        {"endless waves in the fort defence", Fixed<PlayEndlessData>(10), SceneState::FortDefence,
         [] { EventManager::WaveClear(1); }, 1},
        {"endless waves in a battle", Fixed<PlayEndlessData>(10), SceneState::BattleMap,
         [] { EventManager::WaveClear(1); }, 1},
        {"no waves in the hub", Fixed<PlayEndlessData>(10), SceneState::Hub,
         [] { EventManager::WaveClear(1); }, 0},
        {"referral kills", Fixed<ReferToFriendData>(10), SceneState::BattleMap,
         [] { Kill(std::nullopt), Kill(Factions::Pirate); }, 2},
        {"hunt finds of its type",
         With<BeaconsPresentsData>([](auto& d) { d.Type = TreasureHuntType::Christmas; }),
         SceneState::MissionMap,
         [] {
             MissionMapEvents::ChristmasTreasureFound(TreasureHuntType::Christmas);
             MissionMapEvents::ChristmasTreasureFound(TreasureHuntType::Easter);
         },
         1},
        {"merchant purchases on the map", Fixed<TravelingMerchantPurchaseData>(10),
         SceneState::MissionMap, [] { EventManager::TravelingMerchantPurchase(); }, 1},
        {"quests claimed", Fixed<CompleteQuestData>(10), SceneState::Hub,
         [] { QuestManager::OnQuestClaimed.Invoke(std::make_shared<QuestData>()); }, 1},
        {"buildings upgraded", Fixed<UpgradeBuildingsData>(10), SceneState::Hub,
         [] { Quorvale::Hub::BuildingProgress::OnGlobalUpgraded.Invoke(nullptr, 2); }, 1},
        {"wheel spins", Fixed<DailySpinData>(10), SceneState::Hub,
         [] {
             // Both spins pass null, so the count cannot depend on the object that was spun.
             DailySpin::OnSpinComplete.Invoke(nullptr), DailySpin::OnSpinComplete.Invoke(nullptr);
         },
         2},
        {"Christmas tree gifts", Fixed<OpenChristmasTreePresentData>(10), SceneState::Hub,
         [] { ChristmasTreePage::OnClaimChristmasReward.Invoke(); }, 1},
        {"ammunition of its kind",
         With<BuyAmmoData>([](auto& d) { d.ProjectileType = ProjectileType::Fireball; }),
         SceneState::Hub,
         [] {
             BuyAmmoPage::OnBuyAmmo.Invoke(ProjectileType::Fireball),
                 BuyAmmoPage::OnBuyAmmo.Invoke(ProjectileType::Chain);
         },
         1},
        {"equipment cards in chests", Fixed<CollectUpgradeCardsData>(10), SceneState::Hub,
         [] {
             // Progress follows the equipment items inside, not the chests opened: one chest with
             // two equipment treasures and one of gold gives 2.
             Chest("Rare", {std::make_shared<EquipmentTreasure>(), std::make_shared<GoldTreasure>(),
                            std::make_shared<EquipmentTreasure>()});
         },
         2},
        {"ships unlocked", Fixed<BuyShipData>(10), SceneState::Hub,
         [] {
             // The repeated "Brig" adds nothing, since progress is the number of different ships:
             // Brig and Sloop make 2.
             HubEvents::UnlockShip("Brig"), HubEvents::UnlockShip("Brig");
             HubEvents::UnlockShip("Sloop");
         },
         2},
    };
    for (const Row& row : rows) {
        // The rows share the achievement id "Kind" and a new manager reads the store, so progress
        // saved by the previous row would otherwise leak into this one.
        SecurePlayerPrefs::DeleteKey(AchievementManager::kAchievementDataKey);
        // Make overwrites the `manager` pointer, so the previous manager has to go first or it
        // could no longer be reached and destroyed. On the first row there is none and the call
        // does nothing.
        Destroy();
        // The state is in place before the manager starts and stays for the events, because the
        // same event can count in one scene and not in another, as the kill and wave rows show.
        LoadInScenes::SetSceneStateForTests(row.state);
        Make({Definition("Kind", {row.level})});
        row.raise();
        EXPECT_EQ(Permanent()[0]->CurrentAmount(), row.progress) << row.name;
    }
}

TEST_F(AchievementsTest, DrawnTargetsStayBelowTheirMaximumAndGeneratedOnesFollowTheLevel) {
    auto drawn = std::make_shared<DailySpinData>();
    drawn->UseRandomAmount = true;
    drawn->MinAmount = 5;
    drawn->Amount = 10;
    auto definition = Definition("Spins", {drawn});
    std::set<int> seen;
    // With five equally likely targets, the chance that 200 draws miss one of them is about 2 in
    // 10^19, so the exact comparison below is not a matter of luck.
    for (int i = 0; i < 200; ++i) {
        DailySpinCondition record;
        // The record is used without a manager. Its definition must be set first, because
        // FirstTimeCreated works out the target from the level data found there.
        record.AchievementData = definition;
        record.FirstTimeCreated();
        seen.insert(record.MaxAmount());
    }
    // Comparing the whole set checks both ends at once: the minimum 5 can be drawn, while the
    // maximum 10 is left out.
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));

    auto generated = std::make_shared<CollectingResourcesData>();
    generated->GenerateType = GenerateType::XpLevel;
    generated->XpMultiply = 10;
    generated->MinAmount = 20;
    generated->Amount = 100;
    // The targets fit (level + 1) * 10 held between 20 and 100: level 0 gives 10, raised to 20;
    // level 4 gives 50; level 20 gives 210, cut to 100.
    for (const auto& [level, target] : {std::pair{0, 20}, {4, 50}, {20, 100}}) {
        account->SetLevel(level);
        CollectingResourcesCondition record;
        record.AchievementData = Definition("Goods", {generated});
        record.FirstTimeCreated();
        EXPECT_EQ(record.MaxAmount(), target) << "level " << level;
    }
}

TEST_F(AchievementsTest, EachShipLevelCountsTheShipsBeyondTheEarlierLevels) {
    Make({Definition("Ships", {Fixed<BuyShipData>(2), Fixed<BuyShipData>(5)})});
    for (const char* ship : {"Brig", "Sloop", "Frigate"}) HubEvents::UnlockShip(ship);
    auto first = Permanent()[0];
    EXPECT_EQ(first->CurrentAmount(), 3);
    EXPECT_TRUE(first->CanClaim());
    // Claiming puts the record of the next level in the same place of the list, so it is fetched
    // again below; `first` still holds the old one.
    first->Claim({}, {});
    auto* next = dynamic_cast<BuyShipCondition*>(Permanent()[0].get());
    ASSERT_NE(next, nullptr);
    // The offset is the first level's target of 2, not the 3 ships owned when it was claimed, so
    // the surplus ship carries over.
    EXPECT_EQ(next->AmountOffset, 2);
    // The owned ships are set by hand, so the result rests on the subtraction alone: 3 owned less
    // the offset of 2 leaves 1.
    next->OwndedShips = {"Brig", "Sloop", "Frigate"};
    EXPECT_EQ(next->CurrentAmount(), 1);
}

TEST_F(AchievementsTest, TheKillTextNamesTheTargetAndTheFaction) {
    auto pirates = std::make_shared<KillAchievementData>();
    pirates->MaxKills = 10;
    pirates->Faction = Factions::Pirate;
    // Faction is left at its default here, and the text must then drop the faction word without
    // leaving a gap.
    auto any = std::make_shared<KillAchievementData>();
    any->MaxKills = 10;
    Make({Definition("Pirates", {pirates}), Definition("Any", {any})});
    EXPECT_EQ(Permanent()[0]->Description(), "Destroy 10 Pirate ships");
    EXPECT_EQ(Permanent()[1]->Description(), "Destroy 10 ships");
}

TEST_F(AchievementsTest, TheChecklistCountsTheListedAchievementsOnceTheyAreComplete) {
    auto trade = Definition("Trade", {Fixed<MoneyTradingData>(10)});
    auto dash = Definition("Dash", {Fixed<DashData>(5)});
    auto list = std::make_shared<CompleteAchievementsData>();
    auto checklist = Definition("Checklist", {list});
    // The list can be filled only now, since it names the definition that was itself built from
    // `list`.
    list->Achievements = {trade, dash, checklist};
    Make({trade, dash, checklist});
    auto record = Permanent()[2];
    // The target is the length of the list, the checklist's own entry included.
    EXPECT_EQ(record->MaxAmount(), 3);
    EXPECT_EQ(record->CurrentAmount(), 0);

    EconomyEvents::SellItems(10);
    // The sale of 10 meets the target, and the claim of the only level then makes the achievement
    // complete, which is what the checklist counts.
    Permanent()[0]->Claim({}, {});
    ASSERT_TRUE(Permanent()[0]->IsComplete());
    EXPECT_EQ(record->CurrentAmount(), 1);
    const auto rows = record->GetConditions();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].IsComplete);
    EXPECT_FALSE(rows[1].IsComplete);
    EXPECT_EQ(rows[0].Title, "Trade");

    // Its own claim is not counted: the list naming itself is a content fault.
    auto* checklistRecord = dynamic_cast<CompleteAchievementsCondition*>(record.get());
    ASSERT_NE(checklistRecord, nullptr);
    const int before = record->CurrentAmount();
    // The handler is called directly with the checklist's own record, so the outcome does not
    // depend on that record being claimable.
    checklistRecord->EventManager_AchievementUpdate(record.get());
    EXPECT_EQ(record->CurrentAmount(), before);
    list->Achievements.clear();  // the list naming itself holds itself: let it go
}

TEST_F(AchievementsTest, SwitchedOffAndOnAKindListensOnce) {
    Make({Definition("Gifts", {Fixed<OpenChristmasTreePresentData>(10)})});
    auto record = Permanent()[0];
    record->SetActive(false);
    record->SetActive(true);
    // Switching on a record that is already on must not subscribe a second time. One gift then
    // gives 1: a double subscription would give 2, and a lost one 0.
    record->SetActive(true);
    ChristmasTreePage::OnClaimChristmasReward.Invoke();
    EXPECT_EQ(record->CurrentAmount(), 1);
}

}  // namespace
}  // namespace achievements_test::condition_kinds_test
