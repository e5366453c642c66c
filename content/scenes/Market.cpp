// The harbour's goods market (see Market.h).
#include "content/scenes/Market.h"

#include <memory>
#include <string>
#include <type_traits>

#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/HubParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/market/MarketBuyPage.h"
#include "game/hub/market/MarketBuySound.h"
#include "game/hub/market/MarketCurrentItem.h"
#include "game/hub/market/MarketResourceItem.h"
#include "game/hub/market/MarketSellPage.h"
#include "game/hub/market/MarketTier.h"
#include "game/hub/menus/Building.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/hub/menus/HubMenuButton.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/presentation/widgets/UIToggleGroup.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using Quorvale::UI::UIButton;

const Vector3 kMarketAt{24.0f, 0.0f, -2.0f};

// Loads the record that the building and its button share. If it is missing, the error is logged
// and the null result is still handed back, so both callers go on and store it as it is.
std::shared_ptr<Quorvale::Hub::ShopData> Record() {
    auto data = engine::Resources::Load<Quorvale::Hub::ShopData>(MarketScenes::kMarket);
    if (!data)
        engine::Log::Error(std::string("The hub's building record is missing: ") +
                           MarketScenes::kMarket);
    return data;
}

// A market level: stalls under awnings, one more per level, and the scaffolding around them.
void MarketLevel(GameObject& root, int level) {
    auto* model = root.AddComponent<Quorvale::Hub::BuildingModel>();
    // The box measures one unit each way, so the scale given to a block is also its size.
    const auto box = [] {
        return engine::ShapeMeshes::Prism(
            {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 1.0f);
    };
    // Levels 0, 1 and 2 give 2, 3 and 4 stalls.
    const int stalls = 2 + level;
    for (int i = 0; i < stalls; ++i) {
        // Centres the row on the building, 4 units from stall to stall: three stalls stand at -4,
        // 0 and 4, two at -2 and 2. The division is done in floats because a whole-number half
        // would put an even row off centre.
        const float x = (static_cast<float>(i) - static_cast<float>(stalls - 1) / 2.0f) * 4.0f;
        hub::Block(root, "MarketStall", {x, 0.0f, 0.0f}, {3.0f, 2.5f, 3.0f}, box());
        hub::Block(root, "MarketAwning", {x, 2.5f, -0.5f}, {3.6f, 0.4f, 4.0f}, box());
    }
    GameObject* scaffolding = GameObject::Create("Scaffolding", root.transform());
    // The outermost awning ends at 2 * stalls - 0.2, so the poles stand 0.7 units outside it at
    // every level; with three stalls that is 6.5 against 5.8.
    const float half = 2.0f * static_cast<float>(stalls) + 0.5f;
    for (float x : {-half, half})
        hub::Block(*scaffolding, "Scaffold", {x, 0.0f, 2.0f}, {1.0f, 1.0f, 1.0f},
                   engine::ShapeMeshes::Pole(5.0f, 0.3f));
    scaffolding->SetActive(false);
    model->construction = scaffolding;
}

// Registered under the names that PlaceBuilding looks up; a level added here has to be listed
// there too.
const engine::RegisterTemplate kLevel0("Hub/Market_0", [](GameObject& r) { MarketLevel(r, 0); });
const engine::RegisterTemplate kLevel1("Hub/Market_1", [](GameObject& r) { MarketLevel(r, 1); });
const engine::RegisterTemplate kLevel2("Hub/Market_2", [](GameObject& r) { MarketLevel(r, 2); });

engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 at,
                    engine::Vector2 size, int fontSize, const char* text = "") {
    engine::Text* label = ui::TextBox(name, parent, at, size, fontSize, text);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels take no raycasts, so a touch on one goes to the button or panel behind it.
    label->SetRaycastTarget(false);
    return label;
}

engine::Image* Bar(const char* name, engine::Transform* parent, engine::Vector2 at,
                   engine::Vector2 size, engine::Color colour) {
    engine::Image* bar = ui::Panel(name, parent, at, size, colour);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar starts empty and shows nothing until its owner sets a fill amount between 0 and 1.
    bar->SetFillAmount(0.0f);
    bar->SetRaycastTarget(false);
    return bar;
}

UIButton* Press(const char* name, engine::Transform* parent, engine::Vector2 at,
                engine::Vector2 size, const char* label, engine::Color colour, int fontSize = 30) {
    return hub::MakeButton(name, parent, at, size, label, colour, fontSize);
}

