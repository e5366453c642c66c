#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/hub/api/MarketBuyTab.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/market/MarketResourceItem.h"
#include "game/hub/market/MarketStock.h"
#include "game/hub/market/MarketTier.h"
#include "game/hub/menus/PageBase.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/ItemStats.h"
#include "game/quests/api/Factions.h"

namespace Quorvale::Hub {

enum class TradeAction { Buy = 0, Sell = 1 };

// The goods list of a market page: one row per goods kind of the balance asset (made once, when
// the page is created), shown tier by tier under headers made on demand, with one selected row.
// A tier is open when the building's level reaches it.
class MarketResourceList : public PageBase {
public:
    engine::Template MarketTierTemplate;     // a MarketTier
    engine::Template MarketProductTemplate;  // a MarketResourceItem (a MarketSellResourceItem)
    engine::Ref<engine::Transform> Content;  // parent of the headers and the rows

    // Raised for every cart entry of a completed trade, with the settlement's faction (None
    // outside a settlement); what trade quests count.
    static inline engine::Event<const InventoryItem&, TradeAction, ::Factions> OnItemTrade;

    virtual std::string SaveID() const = 0;

    const std::vector<engine::Ref<MarketResourceItem>>& Rows() const {
        return _marketResourceItems;
    }
    const std::vector<engine::Ref<MarketTier>>& Tiers() const { return _marketTiers; }
    int CurrentSelected() const { return _currentSelected; }
    const std::shared_ptr<MarketBuyTab>& Tab() const { return _marketTab; }

    // The unit price of a kind: round(OverallMultiplier x (Multiplier x BuyPrice x curve)), the
    // curve read at the settlement faction's affinity (at 1 - affinity for the sell side); no
    // curve without a settlement faction.
    static int UnitPrice(const MarketStock& stock, const ::ItemStats& stats,
                         const MarketBuyTab::MarketItem& item, const SettlementAddon* settlement,
                         bool sellSide);
    // The analytics size text of an amount: " <10", " <25", ... " <200", "> 200".
    static std::string GetNumberCategory(float amount);

protected:
    void Awake() override;
    // Lays the list out again after a refresh, once everything it shows is active.
    void LateUpdate() override;

    virtual void CreateList();
    virtual MarketTier* GetMarketTier(int index);
    virtual void UpdateList(bool forceUnlock);
    // Selects the row: false when nothing changed (the same row unforced, or no rows).
    virtual bool OnSelect(int index, bool forceUpdate);
    virtual void SetListdata(MarketResourceItem* row, int index) {}
    virtual void Load() {}
    virtual void Save() {}

    int BuildingLevel() const;
    MarketStock Stock() const;
    MarketResourceItem* Row(int index) const;

    std::vector<engine::Ref<MarketTier>> _marketTiers;
    std::vector<engine::Ref<MarketResourceItem>> _marketResourceItems;
    std::vector<std::string> _unLockedItem;
    int _currentSelected = 0;
    std::shared_ptr<MarketBuyTab> _marketTab;
    std::shared_ptr<SettlementAddon> _settlementAddon;
    const MenuBaseData* _oldMenudata = nullptr;  // identity only
    bool _relayout = false;
};

}  // namespace Quorvale::Hub
