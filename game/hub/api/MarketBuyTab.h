#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/JsonRecordFwd.h"
#include "game/hub/api/MarketType.h"
#include "game/hub/api/MenuTab.h"
#include "game/items/api/ItemType.h"

namespace Quorvale::Hub {

// The goods a market sells at one building level: which goods, at which tier and price, and how
// much of its stock each kind gets. The record is plain content; the stock it keeps at run time
// (saved per building and tab) lives in MarketStock.
class MarketBuyTab : public MenuTab {
public:
    // One goods kind of the market.
    struct MarketItem {
        ::ItemType ItemType = ::ItemType::None;
        float Multiplier = 1.0f;    // price factor of the kind
        int LockedLvl = 0;          // the tier: open when the building's level is at least this
        float MaxStackSize = 1.0f;  // share of the market's stock size

        SALTREIGN_RECORD("Quorvale.Hub.MarketBuyTab+MarketItem", ItemType, Multiplier, LockedLvl,
                         MaxStackSize)
    };

    float OverallMultiplier = 1.0f;  // price factor of the whole market
    bool CustomAffinity = false;     // use AffinityMultiplier instead of the global curve
    engine::AnimationCurve AffinityMultiplier;  // price factor by faction affinity 0..1
    ::Quorvale::Hub::MarketType MarketType = ::Quorvale::Hub::MarketType::DefaultMarket;
    std::vector<MarketItem> ItemMultipliere;  // lookups take a kind's first entry

    // The tab's class name, the second half of its stock's save key.
    virtual const char* TabName() const { return "MarketBuyTab"; }
    // The save key of the stock: the building's save id, "_", the tab's class name.
    std::string SaveId(const std::string& buildingSaveId) const {
        return buildingSaveId + "_" + TabName();
    }

    // The kind's first entry; without one a new entry of the kind (factor 1, tier 0, share 1)
    // that is not added to the list.
    MarketItem GetMarketItem(::ItemType type) const {
        for (const MarketItem& entry : ItemMultipliere) {
            if (entry.ItemType == type) return entry;
        }
        MarketItem fallback;
        fallback.ItemType = type;
        return fallback;
    }
    // The highest tier, 0 for an empty list.
    int GetMaxTier() const {
        int tier = 0;
        for (const MarketItem& entry : ItemMultipliere) tier = std::max(tier, entry.LockedLvl);
        return tier;
    }
    // The lowest tier, INT_MAX for an empty list (so nothing is ever open).
    int GetMinTier() const {
        int tier = INT_MAX;
        for (const MarketItem& entry : ItemMultipliere) tier = std::min(tier, entry.LockedLvl);
        return tier;
    }

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.MarketBuyTab", MenuTab, OverallMultiplier,
                             CustomAffinity, AffinityMultiplier, MarketType, ItemMultipliere)
};

// The goods a market buys back: the same shape as the buy tab, with its own goods, prices,
// tiers, kind and stock (on this side the stock is how many units the market still takes).
class MarketSellTab : public MarketBuyTab {
public:
    const char* TabName() const override { return "MarketSellTab"; }

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.MarketSellTab", MarketBuyTab)
};

// Lookups over a goods list.
struct MarketItemHelper {
    using MarketItem = MarketBuyTab::MarketItem;

    // The kind's first entry, or none.
    static const MarketItem* GetItem(const std::vector<MarketItem>& items, ::ItemType type) {
        for (const MarketItem& entry : items) {
            if (entry.ItemType == type) return &entry;
        }
        return nullptr;
    }
    // Every entry of the tier, in list order.
    static std::vector<MarketItem> GetTierItems(const std::vector<MarketItem>& items, int tier) {
        std::vector<MarketItem> out;
        for (const MarketItem& entry : items) {
            if (entry.LockedLvl == tier) out.push_back(entry);
        }
        return out;
    }
};

}  // namespace Quorvale::Hub