// One goods row: its icon, the owned and the cart bar, the cart amount, the unit price, the
// refill timer behind it and the locked overlay.
template <class Row>
void RowTemplate(GameObject& root) {
    // Builds a goods row for either page. Row must have the fields set at the end; the look is the
    // same for both, and only the component differs.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({112, 104});
    root.SetActive(false);
    // The background on the root is what a touch hits: the images and labels laid over it have
    // raycasts off, so a press reaches the root's button wherever the row is touched.
    auto* background = root.AddComponent<engine::Image>();
    background->SetColor({0.22f, 0.18f, 0.12f, 1.0f});
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* button = root.AddComponent<UIButton>();
    button->rect = root.GetComponent<engine::RectTransform>();
    engine::Image* timer =
        Bar("Timer", root.transform(), {0, 0}, {112, 104}, {0.3f, 0.26f, 0.15f, 1});
    engine::Image* frame =
        ui::Panel("Frame", root.transform(), {0, 48}, {112, 8}, {0.9f, 0.75f, 0.3f, 1.0f});
    frame->SetRaycastTarget(false);
    engine::Image* icon =
        ui::Panel("Icon", root.transform(), {0, 18}, {40, 40}, {0.85f, 0.8f, 0.65f, 1.0f});
    icon->SetRaycastTarget(false);
    engine::Text* name = Label("Name", root.transform(), {0, -6}, {108, 24}, 18);
    ui::Panel("BarTrack", root.transform(), {0, -26}, {100, 8}, {0.1f, 0.1f, 0.1f, 1})
        ->SetRaycastTarget(false);
    // The two bars lie on the same spot, and the owned one is made later and so is drawn over the
    // cart one. The cart colour shows only where its fill goes further: owned at 0.4 and cart at
    // 0.6 leave 20 of the 100 units in the cart's colour.
    engine::Image* cart =
        Bar("CartBar", root.transform(), {0, -26}, {100, 8}, {0.3f, 0.7f, 0.9f, 1});
    engine::Image* owned =
        Bar("OwnedBar", root.transform(), {0, -26}, {100, 8}, {0.3f, 0.8f, 0.3f, 1});
    engine::Text* amount = Label("CartAmount", root.transform(), {32, 34}, {50, 30}, 24);
    engine::Text* price = Label("Price", root.transform(), {0, -42}, {108, 24}, 20);
    // Made after the icon, bars and texts, so it dims them; the locked label comes later still and
    // stays bright.
    engine::Image* gray =
        ui::Panel("GrayPlane", root.transform(), {0, 0}, {112, 104}, {0.05f, 0.05f, 0.05f, 0.6f});
    gray->SetRaycastTarget(false);
    GameObject* locked = ui::Box("Locked", root.transform(), {0, 14}, {112, 40});
    Label("LockedLabel", locked->transform(), {0, 0}, {112, 40}, 22, "LOCKED");
    // An empty object of zero size: it shows nothing itself but gives the row a counterpart to
    // Locked that it can switch.
    GameObject* open = ui::Box("UnLocked", root.transform(), {0, 0}, {0, 0});

    auto* row = root.AddComponent<Row>();
    row->Button = button;
    row->Icon = icon;
    row->CurrentAmountImage = owned;
    row->AddAmountImage = cart;
    row->BackgroundTimer = timer;
    row->AmountColorSelected = {1.0f, 0.86f, 0.27f, 1.0f};
    row->CurrentAmountText = amount;
    row->Price = price;
    row->GrayPlane = gray->gameObject();
    row->Locked = locked;
    row->UnLocked = open;
    row->Frame = frame->gameObject();
    row->CanvasGroup = group;
    row->NameText = name;
}

const engine::RegisterTemplate kRow(MarketScenes::kRow,
                                    RowTemplate<Quorvale::Hub::MarketResourceItem>);
// The sell page's row: the same parts.
const engine::RegisterTemplate kSellRow(MarketScenes::kSellRow,
                                        RowTemplate<Quorvale::Hub::MarketSellResourceItem>);

const engine::RegisterTemplate kTier(MarketScenes::kTier, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({640, 112});
    root.SetActive(false);
    // The title, then the tier's rows, side by side.
    auto* layout = root.AddComponent<engine::HorizontalLayoutGroup>();
    // The group resizes nothing, so the title and the rows keep their own widths. The title and
    // four rows with their gaps take 136 + 4 * (12 + 112) = 632 of the 640 units.
    layout->SetSpacing(12);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    auto* tier = root.AddComponent<Quorvale::Hub::MarketTier>();
    tier->TierText = Label("TierText", root.transform(), {0, 0}, {136, 104}, 24);
    // Rows go straight into the root, next to the title, so one layout group places both. The
    // title is the first child and therefore stays on the left.
    tier->Content = root.transform();
});

