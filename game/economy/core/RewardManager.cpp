/*
 * Turns experience, levels and prices into gold, goods, chests and ship values, scaled by the
 * balance data in GlobalStats. For loot, GetGoldForXp gives a gold value, and the GetProduce
 * family converts it into amounts of goods; an item of type None carries gold. The goods open to
 * the player's tier are cached in State, which SetPlayerValues refreshes. GetProduces reads that
 * list without refreshing it, so GetReward calls SetPlayerValues first.
 */
#include "game/economy/core/RewardManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/StatsModifierBase.h"
#include "game/foundation/content/StatsModifiere.h"
#include "game/hub/api/ShipStats.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/XpManager.h"

namespace {

using Quorvale::Saltreign::XP::XpManager;

// The cache of the refresh and the previous single pick; it lives for the run.
struct Cache {
    int level = -1;
    int tier = -1;
    bool built = false;
    std::vector<ItemType> availableItems;
    // Index into availableItems, not an item type, so it has meaning only for the list it was
    // drawn from; -1 means no pick yet.
    int lastProduce = -1;
    // The balance rows (kind and tier) the list was made from: other rows make it again.
    std::vector<std::pair<ItemType, ItemTier>> rows;
};

Cache& State() {
    static Cache cache;
    SALTREIGN_RESET_LOCAL(cache, RewardManager::ResetForTests());
    return cache;
}

// Whether the balance rows are still those the list was made from; with no balance asset at
// hand there is nothing newer, and the list made stays.
bool SameRows(const Cache& c) {
    const Database* db = Database::UnSafeInstance();
    if (!db || !db->GlobalStats) return true;
    const std::vector<ItemStats>& rows = db->GlobalStats->ItemStats;
    // Compares length, order and both fields, so an added, moved or retiered row counts as a
    // change. A new base price does not, because prices are read from the balance data when
    // needed.
    return std::equal(c.rows.begin(), c.rows.end(), rows.begin(), rows.end(),
                      [](const std::pair<ItemType, ItemTier>& made, const ItemStats& row) {
                          return made.first == row.ItemType && made.second == row.Tier;
                      });
}

int AccountLevel() {
    Account* account = Account::UnSafeInstance();
    return account ? account->Level() : 0;
}

int TierOf(int level) {
    // Integer division makes steps of 15 levels: levels 0 to 14 give tier 2, 15 gives 4, 44 gives
    // 6, and 60 and above give 10. Negative levels count as 0.
    return std::min(2 * (std::max(level, 0) / 15) + 2, 10);
}

}  // namespace

const std::array<float, 52>& RewardManager::RewardModifiers() {
    static const std::array<float, 52> table = [] {
        std::array<float, 52> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double l = static_cast<double>(i);
            // A cubic in the index, computed in double and narrowed once at the end. The table is
            // filled on first use; index 0 holds just the constant term.
            t[i] = static_cast<float>(0.0066423187 + 2.2615938e-4 * l + 4.2578054e-6 * l * l +
                                      3.6926448e-8 * l * l * l);
        }
        return t;
    }();
    SALTREIGN_CONSTANT_STATIC(table);
    return table;
}

const std::array<NetworkReward, 3>& RewardManager::Rewards() {
    // The order matters: GetChestReward tries the entries from first to last and stops at the
    // first hit. Fields are id, start weight, weight modifier and amount.
    static const std::array<NetworkReward, 3> rewards{{
        {"Legendary", 140, 4, 1},
        {"Rare", 60, 3, 1},
        {"Normal", 10, 1, 1},
    }};
    SALTREIGN_CONSTANT_STATIC(rewards);
    return rewards;
}

void RewardManager::ResetForTests() {
    State() = Cache();
}

const GlobalStats* RewardManager::globalStats() {
    Database* db = Database::UnSafeInstance();
    if (!db || !db->GlobalStats) {
        engine::Log::Error("Can't find GlobalStats!");
        return nullptr;
    }
    return db->GlobalStats.get();
}

