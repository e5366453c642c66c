/*
 * Keeps a cart of goods in step with the list rows, the detail panel, the hold gauges and the buy
 * button. MenuUpdate reads the tab, the chosen inventory and the capacities through ReadMenu, and
 * then UpdateList clamps the cart, sums its totals and redraws. Between refreshes the panel
 * reports steps to OnItemChange, which adjusts the same totals. OnClickBuy turns the cart into
 * owned goods and holds _lockUpdateList meanwhile. _resetAmount is a request to empty the cart,
 * carried out by the next UpdateList.
 */
#include "game/hub/market/MarketBuyPage.h"

#include <algorithm>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/RecordFields.h"
#include "engine/core/StaticState.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/market/MarketMath.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

SALTREIGN_RESET_STATIC_IN(Events, MarketBuyPage::OnBuyItems, MarketBuyPage::OnBuyItems = {});

engine::Component* MarketBuyPage::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

// A copied component still refers to the source's objects, so each Ref is pointed at its
// counterpart in the clone. A Ref member added to the page needs a line here too.
void MarketBuyPage::RemapReferences(const engine::CloneMap& map) {
    Content = map.Remap(Content);
    BuyButton = map.Remap(BuyButton);
    ToggleGroup = map.Remap(ToggleGroup);
    MarketCurrentItem = map.Remap(MarketCurrentItem);
    ShipHold = map.Remap(ShipHold);
    ShipSlots = map.Remap(ShipSlots);
    ShipHoldImage = map.Remap(ShipHoldImage);
    ShipSlotsImage = map.Remap(ShipSlotsImage);
    Scroll = map.Remap(Scroll);
}

void MarketBuyPage::Awake() {
    MarketResourceList::Awake();
    if (auto* button = BuyButton.Get())
        button->onClick.AddListener(this, &MarketBuyPage::OnClickBuy);
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        menus->OnMenuChanged.Add(this, &MarketBuyPage::OnMenuChanged);
        // Remembers that the subscription was made, as there may be no menu manager at this point;
        // Destroyed undoes it only when this is set.
        _menuHooked = true;
    }
}

void MarketBuyPage::OnDestroy() {
    Destroyed();
}

void MarketBuyPage::Destroyed() {
    if (!_menuHooked) return;
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OnMenuChanged.Remove(this, &MarketBuyPage::OnMenuChanged);
    _menuHooked = false;
}

void MarketBuyPage::OnEnable() {
    MarketResourceList::OnEnable();
    HubEvents::OnMarketScrollLockActive.Add(this,
                                            &MarketBuyPage::HubEvents_OnMarketScrollLockActive);
    HubEvents::OnMarketScrollLockUnactive.Add(this,
                                              &MarketBuyPage::HubEvents_OnMarketScrollLockUnactive);
    // OnSelected holds one callback that captures this, so it is assigned here and cleared in
    // OnDisable; a disabled page must not react to the toggles.
    if (auto* group = ToggleGroup.Get())
        group->OnSelected = [this](int value) { OnSelectedToggleGroup(value); };
}

void MarketBuyPage::OnDisable() {
    MarketResourceList::OnDisable();
    HubEvents::OnMarketScrollLockActive.Remove(this,
                                               &MarketBuyPage::HubEvents_OnMarketScrollLockActive);
    HubEvents::OnMarketScrollLockUnactive.Remove(
        this, &MarketBuyPage::HubEvents_OnMarketScrollLockUnactive);
    if (auto* group = ToggleGroup.Get()) group->OnSelected = nullptr;
}

void MarketBuyPage::HubEvents_OnMarketScrollLockActive() {
    if (auto* scroll = Scroll.Get()) scroll->SetEnabled(false);
}

void MarketBuyPage::HubEvents_OnMarketScrollLockUnactive() {
    if (auto* scroll = Scroll.Get()) scroll->SetEnabled(true);
}

// A null menu is treated like the Hub menu. The cart is not emptied here: the flag leaves that to
// the next UpdateList.
void MarketBuyPage::OnMenuChanged(Quorvale::UI::MenuInfo* menuInfo) {
    if (menuInfo && menuInfo->Name != "Hub") return;
    if (auto* group = ToggleGroup.Get()) group->SetSelection(0);
    _resetAmount = true;
}

void MarketBuyPage::Init() {
    _inventoryItems = InventoryBehaviour::EmptyHubInventory();
    _resetAmount = true;
    if (auto* panel = MarketCurrentItem.Get())
        panel->OnChange.Add(this, &MarketBuyPage::OnItemChange);
}

// Returns a reference, so a static empty list stands in when there is no account. It is cleared on
// every such call, which keeps anything a caller put into it from showing up later.
InventoryItemList& MarketBuyPage::CurrentInventoryItems() {
    static InventoryItemList none;
    SALTREIGN_RESET_LOCAL(none, none.clear());
    Account* account = Account::UnSafeInstance();
    if (!account) {
        none.clear();
        return none;
    }
    return account->GetInventoryItem(_inventoryType);
}

