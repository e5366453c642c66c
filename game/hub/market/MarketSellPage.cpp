/*
 * Runs the sell side of the market, where the cart entries in _inventoryItems hold the units to be
 * sold. MenuUpdate reads the tabs and refills the rows, and choosing a row loads its price, limits
 * and cart amount into the trade panel. CalcAllAmounts limits the cart to what is owned and works
 * out the totals. UpdateBuyButton and OnClickBuy use the stored _totalCost without working it out
 * again, so CalcAllAmounts must have run since the cart last changed.
 */
#include "game/hub/market/MarketSellPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/RecordFields.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EconomyEvents.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/market/MarketMath.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

engine::Component* MarketSellPage::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void MarketSellPage::MenuUpdate() {
    if (!_menuData) return;
    BuildingProgress& progress = BuildingProgress::Of(_menuData);
    ReadMenu(progress.GetMenuTab<MarketSellTab>());
    _marketBuyTab = progress.GetMenuTab<MarketBuyTab>();
    // OnClickBuy holds the lock while it changes money and goods, so an update arriving in between
    // does not redraw rows from a half-finished sale.
    if (_marketTab && !_lockUpdateList) UpdateList(true);
    _resetAmount = false;
}

void MarketSellPage::SetListdata(MarketResourceItem* row, int) {
    const auto item = _marketTab->GetMarketItem(row->Stats.ItemType);
    // The level lock applies to limited markets alone: there a kind with LockedLvl 3 is locked at
    // building level 2 and open at 3.
    const bool locked =
        BuildingLevel() < item.LockedLvl && _marketTab->MarketType == MarketType::LimitedStackSize;
    row->SetState(locked ? MarketResourceItem::StateType::Locked
                         : MarketResourceItem::StateType::UnLocked);
    // The maximum goes in first, since the bars set below are shares of it.
    const int max = Stock().GetMaxStackSize(_inventoryType, _capacity);
    row->SetMaxAmount(max);
    row->SetCurrentPlayerAmount(Owned(row->Stats.ItemType), true);
    row->SetStackAmount(max, false);
    const InventoryItem* cart = CartEntry(row->Stats.ItemType);
    row->SetAddAmount(cart ? MarketMath::Round(cart->Amount) : 0, true);
    row->SetPrice(CalcItemPrice(row->Stats, item));
}

bool MarketSellPage::OnSelect(int index, bool forceUpdate) {
    if (!MarketResourceList::OnSelect(index, forceUpdate)) return false;
    MarketResourceItem* row = Row(index);
    auto* panel = MarketCurrentItem.Get();
    // The selection itself has changed by now, so the result is true even when there is no panel
    // to fill.
    if (!row || !panel || !_marketTab) return true;
    const ::ItemStats& stats = row->Stats;
    const auto item = _marketTab->GetMarketItem(stats.ItemType);
    panel->SetItemType(stats.ItemType);
    panel->SetPrice(CalcItemPrice(stats, item));
    panel->SetName(stats.ItemType);
    // Here the player's limit is the number of units owned, and the owned amount is set to 0. With
    // 30 owned, the player's side therefore leaves room to sell all 30.
    panel->SetMaxPlayerAmount(Owned(stats.ItemType));
    panel->SetMaxShopAmount(Stock().GetCurrentStackSize(&item, _inventoryType, _capacity));
    panel->SetOwnedAmount(0);
    const InventoryItem* cart = CartEntry(stats.ItemType);
    panel->SetAmount(cart ? MarketMath::Round(cart->Amount) : 0);
    return true;
}

int MarketSellPage::CalcItemPrice(const ::ItemStats& stats, const MarketBuyTab::MarketItem& item) {
    return UnitPrice(Stock(), stats, item, _settlementAddon.get(), true);
}

