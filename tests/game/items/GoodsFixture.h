#pragma once

// Goods grids built by hand for the tests: cells with an amount text, a profile kept in
// memory (its cargo stack size, slots, warehouse base and level set by the test).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/items/goods/Inventory.h"
#include "game/items/goods/InventorySlot.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/goods/WarehouseEvents.h"

namespace goods {

inline std::shared_ptr<InventoryItem> Stack(ItemType type, float amount) {
    return Inventory::Stack(type, amount);
}

inline float AmountOf(const InventoryItemList& items, ItemType type) {
    float sum = 0;
    for (const auto& s : items) {
        if (s && s->Type == type) sum += s->Amount;
    }
    return sum;
}

inline InventorySlot* MakeCell(engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create("Cell", parent);
    auto* cell = go->AddComponent<InventorySlot>();
    cell->AmountText =
        engine::GameObject::Create("Amount", go->transform())->AddComponent<engine::Text>();
    return cell;
}

// Adds a grid of `T` with `cells` cells on a new object (active unless told otherwise).
template <class T>
T* MakeGrid(int cells, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create("Grid");
    go->SetActive(false);
    auto* grid = go->AddComponent<T>();
    for (int i = 0; i < cells; ++i) grid->InventorySlots.push_back(MakeCell(go->transform()));
    go->SetActive(active);
    return grid;
}

class GoodsTest : public ::testing::Test {
protected:
    GoodsTest() {
        RegisterContentTypes();  // the catalogue's goods records: the cells' names and icons
        profile->CargoStack = 10;
        profile->CargoSlotCount = 5;
        profile->WarehouseStack = 50;
        ItemsProfile::Set(profile);
    }
    ~GoodsTest() override {
        engine.Reset();
        ItemsProfile::Set(nullptr);
    }

    engine::EngineTestHarness engine{1.0f / 100.0f};
    std::shared_ptr<MemoryItemsProfile> profile = std::make_shared<MemoryItemsProfile>();
};

}  // namespace goods
