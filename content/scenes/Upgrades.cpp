// The harbour's upgrade screens (see Upgrades.h).
#include "content/scenes/Upgrades.h"

#include <memory>
#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/ButtonLooks.h"
#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/HubParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/items/upgrades/upgrademenus/EquipmentUpgradeMenu.h"
#include "game/items/upgrades/upgrademenus/FirstMateList.h"
#include "game/items/upgrades/upgrademenus/FirstMateUpgradeMenu.h"
#include "game/items/upgrades/upgrademenus/SkillList.h"
#include "game/items/upgrades/upgrademenus/SkillsUpgradeMenu.h"
#include "game/items/upgrades/upgrademenus/UpgradeCardScroll.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

namespace content {
namespace {

using engine::GameObject;
using Quorvale::UI::UIButton;

// The page colour is the only one of these that is not opaque: at 0.95 alpha the harbour still
// shows faintly through an open page. Rows and buttons drawn on it cover it fully.
const engine::Color kPanel{0.12f, 0.1f, 0.08f, 0.95f};
const engine::Color kRow{0.2f, 0.17f, 0.13f, 1.0f};
const engine::Color kAction{0.3f, 0.5f, 0.25f, 1.0f};
const engine::Color kBack{0.35f, 0.3f, 0.25f, 1.0f};
const engine::Color kGold{0.9f, 0.75f, 0.3f, 1.0f};

using ui::Label;

// The manager is looked up when the click comes, not when the page is built, so a click while no
// manager exists does nothing.
void CloseOnClick(UIButton* button) {
    button->onClick.AddListener(button, [] {
        if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
    });
}

// Makes a purely decorative image. Raycasts are turned off so that a picture lying on a button or
// card does not take the click meant for what is under it; anything that must be touched needs its
// own Image instead.
engine::Image* Picture(const char* name, engine::Transform* parent, engine::Vector2 at,
                       engine::Vector2 size, engine::Color colour) {
    engine::Image* image = ui::Panel(name, parent, at, size, colour);
    image->SetRaycastTarget(false);
    return image;
}

// A menu's page: a panel over the harbour, inactive until opened, with its title and way back.
GameObject* Page(Quorvale::UI::MenuManager& menus, engine::Transform* canvas, const char* id,
                 const char* title, const char* close) {
    // The page is switched off before it gets its first component, and callers add their menu
    // component to the page this returns, so those are added to an inactive object too. The same
    // `id` names the object and registers the menu; openers such as MainButton refer to a page by
    // that string alone.
    GameObject* page = ui::Box(id, canvas, {0, 0}, {1700, 960});
    page->SetActive(false);
    page->AddComponent<engine::Image>()->SetColor(kPanel);
    Label("Title", page->transform(), {0, 420}, {1200, 80}, 52, title);
    ui::CurrencyCounters::PlacePurse(page->transform());
    CloseOnClick(hub::MakeButton(close, page->transform(), {700, -410}, {240, 90}, "BACK", kBack));
    ui::AddMenu(menus, page, id);
    return page;
}

// A list's column of rows on its page.
GameObject* Rows(GameObject* page, const char* name) {
    // Row heights come from each row's LayoutElement, and nothing is stretched to fill the column,
    // so a short list keeps its normal rows. Four first-mate rows take 4 * 150 + 3 * 16 = 648 of
    // the 700 units.
    GameObject* content = ui::Box(name, page->transform(), {0, 20}, {960, 700});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(16.0f);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    return content;
}

// A material card of the strip: a card face that takes the finger, and its tier badge.
const engine::RegisterTemplate kMaterialCard(UpgradeScreens::kMaterialCard, [](GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 120});
    // This image is not made with Picture, so its raycast setting is left alone, while the face
    // and badge below have theirs turned off. A touch on either of those falls through to the card
    // itself.
    root.AddComponent<engine::Image>()->SetColor({0.3f, 0.35f, 0.5f, 1.0f});
    auto* layout = root.AddComponent<engine::LayoutElement>();
    // The cell reserved for a card is 120 wide and the card 100, which leaves a gap of 20.
    // CardParts gives the strip the same constant as its ElementSize, so cell and step must change
    // together.
    layout->SetMinWidth(UpgradeScreens::kMaterialCardStep);
    layout->SetPreferredWidth(UpgradeScreens::kMaterialCardStep);
    layout->SetMinHeight(120);
    layout->SetPreferredHeight(120);
    auto* card = root.AddComponent<Quorvale::Prototyping::UpgradeCardScrollItem>();
    card->rect = rect;
    Picture("CardFace", root.transform(), {0, 10}, {70, 70}, {0.55f, 0.6f, 0.75f, 1.0f});
    GameObject* badge =
        Picture("LevelContainer", root.transform(), {0, -38}, {70, 36}, {0.1f, 0.1f, 0.1f, 0.9f})
            ->gameObject();
    // The level text is a child of the badge, so switching LevelContainer on or off shows or hides
    // both. The badge starts hidden.
    card->LevelContainer = badge;
    card->Level = Label("Level", badge->transform(), {0, 0}, {70, 36}, 26);
    badge->SetActive(false);
});

