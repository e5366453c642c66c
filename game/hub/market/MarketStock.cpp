/*
 * Works out how much of each good a market tab offers and at what price factor, and keeps the
 * stock records behind limited markets. A handle holds just a tab and a save key; the records sit
 * in one static map under that key, so handles with the same key see each other's trades at once.
 * Lookups go through Items, which loads the list on first use, while a trade stays in memory until
 * Save writes the whole list. Size limits come from the balance asset and from the MarketCapacity
 * the caller passes in.
 */
#include "game/hub/market/MarketStock.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/hub/market/MarketMath.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/goods/WarehouseInventory.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::Hub {
namespace {

// Every stock list loaded this run, by save key.
struct LoadedList {
    bool loaded = false;
    // Held by pointer, so a record returned by Find stays valid when a new kind is added and the
    // vector grows.
    std::vector<std::shared_ptr<MarketInventoryItem>> items;
};

// A std::map keeps references to its entries valid while other keys are added, so Items can hand
// out a reference to a list. Clearing the map ends that, so no list or record may be kept across a
// reset.
std::map<std::string, LoadedList>& Lists() {
    static std::map<std::string, LoadedList> lists;
    SALTREIGN_RESET_LOCAL(lists, lists.clear());
    return lists;
}

// Null without a database or without its balance asset; the callers then fall back to 0 for sizes
// and minutes and to 1 for the price factor.
const GlobalStats* Balance() {
    Database* db = Database::UnSafeInstance();
    return db ? db->GlobalStats.get() : nullptr;
}

}  // namespace

MarketCapacity MarketCapacity::FromProfile() {
    MarketCapacity capacity;
    Account* account = Account::UnSafeInstance();
    if (!account) return capacity;
    capacity.WarehouseStackSize = account->WarehouseStackSize.HardSetProperty();
    capacity.Level = account->Level();
    capacity.CargoUpgrade = account->CalcUpgrade(UpgradeSlotType::Cargo);
    capacity.ShipInventorySpace = account->GetShipInventorySpace();
    return capacity;
}

// Rounding happens per slot, before the slots are multiplied in: an upgrade value of 2.5 with 4
// slots gives 3 x 4 = 12 units, not 10.
int MarketCapacity::ShipCargo() const {
    return MarketMath::Ceil(CargoUpgrade);
}

int MarketCapacity::WarehouseCapacity() const {
    return WarehouseStackSize + Level * WarehouseInventory::StackBonusPerLevel;
}

// The key is built from the member _tab, since the parameter has already been moved from; this
// relies on _tab being declared before _key.
MarketStock::MarketStock(std::shared_ptr<const MarketBuyTab> tab, std::string buildingSaveId)
    : _tab(std::move(tab)), _key(_tab ? _tab->SaveId(buildingSaveId) : std::string()) {}

void MarketStock::ResetForTests() {
    Lists().clear();
}
// The market lists are read from the save store once a run.
SALTREIGN_RESTART_WITH("save store", MarketStock::ResetForTests());

int MarketStock::GlobalStackSize() const {
    const GlobalStats* balance = Balance();
    return balance ? balance->GlobalStackSize : 0;
}

int MarketStock::StackMinutes() const {
    const GlobalStats* balance = Balance();
    return balance ? balance->StackMinutes : 0;
}

float MarketStock::GetAffinity(float affinity) const {
    if (_tab && _tab->CustomAffinity) return _tab->AffinityMultiplier.Evaluate(affinity);
    const GlobalStats* balance = Balance();
    return balance ? balance->Affinity.Evaluate(affinity) : 1.0f;
}

int MarketStock::GetMaxStackSize(InventoryType inventoryType,
                                 const MarketCapacity& capacity) const {
    if (!_tab) return 0;
    // This is the size before the kind's share; callers multiply it by the item's MaxStackSize
    // themselves.
    if (_tab->MarketType == MarketType::LimitedStackSize) return GlobalStackSize();
    if (_tab->MarketType != MarketType::DefaultMarket) return 0;
    switch (inventoryType) {
        case InventoryType::ShipInventory:
            return capacity.ShipStackSize();
        case InventoryType::HubInventory:
            return capacity.WarehouseCapacity();
        default:
            return 0;
    }
}