void RewardManager::SetPlayerValues() {
    Cache& c = State();
    const int level = AccountLevel();
    const bool sameRows = SameRows(c);
    if (c.built && level == c.level && sameRows) return;
    c.level = level;
    const int tier = TierOf(level);
    // A level gained inside a tier, such as 3 to 4, keeps the list; only the remembered level
    // moves on.
    if (c.built && tier == c.tier && sameRows) return;
    const GlobalStats* gs = globalStats();
    if (!gs) return;
    // The previous pick is an index into the list of other rows.
    if (!sameRows) c.lastProduce = -1;
    c.tier = tier;
    c.built = true;
    c.availableItems.clear();
    c.rows.clear();
    for (const ItemStats& row : gs->ItemStats) {
        // Each row is remembered, including those above the tier, because SameRows compares
        // against the full balance list.
        c.rows.emplace_back(row.ItemType, row.Tier);
        if (static_cast<int>(row.Tier) <= tier) c.availableItems.push_back(row.ItemType);
    }
}

int RewardManager::GetGoldForXp(int experience, int level) {
    // -1 stands for the account's current level.
    if (level == -1) level = AccountLevel();
    const int needed = XpManager::GetXpRequiredForLevelUp(level);
    // Keeps the division below from dividing by zero.
    if (needed == 0) return 0;
    // The share of a level-up that the experience covers, times a level-based sum. At level 5,
    // half the needed experience gives 0.5 x 7000 = 3500 gold.
    return engine::Mathf::RoundToInt(static_cast<float>(experience) / static_cast<float>(needed) *
                                     (static_cast<float>(level) * 1000.0f + 2000.0f));
}

InventoryItem RewardManager::ConvertValueToProduce(ItemType produce, int value) {
    const GlobalStats* gs = globalStats();
    const int basePrice = gs ? gs->GetItemGoldStats(produce) : 0;
    // Rounds down but gives at least one: a value of 250 at base price 100 gives 2, and 40 gives
    // 1. A base price of 0, or no balance data, also gives 1.
    const int amount = basePrice == 0 ? 1 : std::max(1, value / basePrice);
    return InventoryItem(produce, amount);
}

// Unlike ConvertValueToProduce, a kind without a balance row gives amount 0, not 1. The first row
// of the kind sets the price.
InventoryItem RewardManager::GetProduce(ItemType type, int price) {
    const GlobalStats* gs = globalStats();
    if (!gs) return InventoryItem(type, 0);
    for (const ItemStats& row : gs->ItemStats) {
        if (row.ItemType != type) continue;
        const int amount = row.BasePrice == 0 ? 1 : std::max(1, price / row.BasePrice);
        return InventoryItem(type, amount);
    }
    return InventoryItem(type, 0);
}

std::optional<InventoryItem> RewardManager::GetProduce(int price) {
    Cache& c = State();
    // Refreshes only when there is no list or the rows differ. A new player level alone is not
    // noticed here, so callers that depend on it run SetPlayerValues first.
    if (!c.built || !SameRows(c)) SetPlayerValues();
    const int count = static_cast<int>(c.availableItems.size());
    if (count == 0) {
        engine::Log::Error("No goods kind is available for the player's tier: no goods given");
        return std::nullopt;
    }
    int index = engine::Random::Range(0, count);
    // A single kind may repeat: there is no other to draw.
    while (count > 1 && index == c.lastProduce) index = engine::Random::Range(0, count);
    c.lastProduce = index;
    return ConvertValueToProduce(c.availableItems[static_cast<std::size_t>(index)], price);
}

std::vector<InventoryItem> RewardManager::GetProduces(int totalPrice, int rewardsAmount) {
    // A copy, since picked kinds are erased from it and the cached list must stay whole.
    std::vector<ItemType> kinds = State().availableItems;
    std::vector<InventoryItem> out;
    // The fraction of the price not yet handed out; setting it to 0 ends the loop.
    float share = 1.0f;
    for (int i = 1; i <= rewardsAmount && share != 0.0f && !kinds.empty(); ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(kinds.size()));
        const ItemType kind = kinds[static_cast<std::size_t>(pick)];
        // Removing the kind keeps a list entry from being drawn twice in one reward.
        kinds.erase(kinds.begin() + pick);
        float part = share;
        // The last pick takes all that is left, and so does a pick when 5 percent or less remains
        // or no kind is left. For a price of 1000 and two picks, a first part of 0.25 gives 250
        // and the second pick gets 750. The result can therefore hold fewer items than asked for.
        if (share > 0.05f && i != rewardsAmount && !kinds.empty()) {
            part = engine::Random::Range(0.05f, std::min(share, 0.65f));
            share -= part;
        } else {
            share = 0.0f;
        }
        out.push_back(
            GetProduce(kind, static_cast<int>(std::trunc(part * static_cast<float>(totalPrice)))));
    }
    return out;
}