// The item's card on the left of a forge screen and the strip of cards on its right.
void CardParts(Quorvale::Prototyping::UpgradeMenuBase& menu, engine::Transform* page) {
    // Builds the two side parts and stores pointers to them in the menu. Both hang under `page`,
    // so the menu component and these objects should share that page's lifetime.
    GameObject* card = ui::Box(UpgradeScreens::kItemCard, page, {-620, 220}, {280, 280});
    card->AddComponent<engine::Image>()->SetColor(kRow);
    auto* item = card->AddComponent<Quorvale::Prototyping::EquipmentItemUI>();
    item->ItemIcon =
        Picture("ItemCardIcon", card->transform(), {0, 40}, {130, 130}, {1.0f, 1.0f, 1.0f, 1.0f});
    item->CardAmountText = Label("ItemCardLevel", card->transform(), {95, 105}, {80, 50}, 30);
    item->StatText = Label("ItemCardStat", card->transform(), {0, -60}, {240, 44}, 32);
    GameObject* stars = ui::Box("ItemCardStars", card->transform(), {0, -110}, {240, 40});
    for (int i = 0; i < 5; ++i) {
        // Five stars at x = -96, -48, 0, 48 and 96, centred on their container. Only the container
        // is handed to the item card, so the stars are reached as its children, in left to right
        // order.
        Picture("Star", stars->transform(), {-96.0f + 48.0f * static_cast<float>(i), 0}, {36, 36},
                kGold);
    }
    item->StarContainer = stars->transform();
    menu.ItemCard = item;

    GameObject* view = ui::Box(UpgradeScreens::kCardStrip, page, {620, 250}, {380, 140});
    view->AddComponent<engine::Image>()->SetColor({0.08f, 0.12f, 0.18f, 1.0f});
    // The row gets the same 380 by 140 as the view it sits in; keep the two sizes equal. At a step
    // of 120 the view has room for three cards and a sliver of a fourth, the hint that there is
    // more to scroll to.
    auto* scroll = ui::ForwardedRow(*view, {380, 140});
    // Cards line up from the left edge, even when there are too few to fill the strip. The layout
    // group is used unchecked, so the row's content must come with one.
    scroll->content()->GetComponent<engine::HorizontalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::MiddleLeft);
    auto* strip = view->AddComponent<Quorvale::Prototyping::UpgradeCardScroll>();
    strip->ElementSize = UpgradeScreens::kMaterialCardStep;
    // The template is found by name while the screens are being built. It was registered during
    // static initialisation by kMaterialCard above, so it is there by then.
    strip->Template = engine::Templates::Find(UpgradeScreens::kMaterialCard);
    strip->ScrollView = scroll;
    menu.CardStrip = strip;
}

}  // namespace

