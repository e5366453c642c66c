/*
 * Fills a shared static list of goods stacks by weighted draws and hands the goods out again in
 * whole units. GenerateLoot puts its finds in through AddLoot, which merges them by kind; the
 * collecting functions take units out and return how many, crediting nobody themselves. Amounts
 * are floats, so a fraction below one unit can stay in the list after collecting.
 */
#include "game/items/upgrades/LootGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RecordFields.h"
#include "engine/core/StaticState.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/WeightedRandomizer.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/api/ItemStats.h"

decltype(LootGenerator::Loot) LootGenerator::Loot;
const bool LootGenerator::staticResets_ = [] {
    engine::StaticState::Add(&Loot, sizeof(Loot), [] { LootGenerator::Loot.clear(); });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

namespace {

// Floors to complete units, 2.7 to 2; zero, negative and NaN amounts fail the comparison and give
// 0.
int WholeUnits(float amount) {
    return amount > 0.0f ? static_cast<int>(std::floor(amount)) : 0;
}

// std::to_string writes six decimals, so 2.5 comes as 2.500000 and is cut back to 2.5. The decimal
// point stops the trimming, which is why 10 ends as 10 and not as 1.
std::string AmountText(float amount) {
    std::string text = std::to_string(amount);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void LootGenerator::GenerateLoot(float PowerLevel, int MaxItems, const GlobalStats* stats) {
    if (!stats) {
        Database* db = Database::Instance();
        stats = db ? db->GlobalStats.get() : nullptr;
    }
    if (!stats) return;
    std::vector<const ItemStats*> rows;
    std::map<int, int> weights;  // row index -> drop weight
    for (const auto& row : stats->ItemStats) {
        if (static_cast<float>(row.ItemValue) > PowerLevel) continue;
        // The key is the index the row gets from the push_back below, so the weight must be
        // entered first. Negative weights count as 0.
        weights[static_cast<int>(rows.size())] = std::max(row.ItemDropWeight, 0);
        rows.push_back(&row);
    }
    if (rows.empty()) return;
    int total = 0;
    for (const auto& [index, weight] : weights) total += weight;
    const auto randomizer = WeightedRandomizer<int>::From(weights);
    float budget = PowerLevel;
    while (MaxItems > 0 && budget > 0.0f) {
        const ItemStats* row = rows[static_cast<std::size_t>(
            randomizer.TakeOneWith(total > 0 ? engine::Random::Range(0, total) : 0))];
        // Rows were filtered by the full PowerLevel, not by what is left: with 10 to spend and
        // rows worth 4 and 7, drawing the 4 leaves 6, and a 7 drawn next ends the loop. Rows worth
        // 0 spend nothing, so MaxItems is what stops those draws.
        if (budget < static_cast<float>(row->ItemValue)) break;
        AddLoot(row->ItemType, 1);
        --MaxItems;
        budget -= static_cast<float>(row->ItemValue);
    }
}

void LootGenerator::AddLoot(ItemType item, int amount) {
    for (const auto& stack : Loot) {
        if (stack && stack->Type == item) {
            stack->Amount += static_cast<float>(amount);
            return;
        }
    }
    Loot.push_back(std::make_shared<InventoryItem>(item, amount));
}

int LootGenerator::CollectLootItem(ItemType item, int amount) {
    auto it = std::find_if(Loot.begin(), Loot.end(),
                           [&](const auto& stack) { return stack && stack->Type == item; });
    if (it == Loot.end()) return 0;
    const int whole = WholeUnits((*it)->Amount);
    // From a stack of 2.5, a request for 5 takes 2 and the stack stays with 0.5.
    const int taken = amount < 0 ? whole : std::clamp(amount, 0, whole);
    (*it)->Amount -= static_cast<float>(taken);
    if ((*it)->Amount <= 0.0f) Loot.erase(it);
    return taken;
}

int LootGenerator::CollectLootItem(const InventoryItem& stack) {
    // Both values are copied out before the list changes, so `stack` may itself be the one that
    // gets erased.
    return CollectLootItem(stack.Type, WholeUnits(stack.Amount));
}

int LootGenerator::CollectLoot() {
    int taken = 0;
    for (const auto& stack : Loot) {
        if (!stack) continue;
        const int whole = WholeUnits(stack->Amount);
        stack->Amount -= static_cast<float>(whole);
        taken += whole;
    }
    // Erasing waits until the loop is over, as it would invalidate the loop's iterators.
    std::erase_if(Loot, [](const auto& stack) { return !stack || stack->Amount <= 0.0f; });
    return taken;
}

bool LootGenerator::RemoveLootItem(const std::shared_ptr<InventoryItem>& stack) {
    auto it = std::find(Loot.begin(), Loot.end(), stack);
    if (it == Loot.end()) return false;
    Loot.erase(it);
    return true;
}

bool LootGenerator::RemoveLootItem(ItemType item) {
    auto it = std::find_if(Loot.begin(), Loot.end(),
                           [&](const auto& stack) { return stack && stack->Type == item; });
    if (it == Loot.end()) return false;
    Loot.erase(it);
    return true;
}

void LootGenerator::ListLoot() {
    for (const auto& stack : Loot) {
        if (!stack) continue;
        engine::Log::Info(AmountText(stack->Amount) + "x " +
                          std::string(engine::EnumName(stack->Type).value_or("")));
    }
}