std::vector<InventoryItem> RewardManager::GetReward(int experience, int rewardAmount, int level) {
    if (experience == 0 || rewardAmount == 0) {
        engine::Log::Error("Experience and RewardAmount cannot be 0");
        return {};
    }
    SetPlayerValues();
    const int v = GetGoldForXp(experience, level);
    std::vector<InventoryItem> items;
    if (rewardAmount == 1) {
        // The upper bound is exclusive, as in the index draws, so 0 to 25 hit: 26 in 100 rewards
        // are gold and the others are goods. If no goods kind is available, the list stays empty.
        if (engine::Random::Range(0, 100) < 26) {
            items.emplace_back(ItemType::None, v);
        } else if (auto produce = GetProduce(v)) {
            items.push_back(*produce);
        }
        return items;
    }
    const float fv = static_cast<float>(v);
    // Gold and goods are drawn separately and do not add up to v. For v = 1000, gold is 500 to 750
    // and the goods share 750 to 850.
    const float cut = engine::Random::Range(0.15f * fv, 0.25f * fv);
    const float gold = engine::Random::Range(0.5f * fv, 0.75f * fv);
    items.emplace_back(ItemType::None, std::trunc(gold));
    const auto goods = GetProduces(v - static_cast<int>(std::trunc(cut)), rewardAmount - 1);
    items.insert(items.end(), goods.begin(), goods.end());
    return items;
}

InventoryItem RewardManager::GetBonusLoot(int experience) {
    SetPlayerValues();
    const int tier = TierOf(AccountLevel());
    // The window reaches two tiers above the player's, up to 10: tier 4 looks at 4 to 6. The rows
    // are read directly because the cached list stops at the player's own tier.
    const int upper = std::min(tier + 2, 10);
    std::vector<ItemType> candidates;
    if (const GlobalStats* gs = globalStats()) {
        for (const ItemStats& row : gs->ItemStats) {
            const int t = static_cast<int>(row.Tier);
            if (tier <= t && t <= upper) candidates.push_back(row.ItemType);
        }
    }
    if (candidates.empty()) {
        engine::Log::Error("No goods kind is available for the bonus loot");
        return InventoryItem(ItemType::None, 0);
    }
    const int v = GetGoldForXp(experience, -1);
    const ItemType kind = candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // Half the value while the window ends below tier 10, the full value once it reaches 10.
    // Player tier 6 gets half, tier 8 gets all.
    return ConvertValueToProduce(kind, upper < 10 ? v / 2 : v);
}

InventoryItem RewardManager::GetQuestRequirement(int experience) {
    SetPlayerValues();
    auto produce = GetProduce(GetGoldForXp(experience, -1));
    // Without an available kind the requirement is an empty item of type None.
    if (!produce) return InventoryItem(ItemType::None, 0);
    produce->Amount = std::clamp(produce->Amount, 1.0f, 9001.0f);
    return *produce;
}

// Levels outside 0 to 3, negative ones included, get the full factor of 1.
float RewardManager::GetStructureModifier(int level) {
    switch (level) {
        case 0:
            return 0.05f;
        case 1:
            return 0.15f;
        case 2:
            return 0.35f;
        case 3:
            return 0.5f;
        default:
            return 1.0f;
    }
}

std::vector<InventoryItem> RewardManager::GetStructureRequirement(
    int level, int experience, const std::vector<InventoryItem>& presetItems) {
    SetPlayerValues();
    // A preset's Amount acts as a multiplier of this base, not as a count of goods. Level 3 with
    // 1000 experience gives a base of 500; a preset of 2 asks for goods worth 1000, which is 10
    // pieces at base price 100.
    const float base = std::trunc(GetStructureModifier(level) * static_cast<float>(experience));
    std::vector<InventoryItem> out;
    for (const InventoryItem& preset : presetItems)
        out.push_back(GetProduce(preset.Type, static_cast<int>(std::trunc(preset.Amount * base))));
    return out;
}