// Fills the fields that the forge menus have in common through their base class. The caller first
// adds its own menu component to the page, passes it here, and then adds what only that screen
// has. Call it once for each menu: the stars are appended, so a second call would leave ten of
// them.
void UpgradeScreens::ForgeParts(Quorvale::Prototyping::UpgradeMenuBase& menu,
                                engine::Transform* page) {
    UIButton* slot = hub::MakeButton("UpgradeItemSlot", page, {0, 210}, {260, 200}, "",
                                     {0.4f, 0.35f, 0.3f, 1.0f}, 30);
    // The empty slot's picture until the page is given its item.
    if (auto* face = slot->GetComponent<engine::Image>())
        face->SetSprite(ui::SpriteAt("ui/equipment/EmptySlot"));
    // The button's own text serves as the item's caption. It is moved 130 down, past the slot's
    // lower edge at 100, and widened to 700 against the slot's 260 so that a long name fits.
    slot->Text()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -130});
    slot->Text()->GetComponent<engine::RectTransform>()->SetSizeDelta({700, 90});
    menu.CurrentItemSlot = slot;
    for (int i = 0; i < 5; ++i) {
        menu.Stars.emplace_back(Picture(("Star" + std::to_string(i)).c_str(), page,
                                        {-120.0f + 60.0f * static_cast<float>(i), 20}, {44, 44},
                                        kGold));
    }
    // The ascension label shares the stars' place at {0, 20}, so it starts switched off to keep
    // from covering them.
    GameObject* ascension = ui::Box("Ascension", page, {0, 20}, {300, 50});
    ascension->SetActive(false);
    Label("AscensionLabel", ascension->transform(), {-40, 0}, {200, 50}, 34, "ASCENDED");
    menu.CurrentTierText = Label("AscensionTier", ascension->transform(), {100, 0}, {80, 50}, 34);
    menu.CurrentTierObject = ascension;
    // The fill is as large as its track and is revealed from one side by its fill amount, so the
    // bar never needs resizing. The progress text is added to the track after the fill, which
    // draws it on top.
    engine::Image* track = Picture("LevelTrack", page, {0, -50}, {640, 34}, {0.1f, 0.1f, 0.1f, 1});
    engine::Image* fill = Picture("LevelBar", track->transform(), {0, 0}, {640, 34}, kGold);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    menu.LevelProgressBar = fill;
    menu.LevelProgressText = Label("LevelProgress", track->transform(), {0, 0}, {640, 34}, 28);
    Label("CostLabel", page, {-90, -110}, {200, 50}, 34, "GOLD");
    menu.UpgradeCostText = Label("UpgradeCost", page, {60, -110}, {200, 50}, 34);
    // Captions by tier, as text only: the menu is given no number from here.
    const char* worth[] = {"1", "30", "100", "250"};
    for (int tier = 0; tier < 4; ++tier) {
        const std::string name = "Material" + std::to_string(tier);
        // The buttons stand at x = -540, -180, 180 and 540; being 300 wide, they are 60 apart.
        UIButton* button =
            hub::MakeButton(name.c_str(), page, {-540.0f + 360.0f * static_cast<float>(tier), -240},
                            {300, 120}, worth[tier], {0.3f, 0.35f, 0.5f, 1.0f}, 40);
        button->Text()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 20});
        // This must stay a reference: the assignments below fill the menu's own entry for the
        // tier, and a copy would be lost at the end of the loop pass. The index ties "Material2"
        // to entry 2.
        auto& display = menu.UpgradeMaterialButtons[static_cast<std::size_t>(tier)];
        display.ApplyButton = button;
        display.RemainingAmount =
            Label("Remaining", button->transform(), {0, -30}, {280, 50}, 30, "0");
    }
    menu.CancelButton =
        hub::MakeButton("CancelUpgrade", page, {-250, -400}, {300, 90}, "CANCEL", kBack);
    menu.ForgeButton = hub::MakeButton("Forge", page, {250, -400}, {300, 90}, "FORGE", kAction);
    // Until the cards put in reach the next tier there is nothing to forge or take back.
    ui::LooksOffWhenOff(*menu.CancelButton);
    ui::LooksOffWhenOff(*menu.ForgeButton);
    CardParts(menu, page);
}

