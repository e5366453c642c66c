/*
 * Builds a working market page out of plain objects, so that tests can drive it by its buttons and
 * read its totals. TestPage keeps the real page's logic and replaces just the reading of the
 * holds. MarketPageTest registers small templates and a building, and MakePage wires the page, its
 * panel and its buttons together before showing the building on it. A test sets goods, capacity
 * and account first, makes the page, fills the cart with PutInCart, then reads the totals or
 * presses the trade button.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/market/MarketBuyPage.h"
#include "game/hub/market/MarketCurrentItem.h"
#include "game/hub/market/MarketSellPage.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UIToggleGroup.h"
#include "game/profile/account/Account.h"
#include "tests/game/hub/market/MarketFixture.h"

namespace market_test {

using Quorvale::Hub::MarketCapacity;
using Quorvale::Hub::MarketResourceItem;
using Quorvale::UI::MarketCurrentItem;
using Quorvale::UI::UIButton;

// A page whose holds are set by the test instead of read from the ship.
template <class Base>
class TestPage : public Base {
public:
    // Set by MakePage to a copy of the fixture's value, so for a page already open a change has to
    // be made here.
    MarketCapacity capacity;
    using Base::CurrentInventory;
    using Base::OnSelect;
    using Base::UpdateList;

protected:
    MarketCapacity ReadCapacity() const override { return capacity; }
};
using BuyPage = TestPage<Quorvale::Hub::MarketBuyPage>;
using SellPage = TestPage<Quorvale::Hub::MarketSellPage>;

// The label is a child object handed to the button, because tests read a button's text through it.
// The caller does not own the returned button: it belongs to its game object.
inline UIButton* MakeButton(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    auto* button = go->AddComponent<UIButton>();
    auto* label =
        engine::GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
    button->SetTextComponent(label);
    return button;
}

inline engine::Text* MakeText(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::Text>();
}

// A market building of three levels whose tabs the test fills, and its buy and sell pages with
// small row and header templates; the holds: warehouse 100 at player level 0, 13 units a cargo
// slot and 5 slots.
class MarketPageTest : public MarketTest {
protected:
    static constexpr const char* kRow = "MarketTest/Row";
    static constexpr const char* kSellRow = "MarketTest/SellRow";
    static constexpr const char* kTier = "MarketTest/Tier";

    void SetUp() override {
        MarketTest::SetUp();
        engine::Templates::Register(kRow, Row<MarketResourceItem>);
        engine::Templates::Register(kSellRow, Row<Quorvale::Hub::MarketSellResourceItem>);
        engine::Templates::Register(kTier, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* tier = root.AddComponent<Quorvale::Hub::MarketTier>();
            tier->TierText = MakeText("TierText", root.transform());
            // The header is its own container, so a row placed in a tier has the header's
            // transform as its parent, and a test can check the tier by that.
            tier->Content = root.transform();
        });
        capacity.WarehouseStackSize = 100;
        // 12.3 counts as 13 units a slot, so five slots hold 13 x 5 = 65 units.
        capacity.CargoUpgrade = 12.3f;
        capacity.ShipInventorySpace = 5;
        account = Account::Instance();
        account->WarehouseStackSize.SetHardSetProperty(100);
        building = MakeBuilding("TestMarket");
    }
    void TearDown() override {
        // The templates were registered by name through a static call and are not held by the
        // fixture, so each is taken back here.
        for (const char* path : {kRow, kSellRow, kTier}) engine::Templates::Unregister(path);
    }

    template <class T>
    static void Row(engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* button = root.AddComponent<UIButton>();
        auto* row = root.AddComponent<T>();
        row->Button = button;
        row->CurrentAmountText = MakeText("CartAmount", root.transform());
        row->Price = MakeText("Price", root.transform());
    }

    // Three levels, each with a buy and a sell tab (the same tab object at every level).
    std::shared_ptr<Quorvale::Hub::ShopData> MakeBuilding(const std::string& saveId) {
        auto data = std::make_shared<Quorvale::Hub::ShopData>();
        data->_SaveId = saveId;
        auto buyTab = MakeTab(
            MarketType::DefaultMarket,
            {Goods(ItemType::Lumber, 0), Goods(ItemType::Cloth, 0), Goods(ItemType::Iron, 0)});
        auto sellTab = MakeTab<MarketSellTab>(
            MarketType::DefaultMarket,
            {Goods(ItemType::Lumber, 0), Goods(ItemType::Cloth, 0), Goods(ItemType::Iron, 0)});
        sellTab->OverallMultiplier = 0.5f;
        // Sharing the two tabs means that a change made through BuyTab or SellTab holds at each
        // level, also after a test upgrades the building.
        for (int i = 0; i < 3; ++i) {
            auto level = std::make_shared<Quorvale::Hub::ShopUpgrade>();
            level->MenuTabs = {buyTab, sellTab};
            data->ShopUpgrades.push_back(level);
        }
        return data;
    }
    MarketBuyTab& BuyTab() { return *building->GetMenuTab<MarketBuyTab>(0); }
    MarketSellTab& SellTab() { return *building->GetMenuTab<MarketSellTab>(0); }

    // The page with its trade panel, trade button and inventory toggle, shown on `data`.
    template <class Page>
    Page* MakePage(const std::shared_ptr<Quorvale::Hub::ShopData>& data, const char* row) {
        engine::GameObject* go = engine::GameObject::Create("Page");
        // The page stays switched off until its fields are filled, so that nothing run on
        // activation meets an empty one. SetMenuData comes last, since it shows the building
        // through these parts.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        engine::GameObject* content = engine::GameObject::Create("Content", go->transform());
        content->AddComponent<engine::RectTransform>();
        engine::GameObject* panelGo = engine::GameObject::Create("Panel", go->transform());
        panelGo->AddComponent<engine::RectTransform>();
        auto* panel = panelGo->AddComponent<MarketCurrentItem>();
        panel->AddButton = MakeButton("AmountUp", panelGo->transform());
        panel->SubtractButton = MakeButton("AmountDown", panelGo->transform());
        panel->AddAll = MakeButton("AddAll", panelGo->transform());
        panel->RemoveAll = MakeButton("RemoveAll", panelGo->transform());
        panel->OwendText = MakeText("Owned", panelGo->transform());
        panel->CapacityText = MakeText("Capacity", panelGo->transform());
        auto* toggle = go->AddComponent<Quorvale::UI::UIToggleGroup>();
        // The order is what ButtonOnClick counts by: 0 is the warehouse, 1 the ship.
        toggle->UIButtons = {MakeButton("ToWarehouse", go->transform()),
                             MakeButton("ToShip", go->transform())};
        auto* page = go->AddComponent<Page>();
        // Copied before the page is shown, because the first list and totals already need it; a
        // test changes the fixture's capacity before calling MakePage.
        page->capacity = capacity;
        page->MarketTierTemplate = engine::Templates::Find(kTier);
        page->MarketProductTemplate = engine::Templates::Find(row);
        page->Content = content->transform();
        page->MarketCurrentItem = panel;
        page->BuyButton = MakeButton("Trade", go->transform());
        page->ToggleGroup = toggle;
        page->ShipHold = MakeText("ShipHold", go->transform());
        page->ShipSlots = MakeText("ShipSlots", go->transform());
        go->SetActive(true);
        page->SetMenuData(data);
        return page;
    }
    BuyPage* MakeBuyPage() { return MakePage<BuyPage>(building, kRow); }
    SellPage* MakeSellPage() { return MakePage<SellPage>(building, kSellRow); }

    // Selects the kind's row and sets the panel's amount by steps, as the player does.
    template <class Page>
    static void PutInCart(Page* page, ItemType type, int amount) {
        const auto& rows = page->Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows are matched by kind, not by index. A kind without a row selects nothing, and
            // the amount would then go to the row selected before.
            if (rows[i]->Stats.ItemType == type) rows[i]->Button->onClick.Invoke();
        }
        page->MarketCurrentItem->AddAmount(amount);
    }
    static int Held(InventoryType inventory, ItemType type) {
        return Account::Instance()->GetItemCount(inventory, type);
    }

    // As a member it exists before SetUp creates objects and, being declared in the derived class,
    // it is destroyed before the base's data folder.
    engine::EngineTestHarness engine{1.0f / 30.0f};
    MarketCapacity capacity;
    Account* account = nullptr;
    std::shared_ptr<Quorvale::Hub::ShopData> building;
};

}  // namespace market_test