int RewardManager::GetExperienceFromMainQuestLevel(int level) {
    const float needed = static_cast<float>(XpManager::GetXpRequiredForLevelUp(std::max(1, level)));
    // Three quarters of the experience for a level-up, but at least 100. Levels below 1 are read
    // as level 1.
    return std::max(100, engine::Mathf::RoundToInt(needed * 0.75f));
}

float RewardManager::GetExperienceFillAmount(int currentLevel, int currentExperience) {
    const int needed = XpManager::GetXpRequiredForLevelUp(currentLevel + 1);
    if (needed == 0) return 0.0f;
    // Not limited to 1: more experience than needed gives a larger value.
    return static_cast<float>(currentExperience) / static_cast<float>(needed);
}

int RewardManager::GetGlobalPrice(float value) {
    const GlobalStats* gs = globalStats();
    // A result of 0 can also mean that the balance data is missing.
    return gs ? engine::Mathf::RoundToInt(static_cast<float>(gs->CombinedPurchaseCost) * value) : 0;
}

int RewardManager::GetCommanderPrice(float value) {
    const GlobalStats* gs = globalStats();
    return gs ? engine::Mathf::RoundToInt(static_cast<float>(gs->CommanderPrice) * value) : 0;
}

int RewardManager::GetCrewPrice(int totalRecruits, float level01) {
    const GlobalStats* gs = globalStats();
    if (!gs) return 0;
    // Runs from Max down to Min as level01 rises, so a higher level pays less for each recruit.
    // With Max 100 and Min 50, 20 recruits at 0.5 cost 75 x 20 = 1500.
    return engine::Mathf::RoundToInt(
        engine::Mathf::Lerp(gs->CrewPrice.Max, gs->CrewPrice.Min, level01) *
        static_cast<float>(totalRecruits));
}

float RewardManager::GetCrewBonus(float value) {
    // A negative value asks for the crew level of the current ship; with no ship it counts as 0,
    // which gives the lowest bonus, 0.95.
    if (value < 0.0f) {
        const std::shared_ptr<ShipStats> ship = ShipStats::CurrentShipSaveData();
        value = ship ? ship->GetCrew01() : 0.0f;
    }
    return engine::Mathf::Lerp(0.95f, 1.2f, value);
}

float RewardManager::GetShipUpgrade(const PlayerShipData::ShipUpgrade* shipUpgrade,
                                    const GlobalStats::ShipStatistics* shipStatistics,
                                    float Level01) {
    const GlobalStats* gs = globalStats();
    if (!shipUpgrade || !shipStatistics || !gs) return 0.0f;
    // The curve reshapes the level before it is placed between the ship's Min and Max; the shared
    // statistic then scales the result.
    return engine::Mathf::Lerp(shipUpgrade->Min, shipUpgrade->Max,
                               gs->UpgradeCurve.Evaluate(Level01)) *
           shipStatistics->Value;
}

namespace {

// The boost of a sails or guns upgrade for its own slot, times that upgrade kind's strength; 0
// for another slot, an empty id or an upgrade the catalogue lacks.
float UpgradeBoost(UpgradeSlotType slotType, UpgradeSlotType slot, const StatsModifiere* upgrade,
                   float GlobalStats::*strength) {
    if (slotType != slot || !upgrade) return 0.0f;
    Database* db = Database::UnSafeInstance();
    const GlobalStats* gs = db ? db->GlobalStats.get() : nullptr;
    if (!gs) return 0.0f;
    // The pointer to member selects the sails or guns strength; ->* binds tighter than the
    // multiplication.
    return upgrade->GetBoostValue(slot) * gs->*strength;
}

}  // namespace

float RewardManager::GetSailUpgradeBoost(UpgradeSlotType slotType, const std::string& id) {
    Database* db = Database::UnSafeInstance();
    // An empty id returns before the catalogue is searched.
    if (slotType != UpgradeSlotType::Speed || id.empty() || !db) return 0.0f;
    return UpgradeBoost(slotType, UpgradeSlotType::Speed, db->GetSailUpgrade(id),
                        &GlobalStats::SailsUpgradeStrength);
}

float RewardManager::GetGunUpgradeBoost(UpgradeSlotType slotType, const std::string& id) {
    Database* db = Database::UnSafeInstance();
    if (slotType != UpgradeSlotType::Damage || id.empty() || !db) return 0.0f;
    return UpgradeBoost(slotType, UpgradeSlotType::Damage, db->GetGunUpgrade(id),
                        &GlobalStats::GunsUpgradeStrength);
}