namespace {

void EquipmentScreen(Quorvale::UI::MenuManager& menus, engine::Transform* canvas) {
    GameObject* page =
        Page(menus, canvas, UpgradeScreens::kEquipmentMenu, "UPGRADES", "UpgradeClose");
    auto* menu = page->AddComponent<Quorvale::Prototyping::EquipmentUpgradeMenu>();
    UpgradeScreens::ForgeParts(*menu, page->transform());
    // The neighbour buttons flank the item slot at the same height, 330 to each side. They belong
    // to this screen alone, which is why they are not in ForgeParts.
    menu->PreviousSlot = hub::MakeButton("PreviousUpgradeSlot", page->transform(), {-330, 210},
                                         {180, 150}, "<", {0.3f, 0.28f, 0.25f, 1.0f});
    menu->NextSlot = hub::MakeButton("NextUpgradeSlot", page->transform(), {330, 210}, {180, 150},
                                     ">", {0.3f, 0.28f, 0.25f, 1.0f});
}

// A row of five stars under `parent`.
Quorvale::Saltreign::FirstMate::FirstMateListItem::Stars StarRow(engine::Transform* parent,
                                                                 const char* name, float y) {
    // Collects the star objects in left to right order, so entry 0 is the first star. With x = 60
    // + 26 * i the last one is centred at 164 and ends at 175, exactly where the row's upgrade
    // button begins; a wider row of stars would run under that button.
    Quorvale::Saltreign::FirstMate::FirstMateListItem::Stars stars;
    Label(name, parent, {-10, y}, {110, 36}, 22, name);
    for (int i = 0; i < 5; ++i) {
        stars.Objects.emplace_back(
            Picture("Star", parent, {60.0f + 26.0f * static_cast<float>(i), y}, {22, 22}, kGold)
                ->gameObject());
    }
    return stars;
}

const engine::RegisterTemplate kFirstMateRow(UpgradeScreens::kFirstMateRow, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({960, 150});
    // The list column sizes the row by this preferred height, so it must be kept equal to the 150
    // in the size above.
    root.AddComponent<engine::LayoutElement>()->SetPreferredHeight(150);
    root.AddComponent<engine::Image>()->SetColor(kRow);
    root.AddComponent<engine::CanvasGroup>();
    auto* row = root.AddComponent<Quorvale::Saltreign::FirstMate::FirstMateListItem>();
    GameObject* selected = ui::Box("Equipped", root.transform(), {-450, 0}, {40, 40});
    selected->AddComponent<engine::Image>()->SetColor(kGold);
    auto* toggle = selected->AddComponent<engine::Toggle>();
    // The toggle only displays which mate is chosen. A tap cannot flip it; the choice is made with
    // the SELECT button.
    toggle->SetInteractable(false);
    row->ToggleButton = toggle;
    row->FistMateAvatar =
        Picture("Avatar", root.transform(), {-360, 0}, {110, 110}, {0.5f, 0.4f, 0.3f, 1.0f});
    row->Name = Label("Name", root.transform(), {-180, 30}, {240, 50}, 38);
    row->LevelText = Label("Level", root.transform(), {-180, -30}, {240, 40}, 30);
    // The three star rows are pushed without naming their stat, so their position in Stats is what
    // tells them apart. Reordering these lines changes which stat each entry shows.
    row->Stats.push_back(StarRow(root.transform(), "DAMAGE", 40));
    row->Stats.push_back(StarRow(root.transform(), "HEALTH", 0));
    row->Stats.push_back(StarRow(root.transform(), "SPEED", -40));
    row->UpgradeButton = hub::MakeButton("FirstMateUpgrade", root.transform(), {260, 0}, {170, 90},
                                         "UPGRADE", {0.3f, 0.35f, 0.5f, 1.0f}, 34)
                             ->gameObject();
    row->SelectButton = hub::MakeButton("FirstMateSelect", root.transform(), {410, 0}, {120, 90},
                                        "SELECT", kAction, 30)
                            ->gameObject();
    // This label covers x = 190 to 470, the area of the two buttons, so a readable row shows
    // either the label or the buttons.
    row->NotFound =
        Label("NotFound", root.transform(), {330, 0}, {280, 60}, 32, "NOT FOUND")->gameObject();
});

