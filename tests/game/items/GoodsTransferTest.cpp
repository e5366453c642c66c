// The goods transfer screens: the warehouse transfer with its amount panel, boarding's take-all
// and the port's transfer-all, and the loot window's two-panel transfer with its room check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/HubEvents.h"
#include "game/items/goods/InventoryTransfer.h"
#include "game/items/goods/InventoryTransferSimple.h"
#include "game/items/goods/ShipInventory.h"
#include "game/items/goods/WarehouseInventory.h"
#include "game/worldmap/api/IWorldMap.h"
#include "tests/game/items/GoodsFixture.h"
#include "tests/support/RecordingScreens.h"

namespace goods_transfer_test {
namespace {

using goods::AmountOf;
using goods::MakeGrid;
using goods::Stack;

// A hold like a defeated ship's: a cargo grid that announces itself as the warehouse side and
// writes nothing back.
class Hold : public ShipInventory {
public:
    Hold() { InventoryType = ::InventoryType::EnemyShip; }
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override { WarehouseEvents::RegisterWarehouseInventory(this); }
};

class GoodsTransferTest : public goods::GoodsTest {
protected:
    GoodsTransferTest() {
        engine::GameObject* go = engine::GameObject::Create("Transfer");
        transfer = go->AddComponent<InventoryTransfer>();
        panel = engine::GameObject::Create("Panel", go->transform());
        panel->SetActive(false);
        transfer->TransferScreen = panel;
        transfer->Amount =
            engine::GameObject::Create("Amount", go->transform())->AddComponent<engine::Text>();
        screens = &RecordingScreens::Install();
        HubEvents::OnItemAmountChanged.Add(this, [this](InventoryType holder, ItemType kind) {
            changes.emplace_back(holder, kind);
        });
    }
    ~GoodsTransferTest() override { HubEvents::OnItemAmountChanged.RemoveAll(this); }

    // The harbour: the warehouse and the cargo grids on the screen.
    void OpenHarbour() {
        warehouse = MakeGrid<WarehouseInventory>(20);
        cargo = MakeGrid<ShipInventory>(5);
    }

    InventoryTransfer* transfer = nullptr;
    engine::GameObject* panel = nullptr;
    WarehouseInventory* warehouse = nullptr;
    ShipInventory* cargo = nullptr;
    RecordingScreens* screens = nullptr;
    std::vector<std::pair<InventoryType, ItemType>> changes;
};

TEST_F(GoodsTransferTest, ATappedCellOffersAtMostWhatTheOtherSideHasRoomFor) {
    profile->CargoStack = 30;
    profile->WarehouseStack = 50;
    profile->Cargo = {Stack(ItemType::Rum, 30)};
    profile->Warehouse = {Stack(ItemType::Rum, 40), Stack(ItemType::Silk, 12)};
    OpenHarbour();
    ASSERT_EQ(transfer->ShipInventory.Get(), cargo) << "the grids announced themselves";
    ASSERT_EQ(transfer->WarehouseInventory.Get(), warehouse);

    // A cargo cell of 30 against room for 10 in the warehouse.
    cargo->InventorySlots[0]->OnClick();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(transfer->toWarehouse);
    EXPECT_EQ(transfer->remainingAmount, 10);
    EXPECT_EQ(transfer->Amount->text(), "x0");
    // More and less step by 100 within 0..remaining; an arrow by its step.
    const struct {
        const char* press;
        int amount;
    } steps[] = {{"more", 10}, {"less", 0}, {"less", 0}, {"arrow +3", 3}, {"more", 10}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.press);
        const std::string press = s.press;
        if (press == "more") transfer->OnAllClick();
        if (press == "less") transfer->OnNoneClick();
        if (press == "arrow +3") transfer->OnArrowClick(3);
        EXPECT_EQ(transfer->TransferAmount(), s.amount);
        EXPECT_EQ(transfer->Amount->text(), "x" + std::to_string(s.amount));
    }
    transfer->DoTransfer();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(AmountOf(profile->Warehouse, ItemType::Rum), 50.0f) << "written back";
    EXPECT_EQ(AmountOf(profile->Cargo, ItemType::Rum), 20.0f);
    EXPECT_EQ(profile->ChangedCount, 1);
    EXPECT_EQ(changes, (std::vector<std::pair<InventoryType, ItemType>>{
                           {InventoryType::HubInventory, ItemType::Rum},
                           {InventoryType::ShipInventory, ItemType::Rum}}));

