#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/hub/api/MarketBuyTab.h"
#include "game/hub/market/MarketInventoryItem.h"
#include "game/items/api/InventoryType.h"

class GlobalStats;

namespace Quorvale::Hub {

// What the player can hold, as the market's capacity rules read it.
struct MarketCapacity {
    int WarehouseStackSize = 0;  // the profile's warehouse stack size
    int Level = 0;               // the player's level (0-based)
    float CargoUpgrade = 0.0f;   // units per cargo slot: the cargo upgrade value of the ship
    int ShipInventorySpace = 0;  // cargo slots of the current ship (0 without one)

    // The profile's values now (all 0 without a profile).
    static MarketCapacity FromProfile();
    // Units per cargo slot, rounded up.
    int ShipCargo() const;
    // The hold's capacity in units: ShipCargo() x the slots.
    int ShipStackSize() const { return ShipCargo() * ShipInventorySpace; }
    // The warehouse's stack size: its size plus 5 (the bonus per level) per player level.
    int WarehouseCapacity() const;
};

// The stock and the price curve of one market tab of one building. The stock list is loaded from
// the save store on first use (an empty list when missing or unreadable: every kind then counts
// as full), held in memory for the run and shared by everyone who asks for the same save key,
// and written only by Save (the pages save after each trade). Refills and lookups never touch
// the save store. A handle is cheap: make one where needed.
class MarketStock {
public:
    using MarketItem = MarketBuyTab::MarketItem;

    MarketStock(std::shared_ptr<const MarketBuyTab> tab, std::string buildingSaveId);

    const MarketBuyTab* Tab() const { return _tab.get(); }
    const std::string& SaveId() const { return _key; }

    // The price factor at `affinity`: the tab's own curve when it has one, else the balance
    // asset's (1 without a balance asset).
    float GetAffinity(float affinity) const;
    // The capacity rule: a limited market's stock size whatever the inventory; a default market
    // the hold's or the warehouse's capacity; 0 otherwise.
    int GetMaxStackSize(InventoryType inventoryType, const MarketCapacity& capacity) const;
    // The amount on offer now: a limited market's record (rounded; full without a record); a
    // default market the hold's capacity, or the warehouse's scaled by the kind's share.
    int GetCurrentStackSize(const MarketItem* item, InventoryType inventoryType,
                            const MarketCapacity& capacity);
    // Runs the refill of the kind's record and returns it; none when the kind has no record (the
    // refill creates none). Not saved.
    MarketInventoryItem* UpdateTime(const MarketItem& item, InventoryType inventoryType,
                                    const MarketCapacity& capacity);
    // Applies a trade (negative `change` for units taken) to a limited market's stock: the
    // first trade of a kind makes its record, full and stamped now; a trade from a full stock
    // restarts the stamp. The caller saves.
    void SetItemStackAmount(const MarketItem& item, int change);
    // Reads the stock list when not loaded yet, or always with `force`.
    void Load(bool force);
    // Writes the stock list under the save key.
    void Save();
    // The stock list (loading it when needed).
    const std::vector<std::shared_ptr<MarketInventoryItem>>& Items();

    // Forgets every loaded stock list (tests).
    static void ResetForTests();

private:
    MarketInventoryItem* Find(::ItemType type);
    int GlobalStackSize() const;
    int StackMinutes() const;

    std::shared_ptr<const MarketBuyTab> _tab;
    std::string _key;
};

}  // namespace Quorvale::Hub