void FirstMateScreens(Quorvale::UI::MenuManager& menus, engine::Transform* canvas) {
    GameObject* page =
        Page(menus, canvas, UpgradeScreens::kFirstMatesMenu, "FIRST MATES", "FirstMatesClose");
    GameObject* content = Rows(page, "FirstMateRows");
    // Lets the group have no toggle on at all; without it the group would hold on to one selected
    // row.
    content->AddComponent<engine::ToggleGroup>()->SetAllowSwitchOff(true);
    auto* list = page->AddComponent<Quorvale::Saltreign::FirstMate::FirstMateList>();
    list->ContentContainer = content->transform();
    list->ListItem = engine::Templates::Find(UpgradeScreens::kFirstMateRow);

    // The id comes from the first-mate code and not from UpgradeScreens, because nothing here
    // tells the list which menu to open. The skill list, in contrast, is given its target below.
    GameObject* forge = Page(menus, canvas, Quorvale::Saltreign::FirstMate::kFirstMateMenu,
                             "FIRST MATE", "FirstMateMenuClose");
    auto* menu = forge->AddComponent<Quorvale::Saltreign::FirstMate::FirstMateUpgradeMenu>();
    UpgradeScreens::ForgeParts(*menu, forge->transform());
    menu->FirstMateNameText = Label("FirstMateName", forge->transform(), {0, 340}, {800, 60}, 44);
    const char* names[] = {"DAMAGE", "HEALTH", "SPEED"};
    // Runs parallel to `names`: entry i of both describes the same bar, so add or move entries in
    // both. The bars go down the right side at y = 20, -60 and -140.
    const StatNames stats[] = {StatNames::Damage, StatNames::Health, StatNames::Speed};
    for (int i = 0; i < 3; ++i) {
        GameObject* bar = ui::Box(names[i], forge->transform(),
                                  {620, 20.0f - 80.0f * static_cast<float>(i)}, {320, 70});
        Label("Name", bar->transform(), {-80, 0}, {160, 70}, 24, names[i]);
        menu->StatsUI.StatUI.push_back(
            {stats[i], Label("Amount", bar->transform(), {80, 0}, {160, 70}, 28)});
    }
}

// Shared by the list rows and the header of the skill forge. It leaves the upgrade button and the
// canvas group to the caller: kSkillRow adds both, the header neither.
void SkillRowParts(Quorvale::Saltreign::Skills::SkillListItem& row, engine::Transform* root) {
    row.SkillIcon = Picture("SkillIcon", root, {-410, 0}, {100, 100}, {0.45f, 0.3f, 0.5f, 1.0f});
    row.Title = Label("SkillTitle", root, {-230, 30}, {240, 50}, 38);
    row.LevelText = Label("SkillLevel", root, {-230, -30}, {240, 40}, 30);
    row.Description = Label("SkillDescription", root, {70, 0}, {340, 120}, 24);
}

const engine::RegisterTemplate kSkillRow(UpgradeScreens::kSkillRow, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({960, 140});
    root.AddComponent<engine::LayoutElement>()->SetPreferredHeight(140);
    root.AddComponent<engine::Image>()->SetColor(kRow);
    auto* row = root.AddComponent<Quorvale::Saltreign::Skills::SkillListItem>();
    row->Canvasgroup = root.AddComponent<engine::CanvasGroup>();
    SkillRowParts(*row, root.transform());
    row->UpgradeButton = hub::MakeButton("SkillUpgrade", root.transform(), {370, 0}, {180, 90},
                                         "UPGRADE", {0.3f, 0.35f, 0.5f, 1.0f}, 34);
});

