// The shipyard's upgrade shops, flag and sail shops and browsers (see ShipyardShops.h).
#include "content/scenes/ShipyardShops.h"

#include <string>
#include <vector>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/camera/SetCustomizeCamera.h"
#include "game/hub/customise/FlagListItem.h"
#include "game/hub/customise/FlagsCustomize.h"
#include "game/hub/customise/FlagsPage.h"
#include "game/hub/customise/SkinsCustomize.h"
#include "game/hub/customise/UpgradeShopPage.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/items/equipment/fitting/UpgradeListItem.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace content {
namespace {

using engine::GameObject;
using Quorvale::UI::UIButton;

// Left of the shown ship, above the harbour's advert button in the middle of the screen.
constexpr engine::Vector2 kPageAt{-370, 145};
constexpr engine::Vector2 kPageSize{620, 470};
// Four of these rows take 4 * 88 + 3 * 8 = 376 of the 380 that Rows provides.
constexpr engine::Vector2 kUpgradeRow{600, 88};
// Two columns fill the list exactly: 295 + 10 + 295 = 600.
constexpr engine::Vector2 kFlagRow{295, 70};
const engine::Color kButton{0.55f, 0.45f, 0.2f, 1};
const engine::Color kSelect{0.2f, 0.45f, 0.25f, 1};
const engine::Color kTier{0.3f, 0.3f, 0.35f, 1};

// A panel for show only: it ignores raycasts, so icons and selection marks do not catch presses.
engine::Image* Decor(const char* name, engine::Transform* parent, engine::Vector2 at,
                     engine::Vector2 size, engine::Color colour) {
    engine::Image* image = ui::Panel(name, parent, at, size, colour);
    image->SetRaycastTarget(false);
    return image;
}

// Fills the three button fields of the base class that both row types share. The buttons lie on
// the same spot, so only one may be active at a time. The buy and tier captions start out empty,
// while "SELECT" is fixed.
void RowButtons(Quorvale::Hub::BuySelectListItem& row, GameObject& root, float x,
                engine::Vector2 size, const char* buy, const char* select, const char* tier) {
    row.BuyButton = ui::LabelledButton(buy, root.transform(), {x, 0}, size, "", kButton, 26);
    row.SelectButton =
        ui::LabelledButton(select, root.transform(), {x, 0}, size, "SELECT", kSelect, 24);
    row.LevelRequiredButton =
        ui::LabelledButton(tier, root.transform(), {x, 0}, size, "", kTier, 24);
}

// An upgrade for sale: icon, name and description, its effect lines under "EFFECT", and one of
// its three buttons on the right; a frame while it is the selected one.
void UpgradeRow(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kUpgradeRow);
    root.AddComponent<engine::Image>()->SetColor({0.14f, 0.18f, 0.26f, 1});
    auto* row = root.AddComponent<Quorvale::Hub::UpgradeListItem>();
    // The mark is opaque and as large as the row, so it has to be created before the icon and
    // texts; made later, it would cover them. When on, it replaces the row's background colour.
    GameObject* mark =
        Decor("Selected", root.transform(), {0, 0}, kUpgradeRow, {0.35f, 0.5f, 0.3f, 1})
            ->gameObject();
    mark->SetActive(false);
    row->SelectImage = mark;
    row->Icon = Decor("Icon", root.transform(), {-250, 0}, {64, 64}, {1, 1, 1, 1});
    row->NameText = ui::Label("Name", root.transform(), {-95, 22}, {230, 36}, 24);
    row->DescriptionText = ui::Label("Description", root.transform(), {-95, -18}, {230, 44}, 16);
    row->ColumnTitle =
        ui::Label("EffectTitle", root.transform(), {85, 24}, {110, 32}, 18, "EFFECT");
    row->ItemText = ui::Label("Effect", root.transform(), {85, -14}, {110, 48}, 16);
    // Centred at 220 and 150 wide, the button covers 145 to 295, just right of the effect column,
    // which ends at 140, and inside the row's edge at 300.
    RowButtons(*row, root, 220, {150, 64}, "BuyUpgrade", "SelectUpgrade", "UpgradeTier");
}

// A flag or sail for sale: its icon and one of its three buttons; a frame while it is up.
void FlagRow(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kFlagRow);
    root.AddComponent<engine::Image>()->SetColor({0.14f, 0.18f, 0.26f, 1});
    auto* row = root.AddComponent<Quorvale::Hub::FlagListItem>();
    GameObject* mark =
        Decor("Selected", root.transform(), {0, 0}, kFlagRow, {0.35f, 0.5f, 0.3f, 1})->gameObject();
    mark->SetActive(false);
    row->SelectImage = mark;
    row->FlagIconImage = Decor("FlagIcon", root.transform(), {-80, 0}, {96, 56}, {1, 1, 1, 1});
    // The button spans 0 to 140, clear of the icon, which ends at -32, and inside the row's half
    // width of 147.5.
    RowButtons(*row, root, 70, {140, 56}, "BuyFlag", "SelectFlag", "FlagTier");
}