InventoryItem* MarketBuyPage::CartEntry(::ItemType type) {
    for (const auto& entry : _inventoryItems) {
        if (entry && entry->Type == type) return entry.get();
    }
    return nullptr;
}

::ItemStats MarketBuyPage::StatsOf(::ItemType type) const {
    for (const auto& row : _marketResourceItems) {
        if (row && row->Stats.ItemType == type) return row->Stats;
    }
    return {};
}

int MarketBuyPage::Owned(::ItemType type) {
    return MarketMath::Round(InventoryBehaviour::GetInventoryAmount(CurrentInventoryItems(), type));
}

::Factions MarketBuyPage::Faction() const {
    return _settlementAddon ? _settlementAddon->Faction : ::Factions::None;
}

engine::Vector3 MarketBuyPage::ButtonPosition() const {
    const auto* button = BuyButton.Get();
    return button ? button->transform()->position() : engine::Vector3();
}

// The toggle's index is cast straight to InventoryType, so both must keep the same order. Choosing
// the current inventory again does nothing; a real switch keeps the cart and lets UpdateList clamp
// it to the other inventory's room.
void MarketBuyPage::OnSelectedToggleGroup(int value) {
    if (value == static_cast<int>(_inventoryType)) return;
    _inventoryType = static_cast<InventoryType>(value);
    UpdateList(false);
}

void MarketBuyPage::ReadMenu(std::shared_ptr<MarketBuyTab> tab) {
    _marketTab = std::move(tab);
    _settlementAddon = _menuData ? _menuData->GetAddon<SettlementAddon>() : nullptr;
    if (auto* group = ToggleGroup.Get())
        _inventoryType = group->SelectedIndex() == 1 ? InventoryType::ShipInventory
                                                     : InventoryType::HubInventory;
    _capacity = ReadCapacity();
    _maxShipCargo = _capacity.ShipCargo();
    _maxShipInventory = _capacity.ShipInventorySpace;
    // With 50 units per slot and 4 slots this is 200, the limit for all slots together.
    _maxStackSize = _maxShipCargo * _maxShipInventory;
}

void MarketBuyPage::MenuUpdate() {
    if (!_menuData) return;
    ReadMenu(BuildingProgress::Of(_menuData).GetMenuTab<MarketBuyTab>());
    if (_marketTab) {
        if (!_lockUpdateList) UpdateList(false);
        if (auto* panel = MarketCurrentItem.Get())
            panel->SetActive(BuildingLevel() >= _marketTab->GetMinTier());
    } else if (auto* panel = MarketCurrentItem.Get()) {
        panel->SetActive(false);
    }
    // The request to empty the cart lasts for one menu update; left set, it would wipe the
    // player's choices at every later refresh.
    _resetAmount = false;
}

void MarketBuyPage::SetAllInventoryItems(int amount) {
    for (const auto& entry : _inventoryItems) {
        if (entry) entry->Amount = static_cast<float>(amount);
    }
}

void MarketBuyPage::UpdateList(bool forceUnlock) {
    if (_resetAmount) SetAllInventoryItems(0);
    // Runs before the base refresh, so that SetListdata writes the clamped cart amounts into the
    // rows, and before the button and gauges, which show the totals.
    CalcAllAmounts();
    MarketResourceList::UpdateList(forceUnlock);
    UpdateBuyButton();
    UpdateShipTxt();
}

void MarketBuyPage::SetListdata(MarketResourceItem* row, int) {
    const auto item = _marketTab->GetMarketItem(row->Stats.ItemType);
    row->SetState(BuildingLevel() < item.LockedLvl ? MarketResourceItem::StateType::Locked
                                                   : MarketResourceItem::StateType::UnLocked);
    MarketStock stock = Stock();
    row->SetMaxAmount(stock.GetMaxStackSize(_inventoryType, _capacity));
    row->SetCurrentPlayerAmount(Owned(row->Stats.ItemType), true);
    const InventoryItem* cart = CartEntry(row->Stats.ItemType);
    row->SetAddAmount(cart ? MarketMath::Round(cart->Amount) : 0, true);
    row->SetPrice(CalcItemPrice(row->Stats, item));
    row->SetStackAmount(stock.GetCurrentStackSize(&item, _inventoryType, _capacity), false);
}

