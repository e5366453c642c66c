#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/hub/market/MarketCurrentItem.h"
#include "game/hub/market/MarketResourceList.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/InventoryType.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UIToggleGroup.h"

namespace Quorvale::UI {
struct MenuInfo;
}

namespace Quorvale::Hub {

// The market's buy page: the player fills a cart across goods kinds for the warehouse (toggle 0)
// or the ship's hold (toggle 1) and buys it with one button. The cart is re-clamped to the room
// left at every list refresh and emptied after a purchase and when the harbour's main menu
// comes back. A purchase pays the cart's price in gold, adds the goods, takes them from the
// stock and saves the stock (the stock is saved even when the gold does not reach).
class MarketBuyPage : public MarketResourceList {
public:
    static constexpr int kTotalLimit = 9999999;

    engine::Ref<Quorvale::UI::UIButton> BuyButton;
    engine::Ref<Quorvale::UI::UIToggleGroup> ToggleGroup;  // 0 the warehouse, 1 the hold
    engine::Ref<Quorvale::UI::MarketCurrentItem> MarketCurrentItem;
    engine::Ref<engine::Text> ShipHold;
    engine::Ref<engine::Text> ShipSlots;
    engine::Ref<engine::Image> ShipHoldImage;
    engine::Ref<engine::Image> ShipSlotsImage;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color FullColor{1, 0, 0, 1};
    engine::Ref<engine::ScrollRect> Scroll;

    // A completed purchase, with its price and the cart.
    static inline engine::Event<int, const InventoryItemList&> OnBuyItems;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

    std::string SaveID() const override { return "MarketBuyPage"; }

    int TotalCost() const { return _totalCost; }
    int TotalItems() const { return _totalItems; }
    int TotalSlots() const { return _totalSlots; }
    InventoryType CurrentInventory() const { return _inventoryType; }
    const InventoryItemList& Cart() const { return _inventoryItems; }

    virtual void OnClickBuy();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Init() override;
    void MenuUpdate() override;
    void UpdateList(bool forceUnlock) override;
    bool OnSelect(int index, bool forceUpdate) override;
    void SetListdata(MarketResourceItem* row, int index) override;

    virtual void Destroyed();
    virtual void OnSelectedToggleGroup(int value);
    virtual void SetAllInventoryItems(int amount);
    virtual void OnItemChange(int amount, ::ItemType type);
    // How a cart step of `amount` changes the load after the trade.
    virtual int LoadStep(int amount) const { return amount; }
    virtual int CalcItemPrice(const ::ItemStats& stats, const MarketBuyTab::MarketItem& item);
    virtual void CalcAllAmounts();
    virtual int CalcTotalSlots(int value);
    virtual void UpdateBuyButton();
    virtual int GetAvailableSlots();
    virtual void UpdateShipTxt();
    void HubEvents_OnMarketScrollLockUnactive();
    void HubEvents_OnMarketScrollLockActive();

    // The menu's common start: the tab, the settlement and the capacities.
    void ReadMenu(std::shared_ptr<MarketBuyTab> tab);
    // What the player can hold now (the profile's values).
    virtual MarketCapacity ReadCapacity() const { return MarketCapacity::FromProfile(); }
    InventoryItemList& CurrentInventoryItems();
    InventoryItem* CartEntry(::ItemType type);
    int Owned(::ItemType type);
    // The kind's balance row, as its goods row holds it (an empty row without one).
    ::ItemStats StatsOf(::ItemType type) const;
    void OnMenuChanged(Quorvale::UI::MenuInfo* menuInfo);
    engine::Vector3 ButtonPosition() const;
    ::Factions Faction() const;

    InventoryType _inventoryType = InventoryType::HubInventory;
    InventoryItemList _inventoryItems;  // the cart: one entry per goods kind, in kind order
    int _totalCost = 0;
    int _totalItems = 0;
    int _totalSlots = 0;
    int _maxStackSize = 0;      // the hold's capacity in units
    int _maxShipCargo = 0;      // units per cargo slot
    int _maxShipInventory = 0;  // cargo slots
    MarketCapacity _capacity;
    bool _lockUpdateList = false;
    bool _resetAmount = false;
    bool _menuHooked = false;
};

}  // namespace Quorvale::Hub