    // Confirming 0 only closes the panel.
    warehouse->InventorySlots[1]->OnClick();  // silk: the cargo has 4 free slots
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(transfer->toWarehouse);
    EXPECT_EQ(transfer->remainingAmount, 12);
    transfer->DoTransfer();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(profile->ChangedCount, 1);

    // A warehouse cell whose kind does not fit into the cargo at all opens nothing.
    profile->CargoSlotCount = 1;
    warehouse->InventorySlots[1]->OnClick();
    EXPECT_FALSE(panel->activeSelf());
    // An empty cell is ignored.
    warehouse->InventorySlots[19]->OnClick();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(GoodsTransferTest, AHeldArrowRepeatsFasterOnRealTimeWhileTheGameIsFrozen) {
    EXPECT_FLOAT_EQ(TransferAmountPanel::NextRepeat(0.25f), 0.25f / 1.3f);
    EXPECT_FLOAT_EQ(TransferAmountPanel::NextRepeat(0.012f), 0.01f) << "never below 0.01 s";
    EXPECT_FLOAT_EQ(TransferAmountPanel::NextRepeat(0.01f), 0.01f);

    transfer->remainingAmount = 1000;
    engine::Time::SetTimeScale(0.0f);
    transfer->OnArrowDown(5);
    // Adds at 0.25 s, then after 0.192 s (0.442 s), after 0.148 s (0.590 s), 0.114 s (0.704 s),
    // each on the first frame after its wait (frames of 0.01 s).
    const struct {
        float at;
        int amount;
    } marks[] = {{0.24f, 0},  {0.30f, 5},  {0.43f, 5},  {0.50f, 10},
                 {0.58f, 10}, {0.66f, 15}, {0.70f, 15}, {0.80f, 20}};
    float now = 0.0f;
    for (const auto& m : marks) {
        engine.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(transfer->TransferAmount(), m.amount) << "at " << m.at << " s";
    }
    transfer->OnArrowUp();
    engine.StepSeconds(1.0f);
    EXPECT_EQ(transfer->TransferAmount(), 20) << "releasing stops the adding at once";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GoodsTransferTest, TransferAllMovesWhatFitsAndReportsEachFullKind) {
    profile->CargoStack = 100;
    profile->WarehouseStack = 50;
    profile->Cargo = {Stack(ItemType::Lumber, 30), Stack(ItemType::Stone, 20),
                      Stack(ItemType::Rum, 15), Stack(ItemType::Tar, 5)};
    profile->Warehouse = {Stack(ItemType::Lumber, 50), Stack(ItemType::Stone, 10),
                          Stack(ItemType::Rum, 50), Stack(ItemType::Tar, 0)};
    OpenHarbour();
    WarehouseEvents::TransferAllToWarehouse();
    EXPECT_EQ(screens->messages.size(), 2u) << "lumber and rum are full";
    EXPECT_EQ(AmountOf(profile->Warehouse, ItemType::Stone), 30.0f);
    EXPECT_EQ(AmountOf(profile->Warehouse, ItemType::Tar), 5.0f);
    EXPECT_EQ(AmountOf(profile->Cargo, ItemType::Lumber), 30.0f);
    EXPECT_EQ(AmountOf(profile->Cargo, ItemType::Rum), 15.0f);
    EXPECT_EQ(AmountOf(profile->Cargo, ItemType::Stone), 0.0f);
    EXPECT_EQ(profile->ChangedCount, 1) << "announced once at the end";
}

TEST_F(GoodsTransferTest, TransferAllWithAGridNobodyGaveMovesNothing) {
    profile->Cargo = {Stack(ItemType::Tar, 5)};
    cargo = MakeGrid<ShipInventory>(5);  // the warehouse never showed
    engine::LogCapture log;
    WarehouseEvents::TransferAllToWarehouse();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nothing moved"));
    EXPECT_EQ(AmountOf(profile->Cargo, ItemType::Tar), 5.0f);
    EXPECT_EQ(profile->ChangedCount, 0);
    // The world map's request stands in for a grid that has not registered.
    auto* warehouseGrid = MakeGrid<WarehouseInventory>(20, false);
    warehouseGrid->Initialize({});
    struct Port : IWorldMap {
        explicit Port(Inventory* warehouse) : warehouse(warehouse) {}
        Inventory* RequestWarehouseInventory() override { return warehouse; }
        Inventory* warehouse;
    };
    providers::Provider<IWorldMap>::Install(std::make_unique<Port>(warehouseGrid));
    WarehouseEvents::TransferAllToWarehouse();
    EXPECT_EQ(AmountOf(profile->Warehouse, ItemType::Tar), 5.0f);
    EXPECT_EQ(AmountOf(profile->Cargo, ItemType::Tar), 0.0f);
}

TEST_F(GoodsTransferTest, BoardingTakeAllPaysTheGoldAndSavesTheCargo) {
    profile->CargoStack = 10;
    profile->CargoSlotCount = 3;
    profile->Cargo = {Stack(ItemType::Iron, 10)};
    cargo = MakeGrid<ShipInventory>(3);
    engine::GameObject* go = engine::GameObject::Create("Hold");
    go->SetActive(false);
    auto* hold = go->AddComponent<Hold>();
    go->SetActive(true);
    hold->Initialize(
        {Stack(ItemType::None, 40.7f), Stack(ItemType::Silk, 25), Stack(ItemType::Rope, 4)});
    WarehouseEvents::BoardingTakeAll();
    EXPECT_EQ(profile->Gold, 40);
    // Two free slots of 10: silk takes both, the rope does not fit.
    EXPECT_EQ(AmountOf(profile->Cargo, ItemType::Silk), 20.0f) << "written to the profile";
    EXPECT_EQ(AmountOf(profile->Cargo, ItemType::Rope), 0.0f);
    EXPECT_EQ(AmountOf(hold->GetItems(), ItemType::Silk), 5.0f);
    EXPECT_EQ(AmountOf(hold->GetItems(), ItemType::Rope), 4.0f);
    EXPECT_EQ(profile->ChangedCount, 1);
    EXPECT_EQ(changes.size(), 2u) << "the warehouse side and the cargo, for the silk";
    // Pressed again: the gold is not paid twice and nothing more fits.
    WarehouseEvents::BoardingTakeAll();
    EXPECT_EQ(profile->Gold, 40);
    EXPECT_EQ(AmountOf(profile->Cargo, ItemType::Silk), 20.0f);
}

TEST_F(GoodsTransferTest, TheLootWindowTakesOnlyWhatTheCargoHasRoomFor) {
    profile->CargoStack = 10;
    profile->CargoSlotCount = 2;
    auto* ship = MakeGrid<ShipInventory>(4);
    auto* hold = MakeGrid<ShipInventory>(4);
    hold->InventoryType = InventoryType::EnemyShip;
    engine::GameObject* go = engine::GameObject::Create("Loot");
    go->SetActive(false);
    auto* simple = go->AddComponent<InventoryTransferSimple>();
    simple->Left = ship;
    simple->Right = hold;
    int completed = 0;
    simple->OnTransferComplete.Add([&] { ++completed; });
    go->SetActive(true);
    ship->Initialize({Stack(ItemType::Tar, 4)});
    hold->Initialize({Stack(ItemType::Iron, 30), Stack(ItemType::Tar, 9)});

    // A hold cell of 30 iron against one free slot of 10 (and 6 more for tar).
    hold->InventorySlots[0]->OnClick();
    EXPECT_EQ(simple->remainingAmount, 10);
    simple->OnArrowClick(25);
    EXPECT_EQ(simple->curAmount(), 10) << "clamped to the room";
    simple->Transfer();
    EXPECT_EQ(AmountOf(ship->GetItems(), ItemType::Iron), 10.0f);
    EXPECT_EQ(AmountOf(hold->GetItems(), ItemType::Iron), 20.0f);
    // Take all moves what still fits: the tar into its stack, the rest stays in the hold.
    simple->TransferAll();
    EXPECT_EQ(AmountOf(ship->GetItems(), ItemType::Tar), 10.0f);
    EXPECT_EQ(AmountOf(hold->GetItems(), ItemType::Tar), 3.0f);
    EXPECT_EQ(AmountOf(hold->GetItems(), ItemType::Iron), 20.0f);
    EXPECT_EQ(ship->GetItems().size(), 2u) << "never past the cargo's slots";
    // Both grids' cells show their stacks as they stand after the take-all.
    for (Inventory* grid : {static_cast<Inventory*>(ship), static_cast<Inventory*>(hold)}) {
        const InventoryItemList& stacks = grid->GetItems();
        for (std::size_t i = 0; i < grid->InventorySlots.size(); ++i) {
            const InventorySlot* cell = grid->InventorySlots[i].Get();
            ASSERT_TRUE(cell);
            const bool shown = i < stacks.size() && stacks[i];
            EXPECT_EQ(cell->Type, shown ? stacks[i]->Type : ItemType::None) << "cell " << i;
            EXPECT_EQ(cell->CurrentAmount(), shown ? static_cast<int>(stacks[i]->Amount) : 0)
                << "cell " << i;
        }
    }
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(profile->Cargo.empty()) << "the loot window writes nothing";
}

}  // namespace
}  // namespace goods_transfer_test