bool MarketBuyPage::OnSelect(int index, bool forceUpdate) {
    // The base class may refuse the selection, and then the panel keeps its content. After that
    // the result is true even when there is no panel to fill, because the row is selected.
    if (!MarketResourceList::OnSelect(index, forceUpdate)) return false;
    MarketResourceItem* row = Row(index);
    auto* panel = MarketCurrentItem.Get();
    if (!row || !panel || !_marketTab) return true;
    const ::ItemStats& stats = row->Stats;
    Database* db = Database::UnSafeInstance();
    const auto* record = db ? db->GetItem(stats.ItemType) : nullptr;
    const auto item = _marketTab->GetMarketItem(stats.ItemType);
    const int price = CalcItemPrice(stats, item);
    const int owned = Owned(stats.ItemType);
    const int playerLimit = _inventoryType == InventoryType::HubInventory
                                ? _capacity.WarehouseCapacity()
                                : _maxStackSize;
    MarketStock stock = Stock();
    const int shopLimit = stock.GetCurrentStackSize(&item, _inventoryType, _capacity);
    if (record && record->Icon) panel->SetIcon(record->Icon->Sprite());
    panel->SetItemType(stats.ItemType);
    panel->SetPrice(price);
    panel->SetName(stats.ItemType);
    panel->SetMaxPlayerAmount(playerLimit);
    panel->SetMaxShopAmount(shopLimit);
    panel->SetOwnedAmount(owned);
    const InventoryItem* cart = CartEntry(stats.ItemType);
    // Comes last, since SetAmount redraws the panel's texts from the price, limits and owned
    // amount set above.
    panel->SetAmount(cart ? MarketMath::Round(cart->Amount) : 0);
    return true;
}

// Rows, panel and totals take their price from here, so an override changes them together.
int MarketBuyPage::CalcItemPrice(const ::ItemStats& stats, const MarketBuyTab::MarketItem& item) {
    return UnitPrice(Stock(), stats, item, _settlementAddon.get(), false);
}

int MarketBuyPage::CalcTotalSlots(int value) {
    return MarketMath::Slots(static_cast<float>(value), _maxStackSize, _maxShipInventory);
}

// Rebuilds the totals from the rows. Items and slots count what the player will hold after the
// trade, while the cost covers the cart alone. With a capacity of 100, 80 owned, 30 in the cart
// and a price of 5, the cart drops to 20, the load is 100 and the cost 100.
void MarketBuyPage::CalcAllAmounts() {
    _totalCost = _totalItems = _totalSlots = 0;
    if (!_marketTab) return;
    MarketStock stock = Stock();
    for (const auto& ref : _marketResourceItems) {
        const MarketResourceItem* row = ref.Get();
        if (!row) continue;
        const ::ItemType type = row->Stats.ItemType;
        const int owned = Owned(type);
        const int capacity = stock.GetMaxStackSize(_inventoryType, _capacity);
        const int price = CalcItemPrice(row->Stats, _marketTab->GetMarketItem(type));
        InventoryItem* cart = CartEntry(type);
        if (!cart) continue;
        // The inner max keeps the upper bound at zero when more is owned than fits, since
        // std::clamp needs its bounds in order.
        cart->Amount =
            std::clamp(cart->Amount, 0.0f, static_cast<float>(std::max(capacity - owned, 0)));
        const int load = MarketMath::Round(cart->Amount + static_cast<float>(owned));
        _totalItems += load;
        _totalSlots += CalcTotalSlots(load);
        _totalCost += MarketMath::Round(cart->Amount * static_cast<float>(price));
    }
}

// Despite the name this counts the slots in use after the trade: each kind's owned and carted
// units are converted to slots separately and added up.
int MarketBuyPage::GetAvailableSlots() {
    int slots = 0;
    for (const auto& entry : _inventoryItems) {
        if (!entry) continue;
        slots += CalcTotalSlots(
            MarketMath::Round(entry->Amount + static_cast<float>(Owned(entry->Type))));
    }
    return slots;
}

// Applies one step from the panel; amount is a change and may be negative, so -5 at a price of 12
// takes 60 off the cost. The cart is held to kTotalLimit here and to the room left at the next
// UpdateList.
void MarketBuyPage::OnItemChange(int amount, ::ItemType type) {
    InventoryItem* cart = CartEntry(type);
    if (!cart || !_marketTab) return;
    const int price = CalcItemPrice(StatsOf(type), _marketTab->GetMarketItem(type));
    cart->Amount = std::clamp(cart->Amount + static_cast<float>(amount), 0.0f,
                              static_cast<float>(kTotalLimit));
    _totalCost = std::clamp(_totalCost + amount * price, 0, kTotalLimit);
    _totalItems = std::clamp(_totalItems + LoadStep(amount), 0, kTotalLimit);
    _totalSlots = GetAvailableSlots();
    if (MarketResourceItem* row = Row(_currentSelected))
        row->SetAddAmount(MarketMath::Round(cart->Amount), false);
    UpdateBuyButton();
    UpdateShipTxt();
}