// Not const, because looking for a record may load the list.
int MarketStock::GetCurrentStackSize(const MarketItem* item, InventoryType inventoryType,
                                     const MarketCapacity& capacity) {
    if (!item || !_tab) return 0;
    if (_tab->MarketType == MarketType::LimitedStackSize) {
        if (MarketInventoryItem* record = Find(item->ItemType))
            return MarketMath::Round(record->Amount);
        // No record means the kind is untouched and full: a share of 0.5 of a global size of 200
        // offers 100.
        return MarketMath::Round(item->MaxStackSize * static_cast<float>(GlobalStackSize()));
    }
    if (_tab->MarketType != MarketType::DefaultMarket) return 0;
    switch (inventoryType) {
        case InventoryType::ShipInventory:
            return GetMaxStackSize(inventoryType, capacity);
        case InventoryType::HubInventory:
            return MarketMath::Round(item->MaxStackSize *
                                     static_cast<float>(GetMaxStackSize(inventoryType, capacity)));
        default:
            return 0;
    }
}

// The returned record belongs to the shared list and is gone after a forced Load, so use it at
// once and don't store it.
MarketInventoryItem* MarketStock::UpdateTime(const MarketItem& item, InventoryType inventoryType,
                                             const MarketCapacity& capacity) {
    MarketInventoryItem* record = Find(item.ItemType);
    if (!record) return nullptr;
    const int maxAmount = MarketMath::Round(
        item.MaxStackSize * static_cast<float>(GetMaxStackSize(inventoryType, capacity)));
    record->UpdateTime(maxAmount, StackMinutes(), 0);
    return record;
}

void MarketStock::SetItemStackAmount(const MarketItem& item, int change) {
    if (!_tab || _tab->MarketType == MarketType::DefaultMarket) return;
    const int max = MarketMath::Round(item.MaxStackSize * static_cast<float>(GlobalStackSize()));
    MarketInventoryItem* record = Find(item.ItemType);
    if (!record) {
        // Starts at the full amount so that the change below is taken from a full stock, as for
        // any other kind.
        auto made = std::make_shared<MarketInventoryItem>(item.ItemType, static_cast<float>(max),
                                                          BuildingProgress::Now());
        record = made.get();
        // Find has already loaded this list, so a later first load can't clear the new record.
        Lists()[_key].items.push_back(std::move(made));
    }
    // Must run before the amount changes, as it asks whether the stock was full before this trade.
    // With a maximum of 100, taking 30 stamps the record and leaves 70; taking 80 more keeps that
    // stamp and stops at 0.
    if (record->Amount == static_cast<float>(max)) record->Time = BuildingProgress::Now();
    // The upper bound is kept at 0 or more because std::clamp is undefined when its bounds are
    // reversed.
    record->Amount = std::clamp(record->Amount + static_cast<float>(change), 0.0f,
                                static_cast<float>(std::max(max, 0)));
}

// A linear search in which the first record of a kind wins, should the saved list hold duplicates.
MarketInventoryItem* MarketStock::Find(::ItemType type) {
    for (const auto& record : Items()) {
        if (record && record->Type == type) return record.get();
    }
    return nullptr;
}

const std::vector<std::shared_ptr<MarketInventoryItem>>& MarketStock::Items() {
    Load(false);
    return Lists()[_key].items;
}

void MarketStock::Load(bool force) {
    LoadedList& list = Lists()[_key];
    if (list.loaded && !force) return;
    // Set before reading, so a missing or unreadable list isn't read again on every lookup. A
    // forced load also drops trades that were not saved.
    list.loaded = true;
    list.items.clear();
    const std::string text = SecurePlayerPrefs::GetString(_key, "");
    if (text.empty()) return;
    auto read = Quorvale::Serialize::SerializeToString::XmlDeserializeFromString<
        std::vector<MarketInventoryItem>>(text);
    if (!read) {
        engine::Log::Warning("The market stock under \"" + _key +
                             "\" does not read; the market starts full");
        return;
    }
    for (const MarketInventoryItem& record : *read)
        list.items.push_back(std::make_shared<MarketInventoryItem>(record));
}

void MarketStock::Save() {
    std::vector<MarketInventoryItem> records;
    // Going through Items loads the list first, so saving from a fresh handle writes back the
    // stored records and not an empty list.
    for (const auto& record : Items()) {
        if (record) records.push_back(*record);
    }
    SecurePlayerPrefs::SetString(
        _key, Quorvale::Serialize::SerializeToString::XmlSerializeToString(records));
}

}  // namespace Quorvale::Hub