// One side of the market: the goods list, the trade panel, the inventory toggle, the trade
// button and the hold's load.
template <class Page>
void MarketSide(GameObject& page, const char* row, const char* trade) {
    // The page is 1100 wide: the list spans -550 to 110 and the trade panel 130 to 530, so they do
    // not overlap. The row argument names the template of the goods rows, and trade is the text on
    // the trade button.
    GameObject* list = ui::Box("MarketList", page.transform(), {-220, 20}, {660, 500});
    list->AddComponent<engine::Image>()->SetColor({0.1f, 0.08f, 0.06f, 0.6f});
    engine::ScrollRect* scroll = ui::VerticalScroll(*list, {660, 500}, 8);

    GameObject* panelRoot = ui::Box("TradePanel", page.transform(), {330, 80}, {400, 320});
    panelRoot->AddComponent<engine::Image>()->SetColor({0.18f, 0.14f, 0.1f, 0.95f});
    GameObject* frame = ui::Box("PanelFrame", panelRoot->transform(), {0, 156}, {400, 8});
    frame->AddComponent<engine::Image>()->SetColor({0.9f, 0.75f, 0.3f, 1.0f});
    engine::Image* icon =
        ui::Panel("PanelIcon", panelRoot->transform(), {-140, 110}, {72, 72}, {1, 1, 1, 1});
    icon->SetRaycastTarget(false);
    const engine::Color step{0.3f, 0.3f, 0.35f, 1.0f};
    auto* panel = panelRoot->AddComponent<Quorvale::UI::MarketCurrentItem>();
    panel->NameText = Label("PanelName", panelRoot->transform(), {50, 112}, {270, 50}, 32);
    panel->OwendText = Label("PanelOwned", panelRoot->transform(), {0, 60}, {380, 36}, 24);
    panel->CapacityText = Label("PanelCapacity", panelRoot->transform(), {0, 24}, {380, 36}, 24);
    panel->SubtractButton =
        Press("AmountDown", panelRoot->transform(), {-140, -30}, {90, 70}, "-", step, 40);
    panel->AmountText = Label("PanelAmount", panelRoot->transform(), {0, -30}, {150, 60}, 36);
    panel->AddButton =
        Press("AmountUp", panelRoot->transform(), {140, -30}, {90, 70}, "+", step, 40);
    panel->RemoveAll =
        Press("RemoveAll", panelRoot->transform(), {-100, -105}, {170, 56}, "-100", step);
    panel->AddAll = Press("AddAll", panelRoot->transform(), {100, -105}, {170, 56}, "+100", step);
    panel->TotalText = Label("PanelTotal", panelRoot->transform(), {0, -144}, {300, 30}, 24);
    panel->IconImage = icon;
    panel->LockedObj = frame;

    auto* side = page.AddComponent<Page>();
    side->MarketTierTemplate = engine::Templates::Find(MarketScenes::kTier);
    // The row template has to carry the component that suits the Page type, so the two are passed
    // as a pair: kRow with MarketBuyPage, kSellRow with MarketSellPage.
    side->MarketProductTemplate = engine::Templates::Find(row);
    side->Content = scroll->content();
    side->MarketCurrentItem = panel;
    side->Scroll = scroll;
    UIButton* tradeButton = Press("MarketTrade", page.transform(), {330, -130}, {300, 70}, trade,
                                  {0.6f, 0.45f, 0.1f, 1});
    side->BuyButton = tradeButton;
    // Only the buy page gets the sound. With if constexpr the branch is dropped at compile time
    // for the sell page, so the sound's market is only ever set to a MarketBuyPage.
    if constexpr (std::is_same_v<Page, Quorvale::Hub::MarketBuyPage>) {
        auto* sound = tradeButton->gameObject()->AddComponent<Quorvale::UI::MarketBuySound>();
        sound->market = side;
        tradeButton->buttonBehaviours.emplace_back(sound);
    }
    auto* toggle = page.AddComponent<Quorvale::UI::UIToggleGroup>();
    // The list order is warehouse first, then ship, and it is the same on both pages because they
    // share this code.
    toggle->UIButtons.emplace_back(
        Press("ToWarehouse", page.transform(), {230, -200}, {190, 56}, "WAREHOUSE", step, 26));
    toggle->UIButtons.emplace_back(
        Press("ToShip", page.transform(), {430, -200}, {190, 56}, "SHIP", step, 26));
    side->ToggleGroup = toggle;
    side->ShipHold = Label("ShipHold", page.transform(), {230, -248}, {190, 32}, 22);
    side->ShipSlots = Label("ShipSlots", page.transform(), {430, -248}, {190, 32}, 22);
    side->ShipHoldImage =
        Bar("ShipHoldBar", page.transform(), {230, -272}, {190, 10}, {1, 1, 1, 1});
    side->ShipSlotsImage =
        Bar("ShipSlotsBar", page.transform(), {430, -272}, {190, 10}, {1, 1, 1, 1});
}

