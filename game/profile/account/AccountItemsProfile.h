#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "game/items/goods/ItemsProfile.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

// The item rules' view of the live profile: its dynamic difficulty and level, the save
// store, and the goods lists, stack sizes, cargo slots and gold that the goods screens move.
// Installed by the Account while it is the live profile.
class AccountItemsProfile : public IItemsProfile {
public:
    explicit AccountItemsProfile(Account& account) : account_(account) {}

    float DynamicDifficulty() override { return account_.DynamicDifficulty(); }
    int Level() override { return account_.Level(); }
    int GetInt(const std::string& key, int defaultValue) override {
        return SecurePlayerPrefs::GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override {
        SecurePlayerPrefs::SetInt(key, value);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        return SecurePlayerPrefs::GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override {
        SecurePlayerPrefs::SetString(key, value);
    }

    InventoryItemList& Goods(InventoryType holder) override {
        return account_.GetInventoryItem(holder);
    }
    void SetGoods(InventoryType holder, InventoryItemList items) override {
        auto& list =
            holder == InventoryType::ShipInventory ? account_.ShipInventory : account_.HubInventory;
        list.SetProperty(std::move(items));
    }
    int WarehouseStackSize() override { return account_.WarehouseStackSize.HardSetProperty(); }
    int CargoStackSize() override {
        return static_cast<int>(std::ceil(account_.CalcUpgrade(UpgradeSlotType::Cargo)));
    }
    int CargoSlots() override { return account_.GetShipInventorySpace(); }
    void AddGold(int amount) override { account_.HardCurrencyProperty.AddCurrency(amount); }
    void Changed() override { account_.AccountChanged(); }
    Event& CurrentShipChanged() override { return account_.CurrentShipId.OnChanged; }
    std::shared_ptr<StatsModifierData> EquipmentStats() override {
        return account_.GetPlayerStats(false, false);
    }

private:
    Account& account_;
};
