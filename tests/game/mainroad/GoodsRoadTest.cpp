// The goods on the road: a won battle's loot window takes goods up to the room of the cargo
// through its amount panel and its take-all, a won boarding's Take all fills the cargo, and
// both cargoes are in the profile that the next run of the game reads back; in the harbour the
// cargo overview shows the hold, the warehouse page moves goods into the warehouse, and its
// cargo grid shows as many cells as the current ship has slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/hub/menus/WarehouseMenu.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/goods/CargoHoldUI.h"
#include "game/items/goods/InventoryTransferSimple.h"
#include "game/items/goods/ShipInventory.h"
#include "game/items/goods/WarehouseInventory.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/end/Looting.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/damage/Boarding.h"
#include "game/ships/damage/Health.h"
#include "game/startup/StartFlow.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace goods_road_test {
namespace {

using mainroad::Afloat;
using mainroad::Shown;

float AmountOf(const InventoryItemList& items, ItemType type) {
    float sum = 0;
    for (const auto& s : items) {
        if (s && s->Type == type) sum += s->Amount;
    }
    return sum;
}

class GoodsRoadTest : public ::testing::Test {
protected:
    GoodsRoadTest() { mainroad::PrepareRun(dataDir.path(), 2222); }
    ~GoodsRoadTest() override { mainroad::TearDownRun(); }

    // Starts a battle against `record` as the world map does.
    bool Fight(const std::shared_ptr<MissionMap::EnemyShipData>& record) {
        return mainroad::FightRecord(engine, record);
    }

    static void Sink(Health& health) {
        health.TakeDamage(1.0e9f, ProjectileType::Cannonball, health.transform()->position(),
                          nullptr, nullptr);
    }

    void Press(const char* name) { finger.Press(name); }

    // Claims the victory's reward and waits for the way home.
    void Claim() {
        ASSERT_TRUE(engine.StepUntil([] { return Shown("NormalClaim"); }, 30 * 15));
        Press("NormalClaim");
        ASSERT_TRUE(engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 15));
        engine.Step();
    }

    // A goods list (the cargo, "ShipInventory", or the warehouse, "HubInventory") as the next
    // run of the game reads it from the save file.
    static InventoryItemList GoodsOfTheNextRun(const char* key = "ShipInventory") {
        mainroad::ReadSaveAgain();
        auto saved =
            Quorvale::Serialize::SerializeToString::XmlDeserializeFromString<InventoryItemList>(
                SecurePlayerPrefs::GetString(key, ""));
        return saved ? *saved : InventoryItemList{};
    }

    static int Room() {
        Account* account = Account::Instance();
        return account->GetShipInventorySpace() *
               static_cast<int>(std::ceil(account->CalcUpgrade(UpgradeSlotType::Cargo)));
    }

    engine::TempFolder dataDir{"goodsroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(GoodsRoadTest, TheLootWindowTakesGoodsUpToTheRoomOfTheCargo) {
    Account* account = Account::Instance();
    account->ShipInventory.SetProperty({});
    const int room = Room();
    ASSERT_GT(room, 0);
    auto record = content::Battle::RoadEncounter();
    record->Cargo.clear();
    record->AddCargo(InventoryItem(ItemType::Rum, room + 40));
    record->AddCargo(InventoryItem(ItemType::Silk, 12));
    ASSERT_TRUE(Fight(record));
    for (Enemy* e : Afloat()) Sink(*e->health());
    auto* looting = engine::Object::FindObjectOfType<Looting>();
    ASSERT_NE(looting, nullptr);
    ASSERT_TRUE(engine.StepUntil([&] { return looting->Window->activeSelf(); }, 30 * 5));

    // The rum's cell offers at most what the cargo has room for.
    Press("HoldSlot0");
    ASSERT_TRUE(Shown("Transfer")) << "the amount panel opens";
    Press("AmountUp");
    Press("AmountUp");
    auto* label = road::Finger::Shown("TransferAmount")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "x2");
    Press("AmountMore");
    EXPECT_EQ(label->text(), "x" + std::to_string(room)) << "the room, not the cell's amount";
    Press("ConfirmTransfer");
    EXPECT_FALSE(Shown("Transfer"));
    EXPECT_EQ(AmountOf(looting->ShipInventory->GetItems(), ItemType::Rum),
              static_cast<float>(room));
    // With the cargo full, take all moves nothing more and the hold keeps the rest: the
    // window's close control leads on.
    Press("TransferAll");
    EXPECT_EQ(AmountOf(looting->EnemyInventory->GetItems(), ItemType::Rum), 40.0f);
    EXPECT_EQ(AmountOf(looting->EnemyInventory->GetItems(), ItemType::Silk), 12.0f);
    EXPECT_FALSE(Shown("Done"));
    Press("CloseLoot");
    ASSERT_TRUE(engine.StepUntil([] { return Shown("MissionComplete"); }, 30 * 15));
    Claim();
    EXPECT_EQ(AmountOf(account->ShipInventory.HardSetProperty(), ItemType::Rum),
              static_cast<float>(room));
    EXPECT_EQ(AmountOf(account->ShipInventory.HardSetProperty(), ItemType::Silk), 0.0f);