// With 30 owned, 12 in the cart and a price of 5, the cost grows by 60, while items and slots
// count the 18 units that stay. Kinds without a cart entry add nothing to the totals.
void MarketSellPage::CalcAllAmounts() {
    _totalCost = _totalItems = _totalSlots = 0;
    if (!_marketTab) return;
    for (const auto& ref : _marketResourceItems) {
        const MarketResourceItem* row = ref.Get();
        if (!row) continue;
        const ::ItemType type = row->Stats.ItemType;
        const int owned = Owned(type);
        const int price = CalcItemPrice(row->Stats, _marketTab->GetMarketItem(type));
        InventoryItem* cart = CartEntry(type);
        if (!cart) continue;
        // The limited amount is written back to the cart, so goods lost since they were added
        // cannot be sold. The inner max keeps the upper bound from dropping below 0, as clamp
        // needs ordered bounds.
        cart->Amount = std::clamp(cart->Amount, 0.0f, static_cast<float>(std::max(owned, 0)));
        const float left = static_cast<float>(owned) - cart->Amount;
        _totalItems += MarketMath::Round(left);
        _totalSlots += CalcTotalSlots(MarketMath::Ceil(left));
        _totalCost += MarketMath::Round(cart->Amount * static_cast<float>(price));
    }
}

// Adds up the slots still filled after the sale by the kinds in the cart: 30 owned with 12 in the
// cart counts the slots of 18 units. It reads the entries as they are and leaves them unchanged.
int MarketSellPage::GetAvailableSlots() {
    int slots = 0;
    for (const auto& entry : _inventoryItems) {
        if (!entry) continue;
        slots += CalcTotalSlots(
            MarketMath::Ceil(static_cast<float>(Owned(entry->Type)) - entry->Amount));
    }
    return slots;
}

void MarketSellPage::UpdateBuyButton() {
    auto* button = BuyButton.Get();
    if (!button) return;
    // A total of 0, as with an empty cart, leaves nothing to sell.
    button->SetInteractableValue(_totalCost > 0);
    button->SetText(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(_totalCost));
}

void MarketSellPage::OnClickBuy() {
    _lockUpdateList = true;
    EconomyEvents::SellItems(_totalCost);
    Account* account = Account::UnSafeInstance();
    if (account) account->HardCurrencyProperty.AddCurrency(_totalCost, ButtonPosition());
    const ::Factions faction = Faction();
    // Runs before the loop below sets the amounts to 0, as listeners read the traded units from
    // the entry.
    for (const auto& entry : _inventoryItems) {
        if (entry) OnItemTrade.Invoke(*entry, TradeAction::Sell, faction);
    }
    MarketStock stock = Stock();
    InventoryItemList& inventory = CurrentInventoryItems();
    for (const auto& entry : _inventoryItems) {
        if (!entry) continue;
        const int units = MarketMath::Round(std::fabs(entry->Amount));
        if (InventoryBehaviour::GetInventoryAmount(inventory, entry->Type) + entry->Amount > 0.0f) {
            const auto name = engine::EnumName(entry->Type);
            Quorvale::Analytics::AnalyticsManager::CreateEvent(
                "Sell Produce",
                std::string(name ? *name : "") + GetNumberCategory(static_cast<float>(units)));
        }
        if (units > 0) {
            InventoryBehaviour::DeductInventoryItem(inventory, entry->Type, units,
                                                    _inventoryType == InventoryType::ShipInventory);
        }
        // A sale is passed as a negative number: 12 units sold give -12.
        if (_marketTab)
            stock.SetItemStackAmount(_marketTab->GetMarketItem(entry->Type),
                                     -MarketMath::Round(entry->Amount));
        // The entry stays in the cart with 0 units, so this must follow each use of its amount
        // above.
        entry->Amount = 0.0f;
    }
    if (_marketTab) stock.Save();
    _resetAmount = true;
    // Called directly, so the lock, which MenuUpdate checks, does not stop this refresh.
    UpdateList(true);
    _lockUpdateList = false;
    // Raised after the lock is released, so a MenuUpdate that follows from it can refresh the
    // list.
    HubEvents::InventoryUpdated();
}

}  // namespace Quorvale::Hub