// Registration happens during static initialisation, so the keys are known by the time Place has
// UpgradePage and FlagPage look them up.
const engine::RegisterTemplate kUpgradeRowTemplate(ShipyardShops::kUpgradeRow, UpgradeRow);
const engine::RegisterTemplate kFlagRowTemplate(ShipyardShops::kFlagRow, FlagRow);

// A page of the shipyard: its panel, caption and the grid its rows go into.
GameObject* Page(GameObject& menu, const char* name, const char* caption) {
    GameObject* page = ui::Box(name, menu.transform(), kPageAt, kPageSize);
    // The page stays off until its tab is pressed. Shop components are added to it afterwards, so
    // their fields are filled before the page is first activated.
    page->SetActive(false);
    page->AddComponent<engine::Image>()->SetColor({0.07f, 0.1f, 0.15f, 0.95f});
    ui::Label("Caption", page->transform(), {0, 205}, {600, 50}, 36, caption);
    return page;
}

// Makes the grid and returns its transform as the parent for rows. The grid sizes its children to
// the cell, so pass the size that the row template was designed for.
engine::Transform* Rows(GameObject& page, engine::Vector2 cell, int columns) {
    GameObject* list = ui::Box("Rows", page.transform(), {0, -30}, {600, 380});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing({10, 8});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    return list->transform();
}

// P can be any page component with Content, UpgradeListItem and SetMenuData. The data goes in
// last, once the parent and the template are set, and is skipped when there is no building.
template <class P>
void UpgradePage(GameObject& page, const std::shared_ptr<Quorvale::Hub::MenuBaseData>& building) {
    auto* shop = page.AddComponent<P>();
    shop->Content = Rows(page, kUpgradeRow, 1);
    shop->UpgradeListItem = engine::Templates::Find(ShipyardShops::kUpgradeRow);
    if (building) shop->SetMenuData(building);
}

// Separate from UpgradePage because these components call their template field ListItem, and
// because the narrower rows stand in two columns.
template <class P>
void FlagPage(GameObject& page, const std::shared_ptr<Quorvale::Hub::MenuBaseData>& building) {
    auto* shop = page.AddComponent<P>();
    shop->Content = Rows(page, kFlagRow, 2);
    shop->ListItem = engine::Templates::Find(ShipyardShops::kFlagRow);
    if (building) shop->SetMenuData(building);
}

// One browser row of the dressing page: its title, the step buttons, Equip and its notice.
template <class B>
B* Browser(GameObject& page, const std::string& kind, const char* title, float y,
           const std::shared_ptr<Quorvale::Hub::MenuBaseData>& building,
           Quorvale::Garage::GarageMenu* garage) {
    // The kind is a prefix for the object names: "Flag" gives "FlagBrowser", "FlagPrevious",
    // "FlagNext", "FlagEquip" and "FlagNoItems". This keeps the names of the three browsers on one
    // page distinct.
    GameObject* row = ui::Box((kind + "Browser").c_str(), page.transform(), {0, y}, {600, 115});
    row->SetActive(false);
    row->AddComponent<engine::Image>()->SetColor({0.14f, 0.18f, 0.26f, 1});
    ui::Label("Title", row->transform(), {0, 36}, {580, 40}, 28, title);
    auto* browser = row->AddComponent<B>();
    browser->GarageMenu = garage;
    browser->PreviousButton = ui::LabelledButton((kind + "Previous").c_str(), row->transform(),
                                                 {-220, -18}, {110, 64}, "<", kTier, 40);
    browser->NextButton = ui::LabelledButton((kind + "Next").c_str(), row->transform(), {220, -18},
                                             {110, 64}, ">", kTier, 40);
    UIButton* equip = ui::LabelledButton((kind + "Equip").c_str(), row->transform(), {0, -18},
                                         {220, 64}, "EQUIP", kSelect, 30);
    // The equip button and the notice share the centre of the row, so both start hidden and only
    // one should be shown at a time.
    equip->gameObject()->SetActive(false);
    browser->EquipButton = equip;
    GameObject* none = ui::Label((kind + "NoItems").c_str(), row->transform(), {0, -18}, {300, 56},
                                 22, "NOTHING ELSE OWNED")
                           ->gameObject();
    none->SetActive(false);
    browser->NoItems = none;
    // Data is set while the row is still off, so the browser has its building before the row is
    // switched on.
    if (building) browser->SetMenuData(building);
    row->SetActive(true);
    return browser;
}

}  // namespace

