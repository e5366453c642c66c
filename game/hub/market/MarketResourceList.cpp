/*
 * Builds the goods rows once in Awake and reuses them for whatever market tab is current.
 * UpdateList hides them all, then walks the tiers upward, showing the rows the tab sells under
 * their headers and filling each through SetListdata, which the concrete page overrides. It ends
 * by selecting a row again and asking LateUpdate for a new layout. The selection is held as a
 * position in the row vector, so the rows' order must not change after CreateList.
 */
#include "game/hub/market/MarketResourceList.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/StaticState.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/Database.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/market/MarketMath.h"
#include "game/items/api/GlobalStats.h"
#include "game/quests/factions/NationsManager.h"

namespace Quorvale::Hub {

SALTREIGN_RESET_STATIC_IN(Events, MarketResourceList::OnItemTrade,
                          MarketResourceList::OnItemTrade = {});

// With an overall multiplier of 2, an item multiplier of 1.5, a buy price of 10 and no faction,
// the price is 30. At an affinity of 0.7 the curve is read at 0.7 for buying and at 0.3 for
// selling. Rounding happens once, at the end, with halves going to the even neighbour: 12.5 gives
// 12.
int MarketResourceList::UnitPrice(const MarketStock& stock, const ::ItemStats& stats,
                                  const MarketBuyTab::MarketItem& item,
                                  const SettlementAddon* settlement, bool sellSide) {
    const MarketBuyTab* tab = stock.Tab();
    const float overall = tab ? tab->OverallMultiplier : 1.0f;
    float price = item.Multiplier * static_cast<float>(stats.BuyPrice);
    if (settlement && settlement->Faction != ::Factions::None) {
        const float affinity = Quorvale::Quests::NationsManager::GetAffinity(
            settlement->Faction, Quorvale::Quests::NationsManager::DEFAULTAFFINITY);
        price *= stock.GetAffinity(sellSide ? 1.0f - affinity : affinity);
    }
    return MarketMath::Round(overall * price);
}

std::string MarketResourceList::GetNumberCategory(float amount) {
    static constexpr std::pair<float, const char*> bounds[] = {
        {10.0f, " <10"},   {25.0f, " <25"},   {50.0f, " <50"},   {75.0f, " <75"},
        {100.0f, " <100"}, {150.0f, " <150"}, {200.0f, " <200"},
    };
    // The bounds must stay in ascending order, as the first one above the amount wins. A bound
    // itself falls into the next group: 10 gives " <25".
    for (const auto& [bound, text] : bounds) {
        if (amount < bound) return text;
    }
    return "> 200";
}

void MarketResourceList::Awake() {
    PageBase::Awake();
    CreateList();
}

void MarketResourceList::LateUpdate() {
    // The flag folds several refreshes before one LateUpdate into a single rebuild.
    if (!_relayout) return;
    _relayout = false;
    if (!Content) return;
    if (auto* rect = Content->gameObject()->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

int MarketResourceList::BuildingLevel() const {
    return _menuData ? BuildingProgress::Of(_menuData).GetLevel() : 0;
}

// Makes a new object on each call. A caller that changes the stock and then saves it should keep
// one, as MarketSellPage::OnClickBuy does.
MarketStock MarketResourceList::Stock() const {
    return MarketStock(_marketTab, _menuData ? _menuData->SaveId() : std::string());
}

MarketResourceItem* MarketResourceList::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(_marketResourceItems.size())) return nullptr;
    return _marketResourceItems[static_cast<std::size_t>(index)].Get();
}

void MarketResourceList::CreateList() {
    Database* db = Database::UnSafeInstance();
    if (!db || !db->GlobalStats || !MarketProductTemplate) return;
    const auto& stats = db->GlobalStats->ItemStats;
    for (std::size_t i = 0; i < stats.size(); ++i) {
        engine::GameObject* go = engine::Object::Instantiate(MarketProductTemplate, Content.Get());
        if (!go) continue;
        auto* row = go->GetComponent<MarketResourceItem>();
        if (!row) continue;
        // Rows stay hidden until UpdateList finds their kind in the current tab.
        go->SetActive(false);
        const auto kind = engine::EnumName(stats[i].ItemType);
        go->SetName(MarketProductTemplate.name() + "_" + std::string(kind ? *kind : ""));
        row->SetProduct(stats[i]);
        if (auto* button = row->Button.Get()) {
            const int index = static_cast<int>(i);
            // Clicks are not forced, so clicking the row that is already selected does nothing.
            button->onClick.AddListener(this, [this, index] { OnSelect(index, false); });
        }
        _marketResourceItems.emplace_back(row);
    }
}

// Returns the header of a tier, made on first use and switched on either way, so a caller with
// nothing to show under it has to hide it again. The vector is padded with empty Refs to keep a
// header's position equal to its tier, even when tier 3 is asked for before tier 1.
MarketTier* MarketResourceList::GetMarketTier(int index) {
    if (index < static_cast<int>(_marketTiers.size())) {
        if (MarketTier* tier = _marketTiers[static_cast<std::size_t>(index)].Get()) {
            tier->gameObject()->SetActive(true);
            return tier;
        }
    }
    if (!MarketTierTemplate) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(MarketTierTemplate, Content.Get());
    MarketTier* tier = go ? go->GetComponent<MarketTier>() : nullptr;
    if (!tier) return nullptr;
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalRotation(engine::Quaternion::Identity());
    tier->SetTier(index);
    while (static_cast<int>(_marketTiers.size()) <= index) _marketTiers.emplace_back();
    _marketTiers[static_cast<std::size_t>(index)] = tier;
    go->SetActive(true);
    return tier;
}

void MarketResourceList::UpdateList(bool forceUnlock) {
    for (const auto& row : _marketResourceItems) {
        if (row) row->gameObject()->SetActive(false);
    }
    const bool sameData = _menuData.get() == _oldMenudata;
    _oldMenudata = _menuData.get();
    if (!_marketTab) return;
    // The same menu data keeps the player's selection. Otherwise the first row found in an open
    // tier is taken, or position 0 when no tier that is open has goods.
    bool chosen = sameData;
    const int level = BuildingLevel();
    const int maxTier = _marketTab->GetMaxTier();
    for (int t = 0; t <= maxTier; ++t) {
        MarketTier* header = GetMarketTier(t);
        const auto goods = MarketItemHelper::GetTierItems(_marketTab->ItemMultipliere, t);
        if (goods.empty()) {
            if (header) header->gameObject()->SetActive(false);
            continue;
        }
        for (std::size_t i = 0; i < _marketResourceItems.size(); ++i) {
            MarketResourceItem* row = _marketResourceItems[i].Get();
            if (!row || !MarketItemHelper::GetItem(goods, row->Stats.ItemType)) continue;
            if (!chosen && t <= level) {
                _currentSelected = static_cast<int>(i);
                chosen = true;
            }
            row->gameObject()->SetActive(true);
            if (header) {
                header->SetLocked(forceUnlock || t <= level);
                header->SetMarketResourceItem(row);
            }
            SetListdata(row, static_cast<int>(i));
        }
    }
    // Headers left from a tab with more tiers: after one with tiers 0 to 4, a tab with tiers 0 to
    // 2 hides headers 3 and 4.
    for (std::size_t i = static_cast<std::size_t>(maxTier) + 1; i < _marketTiers.size(); ++i) {
        if (MarketTier* header = _marketTiers[i].Get()) header->gameObject()->SetActive(false);
    }
    if (!chosen) _currentSelected = 0;
    // Filling the rows may have overwritten the selected state, so the selection is forced
    // although the position may be unchanged. It has to come after the loop.
    OnSelect(_currentSelected, true);
    _relayout = true;
}

bool MarketResourceList::OnSelect(int index, bool forceUpdate) {
    if ((index == _currentSelected && !forceUpdate) || _marketResourceItems.empty()) return false;
    // Looked up before anything changes, so a position without a row leaves the old selection in
    // place.
    MarketResourceItem* next = Row(index);
    if (!next) return false;
    if (index != _currentSelected) {
        if (MarketResourceItem* previous = Row(_currentSelected))
            previous->SetState(MarketResourceItem::StateType::UnLocked);
    }
    next->SetState(MarketResourceItem::StateType::Selected);
    // Stored last, because the previous row is found through the old value.
    _currentSelected = index;
    return true;
}

}  // namespace Quorvale::Hub