void MarketBuyPage::UpdateBuyButton() {
    auto* button = BuyButton.Get();
    if (!button) return;
    // The cart is clamped kind by kind, so several kinds can overfill the hold together; its
    // totals are checked here. In a hold of 200 units, loads of 150 and 60 give 210 and disable
    // the button. Gold is not looked at: PurchaseItem settles that on the click.
    if (_inventoryType == InventoryType::ShipInventory) {
        button->SetInteractableValue(_totalCost >= 1 && _totalItems <= _maxStackSize &&
                                     _totalSlots <= _maxShipInventory);
    } else {
        button->SetInteractableValue(_totalCost > 0);
    }
    button->SetText(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(_totalCost));
}

void MarketBuyPage::UpdateShipTxt() {
    const auto share = [](int value, int limit) {
        // A limit of zero, as before the capacities are read, gives an empty bar and avoids a
        // division by zero.
        return limit > 0 ? static_cast<float>(value) / static_cast<float>(limit) : 0.0f;
    };
    const bool hold = _inventoryType == InventoryType::ShipInventory;
    if (auto* image = ShipHoldImage.Get()) {
        image->gameObject()->SetActive(hold);
        image->SetFillAmount(share(_totalItems, _maxStackSize));
        // The warning colour starts above the limit: 200 of 200 keeps NormalColor, 201 turns to
        // FullColor.
        image->SetColor(_maxStackSize < _totalItems ? FullColor : NormalColor);
    }
    if (auto* text = ShipHold.Get())
        text->SetText(std::to_string(_totalItems) + "/" + std::to_string(_maxStackSize));
    if (auto* image = ShipSlotsImage.Get()) {
        image->gameObject()->SetActive(hold);
        image->SetFillAmount(share(_totalSlots, _maxShipInventory));
        image->SetColor(_maxShipInventory < _totalSlots ? FullColor : NormalColor);
    }
    if (auto* text = ShipSlots.Get())
        text->SetText(std::to_string(_totalSlots) + "/" + std::to_string(_maxShipInventory));
}

void MarketBuyPage::Update() {
    if (!_marketTab || !_menuData || _marketTab->MarketType != MarketType::LimitedStackSize) return;
    MarketStock stock = Stock();
    auto* panel = MarketCurrentItem.Get();
    for (const auto& ref : _marketResourceItems) {
        MarketResourceItem* row = ref.Get();
        if (!row) continue;
        const auto item = _marketTab->GetMarketItem(row->Stats.ItemType);
        MarketInventoryItem* record = stock.UpdateTime(item, _inventoryType, _capacity);
        if (!record) continue;
        const int amount = MarketMath::Round(record->Amount);
        // SetMaxShopAmount rebuilds the panel's texts, so it is called on a change and not every
        // frame.
        if (panel && panel->ItemType() == row->Stats.ItemType && panel->MaxShopAmount() != amount)
            panel->SetMaxShopAmount(amount);
        row->SetStackAmount(amount, true);
        row->SetBackGroundTimer(record->NormalizedTime());
    }
}

void MarketBuyPage::OnClickBuy() {
    // Stops a MenuUpdate that arrives during the purchase from clamping the cart halfway. With a
    // capacity of 50 and 40 units just added, the entry would shrink from 40 to 10 and the stock
    // would lose too little.
    _lockUpdateList = true;
    Account* account = Account::UnSafeInstance();
    if (account && _marketTab &&
        account->HardCurrencyProperty.PurchaseItem(_totalCost, ButtonPosition(), "Market", false)) {
        // Listeners are told while the cart still holds the bought amounts; the loop below sets
        // them to zero. OnItemTrade also goes out for entries with an amount of zero.
        OnBuyItems.Invoke(_totalCost, _inventoryItems);
        const ::Factions faction = Faction();
        for (const auto& entry : _inventoryItems) {
            if (entry) OnItemTrade.Invoke(*entry, TradeAction::Buy, faction);
        }
        MarketStock stock = Stock();
        for (const auto& entry : _inventoryItems) {
            if (!entry || entry->Amount == 0.0f) continue;
            const auto name = engine::EnumName(entry->Type);
            Quorvale::Analytics::AnalyticsManager::CreateEvent(
                "Bought_Produce",
                std::string(name ? *name : "") + GetNumberCategory(entry->Amount));
            account->AddInventoryItem(_inventoryType, *entry);
            stock.SetItemStackAmount(_marketTab->GetMarketItem(entry->Type),
                                     -MarketMath::Round(entry->Amount));
            entry->Amount = 0.0f;
        }
        _resetAmount = true;
        UpdateList(false);
        _resetAmount = false;
    }
    if (_marketTab) Stock().Save();
    _lockUpdateList = false;
    // Raised whether or not the purchase went through, and after the lock is released, so that a
    // MenuUpdate it leads to can refresh the list again.
    HubEvents::InventoryUpdated();
}

}  // namespace Quorvale::Hub
