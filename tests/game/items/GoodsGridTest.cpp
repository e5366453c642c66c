// The goods grids: cells showing a stack list, the cargo grid's cells up to the largest cargo,
// the warehouse grid's rows and stack size, the harbour's cargo overview, and the hub the grids
// announce themselves on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/HubEvents.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/goods/CargoHoldUI.h"
#include "game/items/goods/ShipInventory.h"
#include "game/items/goods/WarehouseInventory.h"
#include "game/items/goods/WarehouseTierUI.h"
#include "tests/game/items/GoodsFixture.h"

namespace goods_grid_test {
namespace {

using goods::AmountOf;
using goods::MakeCell;
using goods::MakeGrid;
using goods::Stack;

// Drives the goods grids, cells and overview through their public calls and reads back what the
// cells show. Tests set slots, stack sizes or level on the fixture's in-memory profile, then fill
// a grid with Initialize or raise an event that a listening component answers. The profile has to
// be set first, because a filling takes its numbers from it. Where cells or rows are made on
// demand, the test registers a template under a Test/ name and unregisters it at its end.
class GoodsGridTest : public goods::GoodsTest {};

TEST_F(GoodsGridTest, CellsShowTheStacksInOrderAndTheRestAreEmpty) {
    struct Case {
        const char* name;
        int records;
    };
    const Case cases[] = {{"fewer records than cells", 2}, {"as many", 4}, {"more", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* grid = MakeGrid<ShipInventory>(4);
        InventoryItemList items;
        // Kind and amount both follow the position, so a cell showing the wrong record fails on
        // type, amount and text alike.
        for (int i = 0; i < c.records; ++i)
            items.push_back(Stack(static_cast<ItemType>(i + 1), static_cast<float>(i + 1)));
        // The cells show what was there before: a refill resets the cells it has no stack for.
        grid->Initialize({Stack(ItemType::Silk, 9), Stack(ItemType::Silk, 9),
                          Stack(ItemType::Silk, 9), Stack(ItemType::Silk, 9)});
        grid->Initialize(items);
        for (int i = 0; i < 4; ++i) {
            InventorySlot* cell = grid->InventorySlots[static_cast<std::size_t>(i)].Get();
            EXPECT_EQ(cell->IndexNum, i);
            EXPECT_EQ(cell->MaxAmount, 10) << "the grid's stack size";
            if (i < c.records) {
                EXPECT_EQ(cell->Type, static_cast<ItemType>(i + 1));
                EXPECT_EQ(cell->CurrentAmount(), i + 1);
                EXPECT_EQ(cell->AmountText->text(), std::to_string(i + 1));
            } else {
                EXPECT_EQ(cell->Type, ItemType::None);
                EXPECT_EQ(cell->CurrentAmount(), 0);
                EXPECT_EQ(cell->AmountText->text(), "");
            }
        }
        // The grid keeps every stack it was given, shown or not, as its own copies.
        EXPECT_EQ(grid->GetItems().size(), static_cast<std::size_t>(c.records));
        // Compares pointers, not contents: the grid must hold another object than the one passed
        // in. The guard keeps index 0 valid for a case without records.
        if (c.records > 0) {
            EXPECT_NE(grid->GetItems()[0], items[0]);
        }
    }
}

// The grid starts without cells and makes 12, the upper end of ShipInventorySpace, then activates
// as many as the ship has slots. 6 slots show 6 of the 12; 15 slots still show only 12.
TEST_F(GoodsGridTest, TheCargoGridMakesCellsUpToTheLargestCargoAndShowsTheShipsSlots) {
    auto* db = engine::GameObject::Create("Catalogue")->AddComponent<Database>();
    db->GlobalStats = std::make_shared<GlobalStats>();
    db->GlobalStats->ShipInventorySpace = {4.0f, 12.0f};
    engine::Templates::Register("Test/CargoCell", [](engine::GameObject& root) {
        root.AddComponent<InventorySlot>()->AmountText =
            engine::GameObject::Create("Amount", root.transform())->AddComponent<engine::Text>();
    });
    struct Case {
        const char* name;
        int slots;  // the current ship's
        int shown;
    };
    const Case cases[] = {{"six of twelve", 6, 6},
                          {"no slots", 0, 0},
                          {"all of them", 12, 12},
                          {"more slots than the largest cargo", 15, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->CargoSlotCount = c.slots;
        // A fresh grid for each case, so cells made in an earlier case cannot satisfy the count
        // below.
        auto* grid = MakeGrid<ShipInventory>(0);
        engine::GameObject* parent = engine::GameObject::Create("Slots", grid->transform());
        grid->SlotTemplate = engine::Templates::Find("Test/CargoCell");
        grid->SlotParent = parent->transform();
        grid->Initialize({Stack(ItemType::Rum, 7), Stack(ItemType::Tar, 3)});
        ASSERT_EQ(grid->InventorySlots.size(), 12u);
        int shown = 0;
        for (std::size_t i = 0; i < grid->InventorySlots.size(); ++i) {
            InventorySlot* cell = grid->InventorySlots[i].Get();
            EXPECT_EQ(cell->transform()->parent(), parent->transform());
            EXPECT_EQ(cell->gameObject()->name(), "CargoCell" + std::to_string(i));
            EXPECT_EQ(cell->MaxAmount, 10) << "the cargo's stack size";
            // The counter holds the active cells seen so far, so it equals the index only while no
            // hidden cell has come before.
            if (cell->gameObject()->activeSelf()) {
                EXPECT_EQ(static_cast<int>(i), shown) << "the first cells are the shown ones";
                ++shown;
            }
        }
        EXPECT_EQ(shown, c.shown);
        // Stacks are written to hidden cells too: with 0 slots nothing is shown, yet cells 0 and 1
        // still hold the rum and the 3 tar.
        EXPECT_EQ(grid->InventorySlots[0]->Type, ItemType::Rum);
        EXPECT_EQ(grid->InventorySlots[1]->CurrentAmount(), 3);
    }
    // The next test registers the same name with a different builder, so the name is given up
    // here.
    engine::Templates::Unregister("Test/CargoCell");
}

// Two cells of its own and a largest cargo of 8 make the first filling add six. Later fillings
// only switch cells on and off: 5, then 7, then 3 shown out of the same 8.
TEST_F(GoodsGridTest, TheCargoGridKeepsItsCellsAndFollowsTheShipWhenFilledAgain) {
    auto* db = engine::GameObject::Create("Catalogue")->AddComponent<Database>();
    db->GlobalStats = std::make_shared<GlobalStats>();
    db->GlobalStats->ShipInventorySpace = {4.0f, 8.0f};
    engine::Templates::Register(
        "Test/CargoCell", [](engine::GameObject& root) { root.AddComponent<InventorySlot>(); });
    // Two cells of its own; the template makes the rest under the grid itself.
    auto* grid = MakeGrid<ShipInventory>(2);
    // A copy taken before the filling, to tell afterwards that the two cells stayed in their
    // places and were not replaced.
    const std::vector<engine::Ref<InventorySlot>> own = grid->InventorySlots;
    grid->SlotTemplate = engine::Templates::Find("Test/CargoCell");
    const auto shown = [&] {
        int n = 0;
        for (const auto& cell : grid->InventorySlots) n += cell->gameObject()->activeSelf();
        return n;
    };
    profile->CargoSlotCount = 5;
    grid->Initialize({});
    ASSERT_EQ(grid->InventorySlots.size(), 8u);
    EXPECT_EQ(grid->InventorySlots[0], own[0]);
    EXPECT_EQ(grid->InventorySlots[1], own[1]);
    // SlotParent is left unset here, so new cells go under the grid. Their numbers continue after
    // the cells already there, which makes the first new one CargoCell2.
    EXPECT_EQ(grid->InventorySlots[2]->transform()->parent(), grid->transform());
    EXPECT_EQ(grid->InventorySlots[2]->gameObject()->name(), "CargoCell2");
    EXPECT_EQ(shown(), 5);
    // Another ship and a bigger cargo stack: the next filling shows its slots, with no new cells.
    profile->CargoSlotCount = 7;
    profile->CargoStack = 25;
    grid->Initialize({Stack(ItemType::Iron, 20)});
    EXPECT_EQ(grid->InventorySlots.size(), 8u);
    EXPECT_EQ(shown(), 7);
    // Cell 6 is the last of the seven shown and has no stack, yet it takes the new stack size as
    // well.
    EXPECT_EQ(grid->InventorySlots[6]->MaxAmount, 25);
    profile->CargoSlotCount = 3;
    grid->Initialize({Stack(ItemType::Iron, 20)});
    EXPECT_EQ(shown(), 3);
    // The slot limit follows the profile's 3, not the 8 cells that exist.
    EXPECT_EQ(grid->GetMaxSlotsCount(), 3);
    engine::Templates::Unregister("Test/CargoCell");
}

// The player's slot count of 2 does not bind a grid typed as EnemyShip: all five cells stay active
// and the third stack lands in cell 2.
TEST_F(GoodsGridTest, AnEnemysHoldShowsAllItsCells) {
    profile->CargoSlotCount = 2;
    auto* hold = MakeGrid<ShipInventory>(5);
    hold->InventoryType = InventoryType::EnemyShip;
    hold->Initialize({Stack(ItemType::Rum, 7), Stack(ItemType::Tar, 3), Stack(ItemType::Silk, 1)});
    for (const auto& cell : hold->InventorySlots) EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_EQ(hold->InventorySlots[2]->Type, ItemType::Silk) << "past the player's slots";
}

// Follows the cell's record by pointer: an equal kind and amount leave the old record in place, a
// different amount swaps the new one in, and receiving goods writes into that record.
TEST_F(GoodsGridTest, ACellShownTheSameKindAndAmountKeepsItsRecord) {
    InventorySlot* cell = MakeCell();
    // There is no grid here, so the stack size that a filling would hand to the cell is set
    // directly.
    cell->MaxAmount = 20;
    auto first = Stack(ItemType::Rum, 5);
    cell->Initialize(first, 0);
    auto same = Stack(ItemType::Rum, 5);
    cell->Initialize(same, 0);
    EXPECT_EQ(cell->CurrentItem(), first) << "same kind and amount: the record stays";
    auto more = Stack(ItemType::Rum, 6);
    cell->Initialize(more, 0);
    EXPECT_EQ(cell->CurrentItem(), more);
    EXPECT_EQ(cell->CurrentAmount(), 6);
    // A given amount wins over the record's; receiving beyond the stack size fills the cell
    // and gives the rest back.
    bool success = true;
    int left = 0;
    // The cell holds 6 of 20, so 14 go in and 20 - 14 = 6 come back. The flag starts as true, so
    // the false must come from the call.
    cell->ReceiveAmount(20, success, left);
    EXPECT_FALSE(success);
    EXPECT_EQ(left, 6);
    EXPECT_EQ(cell->CurrentAmount(), 20);
    EXPECT_EQ(more->Amount, 20.0f) << "the cell's record takes the new amount";
}

// The stack size is the profile's base plus 5 for each level: base 80 at level 3 gives 80 + 3 * 5
// = 95. These grids have neither cells nor a template, so the space and the amounts come from the
// stack list and the profile alone.
TEST_F(GoodsGridTest, TheWarehouseStackSizeGrowsByFivePerLevel) {
    struct Case {
        int base, level, stack;
    };
    for (const Case& c : {Case{50, 0, 50}, Case{50, 1, 55}, Case{50, 10, 100}, Case{80, 3, 95}}) {
        SCOPED_TRACE(c.level);
        profile->WarehouseStack = c.base;
        profile->PlayerLevel = c.level;
        auto* grid = MakeGrid<WarehouseInventory>(0);
        EXPECT_EQ(grid->MaxWeight(), c.stack);
        // A kind that is not held yet has a whole stack free.
        EXPECT_EQ(grid->GetAvailableSpaceLeft(ItemType::Rope), c.stack);
        grid->Initialize({Stack(ItemType::Rope, 20)});
        EXPECT_EQ(grid->GetAvailableSpaceLeft(ItemType::Rope), c.stack - 20);
        // The single stack takes up to the stack size and gives the rest back.
        bool success = true;
        int back = 0;
        // With 20 rope held, a full stack is offered. At a stack size of 55, 35 go in and 20 come
        // back; the remainder is 20 in every case, because it equals what was already there.
        grid->ReceiveItem(ItemType::Rope, c.stack, success, back);
        EXPECT_FALSE(success);
        EXPECT_EQ(back, 20);
        EXPECT_EQ(AmountOf(grid->GetItems(), ItemType::Rope), static_cast<float>(c.stack));
    }
}

TEST_F(GoodsGridTest, TheWarehouseBuildsFiveTierRowsOnceAndWritesTheProfile) {
    // A row brings its title text and four ready cells; the grid gathers the cells of its rows
    // into its own InventorySlots.
    engine::Templates::Register("Test/TierRow", [](engine::GameObject& root) {
        auto* row = root.AddComponent<WarehouseTierUI>();
        row->TierText = root.AddComponent<engine::Text>();
        for (int i = 0; i < 4; ++i) row->InventorySlots.push_back(MakeCell(root.transform()));
    });
    auto* grid = MakeGrid<WarehouseInventory>(0);
    grid->TierTemplate = engine::Templates::Find("Test/TierRow");
    InventoryItemList hold;
    // The amount is the kind's own number, so the 20 expected for silk further down belongs to the
    // last kind added.
    for (int kind = 1; kind <= 20; ++kind)
        hold.push_back(Stack(static_cast<ItemType>(kind), static_cast<float>(kind)));
    grid->Initialize(hold);
    // The second filling is what tests the building: rows made again would leave 40 cells instead
    // of 20.
    grid->Initialize(hold);
    ASSERT_EQ(grid->InventorySlots.size(), 20u) << "five rows of four, built once";
    const auto rows = grid->GetComponentsInChildren<WarehouseTierUI>();
    ASSERT_EQ(rows.size(), 5u);
    // Tier numbers start at 1. Only the end of the title is checked, so the words before the
    // number are left open.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(rows[static_cast<std::size_t>(k)]->TierNumber, k + 1);
        EXPECT_TRUE(rows[static_cast<std::size_t>(k)]->TierText->text().ends_with(
            " " + std::to_string(k + 1)));
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(grid->InventorySlots[static_cast<std::size_t>(i)]->Type,
                  static_cast<ItemType>(i + 1))
            << "the kinds in order, row by row";
    }
    grid->SetAccountData();
    EXPECT_EQ(AmountOf(profile->Warehouse, ItemType::Silk), 20.0f);
    engine::Templates::Unregister("Test/TierRow");
}

// Each step changes the profile first and then raises ItemChanged or ShipChanged, since the
// overview refreshes on events. Filled and empty cells add up to the slot count, 2 + 3 = 5 at
// first; with 0 slots and no cargo, one empty cell remains.
TEST_F(GoodsGridTest, TheCargoOverviewShowsTheStacksThenEmptyCellsUpToTheSlots) {
    engine::Templates::Register(
        "Test/Cell", [](engine::GameObject& root) { root.AddComponent<InventorySlot>(); });
    profile->CargoSlotCount = 5;
    profile->Cargo = {Stack(ItemType::Lumber, 8), Stack(ItemType::Tar, 3)};
    engine::GameObject* go = engine::GameObject::Create("CargoHold");
    // Kept inactive until the template is set, because enabling the overview fills its cells at
    // once.
    go->SetActive(false);
    auto* hold = go->AddComponent<CargoHoldUI>();
    hold->InventorySlotTemplate = engine::Templates::Find("Test/Cell");
    // Cells made before (a larger ship) are hidden beyond the slots.
    go->SetActive(true);
    // Hidden cells are skipped, so the two counts together can be smaller than the number of cells
    // made.
    const auto shown = [&] {
        int filled = 0, empty = 0;
        for (const auto& cell : hold->slots) {
            if (!cell->gameObject()->activeSelf()) continue;
            (cell->Type == ItemType::None ? empty : filled)++;
        }
        return std::pair{filled, empty};
    };
    EXPECT_EQ(shown(), std::pair(2, 3));
    EXPECT_EQ(hold->slots[0]->MaxAmount, 10);
    profile->Cargo.pop_back();
    HubEvents::ItemChanged(InventoryType::ShipInventory, ItemType::Tar);
    EXPECT_EQ(shown(), std::pair(1, 4));
    profile->CargoSlotCount = 3;
    profile->ShipChanged.Invoke();
    EXPECT_EQ(shown(), std::pair(1, 2)) << "a smaller ship: the further cells are hidden";
    // The five cells made for the larger ship are kept; two of them are merely switched off.
    EXPECT_EQ(hold->slots.size(), 5u);
    profile->Cargo.clear();
    profile->CargoSlotCount = 0;
    profile->ShipChanged.Invoke();
    EXPECT_EQ(shown(), std::pair(0, 1)) << "an empty cargo shows one empty cell";
    go->SetActive(false);
    profile->ShipChanged.Invoke();  // no longer listened to
    engine::Templates::Unregister("Test/Cell");
}

TEST_F(GoodsGridTest, TheWarehouseEventsCallTheirListenersOfTheRaise) {
    // Nobody listening: every raiser does nothing.
    WarehouseEvents::BoardingTakeAll();
    WarehouseEvents::TransferAllToWarehouse();
    WarehouseEvents::RegisterWarehouseInventory(nullptr);
    WarehouseEvents::BoardingDefeatedCrewTransferAmount(1, 2);

    // A handler removed during a raise is still called by that raise, not by the next.
    std::vector<std::string> calls;
    // The owners serve only as addresses: Add files a handler under one, and RemoveAll drops that
    // owner's handlers from one event, hence a call for each event at the end.
    struct Owner {
    } first, second;
    WarehouseEvents::OnBoardingTakeAll.Add(&first, [&] {
        calls.push_back("first");
        // Takes the second handler off while the first is still running. The first raise records
        // "first" and "second", the next only "first", and the second owner needs no removal at
        // the end.
        WarehouseEvents::OnBoardingTakeAll.RemoveAll(&second);
    });
    WarehouseEvents::OnBoardingTakeAll.Add(&second, [&] { calls.push_back("second"); });
    WarehouseEvents::BoardingTakeAll();
    WarehouseEvents::BoardingTakeAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));