float RewardManager::GetCommanderBoost(UpgradeSlotType slotType) {
    Account* account = Account::UnSafeInstance();
    const CommanderDataObject* commander = account ? account->CurrentCommander() : nullptr;
    // Having no commander is a normal case and gives 0 without a log line, while a slot without a
    // statistics row is logged.
    if (!commander) return 0.0f;
    const GlobalStats* gs = globalStats();
    if (!gs) return 0.0f;
    const GlobalStats::ShipStatistics* row = gs->GetShipStats(slotType);
    if (!row) {
        engine::Log::Warning("Unable to find stats of the Commander type of " + ToString(slotType));
        return 0.0f;
    }
    return commander->GetBoost(slotType).Value * row->CommanderBoost;
}

float RewardManager::CalcUpgrade(UpgradeSlotType slotType, const PlayerShipData* Data,
                                 const ShipStats* shipStats) {
    if (!Data || !shipStats) {
        engine::Log::Error("I GET A NULL ERROR HERE");
        return 0.0f;
    }
    // Crew and Cargo return early and use neither saved upgrade levels nor boosts. Crew is the sum
    // of the Base values of the ship's modifiers.
    if (slotType == UpgradeSlotType::Crew) {
        float sum = 0.0f;
        for (const auto& modifier : Data->StatsModifiers) {
            if (modifier) sum += modifier->Base;
        }
        return sum;
    }
    // Cargo depends on the account level alone: level 5 gives 25.
    if (slotType == UpgradeSlotType::Cargo) return static_cast<float>(AccountLevel() + 20);

    // The slot's saved upgrade level; a record without that slot counts as level 0.
    float level01 = 0.0f;
    const auto slot = std::find_if(
        shipStats->Upgrades.begin(), shipStats->Upgrades.end(),
        [&](const std::shared_ptr<UpgradeSlotInfo>& s) { return s && s->SlotType == slotType; });
    if (slot != shipStats->Upgrades.end())
        level01 = (*slot)->Level01();
    else
        engine::Log::Info("Stats are null, setting level to 0");
    const PlayerShipData::ShipUpgrade upgrade = Data->GetShipStats(slotType);
    const GlobalStats* gs = globalStats();
    const GlobalStats::ShipStatistics* statistics = gs ? gs->GetShipStats(slotType) : nullptr;
    Account* account = Account::UnSafeInstance();
    const std::string sails = account ? account->CurrentSailUpgradeId.HardSetProperty() : "";
    const std::string guns = account ? account->CurrentGunUpgradeId.HardSetProperty() : "";
    // The sails boost is 0 except for Speed and the guns boost is 0 except for Damage, so all four
    // parts can be added for any slot.
    float value = GetShipUpgrade(&upgrade, statistics, level01) + GetCommanderBoost(slotType) +
                  GetSailUpgradeBoost(slotType, sails) + GetGunUpgradeBoost(slotType, guns);
    // Reload carries a flat 2 on top, even when the other parts are 0.
    if (slotType == UpgradeSlotType::Reload) value += 2.0f;
    return value;
}

bool RewardManager::GetChestReward(int level, std::optional<NetworkReward>& reward) {
    // The clamp keeps the index inside the 52 entries. The weight m grows from about 33 at level 0
    // to about 171 at level 51.
    const float m = RewardModifiers()[static_cast<std::size_t>(std::clamp(level, 0, 51))] * 5000.0f;
    for (const NetworkReward& entry : Rewards()) {
        reward = entry;
        // A percentage held between 0.1 and 30. At level 0, Legendary and Rare sit at 0.1 and
        // Normal at about 23; at level 51, Legendary has about 7.7 and the other two reach 30.
        const float chance = std::clamp(
            (m - static_cast<float>(entry.StartWeight)) / static_cast<float>(entry.WeightModifier),
            0.1f, 30.0f);
        // Each entry gets its own draw, and only after those before it have missed, so the real
        // chance of a later chest is lower than its own percentage.
        if (chance > engine::Random::Range(0.0f, 100.0f)) return true;
    }
    // The loop leaves the last entry tried in reward, so a miss has to clear it.
    reward.reset();
    return false;
}
