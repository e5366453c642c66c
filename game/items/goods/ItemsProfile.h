#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/InventoryType.h"

// What the item rules read and write of the player's profile: the dynamic difficulty that AI
// ship stats take, the player's level, the save store that keeps each upgrade item's total
// tier and the owned material cards, and what the goods screens move: the cargo and warehouse
// lists with their stack sizes and the cargo's slots, the gold counter and the profile's change
// notification. ItemsProfile holds the one in use; the profile installs its adapter when it is
// created. Until then (and after Set(nullptr)) MemoryItemsProfile answers: difficulty 1,
// level 0, and a store, goods lists and gold kept in memory for the run.
class IItemsProfile {
public:
    virtual ~IItemsProfile() = default;

    virtual float DynamicDifficulty() = 0;
    // 0-based, as the profile counts it.
    virtual int Level() = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // The cargo list for ShipInventory, else the warehouse list.
    virtual InventoryItemList& Goods(InventoryType holder) = 0;
    // Replaces that list (and saves it).
    virtual void SetGoods(InventoryType holder, InventoryItemList items) = 0;
    // The warehouse's base stack size (the player's level adds to it).
    virtual int WarehouseStackSize() = 0;
    // The current ship's cargo stack size and cargo slots.
    virtual int CargoStackSize() = 0;
    virtual int CargoSlots() = 0;
    virtual void AddGold(int amount) = 0;
    // Raises the profile's change notification.
    virtual void Changed() = 0;
    // Raised when the current ship changes.
    virtual Event& CurrentShipChanged() = 0;
    // The stat record of the equipped upgrade items alone (no ship, no low-level buff).
    virtual std::shared_ptr<StatsModifierData> EquipmentStats() = 0;
};

class ItemsProfile {
public:
    static IItemsProfile& Get();
    static void Set(std::shared_ptr<IItemsProfile> profile);

private:
    static std::shared_ptr<IItemsProfile> current_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

class MemoryItemsProfile : public IItemsProfile {
public:
    float DynamicDifficulty() override { return Difficulty; }
    int Level() override { return PlayerLevel; }
    int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override { ints_[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override {
        strings_[key] = value;
    }

    InventoryItemList& Goods(InventoryType holder) override {
        return holder == InventoryType::ShipInventory ? Cargo : Warehouse;
    }
    void SetGoods(InventoryType holder, InventoryItemList items) override {
        Goods(holder) = std::move(items);
    }
    int WarehouseStackSize() override { return WarehouseStack; }
    int CargoStackSize() override { return CargoStack; }
    int CargoSlots() override { return CargoSlotCount; }
    void AddGold(int amount) override { Gold += amount; }
    void Changed() override { ++ChangedCount; }
    Event& CurrentShipChanged() override { return ShipChanged; }
    std::shared_ptr<StatsModifierData> EquipmentStats() override {
        return std::make_shared<StatsModifierData>(StatsModifierData::DataList{}, 0);
    }

    float Difficulty = 1.0f;
    int PlayerLevel = 0;
    InventoryItemList Cargo;
    InventoryItemList Warehouse;
    int WarehouseStack = 10;
    int CargoStack = 10;
    int CargoSlotCount = 5;
    int Gold = 0;
    int ChangedCount = 0;
    Event ShipChanged;

private:
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
};
