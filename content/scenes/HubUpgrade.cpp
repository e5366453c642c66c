// The buildings' upgrade pages (see HubUpgrade.h).
#include "content/scenes/HubUpgrade.h"

#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/hub/menus/ShopMenuUI.h"
#include "game/hub/pages/HubMenuUpgrade.h"
#include "game/hub/pages/TransferGoodsUI.h"
#include "game/items/harbourtown/HubResourceItem.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/ButtonStateGroup.h"

namespace content {
namespace {

using engine::GameObject;
using Quorvale::UI::UIButton;

// The page, its popup and the read-only page share these; kIdle colours the BACK and OK buttons as
// well as the upgrade button that can't be pressed.
const engine::Color kPage{0.14f, 0.11f, 0.08f, 0.98f};
const engine::Color kRowColour{0.22f, 0.18f, 0.13f, 1.0f};
const engine::Color kGo{0.3f, 0.5f, 0.25f, 1.0f};
const engine::Color kIdle{0.3f, 0.3f, 0.3f, 1.0f};
const engine::Color kGems{0.35f, 0.3f, 0.6f, 1.0f};
const engine::Color kVideo{0.5f, 0.35f, 0.2f, 1.0f};

// One requirement: the goods' or treasure's picture, held / needed, a checkmark, and the frame
// that leads to a missing treasure.
const engine::RegisterTemplate kRequirement(HubUpgradeScenes::kRow, [](GameObject& root) {
    // The RectTransform comes first because the button below takes its rect from it with
    // GetComponent.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
    root.AddComponent<engine::Image>()->SetColor(kRowColour);
    auto* press = root.AddComponent<UIButton>();
    press->rect = root.GetComponent<engine::RectTransform>();
    auto* row = root.AddComponent<HubResourceItem>();
    row->Button = press;
    row->ItemIcon =
        ui::Panel("Icon", root.transform(), {0, 30}, {110, 110}, engine::Color::White());
    // The icon, checkmark and frame lie over the row's own Image. With their raycasts off they are
    // no pointer targets, so a press lands on the root, which carries the button.
    row->ItemIcon->SetRaycastTarget(false);
    row->AmountText = ui::Label("Amount", root.transform(), {0, -70}, {190, 50}, 30);
    engine::Image* check =
        ui::Panel("Checkmark", root.transform(), {70, 70}, {44, 44}, {0.2f, 0.7f, 0.2f, 1.0f});
    check->SetRaycastTarget(false);
    row->Checkmark = check->gameObject();
    engine::Image* frame =
        ui::Panel("Frame", root.transform(), {0, 0}, {200, 200}, {0.9f, 0.75f, 0.3f, 0.25f});
    frame->SetRaycastTarget(false);
    // The checkmark and frame are handed over as whole objects, so that each can be switched on or
    // off for a requirement. The frame covers the full 200 by 200 row, but at alpha 0.25 the
    // picture and amount stay readable through it.
    row->Frame = frame->gameObject();
});

// The popup's goods mode: the goods' name and picture, how many of them leave the hold (the
// slider and its number) and the warehouse's count after the delivery, filled by the share of
// the next level's need; DELIVER unloads them.
void TransferPanel(Quorvale::Hub::TransferGoodsUI& popup, GameObject& popupRoot) {
    // This panel has the same place and size in the popup as "TreasureRequirement", so the two
    // modes stand in for each other and only one should be on at a time.
    GameObject* transfer = ui::Box("TransferGoods", popupRoot.transform(), {0, 40}, {660, 200});
    popup.TitleText = ui::Label("TransferTitle", transfer->transform(), {0, 75}, {600, 44}, 32);
    popup.ItemImage = ui::Panel("TransferItem", transfer->transform(), {-250, -10}, {110, 110},
                                engine::Color::White());
    popup.ItemImage->SetRaycastTarget(false);
    ui::Label("UnloadLabel", transfer->transform(), {-20, 30}, {220, 36}, 24, "UNLOAD");
    popup.AmountText = ui::Label("TransferAmount", transfer->transform(), {170, 30}, {160, 36}, 28);
    GameObject* track = ui::Box("DeliverSlider", transfer->transform(), {70, -15}, {420, 44});
    ui::Panel("SliderTrack", track->transform(), {0, 0}, {420, 16}, kRowColour)
        ->SetRaycastTarget(false);
    // The visible track is 16 high and takes no raycasts. This transparent Image covers the whole
    // 420 by 44 box, which gives the pointer a taller area to catch the slider by.
    track->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    popup.DeliverSlider = track->AddComponent<engine::Slider>();
    engine::Image* back = ui::Panel("WarehouseBar", transfer->transform(), {70, -62}, {420, 14},
                                    {0.0f, 0.0f, 0.0f, 0.7f});
    back->SetRaycastTarget(false);
    engine::Image* fill = ui::Panel("WarehouseFill", back->transform(), {0, 0}, {420, 14}, kGo);
    fill->SetRaycastTarget(false);
    // As a filled image the bar is cut by its fill amount and keeps its size: at 0.5 it covers 210
    // of the 420 units of the dark bar behind it.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    popup.AmountImage = fill;
    popup.DeliverAmountText =
        ui::Label("WarehouseAmount", transfer->transform(), {70, -92}, {300, 34}, 24);
    // The offset counts from the panel, which itself sits 40 above the popup's middle: -170 + 40 =
    // -130, the height of the popup's OK button. DELIVER therefore stands right of OK in one line,
    // yet vanishes with this panel because it is its child.
    popup.DeliverButton = ui::LabelledButton("DeliverGoods", transfer->transform(), {170, -170},
                                             {260, 80}, "DELIVER", kGo, 32);
    // The goods mode starts hidden while the treasure text stays on, so the text is what the popup
    // shows unless its component switches over.
    transfer->SetActive(false);
    popup.TransferGoodsPanel = transfer;
}

// The page's parts; `info`: the read-only kind (no buttons of its own wired).
template <class Page>
Page* BuildPage(GameObject& root) {
    // Works for a Page type that has DescriptionText, ResourceHolder and ResourceItemTemplate,
    // here HubMenuUpgrade and UpgradeInfo. Their other fields stay unset until the caller fills
    // them.
    root.AddComponent<engine::Image>()->SetColor(kPage);
    auto* page = root.AddComponent<Page>();
    page->DescriptionText =
        ui::Label("UpgradeDescription", root.transform(), {0, 200}, {1000, 80}, 32);
    GameObject* rows = ui::Box("Requirements", root.transform(), {0, 30}, {1000, 200});
    auto* layout = rows->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    // With child control and forced expansion off, the rows keep the 200 by 200 of their template
    // and sit centred as a group. Four rows take 4 * 200 + 3 * 20 = 860 of the 1000 units; a fifth
    // would need 1080 and stick out at both ends.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    page->ResourceHolder = rows->transform();
    // No row is made here: the page gets the holder and the template to make its rows from. The
    // lookup uses the same kRow constant as the registration above, so the two can't drift apart.
    page->ResourceItemTemplate = engine::Templates::Find(HubUpgradeScenes::kRow);
    return page;
}

// The upgrade page's parts on `root`: the requirements, the upgrade trio, the skip group with
// its countdown and the treasure popup.
Quorvale::Hub::HubMenuUpgrade* UpgradePage(GameObject* root) {
    auto* page = BuildPage<Quorvale::Hub::HubMenuUpgrade>(*root);

    // The buttons keep to the right: the harbour's more-games button stands mid-screen.
    GameObject* trioRoot = ui::Box("Upgrade", root->transform(), {300, -170}, {420, 100});
    auto* trio = trioRoot->AddComponent<Quorvale::UI::ButtonStateGroup>();
    // The active and inactive buttons lie exactly on top of each other with the same word, so that
    // switching between them looks like one button changing colour. The group is meant to show one
    // at a time.
    trio->ActiveButton = ui::LabelledButton("UpgradeActive", trioRoot->transform(), {0, 0},
                                            {420, 100}, "UPGRADE", kGo, 38);
    UIButton* idle = ui::LabelledButton("UpgradeInactive", trioRoot->transform(), {0, 0},
                                        {420, 100}, "UPGRADE", kIdle, 38);
    // The grey twin keeps its looks but takes no presses.
    idle->SetInteractableValue(false);
    trio->InActiveButton = idle;
    page->UpgradeBtn = trio;

    // The skip group overlaps the upgrade button's area, so the two are alternatives. The
    // countdown and both skip buttons are children of the group, which lets the page show or hide
    // them with one switch.
    GameObject* skip = ui::Box("SkipBuild", root->transform(), {0, -160}, {1000, 180});
    page->SkipBuildButtonsGroup = skip;
    page->TimerText = ui::Label("UpgradeTimer", skip->transform(), {-360, 0}, {260, 80}, 40);
    // The two skip buttons sit 45 above and below the group's middle; being 80 high, they leave a
    // gap of 10.
    page->SkipBuildTimeGemBtn = ui::LabelledButton("SkipGems", skip->transform(), {320, 45},
                                                   {320, 80}, "FINISH: 10 GEMS", kGems, 30);
    page->SkipBuildTimeVideoAdBtn = ui::LabelledButton("SkipVideo", skip->transform(), {320, -45},
                                                       {320, 80}, "FINISH: VIDEO", kVideo, 30);

    // The treasure popup, in front of the page.
    GameObject* popupRoot = ui::Box("TreasurePopup", root->transform(), {0, 0}, {700, 360});
    // Fully opaque, unlike the page's own background, so that the requirements beneath don't show
    // through the popup's text.
    popupRoot->AddComponent<engine::Image>()->SetColor({0.1f, 0.08f, 0.06f, 1.0f});
    auto* popup = popupRoot->AddComponent<Quorvale::Hub::TransferGoodsUI>();
    GameObject* treasure =
        ui::Box("TreasureRequirement", popupRoot->transform(), {0, 40}, {660, 200});
    ui::Label("TreasureText", treasure->transform(), {0, 0}, {660, 200}, 30,
              "Find this treasure on the world map first.");
    popup->TreasureRequirementPanel = treasure;
    TransferPanel(*popup, *popupRoot);
    // The close button hangs on the popup itself and not on one of its two panels, so it stays
    // available in both modes.
    popup->CloseButtons.emplace_back(ui::LabelledButton(
        "TreasurePopupClose", popupRoot->transform(), {-170, -130}, {260, 80}, "OK", kIdle, 32));
    popupRoot->SetActive(false);
    page->TransferGoods = popup;

    return page;
}

}  // namespace

// The caller gets the page's root and has to activate it to show it. Since the page's own name is
// fixed, closeName is what tells the way back of one overlay from another's.
GameObject* HubUpgradeScenes::PlaceOverlay(engine::Transform* parent, const char* closeName) {
    GameObject* root = ui::Box(kUpgradeMenu, parent, {0, -40}, {1100, 500});
    UpgradePage(root);
    UIButton* close = ui::LabelledButton(closeName, root->transform(), {-420, -200}, {200, 70},
                                         "BACK", kIdle, 30);
    // Closing only hides the page, so the same object can be opened again. The listener holds a
    // Ref and checks it, because the page may be gone when the call comes.
    close->onClick.AddListener(root, [page = engine::Ref<GameObject>(root)] {
        if (GameObject* p = page.Get()) p->SetActive(false);
    });
    root->SetActive(false);
    return root;
}

void HubUpgradeScenes::PlaceToggle(GameObject& page) {
    // The page must already carry its HubMenuBase component when this is called; without one no
    // toggle is made.
    auto* menu = page.GetComponent<Quorvale::Hub::HubMenuBase>();
    if (!menu) return;
    menu->UpgradeBtn = ui::LabelledButton("UpgradeButton", page.transform(), {440, 185}, {200, 50},
                                          "UPGRADE", {0.45f, 0.35f, 0.15f, 1.0f}, 30);
}

void HubUpgradeScenes::Place(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                             GameObject& shopMenu, Quorvale::Hub::ShopMenuUI& container) {
    // Over the building's page, below its title row and its upgrade toggle.
    GameObject* root = ui::Box(kUpgradeMenu, shopMenu.transform(), {0, -30}, {1100, 500});
    UpgradePage(root);
    root->SetActive(false);
    // The container gets the page's object, not its HubMenuUpgrade component, and gets it
    // inactive. This page isn't added to the MenuManager, so showing it is up to the container.
    container.HubMenuUpgrade = root;

    // The read-only page of a building, its own menu.
    GameObject* infoRoot =
        ui::Box(Quorvale::Hub::UpgradeInfo::UPGRADE_INFO_MENU_ID, canvas, {0, 0}, {1100, 620});
    // Switched off before its component is added, so the page isn't active while its fields are
    // still empty.
    infoRoot->SetActive(false);
    auto* info = BuildPage<Quorvale::Hub::UpgradeInfo>(*infoRoot);
    info->_tierText = ui::Label("UpgradeTier", infoRoot->transform(), {0, 270}, {400, 60}, 34);
    GameObject* infoTimer = ui::Box("SkipBuild", infoRoot->transform(), {0, -170}, {600, 100});
    // The same field as on the full upgrade page, but here the group holds only the countdown: the
    // read-only page offers no way to skip the wait.
    info->SkipBuildButtonsGroup = infoTimer;
    info->TimerText = ui::Label("UpgradeTimer", infoTimer->transform(), {0, 0}, {400, 80}, 40);
    info->BackButton = ui::LabelledButton("UpgradeInfoClose", infoRoot->transform(), {0, -265},
                                          {260, 80}, "BACK", kIdle, 32);
    // Unlike the overlay's BACK, which just hides its object, this one goes through the page's own
    // handler, since the page is a menu of the manager.
    info->BackButton->onClick.AddListener(infoRoot, [info = engine::Ref(info)] {
        if (auto* i = info.Get()) i->OnClickBackButton();
    });
    ui::CurrencyCounters::PlacePurse(infoRoot->transform());
    // The id is also the object's name, and it is the one to open this menu by.
    ui::AddMenu(menus, infoRoot, Quorvale::Hub::UpgradeInfo::UPGRADE_INFO_MENU_ID);
}

}  // namespace content