    const InventoryItemList next = GoodsOfTheNextRun();
    EXPECT_EQ(AmountOf(next, ItemType::Rum), static_cast<float>(room));
    EXPECT_EQ(AmountOf(next, ItemType::Silk), 0.0f);
}

TEST_F(GoodsRoadTest, AWonBoardingsTakeAllFillsTheCargo) {
    Account* account = Account::Instance();
    account->ShipInventory.SetProperty({});
    const int room = Room();
    auto record = content::Battle::RoadEncounter();
    record->Cargo.clear();
    record->AddCargo(InventoryItem(ItemType::Tar, 7));
    record->AddCargo(InventoryItem(ItemType::Iron, room));
    ASSERT_TRUE(Fight(record));
    Enemy* enemy = Afloat().front();
    enemy->health()->SetCurrentCrew(1.0f);
    // The enemy offers to be boarded. The battle's content binds no control to that offer, so
    // the test makes it, as such a binding would.
    enemy->BoardingTriggered(true);
    ASSERT_TRUE(engine.StepUntil([] { return Shown("Board"); }, 30 * 2));
    engine.StepSeconds(0.5f);  // the window fades in
    Press("Board");
    auto* boarding = engine::Object::FindObjectOfType<Boarding>();
    ASSERT_NE(boarding, nullptr);
    ASSERT_TRUE(engine.StepUntil([] { return Shown("TakeAll"); }, 30 * 10)) << "the melee is won";
    EXPECT_TRUE(Shown("DefeatedHoldSlot0")) << "the defeated ship's hold is on the screen";
    Press("TakeAll");
    // Everything that fits: the tar, then iron up to the room left.
    const InventoryItemList& cargo = account->ShipInventory.HardSetProperty();
    EXPECT_EQ(AmountOf(cargo, ItemType::Tar), 7.0f) << "written to the profile at once";
    EXPECT_GT(AmountOf(cargo, ItemType::Iron), 0.0f);
    EXPECT_LE(AmountOf(cargo, ItemType::Tar) + AmountOf(cargo, ItemType::Iron),
              static_cast<float>(room));
    const float iron = AmountOf(cargo, ItemType::Iron);

    // Sinking her ends the battle; the loot window offers only what the cargo had no room for.
    Press("Leave");
    ASSERT_TRUE(engine.StepUntil([] { return Shown("TransferAll"); }, 30 * 10));
    auto* looting = engine::Object::FindObjectOfType<Looting>();
    EXPECT_EQ(AmountOf(looting->EnemyInventory->GetItems(), ItemType::Tar), 0.0f);
    EXPECT_EQ(AmountOf(looting->EnemyInventory->GetItems(), ItemType::Iron),
              static_cast<float>(room) - iron);
    ASSERT_TRUE(finger.UntilPastTheLoot("MissionComplete", 30 * 20));
    Claim();
    const InventoryItemList next = GoodsOfTheNextRun();
    EXPECT_EQ(AmountOf(next, ItemType::Tar), 7.0f);
    EXPECT_GE(AmountOf(next, ItemType::Iron), iron);
}

TEST_F(GoodsRoadTest, TheHarbourShowsTheCargoAndTheWarehousePageStoresIt) {
    engine::Screen::SetResolution(1280, 720);
    Account* account = Account::Instance();
    // One stack of rum, as much as a cargo stack holds.
    const int rum =
        std::min(30, static_cast<int>(std::ceil(account->CalcUpgrade(UpgradeSlotType::Cargo))));
    account->ShipInventory.SetProperty({Inventory::Stack(ItemType::Rum, static_cast<float>(rum))});
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("WarehouseButton").empty(); }, 30 * 10));

    // The cargo overview: the rum, then empty cells up to the ship's cargo slots.
    auto* hold = engine::Object::FindObjectOfType<CargoHoldUI>();
    ASSERT_NE(hold, nullptr);
    int filled = 0, empty = 0;
    for (const auto& cell : hold->slots) {
        if (cell->gameObject()->activeSelf()) (cell->Type == ItemType::None ? empty : filled)++;
    }
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(empty, account->GetShipInventorySpace() - 1);

    Press("WarehouseButton");
    ASSERT_TRUE(engine.StepUntil([] { return Shown("WarehouseGoods"); }, 30 * 5));
    engine.StepSeconds(1.0f);
    auto* warehouse = engine::Object::FindObjectOfType<WarehouseInventory>();
    ASSERT_NE(warehouse, nullptr);
    ASSERT_EQ(warehouse->InventorySlots.size(), 20u) << "five tier rows of four kinds";
    const int room = warehouse->GetAvailableSpaceLeft(ItemType::Rum);
    ASSERT_GT(room, 0);
    Press("ShipGoodsSlot0");
    ASSERT_TRUE(Shown("WarehouseTransfer")) << "the amount panel opens";
    Press("AmountMore");
    const int moved = std::min(rum, room);
    EXPECT_EQ(road::Finger::Shown("TransferAmount")->GetComponent<engine::Text>()->text(),
              "x" + std::to_string(moved));
    Press("ConfirmTransfer");
    EXPECT_FALSE(Shown("WarehouseTransfer"));
    EXPECT_EQ(AmountOf(account->HubInventory.HardSetProperty(), ItemType::Rum),
              static_cast<float>(moved));
    EXPECT_EQ(AmountOf(account->ShipInventory.HardSetProperty(), ItemType::Rum),
              static_cast<float>(rum - moved));
    EXPECT_EQ(warehouse->FindSlot(ItemType::Rum)->CurrentAmount(), moved) << "the rum's cell";

    // Leaving the harbour saves the profile; the next run reads the warehouse back.
    Press("Close");
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("SetSail").empty(); }, 30 * 5));
    Press("SetSail");
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder); }, 30 * 20));
    EXPECT_EQ(AmountOf(GoodsOfTheNextRun("HubInventory"), ItemType::Rum),
              static_cast<float>(moved));
}