// Builds the five shop pages, the close-up object and the tabs, in that order, because the tab
// listeners capture references to the other two. ShipyardPanels::Place finds these pages and tabs
// by name, so this has to run first and the names must match there.
void ShipyardShops::Place(GameObject& menu,
                          const std::shared_ptr<Quorvale::Hub::MenuBaseData>& building,
                          Quorvale::Garage::GarageMenu* garage) {
    std::vector<engine::Ref<GameObject>> pages;
    GameObject* guns = Page(menu, "GunUpgradesPage", "GUN UPGRADES");
    UpgradePage<Quorvale::Hub::GunUpgradePage>(*guns, building);
    GameObject* rigging = Page(menu, "SailUpgradesPage", "SAIL UPGRADES");
    UpgradePage<Quorvale::Hub::SailsUpgradesPage>(*rigging, building);
    GameObject* flags = Page(menu, "FlagsShopPage", "FLAGS");
    FlagPage<Quorvale::Hub::FlagsPage>(*flags, building);
    GameObject* sails = Page(menu, "SailsShopPage", "SAILS");
    FlagPage<Quorvale::Hub::SailsPage>(*sails, building);
    GameObject* dress = Page(menu, "DressPage", "DRESS THE SHIP");
    // The browsers are 115 high and placed 120 apart, at 110, -10 and -130, which leaves a gap of
    // 5.
    Browser<Quorvale::Hub::FlagsCustomize>(*dress, "Flag", "FLAG", 110, building, garage);
    Browser<Quorvale::Hub::SailsCustomize>(*dress, "Sail", "SAIL", -10, building, garage);
    auto* skins =
        Browser<Quorvale::Hub::SkinsCustomize>(*dress, "Skin", "SKIN", -130, building, garage);
    // Only the skin browser has this second notice, so it is added through the returned pointer.
    // The row is already switched on by then, but the page above it is still inactive.
    GameObject* noSkins = ui::Label("SkinNoSkins", skins->transform(), {0, -18}, {300, 56}, 22,
                                    "NO SKINS FOR THIS SHIP")
                              ->gameObject();
    noSkins->SetActive(false);
    skins->NoSkins = noSkins;
    // This order must match the tabs below, because tab i opens pages[i].
    for (GameObject* page : {guns, rigging, flags, sails, dress}) pages.emplace_back(page);

    // The customise close-ups: while the sails, flags or dressing page is open the camera frames
    // the shown ship's sails (switch index 0), flag (1) or hull (2) and its sails are set.
    GameObject* closeUp = GameObject::Create(kCustomiseCamera, menu.transform());
    closeUp->SetActive(false);
    auto* closeUps = closeUp->AddComponent<Quorvale::UI::UISwitchMenu>();
    // The order here sets the switch index and differs from the tab order: sails come first,
    // although their tab follows the one for flags.
    for (GameObject* page : {sails, flags, dress})
        closeUps->Menus.emplace_back(page->GetComponent<engine::RectTransform>());
    closeUp->AddComponent<Quorvale::Hub::SetCustomizeCamera>();
    const engine::Ref<GameObject> closeUpRef(closeUp);
    const engine::Ref<Quorvale::UI::UISwitchMenu> switchRef(closeUps);

    // The tabs: each opens its page and closes the others; pressed again it closes its page.
    const char* tabs[][2] = {{"GunUpgradesTab", "GUNS"},
                             {"SailUpgradesTab", "RIGGING"},
                             {"FlagsShopTab", "FLAGS"},
                             {"SailsShopTab", "SAILS"},
                             {"DressTab", "DRESS"}};
    // Indexed by tab, giving the close-up for it: FLAGS (tab 2) uses 1, SAILS (tab 3) uses 0 and
    // DRESS (tab 4) uses 2. The two upgrade tabs have -1, meaning no close-up.
    const int closeUpOf[] = {-1, -1, 1, 0, 2};
    for (int i = 0; i < 5; ++i) {
        UIButton* tab = ui::LabelledButton(tabs[i][0], menu.transform(),
                                           {800, 460.0f - 80.0f * static_cast<float>(i)}, {260, 68},
                                           tabs[i][1], {0.35f, 0.28f, 0.18f, 1}, 30);
        const int view = closeUpOf[i];
        tab->onClick.AddListener(tab, [pages, i, view, closeUpRef, switchRef] {
            bool open = false;
            for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
                GameObject* page = pages[static_cast<std::size_t>(p)].Get();
                if (!page) continue;
                // The page's own state is read before it is set, so the pressed tab toggles its
                // page while the others are switched off.
                page->SetActive(p == i && !page->activeSelf());
                if (p == i) open = page->activeSelf();
            }
            GameObject* camera = closeUpRef.Get();
            if (!camera) return;
            // Covers both a page closed by a second press and a page without a close-up. Going
            // from SAILS to GUNS, for instance, gives open = true but view = -1, and the camera
            // object is switched off.
            if (!open || view < 0) {
                camera->SetActive(false);
                return;
            }
            // The view is chosen before the object is activated, so it never starts on the
            // previous one. Going from FLAGS to SAILS the object is already active, and the
            // selection changes from 1 to 0.
            if (auto* views = switchRef.Get()) views->SetSelection(view);
            camera->SetActive(true);
        });
    }
}

}  // namespace content
