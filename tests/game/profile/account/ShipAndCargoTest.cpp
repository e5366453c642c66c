/*
 * Drives the live profile through cargo, ammunition, equipment, stats, health, new-game and advert
 * flows, and checks what it holds afterwards. CargoTest puts a half-upgraded ship into the profile
 * before its tests, while the others start from the plain AccountTest fixture. The economy's
 * answers come from FixedRules, which InstallRules places in the provider that the profile asks.
 * Much of the state is static (PlayerData, the prefs, the event hubs, the providers), so the order
 * of steps matters: a saved value that the profile should load is written before the first
 * Profile() call, and handlers are added just before the calls they count.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/economy/api/IEconomyRules.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/AccountShipProfile.h"
#include "game/profile/account/NewGame.h"
#include "game/quests/api/IQuestLines.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace account_test::ship_and_cargo_test {
namespace {

using Prefs = SecurePlayerPrefs;

// The economy's formulas as the profile asks them: a commander boost of `hull` on the hull and
// `others` elsewhere, and an upgraded cargo stat when `cargo` is given.
class FixedRules : public IEconomyRules {
public:
    // Without `cargo`, CalcUpgrade gives no value for any slot, and the profile has to work out
    // each stat itself.
    FixedRules(float hull, float others, std::optional<float> cargo = std::nullopt)
        : hull_(hull), others_(others), cargo_(cargo) {}
    float CommanderBoost(UpgradeSlotType slot) override {
        return slot == UpgradeSlotType::Hull ? hull_ : others_;
    }
    std::optional<float> CalcUpgrade(UpgradeSlotType slot) override {
        // Slots other than cargo give no value even when `cargo` is set, so a test can check that
        // one overridden stat leaves the rest alone.
        return slot == UpgradeSlotType::Cargo ? cargo_ : std::nullopt;
    }

private:
    float hull_, others_;
    std::optional<float> cargo_;
};

// May be called again while a profile is live: the stats test swaps the rules halfway and expects
// the next CalcUpgrade to use the new ones.
void InstallRules(float hull, float others, std::optional<float> cargo = std::nullopt) {
    providers::Provider<IEconomyRules>::Install(std::make_unique<FixedRules>(hull, others, cargo));
}

// A current ship with 4 cargo slots; stacks of the 0-based level + 20.
class CargoTest : public AccountTest {
protected:
    // The base fixture goes first, because Profile() and the state it rests on belong to it.
    void SetUp() override {
        AccountTest::SetUp();
        // Halfway through the range: 2 + 0.5 x (6 - 2) = 4.
        ship.InventorySpace = 0.5f;  // 2..6 slots -> 4
        // The profile keeps this address instead of copying the data, so the ship is a fixture
        // member, which stays alive through TearDown.
        Profile()->SetCurrentPlayerShipData(&ship);
    }
    // Makes one entry per pair and never merges equal types, so a test can lay out several stacks
    // of the same goods.
    static InventoryItemList Goods(std::vector<std::pair<ItemType, float>> stacks) {
        InventoryItemList list;
        for (auto [type, amount] : stacks)
            list.push_back(std::make_shared<InventoryItem>(type, amount));
        return list;
    }
    // Adds up all entries of the type, since one kind of goods may be spread over several stacks:
    // 80 rum is four stacks of 20.
    float Held(const InventoryItemList& list, ItemType type) {
        float sum = 0;
        for (const auto& item : list) {
            if (item->Type == type) sum += item->Amount;
        }
        return sum;
    }
    PlayerShipData ship;
};

TEST_F(CargoTest, CargoFillsStacksUpToTheShipsSlots) {
    Account* a = Profile();
    EXPECT_EQ(a->GetShipInventorySpace(), 4);
    int space = 0;
    // At level 0 a stack holds 20, so four empty slots take 4 x 20 = 80 and the request for 80
    // just fits.
    EXPECT_TRUE(a->InventoryHasSpace(InventoryType::ShipInventory, ItemType::Rum, 80, space));
    EXPECT_EQ(space, 80);
    // The fraction does not count: 30.9 reads back as 30, which is one full stack and one of 10.
    a->AddInventoryItem(InventoryType::ShipInventory, InventoryItem(ItemType::Rum, 30.9f));
    a->AddInventoryItem(InventoryType::ShipInventory, InventoryItem(ItemType::Tar, 70.0f));
    EXPECT_EQ(a->GetItemCount(InventoryType::ShipInventory, ItemType::Rum), 30);
    EXPECT_EQ(a->GetItemCount(InventoryType::ShipInventory, ItemType::Tar), 40);  // two slots left
    // All four slots are now in use and the second rum stack has room for 10, so 11 is one too
    // many.
    EXPECT_FALSE(a->InventoryHasSpace(InventoryType::ShipInventory, ItemType::Rum, 11));
    // None stands for gold, which takes no slot, so even a full hold has space for it.
    EXPECT_TRUE(a->InventoryHasSpace(InventoryType::ShipInventory, ItemType::None, 999));

    // 25 is more than one stack holds, so the removal has to run on into the next: 30 - 25 = 5.
    a->RemoveInventoryItem(InventoryType::ShipInventory, InventoryItem(ItemType::Rum, 25.0f));
    EXPECT_EQ(a->GetItemCount(InventoryType::ShipInventory, ItemType::Rum), 5);
}

TEST_F(CargoTest, TheWarehouseGrowsWithTheLevel) {
    Account* a = Profile();
    a->SetLevel(2);  // 10 + 2 x 5
    // The limit at level 2 is 20 units, so 15 iron leave room for 5.
    a->AddInventoryItem(InventoryType::HubInventory, InventoryItem(ItemType::Iron, 15.0f));
    int space = 0;
    EXPECT_FALSE(a->InventoryHasSpace(InventoryType::HubInventory, ItemType::Iron, 6, space));
    EXPECT_EQ(space, 5);
    // Only 5 of these 15 fit. The amount is filled up to the limit and the other 10 are lost, not
    // refused as a whole.
    a->AddInventoryItem(InventoryType::HubInventory, InventoryItem(ItemType::Iron, 15.0f));
    EXPECT_EQ(a->GetItemCount(InventoryType::HubInventory, ItemType::Iron), 20);
    // Taking more than is there stops at 0 and does not leave a negative amount.
    a->RemoveInventoryItem(InventoryType::HubInventory, InventoryItem(ItemType::Iron, 50.0f));
    EXPECT_EQ(a->GetItemCount(InventoryType::HubInventory, ItemType::Iron), 0);
    EXPECT_EQ(a->HubInventory.HardSetProperty().size(), 20u);  // the entry stays
}

TEST_F(CargoTest, AddingGoodsAnnouncesThemAndGoldIsRefused) {
    std::vector<std::pair<InventoryType, ItemType>> changed;
    HubEvents::OnItemAmountChanged.Add(
        this, [&](InventoryType where, ItemType type) { changed.emplace_back(where, type); });
    Account* a = Profile();
    a->AddInventoryItem(InventoryType::ShipInventory, InventoryItem(ItemType::Silk, 2.0f));
    // Capturing starts after the silk is stored, so the message checked below can only come from
    // the call with gold.
    engine::LogCapture log;
    a->AddInventoryItem(InventoryType::ShipInventory, InventoryItem(ItemType::None, 50.0f));
    EXPECT_TRUE(log.Contains("ItemType.None means gold"));
    // The list is compared as a whole: one event for the silk, and none for the refused gold.
    EXPECT_EQ(changed, (std::vector<std::pair<InventoryType, ItemType>>{
                           {InventoryType::ShipInventory, ItemType::Silk}}));
    EXPECT_EQ(a->ShipInventory.HardSetProperty().size(), 1u);
}

TEST_F(CargoTest, DeathPilesKeepTheLastThreeLosses) {
    Account* a = Profile();
    const ItemType kinds[] = {ItemType::Rum, ItemType::Tar, ItemType::Silk, ItemType::Wine};
    // Four deaths against a limit of three. The rum pile from x = 0 is pushed out, so index 0 is
    // then the tar from x = 1 and index 2 the wine from x = 3.
    for (int i = 0; i < 4; ++i) {
        // Set before the drop, because the pile takes its position from here.
        PlayerData::MapLocationSaveData.Position = {static_cast<float>(i), 0.0f, 0.0f};
        a->ShipInventory.SetProperty(Goods({{kinds[i], 10.0f}}));
        a->DropInventoryOnDeath();
        EXPECT_TRUE(a->ShipInventory.HardSetProperty().empty());
    }
    ASSERT_EQ(a->DeathInventoryPileCount(), 3);
    EXPECT_EQ(a->DeathPilePosition(0)->Inventory[0]->Type, ItemType::Tar);
    EXPECT_EQ(a->DeathPilePosition(0)->Position.x, 1.0f);
    EXPECT_EQ(a->DeathPilePosition(2)->Inventory[0]->Type, ItemType::Wine);

    // An empty hold leaves no pile and takes none away.
    a->ShipInventory.SetProperty({});
    a->DropInventoryOnDeath();
    a->DropInventoryOnDeath({}, false);
    ASSERT_EQ(a->DeathInventoryPileCount(), 3);
    EXPECT_EQ(a->DeathPilePosition(0)->Inventory[0]->Type, ItemType::Tar);

    // Leftover loot dropped elsewhere keeps the hold as it is.
    a->ShipInventory.SetProperty(Goods({{ItemType::Rum, 1.0f}}));
    // The list passed in becomes the pile, and `false` leaves the hold uncleared. Three piles
    // exist already, so the oldest goes and the glass lands at index 2.
    a->DropInventoryOnDeath(Goods({{ItemType::Glass, 5.0f}}), false);
    EXPECT_EQ(a->ShipInventory.HardSetProperty().size(), 1u);
    EXPECT_EQ(a->DeathPilePosition(2)->Inventory[0]->Type, ItemType::Glass);
}

TEST_F(CargoTest, CollectingAPileRestoresWhatFitsAndKeepsTheRest) {
    Account* a = Profile();
    // SetProperty stores the list as given, past the slot limit: these six entries would not fit
    // into four slots through AddInventoryItem.
    a->ShipInventory.SetProperty(Goods({{ItemType::Rum, 20.0f},
                                        {ItemType::Rum, 20.0f},
                                        {ItemType::Rum, 20.0f},
                                        {ItemType::Rum, 20.0f},
                                        {ItemType::Rum, 20.0f},
                                        {ItemType::Tar, 30.0f}}));
    a->DropInventoryOnDeath();
    ASSERT_EQ(a->DeathInventoryPileCount(), 1);

    a->DeathPilePosition(0)->Collect();
    // Four slots of 20: 80 rum fit, 20 rum and the tar stay in the pile.
    EXPECT_EQ(Held(a->ShipInventory.HardSetProperty(), ItemType::Rum), 80.0f);
    ASSERT_EQ(a->DeathInventoryPileCount(), 1);
    // Fetched again after the first Collect, to look at the pile as it is with the leftovers.
    auto pile = a->DeathPilePosition(0);
    EXPECT_FALSE(pile->Collected());
    EXPECT_EQ(Held(pile->Inventory, ItemType::Rum), 20.0f);
    EXPECT_EQ(Held(pile->Inventory, ItemType::Tar), 30.0f);

    // With the hold empty the rest fits: 20 rum need one slot and 30 tar need two, three of the
    // four.
    a->ShipInventory.SetProperty({});
    pile->Collect();
    // A pile collected to the last item is taken off the list, while the partly collected one
    // above stayed on it.
    EXPECT_EQ(a->DeathInventoryPileCount(), 0);
    EXPECT_EQ(Held(a->ShipInventory.HardSetProperty(), ItemType::Rum), 20.0f);
    EXPECT_EQ(Held(a->ShipInventory.HardSetProperty(), ItemType::Tar), 30.0f);
}

TEST_F(AccountTest, AmmunitionIsCountedThroughTheHub) {
    Account* a = Profile();
    a->AddAddAmmo(ProjectileType::Chain, 3);
    a->AddAddAmmo(ProjectileType::Scatter, 2);
    EventManager::AmmoUsed(ProjectileType::Cannonball, 1);
    // Five are used but only three are held. The count must stop at 0: going below would reach -1,
    // the value that means unlimited.
    EventManager::AmmoUsed(ProjectileType::Chain, 5);
    EventManager::AmmoUsed(ProjectileType::Scatter, 0);   // ignored
    EventManager::AmmoUsed(ProjectileType::Fireball, 4);  // unlimited stays unlimited
    // -1 marks unlimited ammunition, and using one shot does not change it.
    EXPECT_EQ(EventManager::RequestAmmoAmount(ProjectileType::Cannonball), -1);
    EXPECT_EQ(EventManager::RequestAmmoAmount(ProjectileType::Chain), 0);
    EXPECT_EQ(EventManager::RequestAmmoAmount(ProjectileType::Scatter), 2);
    EXPECT_EQ(EventManager::RequestAmmoAmount(ProjectileType::Fireball), -1);

    std::vector<std::pair<ProjectileType, int>> listed;
    EventManager::RequestAmmoAmounts(
        [&](ProjectileType type, int amount) { listed.emplace_back(type, amount); });
    // The callback runs once per projectile type, also for None and for types with nothing held,
    // so the list has a fixed length and order.
    ASSERT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed[0], std::make_pair(ProjectileType::None, 0));
    EXPECT_EQ(listed[6], std::make_pair(ProjectileType::NetworkCannonball, 0));

    // The hub's movement-control event reaches the profile while it is active.
    EventManager::SetMovementControl(1);
    // The event carries a plain number, and 1 is ThrottleType::Arrows.
    EXPECT_EQ(a->MovementControls(), ThrottleType::Arrows);
}

TEST_F(AccountTest, EquippingReplacesTheSlotAndItemsWithoutOne) {
    Account* a = Profile();
    a->EquipUpgradeItem(std::make_shared<FirstMateUpgradeItem>(db->FirstMates[0], 1, 0));
    // An item without a slot is equipped next to the first mate, to show that the next equip
    // clears it as well.
    a->EquipUpgradeItem(std::make_shared<BaseUpgradeItem>(
        AccountTest::Equipment("Loose", UpgradeSlot::None), 1, 0));
    int changed = 0;
    // Added after the two preparing equips, so the counter sees only the one under test.
    a->OnChanged.Add(this, [&] { ++changed; });
    // Removing the old mate and the slotless item and adding the new mate is announced as one
    // change. The three default items keep their places, and the newcomer goes to the end.
    a->EquipUpgradeItem(std::make_shared<FirstMateUpgradeItem>(db->FirstMates[1], 1, 0));
    EXPECT_EQ(changed, 1);
    std::vector<std::string> ids;
    for (const auto& item : a->EquipedUpgradeItems) ids.push_back(item->UpgradeItemData()->ID);
    EXPECT_EQ(
        ids, (std::vector<std::string>{"DefaultCannon", "DefaultSail", "DefaultHull", "MateBart"}));
    EXPECT_EQ(a->GetEquipedUpgradeItemBySlot(UpgradeSlot::FirstMate)->UpgradeItemData()->ID,
              "MateBart");
}

TEST_F(AccountTest, TheEquippedFirstMateAndSavedTiersAreRestored) {
    // Both prefs are written before the first Profile() call, because the profile reads them when
    // it starts.
    Prefs::SetString("EquipedFirstMate", "MateAnna");
    Prefs::SetInt("Skill2", 4);
    Account* a = Profile();
    ASSERT_NE(a->GetEquipedUpgradeItemBySlot(UpgradeSlot::FirstMate), nullptr);
    EXPECT_EQ(a->GetEquipedUpgradeItemBySlot(UpgradeSlot::FirstMate)->UpgradeItemData()->ID,
              "MateAnna");
    EXPECT_EQ(a->Skills[2]->TotalTier, 4);
    // Compares pointers: the modifier is the owned skill itself, so its restored tier is seen
    // through either path.
    EXPECT_EQ(a->GetSkillModifier(SkillNames::Beserk), a->Skills[2]);
    EXPECT_EQ(a->GetSkillModifier(SkillNames::Reload), nullptr);  // the fifth skill is not owned
}

TEST_F(AccountTest, ShipStatsComeFromTheShipsRangesAndTheBalance) {
    PlayerShipData data;
    // Indexed by the numeric value of UpgradeSlotType through the cast in the loop, so these
    // numbers must stay in the order of that enum.
    const float mins[] = {50, 400, 20, 30, 99, 8};
    for (int i = 0; i < 6; ++i)
        data.ShipMaxUpgrade.push_back({static_cast<UpgradeSlotType>(i), mins[i], 0});
    for (float value : {10.0f, 5.0f, 25.0f, 10.0f, 10.0f, 10.0f}) {
        db->GlobalStats->ShipStats.push_back({UpgradeSlotType::Hull, value, 0});
    }
    // Only the hull gets a boost, so it shows up in the hull's 207 (200 + 7) and must not appear
    // in any other stat below.
    InstallRules(7.0f, 0.0f);
    Account* a = Profile();
    a->SetCurrentPlayerShipData(&data);
    a->UpdateStats();
    EXPECT_EQ(a->CalcUpgrade(UpgradeSlotType::Damage), 50.0f);
    EXPECT_EQ(a->CalcUpgrade(UpgradeSlotType::Hull), 207.0f);  // 400 x 0.5 + commander
    EXPECT_EQ(a->CalcUpgrade(UpgradeSlotType::Speed), 45.0f);  // 50 + 15, capped
    // Nothing bought yet: the crew and the reload are the ship's own, never 0.
    EXPECT_EQ(a->CalcUpgrade(UpgradeSlotType::Crew), 30.0f);
    EXPECT_EQ(a->CalcUpgrade(UpgradeSlotType::Reload), 8.0f);
    a->SetLevel(4);
    // Cargo follows the level as the stack size does: 20 + 4 = 24.
    EXPECT_EQ(a->CalcUpgrade(UpgradeSlotType::Cargo), 24.0f);
    // With the economy's own value of the stat, the profile takes it.
    InstallRules(7.0f, 0.0f, 31.0f);
    EXPECT_EQ(a->CalcUpgrade(UpgradeSlotType::Cargo), 31.0f);
    // The rules still give no value for the crew, so it falls back to the ship's own 30.
    EXPECT_EQ(a->CalcUpgrade(UpgradeSlotType::Crew), 30.0f);
}

TEST_F(AccountTest, LowLevelPlayersGetABuff) {
    struct Row {
        int level;
        float bonus;
    };
    // The bonus falls in a straight line from 1.5 at level 0 to 1 at level 15: level 6 gives 1.5 -
    // 0.5 x 6 / 15 = 1.3. Above 15 it stays at 1 and never turns into a penalty.
    const Row rows[] = {{0, 1.5f}, {6, 1.3f}, {15, 1.0f}, {40, 1.0f}};
    Account* a = Profile();
    for (const auto& r : rows) {
        a->SetLevel(r.level);
        EXPECT_FLOAT_EQ(a->GetPlayerLowLevelBonus(15, 1.5f), r.bonus) << r.level;
        // The stats must arrive at the same bonus without being given the limits 15 and 1.5.
        EXPECT_FLOAT_EQ(a->GetPlayerStats(true, true)->BuffMultiplier(), r.bonus) << r.level;
    }
    // With both flags off the multiplier is 0, not a neutral 1.
    EXPECT_FLOAT_EQ(a->GetPlayerStats(false, false)->BuffMultiplier(), 0.0f);
}

TEST_F(AccountTest, CommandersUnlockOnce) {
    db->Commanders.push_back(std::make_shared<CommanderDataObject>());
    Account* a = Profile();
    int changed = 0;
    a->OnChanged.Add(this, [&] { ++changed; });
    a->UnlockCommandor(0);
    a->UnlockCommandor(0);
    // The repeated unlock is announced too, but the list below still holds index 0 only once.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(a->_unlockedCommandors.HardSetProperty(), std::vector<int>{0});
    EXPECT_TRUE(a->CommandorUnlocked(0));
    EXPECT_EQ(a->CurrentCommander(), nullptr);  // index -1
    a->CurrentCommandorIndex.SetProperty(0);
    EXPECT_EQ(a->CurrentCommander(), db->Commanders[0].get());
    // One past the only commander: an index outside the catalogue gives null, as -1 does.
    a->CurrentCommandorIndex.SetProperty(1);
    EXPECT_EQ(a->CurrentCommander(), nullptr);
}

// ---- scene-to-scene state ----

class StoryEnemy : public MissionMap::EnemyShipData {
public:
    // Only the victory menu is replaced, so the failure menu stays the default even with this
    // enemy set.
    std::string MissionCompleteMenu() const override { return "LegendVictory"; }
};

TEST_F(AccountTest, BattleMenusFollowTheCurrentEnemy) {
    // No enemy has been set yet, so these are the menus used without one.
    EXPECT_EQ(PlayerData::MissionCompleteMenu(), "MissionComplete");
    EXPECT_EQ(PlayerData::MissionFail(), "MissionFail");
    PlayerData::CurrentEnemy = std::make_shared<StoryEnemy>();
    EXPECT_EQ(PlayerData::MissionCompleteMenu(), "LegendVictory");
    EXPECT_EQ(PlayerData::MissionFail(), "MissionFail");
}

TEST_F(AccountTest, HealthRecordsAreMadeOnDemandPerCatalogueShip) {
    Account* a = Profile();
    a->CurrentShipId.SetProperty("Frigate");  // index 3
    int announced = 0;
    PlayerData::OnHealthChanged.Add(this, [&] { ++announced; });
    PlayerData::SetHealth(0.4f);
    // Writing to index 3 first makes records 0 to 3. The new ones start at full health, and only
    // the current ship's gets 0.4.
    ASSERT_EQ(PlayerData::PlayerHealthModifiers.size(), 4u);
    EXPECT_EQ(PlayerData::PlayerHealthModifiers[0]->Health(), 1.0f);
    EXPECT_EQ(PlayerData::PlayerHealthModifiers[3]->Health(), 0.4f);
    // Asking for companion 1 creates the records 0 and 1, hence the size of 2 below. A read can
    // therefore grow the list.
    EXPECT_EQ(PlayerData::GetCompanionHealth(1), 1.0f);
    EXPECT_EQ(PlayerData::GetHealthSaveData()->_companionHealth.size(), 2u);
    PlayerData::GetHealthSaveData()->GetCompanionHealth(0)->SetHealth(0.1f);
    PlayerData::ResetHealth();
    EXPECT_EQ(PlayerData::GetHealthSaveData()->Health(), 1.0f);
    EXPECT_EQ(PlayerData::GetCompanionHealth(0), 1.0f);
    // One from SetHealth and one from ResetHealth. Making records and writing to the companion's
    // own record raise no event.
    EXPECT_EQ(announced, 2);

    // An ID that is not in the catalogue falls back to the first record, so callers still get one.
    a->CurrentShipId.SetProperty("NoSuchShip");
    EXPECT_EQ(PlayerData::GetHealthSaveData(), PlayerData::PlayerHealthModifiers[0]);
    // Unreadable text empties the list; the earlier records are not kept.
    PlayerData::SetHealthModifiers("not json");
    EXPECT_TRUE(PlayerData::PlayerHealthModifiers.empty());
}

// ---- new game ----

TEST_F(AccountTest, ANewGameKeepsTheBoughtGems) {
    struct Case {
        int bought;
        int gems, canShowAd;
    };
    // With 200 bought, the 200 gems come back and adverts stay off. With none bought, both gems
    // and purchases are 0 and adverts are allowed.
    const Case cases[] = {{200, 200, 0}, {0, 0, 1}};
    for (const auto& c : cases) {
        Account* a = Profile();
        Prefs::SetInt("PurchasedIAPCurrency", c.bought);
        // The balance is emptied so that the gems seen after the reset can only come from the
        // bought total.
        a->SetIAPCurrency(0);  // spent
        a->SetLevel(12);
        a->HardCurrencyProperty.AddCurrency(900);
        NewGame::ResetPlayerPrefs();
        EXPECT_EQ(a->IAPCurrency(), c.gems);
        // The default of -1 tells a key that was written as 0 from one that is missing.
        EXPECT_EQ(Prefs::GetInt("IAPCurrency", -1), c.gems);
        // The bought total itself outlives the reset, so a later new game can give the gems back
        // again.
        EXPECT_EQ(Prefs::GetInt("PurchasedIAPCurrency", -1), c.bought);
        EXPECT_EQ(Prefs::GetInt("CanShowAd", -1), c.canShowAd);
        EXPECT_EQ(a->Level(), 0);
        EXPECT_EQ(a->HardCurrency(), 0);
    }
}

TEST_F(AccountTest, ANewGameStartsTheFirstStoryBattle) {
    // The battle's scenes are asked for once the loader stands in the battle.
    auto loaded = [] { return LoadInScenes::CurrentSceneState() == SceneState::BattleMap; };
    // The quest lines name a first story encounter.
    struct FirstBattle : IQuestLines {
        std::shared_ptr<MissionMap::EnemyShipData> FirstStoryEncounter() override {
            return std::make_shared<MissionMap::EnemyShipData>();
        }
    };
    // Installed before DoRestart, which needs the encounter to choose the enemy of the first
    // battle.
    providers::Provider<IQuestLines>::Install(std::make_unique<FirstBattle>());
    Prefs::SetInt("PurchasedIAPCurrency", 40);
    Profile()->SetLevel(3);
    Profile()->Save();

    auto* menu = engine::GameObject::Create("Menu")->AddComponent<NewGame>();
    menu->DoRestart();
    // Eight frames of 0.05 s make 0.4 s, still inside the wait. The four further down bring it to
    // 0.6 s, past the half second.
    for (int i = 0; i < 8; ++i) engine::Engine::Frame(0.05f);
    EXPECT_FALSE(loaded());  // half a second of real time first
    // The old progress is untouched during the wait; the reset comes after it.
    EXPECT_EQ(Profile()->Level(), 3);
    for (int i = 0; i < 4; ++i) engine::Engine::Frame(0.05f);
    EXPECT_TRUE(loaded());
    EXPECT_EQ(Profile()->Level(), 0);
    EXPECT_EQ(Profile()->IAPCurrency(), 40);
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    EXPECT_TRUE(PlayerData::CurrentEnemy->StoryQuestEnemy);
}

TEST_F(AccountTest, LoadingTheGameStopsAdvertsForBuyers) {
    struct Case {
        int canShowAd, purchasedCurrency, expected;
    };
    // Any purchase turns adverts off (1, 1 gives 0), no purchase leaves them on, and adverts
    // already off stay off.
    const Case cases[] = {{1, 1, 0}, {1, 0, 1}, {0, 3, 0}};
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<NewGame>();
    for (const auto& c : cases) {
        Prefs::SetInt("CanShowAd", c.canShowAd);
        Prefs::SetInt("PurchasedCurrency", c.purchasedCurrency);
        // The same component serves all cases, so LoadGame has to read the prefs anew on each
        // call.
        menu->LoadGame();
        EXPECT_EQ(Prefs::GetInt("CanShowAd", -1), c.expected);
    }
}

TEST_F(AccountTest, TheNewGameButtonIsHiddenDuringABattle) {
    // The battle pass must come last: the scene it creates remains loaded, and a later pass would
    // find it too.
    for (bool battle : {false, true}) {
        if (battle) engine::SceneManager::CreateScene("Essentials");
        auto* button = engine::GameObject::Create("Button");
        auto* menu = engine::GameObject::Create("Menu")->AddComponent<NewGame>();
        // Assigned before the frame runs, because the button is shown or hidden during that frame.
        menu->NewGameButton = button;
        engine::Engine::Frame(0.05f);
        EXPECT_EQ(button->activeSelf(), !battle);
    }
}

}  // namespace
}  // namespace account_test::ship_and_cargo_test

namespace account_test::ship_and_cargo_test {

// The ships read the live profile: its ship, upgrades, level, story, steering and saved hull.
TEST_F(AccountTest, TheShipsReadTheLiveProfile) {
    // Declared first and handed over by address, so the check below can compare pointers.
    PlayerShipData data;
    Account* a = Profile();
    a->SetCurrentPlayerShipData(&data);
    a->CurrentShipId.SetProperty("Grimjaw");
    a->SetLevel(6);
    a->SetCurrentStoryQuestIndex(2);
    a->_movementControls.SetProperty(ThrottleType::Arrows);

    IShipProfile& ships = ShipProfile::Get();
    EXPECT_EQ(ships.CurrentShipId(), "Grimjaw");
    EXPECT_EQ(ships.CurrentPlayerShipData(), &data);
    InstallRules(7.0f, 7.0f);
    EXPECT_EQ(ships.CalcUpgrade(UpgradeSlotType::Hull), a->CalcUpgrade(UpgradeSlotType::Hull));
    // Guards the comparison above: two equal zeros would pass it, but a result of at least 7 shows
    // that the boost was counted.
    EXPECT_GE(ships.CalcUpgrade(UpgradeSlotType::Hull), 7.0f);
    EXPECT_EQ(ships.Level(), 6);
    EXPECT_EQ(ships.CurrentStoryQuestIndex(), 2);
    // This interface gives the steering as a plain number, and Arrows is 1.
    EXPECT_EQ(ships.MovementControls(), 1);
    // Must be the same record, not a copy, or damage written by a ship would not reach the saved
    // health.
    EXPECT_EQ(ships.GetHealthSaveData(), PlayerData::GetHealthSaveData());

    QuitForTest();
    // Quitting takes the live adapter away. Get() still returns a profile object, but no longer
    // one backed by the account.
    EXPECT_EQ(dynamic_cast<AccountShipProfile*>(&ShipProfile::Get()), nullptr);
}

}  // namespace account_test::ship_and_cargo_test
