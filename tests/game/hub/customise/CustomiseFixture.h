/*
 * Sets up what tests of the shipyard's shop pages share: row templates, buildings with chosen
 * tabs, list pages bound to them, and a way to read a row's state. SetUp registers the templates
 * under two fixed names. A test then makes a Building, passes it to MakeListPage with a callback
 * that sets the row template, and reads the resulting rows with Look or Showing. SetLevel changes
 * a building's level afterwards, but pages already open have to be told separately.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/MenuSaveData.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/api/ShopUpgrade.h"
#include "game/hub/customise/FlagListItem.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"
#include "game/items/equipment/fitting/UpgradeListItem.h"
#include "game/presentation/widgets/UIButton.h"
#include "tests/game/hub/ShipyardFixture.h"

namespace customise_test {

using Quorvale::Hub::ActiveType;
using Quorvale::Hub::BuildingProgress;
using Quorvale::Hub::BuySelectListItem;
using Quorvale::Hub::MenuBaseData;

// What a shop row shows: its button, price and tier, whether it is shown and selected.
struct RowLook {
    bool shown = false;
    ActiveType button = ActiveType::None;
    int price = 0;
    // Stays -1 until Look fills it, so an unfilled look differs from a row of level 0.
    int level = -1;
    bool selected = false;
};

// Takes the first active button in the order Buy, Select, LevelRequired. If two were on at once
// the earlier one would hide the other from the test. A button that was not set counts as off.
inline ActiveType Showing(const BuySelectListItem& row) {
    auto on = [](const engine::Ref<Quorvale::UI::UIButton>& b) {
        return b && b->gameObject()->activeSelf();
    };
    if (on(row.BuyButton)) return ActiveType::Buy;
    if (on(row.SelectButton)) return ActiveType::Select;
    if (on(row.LevelRequiredButton)) return ActiveType::LevelRequired;
    return ActiveType::None;
}

// Copies the row's state at this moment; after a purchase or a change of level the row has to be
// looked at again.
inline RowLook Look(const BuySelectListItem& row) {
    RowLook look;
    look.shown = row.gameObject()->activeSelf();
    look.button = Showing(row);
    look.price = row.price;
    look.level = row.level;
    look.selected = row.Select();
    return look;
}

// The shipyard's fixture with a building of three levels whose tabs the test gives, and the
// row templates of the shops (three buttons, texts and an image each).
class CustomiseTest : public shipyard_test::ShipyardTest {
protected:
    void SetUp() override {
        ShipyardTest::SetUp();
        // The callback builds the template's content on the root it is given: first the parts
        // shared by both rows, through AddRow, then the texts that this kind of row has.
        Register(kUpgradeRow, [](engine::GameObject& root) {
            auto* row = AddRow<Quorvale::Hub::UpgradeListItem>(root);
            auto text = [&](const char* name) {
                engine::GameObject* go = engine::GameObject::Create(name, root.transform());
                go->AddComponent<engine::RectTransform>();
                return go->AddComponent<engine::Text>();
            };
            row->NameText = text("Name");
            row->DescriptionText = text("Description");
            row->ColumnTitle = text("EffectTitle");
            row->ItemText = text("Effect");
        });
        Register(kFlagRow, [](engine::GameObject& root) {
            auto* row = AddRow<Quorvale::Hub::FlagListItem>(root);
            engine::GameObject* icon = engine::GameObject::Create("Icon", root.transform());
            icon->AddComponent<engine::RectTransform>();
            row->FlagIconImage = icon->AddComponent<engine::Image>();
        });
    }
    void TearDown() override { ShipyardTest::TearDown(); }

    // Builds what both templates have in common. The row comes back with its own texts or icon
    // still unset, which the caller adds under the same root.
    template <class R>
    static R* AddRow(engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* row = root.AddComponent<R>();
        auto button = [&](const char* name) {
            engine::GameObject* go = engine::GameObject::Create(name, root.transform());
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Image>();
            auto* button = go->AddComponent<Quorvale::UI::UIButton>();
            engine::GameObject* label = engine::GameObject::Create("Label", go->transform());
            label->AddComponent<engine::RectTransform>();
            // The label sits on a child of its own, as the button's object already carries the
            // Image.
            button->SetTextComponent(label->AddComponent<engine::Text>());
            return button;
        };
        row->BuyButton = button("Buy");
        row->SelectButton = button("Select");
        row->LevelRequiredButton = button("Tier");
        engine::GameObject* mark = engine::GameObject::Create("Selected", root.transform());
        row->SelectImage = mark;
        return row;
    }
    // Keys for looking the templates up later; they are registered in SetUp, so a lookup has to
    // come after it.
    static constexpr const char* kUpgradeRow = "CustomiseTest/UpgradeRow";
    static constexpr const char* kFlagRow = "CustomiseTest/FlagRow";

    // A building whose every level offers `tabs`, at `level`.
    std::shared_ptr<MenuBaseData> Building(
        std::vector<std::shared_ptr<Quorvale::Hub::MenuTab>> tabs, int level) {
        auto data = std::make_shared<MenuBaseData>();
        data->_SaveId = "CustomiseTestYard";
        for (int i = 0; i < 3; ++i) {
            auto upgrade = std::make_shared<Quorvale::Hub::ShopUpgrade>();
            // The list is copied for each level but the tabs in it are shared, so a change to a
            // tab shows on all three levels.
            upgrade->MenuTabs = tabs;
            data->ShopUpgrades.push_back(upgrade);
        }
        SetLevel(data, level);
        return data;
    }
    // A list page with a parent for its rows, given its row template by `bind`, bound to
    // `building`, then shown.
    template <class P, class Bind>
    static P* MakeListPage(const std::shared_ptr<MenuBaseData>& building, Bind bind) {
        // The order counts: the page stays inactive until it has its parent for rows, its template
        // from bind and its building, because activating it is the last step and needs all of
        // them.
        engine::GameObject* go = engine::GameObject::Create("Page");
        go->SetActive(false);
        engine::GameObject* rows = engine::GameObject::Create("Rows", go->transform());
        rows->AddComponent<engine::RectTransform>();
        auto* page = go->AddComponent<P>();
        page->Content = rows->transform();
        bind(*page);
        page->SetMenuData(building);
        go->SetActive(true);
        return page;
    }

    // Writes the level straight into the save data, past any upgrade or building time, and without
    // a range check: a building made here has levels 0 to 2. GetLevel is called before SaveData is
    // used, and its result is dropped. Open pages are not told; a test that has one calls
    // OnUpdateEvent itself.
    static void SetLevel(const std::shared_ptr<MenuBaseData>& data, int level) {
        BuildingProgress& progress = BuildingProgress::Of(data);
        progress.GetLevel();
        progress.SaveData()->Level = level;
    }
};

}  // namespace customise_test