    // Grids announce themselves when enabled and withdraw when disabled; a second
    // announcement is simply taken again.
    std::vector<Inventory*> registered, unregistered;
    WarehouseEvents::OnRegisterWarehouseInventory.Add(
        &first, [&](Inventory* grid) { registered.push_back(grid); });
    WarehouseEvents::OnUnregisterWarehouseInventory.Add(
        &first, [&](Inventory* grid) { unregistered.push_back(grid); });
    // MakeGrid ends by activating the object, which is the first announcement. Switching it off
    // withdraws it once and switching it on announces it again: the same pointer twice in one list
    // and once in the other.
    auto* grid = MakeGrid<WarehouseInventory>(0);
    grid->gameObject()->SetActive(false);
    grid->gameObject()->SetActive(true);
    EXPECT_EQ(registered, (std::vector<Inventory*>{grid, grid}));
    EXPECT_EQ(unregistered, (std::vector<Inventory*>{grid}));
    // The listeners die with this test: they leave before the grid is torn down.
    WarehouseEvents::OnBoardingTakeAll.RemoveAll(&first);
    WarehouseEvents::OnRegisterWarehouseInventory.RemoveAll(&first);
    WarehouseEvents::OnUnregisterWarehouseInventory.RemoveAll(&first);
}

}  // namespace
}  // namespace goods_grid_test
