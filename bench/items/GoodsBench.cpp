// The goods grids as the screens drive them: filling the cargo and warehouse grids when a
// transfer screen opens (cells refreshed, the lists copied), and the loot window's take-all of
// a hold into a cargo with room for part of it. Each runs at several list sizes.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/items/goods/InventorySlot.h"
#include "game/items/goods/InventoryTransferSimple.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/goods/ShipInventory.h"
#include "game/items/goods/WarehouseInventory.h"

namespace {

// The goods records of the catalogue, so that the cells find their kinds' icons and names.
void Catalogue() {
    RegisterContentTypes();
}

template <class T>
T* Grid(int cells) {
    engine::GameObject* go = engine::GameObject::Create("Grid");
    auto* grid = go->AddComponent<T>();
    for (int i = 0; i < cells; ++i) {
        engine::GameObject* cell = engine::GameObject::Create("Cell", go->transform());
        auto* slot = cell->AddComponent<InventorySlot>();
        slot->AmountText =
            engine::GameObject::Create("Amount", cell->transform())->AddComponent<engine::Text>();
        grid->InventorySlots.push_back(slot);
    }
    return grid;
}

InventoryItemList Goods(int stacks, float amount) {
    InventoryItemList items;
    for (int i = 0; i < stacks; ++i) {
        items.push_back(
            Inventory::Stack(static_cast<ItemType>(1 + i % 20), amount + static_cast<float>(i)));
    }
    return items;
}

void BM_InitializeGrids(benchmark::State& state) {
    Catalogue();
    engine::Engine::Reset();
    auto profile = std::make_shared<MemoryItemsProfile>();
    profile->CargoSlotCount = static_cast<int>(state.range(0));
    ItemsProfile::Set(profile);
    auto* cargo = Grid<ShipInventory>(static_cast<int>(state.range(0)));
    auto* warehouse = Grid<WarehouseInventory>(20);
    const InventoryItemList hold = Goods(static_cast<int>(state.range(0)), 5);
    const InventoryItemList stock = Goods(20, 40);
    for (auto _ : state) {
        cargo->Initialize(hold);
        warehouse->Initialize(stock);
        benchmark::DoNotOptimize(cargo->GetItems().data());
    }
    ItemsProfile::Set(nullptr);
    engine::Engine::Reset();
}
BENCHMARK(BM_InitializeGrids)->Arg(5)->Arg(20)->Arg(60);

void BM_LootTakeAll(benchmark::State& state) {
    Catalogue();
    engine::Engine::Reset();
    auto profile = std::make_shared<MemoryItemsProfile>();
    profile->CargoStack = 25;
    profile->CargoSlotCount = static_cast<int>(state.range(0)) / 2;
    ItemsProfile::Set(profile);
    const int cells = static_cast<int>(state.range(0));
    auto* ship = Grid<ShipInventory>(cells);
    auto* hold = Grid<ShipInventory>(cells);
    hold->InventoryType = InventoryType::EnemyShip;
    auto* transfer =
        engine::GameObject::Create("Transfer")->AddComponent<InventoryTransferSimple>();
    transfer->Left = ship;
    transfer->Right = hold;
    const InventoryItemList offered = Goods(cells, 20);
    for (auto _ : state) {
        state.PauseTiming();
        ship->Initialize({});
        hold->Initialize(offered);
        state.ResumeTiming();
        transfer->TransferAll();
        benchmark::DoNotOptimize(ship->GetItems().data());
    }
    ItemsProfile::Set(nullptr);
    engine::Engine::Reset();
}
BENCHMARK(BM_LootTakeAll)->Arg(10)->Arg(40)->Arg(100);

}  // namespace