// The warehouse page's cargo grid has a cell for every slot of the largest cargo and shows
// those of the current ship; a bigger ship bought in the shipyard shows the next time the page
// opens. (A cargo level changes neither: the cargo's slots come from the ship alone, and its
// stack size from the captain's level.)
TEST_F(GoodsRoadTest, TheWarehousePagesCargoGridShowsTheCurrentShipsSlots) {
    engine::Screen::SetResolution(1280, 720);
    Account* account = Account::Instance();
    account->ShipInventory.SetProperty({Inventory::Stack(ItemType::Rum, 5)});
    account->SetHardCurrency(100000);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    const auto pressWhenFree = [this](const char* name) {
        return mainroad::PressWhenFree(engine, finger, name);
    };
    const auto menu = [](const char* name) {
        return [name] { return mainroad::CurrentMenu() == name; };
    };
    const int largest =
        static_cast<int>(std::ceil(Database::Instance()->GlobalStats->ShipInventorySpace.Max));
    ShipInventory* grid = nullptr;
    // Opens the warehouse page and answers its cargo grid's shown cells, which must come first.
    const auto openWarehouse = [&]() -> int {
        if (!pressWhenFree("WarehouseButton")) return -1;
        if (!engine.StepUntil([] { return Shown("WarehouseGoods"); }, 30 * 5)) return -1;
        auto* page = engine::Object::FindObjectOfType<Quorvale::Hub::WarehouseMenu>();
        grid = page ? page->ShipInventory.Get() : nullptr;
        if (!grid) return -1;
        int shown = 0;
        for (std::size_t i = 0; i < grid->InventorySlots.size(); ++i) {
            const std::string name = "ShipGoodsSlot" + std::to_string(i);
            if (road::Finger::Shown(name.c_str()) == nullptr) continue;
            EXPECT_EQ(static_cast<int>(i), shown) << name << " shown after a hidden cell";
            ++shown;
        }
        return shown;
    };
    const auto stackSize = [account] {
        return static_cast<int>(std::ceil(account->CalcUpgrade(UpgradeSlotType::Cargo)));
    };

    const int firstSlots = account->GetShipInventorySpace();
    ASSERT_GT(firstSlots, 0);
    ASSERT_LT(firstSlots, largest);
    EXPECT_EQ(openWarehouse(), firstSlots);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->InventorySlots.size(), static_cast<std::size_t>(largest));
    EXPECT_EQ(grid->InventorySlots[0]->Type, ItemType::Rum);
    EXPECT_EQ(grid->InventorySlots[0]->MaxAmount, stackSize());
    // The first cell takes a press: the amount panel opens.
    ASSERT_TRUE(pressWhenFree("ShipGoodsSlot0"));
    ASSERT_TRUE(Shown("WarehouseTransfer"));
    ASSERT_TRUE(pressWhenFree("CloseTransfer"));
    ASSERT_TRUE(pressWhenFree("Close"));
    ASSERT_TRUE(engine.StepUntil(menu("Hub"), 30 * 5));

    // The next ship, with the bigger hold.
    ASSERT_TRUE(pressWhenFree("ShipyardButton"));
    ASSERT_TRUE(engine.StepUntil(menu("ShipYard"), 30 * 2));
    ASSERT_TRUE(pressWhenFree("NextShip"));
    ASSERT_TRUE(pressWhenFree("BuyShip"));
    ASSERT_EQ(account->CurrentShipId.HardSetProperty(), "Grimjaw");
    const int secondSlots = account->GetShipInventorySpace();
    ASSERT_GT(secondSlots, firstSlots);
    ASSERT_TRUE(pressWhenFree("ShipyardClose"));
    ASSERT_TRUE(engine.StepUntil(menu("Hub"), 30 * 2));

    EXPECT_EQ(openWarehouse(), secondSlots);
    EXPECT_EQ(grid->InventorySlots.size(), static_cast<std::size_t>(largest)) << "no new cells";
    EXPECT_EQ(grid->InventorySlots[static_cast<std::size_t>(secondSlots - 1)]->MaxAmount,
              stackSize());
    EXPECT_EQ(grid->InventorySlots[0]->Type, ItemType::Rum);
}

}  // namespace
}  // namespace goods_road_test