void SkillScreens(Quorvale::UI::MenuManager& menus, engine::Transform* canvas) {
    GameObject* page = Page(menus, canvas, UpgradeScreens::kSkillsMenu, "SKILLS", "SkillsClose");
    GameObject* content = Rows(page, "SkillRows");
    auto* list = page->AddComponent<Quorvale::Saltreign::Skills::SkillList>();
    list->ContentContainer = content->transform();
    list->ListItem = engine::Templates::Find(UpgradeScreens::kSkillRow);
    // Must be the id that the forge page below is registered under, since the list knows the page
    // only by this string.
    list->UpgradeMenu = UpgradeScreens::kSkillMenu;

    GameObject* forge =
        Page(menus, canvas, UpgradeScreens::kSkillMenu, "SKILL", "SkillUpgradeClose");
    auto* menu = forge->AddComponent<Quorvale::Saltreign::Skills::SkillsUpgradeMenu>();
    UpgradeScreens::ForgeParts(*menu, forge->transform());
    // The header row above the forge, without its own upgrade button.
    GameObject* header = ui::Box("SkillHeader", forge->transform(), {0, 340}, {960, 120});
    auto* row = header->AddComponent<Quorvale::Saltreign::Skills::SkillListItem>();
    SkillRowParts(*row, header->transform());
    menu->SkillInfoPanel = row;
    menu->SkillDescription =
        Label("SkillScreenDescription", forge->transform(), {-620, -20}, {360, 140}, 24);
    const char* names[] = {"LASTS", "DAMAGE", "COOLDOWN"};
    for (int i = 0; i < 3; ++i) {
        GameObject* bar = ui::Box(names[i], forge->transform(),
                                  {620, 20.0f - 80.0f * static_cast<float>(i)}, {320, 70});
        Label("Name", bar->transform(), {-80, 0}, {160, 70}, 24, names[i]);
        GameObject* amount = ui::Box("Amount", bar->transform(), {80, 0}, {160, 70});
        // The position links caption and value: 0 is LASTS, 1 DAMAGE and 2 COOLDOWN. The text sits
        // inside its own "Amount" box, so moving or hiding AmountObject affects the value but
        // leaves the caption in place.
        auto& stat = menu->SkillStats[static_cast<std::size_t>(i)];
        stat.AmountObject = amount->transform();
        stat.AmountText = Label("Value", amount->transform(), {0, 0}, {160, 70}, 28);
    }
}

// Adds no click listener; the MenuButton component carries the id to open. That id has to match
// one given to Page, or the button has no page to lead to.
void MainButton(engine::Transform* main, const char* name, engine::Vector2 at, const char* label,
                const char* menu) {
    auto* opener = hub::MakeButton(name, main, at, {240, 90}, label, {0.4f, 0.3f, 0.2f, 1.0f}, 34)
                       ->gameObject()
                       ->AddComponent<Quorvale::UI::MenuButton>();
    opener->MenuId = menu;
}

}  // namespace

// Builds every page first and then the buttons that refer to them by id. The buttons are 90 high
// and 110 apart, which leaves 20 between them.
void UpgradeScreens::Place(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                           engine::Transform* main) {
    EquipmentScreen(menus, canvas);
    FirstMateScreens(menus, canvas);
    SkillScreens(menus, canvas);
    MainButton(main, "UpgradesButton", {820, 30}, "UPGRADES", kEquipmentMenu);
    MainButton(main, "FirstMatesButton", {820, -80}, "MATES", kFirstMatesMenu);
    MainButton(main, "SkillsButton", {820, -190}, "SKILLS", kSkillsMenu);
}

}  // namespace content