const engine::RegisterTemplate kPage(MarketScenes::kPage, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1100, 620});
    root.AddComponent<engine::Image>()->SetColor({0.12f, 0.1f, 0.08f, 0.92f});
    // The page is left inactive, and the components added below are filled while it is off.
    root.SetActive(false);
    const engine::Color tab{0.35f, 0.28f, 0.18f, 1.0f};
    UIButton* buyTab = Press("MarketBuyTab", root.transform(), {-440, 270}, {180, 56}, "BUY", tab);
    UIButton* sellTab =
        Press("MarketSellTab", root.transform(), {-250, 270}, {180, 56}, "SELL", tab);
    // Both pages are built at the same place and size, so only one can sensibly show at a time;
    // the switch menu below is given both for that.
    GameObject* buy = ui::Box("MarketBuyPage", root.transform(), {0, -30}, {1100, 560});
    MarketSide<Quorvale::Hub::MarketBuyPage>(*buy, MarketScenes::kRow, "BUY");
    GameObject* sell = ui::Box("MarketSellPage", root.transform(), {0, -30}, {1100, 560});
    MarketSide<Quorvale::Hub::MarketSellPage>(*sell, MarketScenes::kSellRow, "SELL");
    auto* pages = root.AddComponent<Quorvale::UI::UISwitchMenu>();
    // Buttons and pages are listed in the same order, buy first; a new tab needs its entry at the
    // same position in both lists.
    pages->UIButtons = {buyTab, sellTab};
    pages->Menus = {buy->GetComponent<engine::RectTransform>(),
                    sell->GetComponent<engine::RectTransform>()};
    auto* menu = root.AddComponent<Quorvale::Hub::HubMenuBase>();
    menu->MenuName = Label("MenuName", root.transform(), {120, 270}, {420, 56}, 40);
    menu->MenuLevel = Label("MenuLevel", root.transform(), {380, 270}, {120, 50}, 30);
    menu->MenuLevelNumber = Label("MenuLevelNumber", root.transform(), {470, 270}, {60, 50}, 30);
    menu->UISwitchMenu = pages;
});

}  // namespace

void MarketScenes::PlaceBuilding() {
    GameObject* place = GameObject::Create("Market");
    // The place is inactive until the record and the level list are set, so Building does not wake
    // before them.
    place->SetActive(false);
    place->transform()->SetPosition(kMarketAt);
    auto* building = place->AddComponent<Quorvale::Hub::Building>();
    building->menuData = Record();
    // The position in the list follows the level: entry 0 is the two-stall market and entry 2 the
    // four-stall one.
    for (const char* path : {"Hub/Market_0", "Hub/Market_1", "Hub/Market_2"})
        building->buildings.push_back(engine::Templates::Find(path));
    place->SetActive(true);
}

void MarketScenes::PlaceButton(engine::Transform* buttons) {
    GameObject* holder = ui::Box("MarketButton", buttons, {0, 190}, {320, 110});
    holder->SetActive(false);
    // The image gives the button an area to touch, since its name label takes no raycasts.
    holder->AddComponent<engine::Image>()->SetColor({0.5f, 0.35f, 0.15f, 1.0f});
    auto* press = holder->AddComponent<UIButton>();
    press->rect = holder->GetComponent<engine::RectTransform>();
    auto* button = holder->AddComponent<Quorvale::Hub::HubMenuButton>();
    button->Button = press;
    button->MenuId = "ShopMenu";
    button->HubMenu = "Hub";
    // The same record as the building's, loaded from the same path, so both describe one market.
    button->MenuData = Record();
    button->CameraSetting.Distance = 28.0f;
    button->CameraSetting.RotationOffset = {25.0f, -20.0f, 0.0f};
    button->CameraSetting.PositionOffset = {0.0f, 4.0f, 0.0f};
    button->CameraSetting.UseTouchInput = false;
    button->NameText = Label("NameText", holder->transform(), {0, 0}, {300, 60}, 34);
    holder->SetActive(true);
}

}  // namespace content
