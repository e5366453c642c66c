#pragma once

#include <memory>

#include "game/items/api/InventoryItem.h"

class GlobalStats;

// One process-wide pool of goods stacks: filled by a weighted draw from the balance asset's
// goods rows within a power budget, handed out again piecewise. At most one stack per kind
// when filled through AddLoot. Never saved. Draws come from the game's shared generator
// (engine::Random), so a seeded run draws the same loot.
class LootGenerator {
public:
    LootGenerator() = delete;

    // Draws rows whose ItemValue is at most PowerLevel, weighted by ItemDropWeight, adding one
    // unit of the drawn kind and taking its value from the budget, until MaxItems units were
    // added, the budget is spent, or a drawn row no longer fits (that ends it at once). The
    // rows come from the catalogue's balance asset unless `stats` is given.
    static void GenerateLoot(float PowerLevel, int MaxItems, const GlobalStats* stats = nullptr);
    static void AddLoot(ItemType item, int amount);
    // Takes up to `amount` (all, when negative) of the kind's whole units out of the pool; the
    // stack goes when it reaches 0 or less. Returns what was taken (0 without a stack).
    static int CollectLootItem(ItemType item, int amount);
    static int CollectLootItem(const InventoryItem& stack);
    // Collects every stack; returns the sum taken.
    static int CollectLoot();
    static bool RemoveLootItem(const std::shared_ptr<InventoryItem>& stack);
    static bool RemoveLootItem(ItemType item);
    static InventoryItemList& GetLoot() { return Loot; }
    static void RemoveLoot() { Loot.clear(); }
    // One log line per stack: "<amount>x <kind>".
    static void ListLoot();

private:
    static InventoryItemList Loot;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};
