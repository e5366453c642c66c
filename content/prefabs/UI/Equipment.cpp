/*
 * Builds the equipment screens in code: it registers templates for slots, list elements, shop
 * cards and ammunition rows, and places the menus that use them. SlotParts dresses the slots of
 * the grids, the inspector and the shop alike, and the builders around it add what their own
 * screen needs. PlaceHubMenu must run PlaceScreen before PlaceStatsAndCombine, because the second
 * step reads the inspector that the first one stored in the manager. PlaceScreen looks at the
 * manager's real type and gives an EquipmentManager richer categories, slots and inspector. The
 * menus are entered in a MenuManager under the same ids that their opening buttons carry.
 */
#include "content/prefabs/UI/Equipment.h"

#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/items/equipment/EquipmentStats.h"
#include "game/items/equipment/fitting/BuyAmmoPage.h"
#include "game/items/equipment/fitting/BuyPowerUpPopupUI.h"
#include "game/items/equipment/fitting/DragPart.h"
#include "game/items/equipment/fitting/EquipmentInspector.h"
#include "game/items/equipment/fitting/EquipmentManager.h"
#include "game/items/equipment/fitting/EquipsPage.h"
#include "game/items/equipment/fitting/InspectorSlot.h"
#include "game/items/equipment/fitting/ItemCategory.h"
#include "game/items/equipment/fitting/ItemInspector.h"
#include "game/items/equipment/fitting/ItemManager.h"
#include "game/items/equipment/fitting/ItemSlot.h"
#include "game/items/equipment/fitting/PartScroll.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace content {
namespace {

using engine::GameObject;
using Quorvale::Equipment::ItemSlot;

// A picture that takes no touch: with the raycast target off, a finger on it reaches the slot,
// card or button underneath. Use ui::Panel directly for an image that has to be tapped.
engine::Image* Decor(const char* name, engine::Transform* parent, engine::Vector2 at,
                     engine::Vector2 size, engine::Color colour) {
    engine::Image* image = ui::Panel(name, parent, at, size, colour);
    image->SetRaycastTarget(false);
    return image;
}

using ui::Label;
using ui::SpriteAt;

// A trigger reports overlaps without pushing anything. The slots and the drag icon both get one,
// which lets a dragged item notice the slot it is over.
void TriggerBox(GameObject& object, engine::Vector2 size) {
    auto* box = object.AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
}

// A slot's parts on `root`, an ItemSlot the size of `size`; its icon shows the sprite of
// `emptyPath` while the slot is empty.
void SlotParts(GameObject& root, ItemSlot& slot, float size,
               const char* emptyPath = "ui/equipment/EmptySlot") {
    // The rect is fetched, not added, so the root must already have one when this is called. The
    // slot's rect field is set to it here, and a caller that wants another rect has to assign it
    // afterwards, as ShopCard does.
    auto* rect = root.GetComponent<engine::RectTransform>();
    slot.rect = rect;
    const engine::Vector2 full{size, size};
    slot.Glow = Decor("Glow", root.transform(), {0, 0}, full, {1, 1, 1, 0.7f});
    // The glow starts switched off, while its colour is already set, so showing it takes no more
    // than activating the object.
    slot.Glow->gameObject()->SetActive(false);
    slot.EmptyIcon =
        Decor("EmptyIcon", root.transform(), {0, 0}, full * 0.4f, {0.3f, 0.35f, 0.45f, 1})
            ->gameObject();
    // The parts scale with the slot. For a size of 100 the icon is 80 wide, and the level badge
    // below is 35 wide with its centre at (30, -30), so it reaches 47.5 and stays inside the edge
    // at 50.
    slot.Icon = Decor("Icon", root.transform(), {0, 0}, full * 0.8f, {1, 1, 1, 1});
    slot.Icon->SetSprite(SpriteAt(emptyPath));
    GameObject* badge = Decor("LevelContainer", root.transform(), {size * 0.3f, -size * 0.3f},
                              full * 0.35f, {0.1f, 0.1f, 0.1f, 0.9f})
                            ->gameObject();
    slot.LevelContainer = badge;
    slot.Level = Label("Level", badge->transform(), {0, 0}, full * 0.35f, 24);
    badge->SetActive(false);
    // A tenth larger than the slot: at a size of 100 the mark is 110 wide and shows 5 units beyond
    // each edge.
    GameObject* mark =
        Decor("Selection", root.transform(), {0, 0}, full * 1.1f, {1, 0.85f, 0.2f, 0.5f})
            ->gameObject();
    slot.Selection = mark;
    // Active but fully transparent, so it shows nothing until its colour is changed. It covers the
    // slot without blocking touches because Decor takes it out of raycasts.
    slot.Incompatible = Decor("Incompatible", root.transform(), {0, 0}, full, {0, 0, 0, 0});
    TriggerBox(root, full);
}

// A slot of one kind: empty, it shows a dim picture of what fits there.
void Slot(GameObject& root, const char* emptyPath) {
    // The rect has to be added before SlotParts runs, since that function looks it up on the root.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({Equipment::kSlotSize, Equipment::kSlotSize});
    root.AddComponent<engine::Image>()->SetColor({0.18f, 0.22f, 0.3f, 1});
    auto* slot = root.AddComponent<ItemSlot>();
    // Set for the template slots that fill the grids. The slots of the inspector and of the shop
    // cards are built without it and keep the default.
    slot->_toggle = true;
    SlotParts(root, *slot, Equipment::kSlotSize, emptyPath);
}

void ListElement(GameObject& root) {
    // The visible square is ten units smaller than the step from one element to the next, which
    // leaves the gap between neighbours.
    const float size = Equipment::kElementStep - 10.0f;
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({size, size});
    root.AddComponent<engine::Image>()->SetColor({0.2f, 0.25f, 0.33f, 1});
    // The row lays its elements out by their sizes: the element keeps its square, so the whole
    // of it takes a finger.
    auto* layout = root.AddComponent<engine::LayoutElement>();
    // The width asked for is the whole step and the height is that of the square: a step of 110
    // gives 110 by 100. PlaceScreen hands the same kElementStep to the list as its ElementSize, so
    // the two must change together.
    layout->SetMinWidth(Equipment::kElementStep);
    layout->SetPreferredWidth(Equipment::kElementStep);
    layout->SetMinHeight(size);
    layout->SetPreferredHeight(size);
    auto* element = root.AddComponent<Quorvale::Equipment::PartScrollItem>();
    element->rect = rect;
    // A filled square, not an outline. It is added before the icon and so lies beneath it, and the
    // icon covers 0.8 of the side, which leaves a tenth visible on each edge as the border.
    element->RarityBorder =
        Decor("RarityBorder", root.transform(), {0, 0}, {size, size}, {1, 1, 1, 0.7f});
    element->Icon =
        Decor("Icon", root.transform(), {0, 0}, {size * 0.8f, size * 0.8f}, {1, 1, 1, 1});
    GameObject* badge = Decor("LevelContainer", root.transform(), {size * 0.3f, -size * 0.3f},
                              {40, 40}, {0.1f, 0.1f, 0.1f, 0.9f})
                            ->gameObject();
    // Unlike the badge of a slot, this one is left switched on, as a list element stands for an
    // item from the start.
    element->LevelContainer = badge;
    element->Level = Label("Level", badge->transform(), {0, 0}, {40, 40}, 24);
}

// These objects register their builders by name while static variables are initialised, so the
// templates can be found by the time a screen is placed.
const engine::RegisterTemplate kSlotTemplate(Equipment::kSlot, [](GameObject& root) {
    Slot(root, "ui/equipment/EmptySlot");
});
// The index is the kind: 0 cannon, 1 sail, 2 hull. PlaceScreen looks up kSlotsByKind[i] next to
// its own arrays, so a changed order here would put sail slots into the cannon grid, for instance.
const engine::RegisterTemplate kCannonSlot(Equipment::kSlotsByKind[0], [](GameObject& root) {
    Slot(root, "ui/equipment/EmptyCannon");
});
const engine::RegisterTemplate kSailSlot(Equipment::kSlotsByKind[1], [](GameObject& root) {
    Slot(root, "ui/equipment/EmptySail");
});
const engine::RegisterTemplate kHullSlot(Equipment::kSlotsByKind[2], [](GameObject& root) {
    Slot(root, "ui/equipment/EmptyHull");
});
const engine::RegisterTemplate kElementTemplate(Equipment::kPartScrollItem, ListElement);

// Fixes the caption size at 30 for these screens. An empty text is passed where the caption is
// filled in later, as on the combine and price buttons.
Quorvale::UI::UIButton* Button(const char* name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, const char* text, engine::Color colour) {
    return ui::LabelledButton(name, parent, at, size, text, colour, 30);
}

// Makes a plain ItemSlot in spite of its name; the component type called InspectorSlot is added by
// DetailSlot. This is the simpler variant, for managers that are not an EquipmentManager.
ItemSlot* InspectorSlot(const char* name, engine::Transform* parent, engine::Vector2 at) {
    GameObject* go = ui::Box(name, parent, at, {Equipment::kSlotSize, Equipment::kSlotSize});
    go->AddComponent<engine::Image>()->SetColor({0.18f, 0.22f, 0.3f, 1});
    auto* slot = go->AddComponent<ItemSlot>();
    SlotParts(*go, *slot, Equipment::kSlotSize);
    return slot;
}

// An inspector slot of the harbour's screen: the item with its tier, level, experience bar and
// main figure below it, and the preview of feeding another item into it.
Quorvale::Equipment::InspectorSlot* DetailSlot(const char* name, engine::Transform* parent,
                                               engine::Vector2 at) {
    const float size = Equipment::kSlotSize;
    GameObject* go = ui::Box(name, parent, at, {size, size});
    go->AddComponent<engine::Image>()->SetColor({0.18f, 0.22f, 0.3f, 1});
    auto* slot = go->AddComponent<Quorvale::Equipment::InspectorSlot>();
    // An InspectorSlot is also an ItemSlot, so the common parts go into its inherited fields and
    // the lines below add the details.
    SlotParts(*go, *slot, size);
    // The label's centre is 20 above the slot's top edge and it is 36 high, so its lower side ends
    // 2 units clear of the slot.
    slot->Tier = Label("Tier", go->transform(), {0, size * 0.5f + 20}, {200, 36}, 24);
    slot->LevelPreview =
        Label("LevelPreview", go->transform(), {size * 0.5f + 30, -size * 0.3f}, {60, 36}, 24);
    slot->ExperienceBar = Decor("ExperienceBar", go->transform(), {0, -size * 0.5f - 10},
                                {size, 10}, {0.3f, 0.7f, 0.9f, 1});
    // A filled image shows progress through its fill amount, so the bar's rect keeps its full
    // width at any level of experience.
    slot->ExperienceBar->SetType(engine::Image::Type::Filled);
    // Lies exactly over the bar and is added after it. At an alpha of 0.6 the present experience
    // stays visible through the previewed gain.
    slot->ExperiencePreview = Decor("ExperiencePreview", go->transform(), {0, -size * 0.5f - 10},
                                    {size, 10}, {0.5f, 0.9f, 1, 0.6f});
    slot->ExperiencePreview->SetType(engine::Image::Type::Filled);
    // The three rows share one place under the slot, because an item shows one main figure. All of
    // them start hidden, and switching on two at once would print them over each other.
    Quorvale::Equipment::Stat* rows[3] = {&slot->Damage, &slot->Health, &slot->Speed};
    for (Quorvale::Equipment::Stat* row : rows) {
        GameObject* line = ui::Box("Figure", go->transform(), {0, -size * 0.5f - 40}, {200, 36});
        row->Container = line;
        row->MainText = Label("Value", line->transform(), {-30, 0}, {120, 36}, 26);
        row->Preview = Label("Preview", line->transform(), {60, 0}, {80, 36}, 24);
        line->SetActive(false);
    }
    return slot;
}

}  // namespace

// Builds the screen under the parent and fills the manager's fields as it goes: categories, list,
// tabs, inspector and, at the end, the drag icon. It accepts either kind of manager and chooses
// the component types to match. The manager must outlast the call, but nothing here keeps a
// pointer to it.
void Equipment::PlaceScreen(Quorvale::Equipment::ItemManager& manager, engine::Transform* parent) {
    // The grids: cannons and sails three by two, the hull alone.
    const engine::Vector2 gridAt[3] = {{-620, 250}, {-620, -30}, {-260, 110}};
    // One index ties all the arrays of this function together, along with kGrids, kSlotsByKind,
    // kTabs and kPages. Index 1, for example, is the sail grid, its three columns, the title
    // SAILS, EquipmentType::Sail and the sail slot template. A new or moved kind has to be changed
    // in each of them.
    const int columns[3] = {3, 3, 1};
    const char* titles[3] = {"CANNONS", "SAILS", "HULL"};
    const EquipmentType types[3] = {EquipmentType::Cannon, EquipmentType::Sail,
                                    EquipmentType::Hull};
    // Emptied first so that the list holds exactly the three kinds built below, in the order of
    // their index.
    manager.Categories.clear();
    for (int i = 0; i < 3; ++i) {
        // Counts one gap per column, one more than is needed. With slots of 100 and three columns
        // the box is 330 wide and the cells take 320; the fixed column count keeps the spare 10
        // from mattering.
        const float width = static_cast<float>(columns[i]) * (kSlotSize + 10.0f);
        GameObject* grid = ui::Box(kGrids[i], parent, gridAt[i], {width, 2 * (kSlotSize + 10)});
        auto* cells = grid->AddComponent<engine::GridLayoutGroup>();
        cells->SetCellSize({kSlotSize, kSlotSize});
        cells->SetSpacing({10, 10});
        cells->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        cells->SetConstraintCount(columns[i]);
        // The title hangs on the screen and not on the grid, where the layout group would arrange
        // it as one more cell.
        Label("Title", parent, gridAt[i] + engine::Vector2{0, kSlotSize + 40}, {300, 40}, 30,
              titles[i]);
        // The harbour's screen hides the slots its ship cannot use.
        Quorvale::Equipment::ItemCategory* slots =
            dynamic_cast<Quorvale::Equipment::EquipmentManager*>(&manager)
                ? grid->AddComponent<Quorvale::Equipment::EquipmentCategory>()
                : grid->AddComponent<Quorvale::Equipment::ItemCategory>();
        // No slot is created here. The category receives the template of its kind and the grid as
        // container, so slots made in it are arranged as cells.
        slots->Prefab = engine::Templates::Find(kSlotsByKind[i]);
        slots->Container = grid->transform();
        Quorvale::Equipment::ItemManager::Category category;
        category.Type = types[i];
        category.Slots = slots;
        manager.Categories.push_back(category);
    }

    // The inventory list along the bottom, scrolled by drags forwarded from its elements.
    GameObject* view = ui::Box("PartScroll", parent, {-200, -400}, {1300, 150});
    view->AddComponent<engine::Image>()->SetColor({0.08f, 0.12f, 0.18f, 1});
    auto* scroll = ui::ForwardedRow(*view, {1300, 150});
    // Keeps a list that is shorter than the view at the left edge instead of centring it.
    scroll->content()->GetComponent<engine::HorizontalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::MiddleLeft);
    auto* list = view->AddComponent<Quorvale::Equipment::PartScroll>();
    // Must equal the width that ListElement asks for in the row, otherwise the list and the layout
    // would disagree about where an element stands.
    list->ElementSize = kElementStep;
    list->Prefab = engine::Templates::Find(kPartScrollItem);
    list->_customScrollRect = scroll;
    manager.ItemScroll = list;

    // The tabs above the list.
    GameObject* tabs = ui::Box("CategoryTabs", parent, {-200, -285}, {600, 70});
    auto* menu = tabs->AddComponent<Quorvale::UI::UISwitchMenu>();
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -200, 0 and 200. With a width of 190 that leaves gaps of 10, and the
        // last tab ends at 295, inside the half width of 300.
        menu->UIButtons.emplace_back(Button(kTabs[i], tabs->transform(),
                                            {-200.0f + 200.0f * static_cast<float>(i), 0},
                                            {190, 64}, titles[i], {0.25f, 0.3f, 0.4f, 1}));
    }
    // Each tab's page: the caption of the list it shows.
    const char* captions[3] = {"Spare cannons", "Spare sails", "Spare hulls"};
    // Buttons and pages are matched by position, so page i must be added as the partner of tab i.
    // A page is just a caption: all three lie in the same place, and the one list below the tabs
    // serves every kind.
    for (int i = 0; i < 3; ++i) {
        engine::Text* caption = Label(kPages[i], parent, {450, -400}, {300, 60}, 30, captions[i]);
        menu->Menus.emplace_back(caption->GetComponent<engine::RectTransform>());
    }
    manager.CategorySwitchMenu = menu;

    // The inspector on the right; the harbour's screen shows each item's details.
    GameObject* panel = ui::Box("Inspector", parent, {650, 60}, {520, 640});
    panel->AddComponent<engine::Image>()->SetColor({0.1f, 0.14f, 0.2f, 0.97f});
    // Held as the base type so that the buttons below are assigned in one way for both kinds of
    // inspector.
    Quorvale::Equipment::ItemInspector* inspector = nullptr;
    // The same test as for the categories. PlaceStatsAndCombine later casts the stored inspector
    // to EquipmentInspector and skips the combine panel when that fails, so the two choices have
    // to stay in step.
    if (dynamic_cast<Quorvale::Equipment::EquipmentManager*>(&manager)) {
        inspector = panel->AddComponent<Quorvale::Equipment::EquipmentInspector>();
        inspector->SelectedEquipmentSlot =
            DetailSlot("InspectorEquipment", panel->transform(), {-110, 170});
        inspector->SelectedInventorySlot =
            DetailSlot("InspectorInventory", panel->transform(), {110, 170});
    } else {
        inspector = panel->AddComponent<Quorvale::Equipment::ItemInspector>();
        inspector->SelectedEquipmentSlot =
            InspectorSlot("InspectorEquipment", panel->transform(), {-110, 170});
        inspector->SelectedInventorySlot =
            InspectorSlot("InspectorInventory", panel->transform(), {110, 170});
    }
    inspector->EquipButton = Button("EquipButton", panel->transform(), {-120, -60}, {220, 70},
                                    "EQUIP", {0.25f, 0.5f, 0.3f, 1})
                                 ->gameObject();
    // Occupies the same place as the equip button, so at most one of the two should be visible at
    // a time.
    inspector->SwitchButton = Button("SwitchButton", panel->transform(), {-120, -60}, {220, 70},
                                     "SWITCH", {0.25f, 0.45f, 0.55f, 1})
                                  ->gameObject();
    inspector->UnequipButton = Button("UnequipButton", panel->transform(), {120, -60}, {220, 70},
                                      "UNEQUIP", {0.5f, 0.35f, 0.25f, 1})
                                   ->gameObject();
    // Created without a caption, which is set below and moved to the left. The button reaches from
    // -150 to 150 and the price label takes 30 to 150, its right part.
    Quorvale::UI::UIButton* combine = Button("CombineButton", panel->transform(), {0, -160},
                                             {300, 70}, "", {0.55f, 0.45f, 0.2f, 1});
    inspector->CombineButton = combine->gameObject();
    // Looked up before the price label is added to the same button, so the search cannot return
    // the price. If no text is found the button simply stays without a caption.
    if (engine::Text* comboLabel = combine->GetComponentInChildren<engine::Text>(true)) {
        comboLabel->SetText("COMBINE");
        comboLabel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-50, 0});
    }
    inspector->CombinePrice = Label("CombinePrice", combine->transform(), {90, 0}, {120, 60}, 30);
    inspector->CloseButton = Button("InspectorClose", panel->transform(), {0, -260}, {220, 64},
                                    "CLOSE", {0.35f, 0.3f, 0.25f, 1});
    manager.Inspector = inspector;

    // The drag icon, drawn over everything: a trigger box on a kinematic 2D body.
    GameObject* icon = ui::Box("DragIcon", parent, {0, 0}, {kSlotSize * 0.9f, kSlotSize * 0.9f});
    auto* image = icon->AddComponent<engine::Image>();
    image->SetColor({0.95f, 0.9f, 0.7f, 0.9f});
    // The icon travels under the finger, so it must not catch the touches meant for what lies
    // below it.
    image->SetRaycastTarget(false);
    // Smaller than a slot on purpose of layout: with slots of 100 and gaps of 10, an icon centred
    // on a slot reaches 45 from the middle, while the neighbour begins at 60, so it touches one
    // slot alone.
    TriggerBox(*icon, {kSlotSize * 0.9f, kSlotSize * 0.9f});
    auto* body = icon->AddComponent<engine::Rigidbody2D>();
    // The slots have boxes but no body, so the icon carries the body of the pair. Being kinematic,
    // it is not moved by gravity or forces, and its position is left to the dragging code.
    body->SetIsKinematic(true);
    auto* drag = icon->AddComponent<Quorvale::Equipment::DragPart>();
    drag->Icon = image;
    list->DragItem = drag;
    // One icon is shared by the list and all categories. This has to come after the loop that
    // fills Categories, since a category added later would have no drag item.
    for (auto& category : manager.Categories) category.Slots->DragItem = drag;
}

// Builds the popup on the canvas and enters it in the menu manager. Nothing is returned: from here
// on it is reached through its id.
void Equipment::PlacePowerUpPopup(Quorvale::UI::MenuManager& menus, engine::Transform* canvas) {
    GameObject* menu = ui::Box(kPowerUpMenu, canvas, {0, 150}, {720, 500});
    // Switched off before the popup component is added, so it starts closed and its fields are
    // filled before it is first shown.
    menu->SetActive(false);
    menu->AddComponent<engine::Image>()->SetColor({0.08f, 0.11f, 0.17f, 0.97f});
    auto* popup = menu->AddComponent<Quorvale::PowerUp::BuyPowerUpPopupUI>();
    // The popup, the record's id and the record's name all use this one constant. They have to
    // agree for the popup and the manager to mean the same menu.
    popup->MenuName = kPowerUpMenu;
    engine::Text* title = Label("PowerUpTitle", menu->transform(), {0, 190}, {640, 70}, 44);
    // The field holds the Localize component and not the text, so the component is put on the
    // object that carries the title's text.
    popup->TitleText = title->gameObject()->AddComponent<engine::Localize>();
    popup->Icon =
        Decor("PowerUpIcon", menu->transform(), {0, 95}, {110, 110}, {0.9f, 0.8f, 0.4f, 1});
    popup->AmountText = Label("PowerUpAmount", menu->transform(), {0, 15}, {300, 50}, 34);
    // The two buttons are 280 wide around -170 and 170, which leaves 60 between them. Each cost
    // label spans 50 to 140 from its button's centre and so ends flush with the right edge.
    popup->SoftCurrencyButton = Button("PowerUpGold", menu->transform(), {-170, -80}, {280, 80},
                                       "GOLD", {0.55f, 0.45f, 0.2f, 1});
    popup->SoftCurrencyText =
        Label("PowerUpGoldCost", popup->SoftCurrencyButton->transform(), {95, 0}, {90, 60}, 30);
    popup->HardCurrencyButton = Button("PowerUpGems", menu->transform(), {170, -80}, {280, 80},
                                       "GEMS", {0.3f, 0.4f, 0.6f, 1});
    popup->HardCurrencyText =
        Label("PowerUpGemCost", popup->HardCurrencyButton->transform(), {95, 0}, {90, 60}, 30);
    popup->CancelButtons.emplace_back(Button("PowerUpCancel", menu->transform(), {0, -185},
                                             {260, 64}, "CANCEL", {0.35f, 0.3f, 0.25f, 1}));
    // The manager's list receives a shared record that points at the menu object. Without it the
    // popup would exist on the canvas but have no entry to be opened by.
    auto record = std::make_shared<Quorvale::UI::MenuInfo>();
    record->Id = kPowerUpMenu;
    record->Name = kPowerUpMenu;
    record->MenuRect = menu;
    menus.Menus.push_back(record);
}

}  // namespace content

namespace content {
namespace {

// A stat panel of three rows (damage, health, speed) with their previews, in a column at `at`.
Quorvale::Equipment::EquipmentStats* StatPanel(const char* name, engine::Transform* parent,
                                               engine::Vector2 at) {
    GameObject* panel = ui::Box(name, parent, at, {300, 190});
    panel->AddComponent<engine::Image>()->SetColor({0.1f, 0.14f, 0.2f, 0.97f});
    auto* stats = panel->AddComponent<Quorvale::Equipment::EquipmentStats>();
    const char* rows[3] = {"Damage", "Health", "Speed"};
    // Pointers to the fields, in the order of the row names, let one loop fill all three. Changing
    // one array alone would put a figure under the wrong name.
    Quorvale::Equipment::Stat* stat[3] = {&stats->Damage, &stats->Health, &stats->Speed};
    for (int i = 0; i < 3; ++i) {
        // The rows are centred at 60, 0 and -60. At a height of 56 they keep 4 units apart and
        // stay inside the panel's 190.
        GameObject* row = ui::Box(rows[i], panel->transform(),
                                  {0, 60.0f - 60.0f * static_cast<float>(i)}, {280, 56});
        Label("Name", row->transform(), {-80, 0}, {120, 50}, 26, rows[i]);
        stat[i]->Container = row;
        stat[i]->MainText = Label("Value", row->transform(), {30, 0}, {100, 50}, 28);
        stat[i]->Preview = Label("Preview", row->transform(), {110, 0}, {80, 50}, 26);
    }
    return stats;
}

}  // namespace

// Call it after PlaceScreen with the same manager. It needs manager.Inspector, and the menu should
// be the object the screen was placed on, because the flash below repeats the inspector's
// coordinates.
void Equipment::PlaceStatsAndCombine(Quorvale::Equipment::EquipmentManager& manager,
                                     engine::GameObject& menu) {
    manager.Stats = StatPanel("ShipStatsPreview", menu.transform(), {70, 300});
    manager.ShipSelectStats = StatPanel("ShipStatsTotal", menu.transform(), {70, 80});
    const auto click = engine::Resources::Load<engine::AudioClip>("audio/UIClick");
    const auto fit = engine::Resources::Load<engine::AudioClip>("audio/EquipFit");
    // Selecting and deselecting share one click and the fitting actions share another sound. Each
    // action still has a field of its own, so one can be given a different clip without touching
    // the rest.
    manager.SelectInventory = manager.DeselectInventory = manager.SelectSlot =
        manager.UnequipDeselectSlot = click;
    manager.EquipCannon = manager.EquipSail = manager.EquipHull = manager.Switch = fit;
    manager.Merge = engine::Resources::Load<engine::AudioClip>("audio/EquipMerge");

    // The combine confirmation over the inspector: the fed item, the equipped item and the
    // result, the price and the confirm button; the flash over the whole panel.
    if (auto* inspector =
            dynamic_cast<Quorvale::Equipment::EquipmentInspector*>(manager.Inspector.Get())) {
        // The manager and the inspector hold the same panel, so what either writes into its rows
        // is seen on one display.
        inspector->Stats = manager.Stats;
        // Added after the screen's parts, so it lies in front of them while it is open.
        GameObject* confirm = ui::Box(kCombinePanel, menu.transform(), {0, 40}, {900, 560});
        confirm->AddComponent<engine::Image>()->SetColor({0.08f, 0.1f, 0.15f, 0.99f});
        Label("Caption", confirm->transform(), {0, 230}, {700, 60}, 40, "COMBINE");
        // The slots stand at -280, 0 and 280 with the signs halfway between, at -140 and 140, so
        // the panel reads as a sum: fed item plus equipped item equals result.
        inspector->CombineInventoryItem =
            DetailSlot("CombineFed", confirm->transform(), {-280, 90});
        inspector->CombineEquipmentItem =
            DetailSlot("CombineEquipped", confirm->transform(), {0, 90});
        inspector->CombinePreviewItem =
            DetailSlot("CombineResult", confirm->transform(), {280, 90});
        Label("Plus", confirm->transform(), {-140, 90}, {60, 60}, 48, "+");
        Label("Equals", confirm->transform(), {140, 90}, {60, 60}, 48, "=");
        // Laid out like the inspector's combine button: the caption is set and moved left first,
        // then the price goes into the freed right part.
        Quorvale::UI::UIButton* yes = Button(kConfirmCombine, confirm->transform(), {-140, -120},
                                             {300, 80}, "", {0.55f, 0.45f, 0.2f, 1});
        if (engine::Text* caption = yes->GetComponentInChildren<engine::Text>(true)) {
            caption->SetText("COMBINE");
            caption->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-50, 0});
        }
        inspector->ConfirmCombineButton = yes;
        inspector->ConfirmCombinePrice =
            Label("ConfirmCombinePrice", yes->transform(), {90, 0}, {120, 60}, 30);
        inspector->CombineCloseButton = Button(kCombineClose, confirm->transform(), {180, -120},
                                               {240, 80}, "CANCEL", {0.35f, 0.3f, 0.25f, 1});
        // Closed once its parts are in place. The inspector receives the whole panel as its
        // Container and can show or hide everything in it at once.
        confirm->SetActive(false);
        inspector->Container = confirm;
        // Repeats the position and size of the inspector panel from PlaceScreen, so moving that
        // panel means moving this one. White with an alpha of 0, it is invisible until its colour
        // is raised, and it never takes a touch.
        engine::Image* effect =
            Decor("CombineEffect", menu.transform(), {650, 60}, {520, 640}, {1, 1, 1, 0});
        inspector->CombineEffect = effect;
    }
}

// Adds the opening button to the main menu, then the screen and its tutorial page to the canvas.
// Both menus are built switched off and are entered in the manager when they are complete.
void Equipment::PlaceHubMenu(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                             engine::Transform* mainMenu, engine::Vector2 buttonAt) {
    auto* opener =
        Button(kHubButton, mainMenu, buttonAt, {240, 90}, "EQUIP", {0.3f, 0.35f, 0.5f, 1})
            ->gameObject()
            ->AddComponent<Quorvale::UI::MenuButton>();
    // The same constant names the menu object and registers it at the end of this function. A
    // different id here would leave the button with nothing to open.
    opener->MenuId = Quorvale::Equipment::EquipmentManager::kMenu;

    GameObject* menu =
        ui::Box(Quorvale::Equipment::EquipmentManager::kMenu, canvas, {0, 0}, {1920, 1080});
    menu->SetActive(false);
    menu->AddComponent<engine::Image>()->SetColor({0.05f, 0.08f, 0.12f, 0.98f});
    auto* manager = menu->AddComponent<Quorvale::Equipment::EquipmentManager>();
    // The order matters: this call stores the inspector in the manager, and the next one adds the
    // stats and the combine panel to it.
    PlaceScreen(*manager, menu->transform());
    PlaceStatsAndCombine(*manager, *menu);
    // Just the id is stored, so the page itself may be created and registered further down.
    manager->TutorialMenu = kTutorialMenu;
    // Combining pays gold: the purse above the inspector.
    ui::CurrencyCounters::PlacePurse(menu->transform(), {780, 480});

    // The screen's tutorial page, opened on its first visit and by the tutorial button.
    GameObject* tutorial = ui::Box(kTutorialMenu, canvas, {0, 0}, {1100, 620});
    // The page is a menu of its own beside the screen on the canvas, not a child of it, so it is
    // opened and closed separately.
    tutorial->SetActive(false);
    tutorial->AddComponent<engine::Image>()->SetColor({0.08f, 0.11f, 0.17f, 0.98f});
    Label("Title", tutorial->transform(), {0, 230}, {900, 70}, 44, "FITTING YOUR SHIP");
    Label("Text", tutorial->transform(), {0, 40}, {960, 260}, 30,
          "Drag a cannon, sail or hull from the list into a free slot, or select both and press "
          "EQUIP. Feed a spare item into a fitted one of its kind with COMBINE to raise its "
          "level.");
    // The manager is looked up at the moment of the tap and checked, so nothing happens if there
    // is none. It closes whichever menu is current, which is this page while its button can be
    // reached.
    Button(kTutorialClose, tutorial->transform(), {0, -220}, {260, 80}, "GOT IT",
           {0.3f, 0.45f, 0.3f, 1})
        ->onClick.AddListener(tutorial, [] {
            if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
        });
    ui::AddMenu(menus, tutorial, kTutorialMenu);
    // The listener keeps a reference that it checks on each tap, instead of relying on a plain
    // pointer to the manager.
    const engine::Ref<Quorvale::Equipment::EquipmentManager> screen(manager);
    // Leaving goes through the manager's Back and does not close the menu directly, as the
    // tutorial and the shop do, so the screen itself decides what leaving involves.
    Button(kHubBack, menu->transform(), {-820, 470}, {220, 80}, "BACK", {0.35f, 0.3f, 0.25f, 1})
        ->onClick.AddListener(menu, [screen] {
            if (auto* m = screen.Get()) m->Back();
        });
    ui::AddMenu(menus, menu, Quorvale::Equipment::EquipmentManager::kMenu);
}

}  // namespace content

namespace content {
namespace {

// A card of the equipment shop: the item's slot, its title, tier and price, the buy button
// "BuyCard" on the face for sale and the mark "Bought" on the bought face.
void ShopCard(GameObject& root) {
    const engine::Vector2 size{Equipment::kCardWidth, Equipment::kCardHeight};
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    root.AddComponent<engine::Image>()->SetColor({0.14f, 0.18f, 0.26f, 1});
    auto* card = root.AddComponent<Quorvale::Hub::ShopEquipmentSlot>();
    GameObject* item =
        ui::Box("Item", root.transform(), {0, 60}, {Equipment::kSlotSize, Equipment::kSlotSize});
    // The card is the slot component on the root, but its slot parts hang on the smaller item box.
    // The trigger box therefore covers the item and not the whole card.
    SlotParts(*item, *card, Equipment::kSlotSize);
    // Must follow SlotParts, which has just set this field to the rect of the item box. The
    // assignment points it back to the whole card.
    card->rect = rect;
    card->TitleText = Label("Title", root.transform(), {0, 150}, {240, 44}, 30);
    card->TierText = Label("Tier", root.transform(), {0, -30}, {240, 40}, 26);
    // The sale face and the bought face share one place. The bought face starts hidden, and a
    // purchase is shown by exchanging the two.
    GameObject* sale = ui::Box("ForSale", root.transform(), {0, -110}, {240, 90});
    card->CardObject = sale;
    Quorvale::UI::UIButton* buy =
        Button("BuyCard", sale->transform(), {0, 0}, {220, 80}, "", {0.55f, 0.45f, 0.2f, 1});
    // The price is the button's own caption, which is why the button was created with an empty
    // text.
    card->PriceText = buy->GetComponentInChildren<engine::Text>(true);
    const engine::Ref<Quorvale::Hub::ShopEquipmentSlot> self(card);
    buy->onClick.AddListener(card, [self] {
        if (auto* c = self.Get()) c->Buy();
    });
    GameObject* bought = ui::Box("Bought", root.transform(), {0, -110}, {240, 90});
    Label("Text", bought->transform(), {0, 0}, {240, 80}, 30, "BOUGHT");
    bought->SetActive(false);
    card->CardPurchasedObject = bought;
}

const engine::RegisterTemplate kShopCardTemplate(Equipment::kShopCard, ShopCard);

// A row of the ammunition list: icon, name and description, the owned count under its title,
// and the buy button "BuyAmmo" or the tier button "AmmoTier" in one place.
void AmmoRow(GameObject& root) {
    // The size comes from the same constants as the grid cells in PlaceShopMenu, so the fixed
    // offsets below must fit that width. The buttons, for example, reach 270 to the right of the
    // centre.
    const engine::Vector2 size{Equipment::kAmmoRowWidth, Equipment::kAmmoRowHeight};
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    root.AddComponent<engine::Image>()->SetColor({0.14f, 0.18f, 0.26f, 1});
    auto* row = root.AddComponent<Quorvale::Hub::UpgradeListItem>();
    row->Icon = Decor("Icon", root.transform(), {-230, 0}, {70, 70}, {1, 1, 1, 1});
    row->NameText = Label("Name", root.transform(), {-90, 22}, {200, 44}, 28);
    row->DescriptionText = Label("Description", root.transform(), {-90, -24}, {200, 40}, 18);
    row->DescriptionText->SetResizeTextForBestFit(true);  // the longer ones shrink to fit
    row->DescriptionText->SetResizeTextMinSize(10);
    // The upper limit equals the label's normal size, so a short description is not enlarged
    // beyond 18.
    row->DescriptionText->SetResizeTextMaxSize(18);
    row->ColumnTitle = Label("OwnedTitle", root.transform(), {60, 22}, {100, 40}, 22);
    row->ItemText = Label("Owned", root.transform(), {60, -20}, {100, 44}, 28);
    row->BuyButton =
        Button("BuyAmmo", root.transform(), {195, 0}, {150, 80}, "", {0.55f, 0.45f, 0.2f, 1});
    // Lies exactly on the buy button, so one of the two has to be hidden whenever the other is
    // shown.
    row->LevelRequiredButton =
        Button("AmmoTier", root.transform(), {195, 0}, {150, 80}, "", {0.3f, 0.3f, 0.35f, 1});
}

const engine::RegisterTemplate kAmmoRowTemplate(Equipment::kAmmoRow, AmmoRow);

}  // namespace

// Builds one menu with two independent pages on the same object: the cards on the left and the
// ammunition on the right. Both draw on the same building data.
void Equipment::PlaceShopMenu(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                              engine::Transform* mainMenu, engine::Vector2 buttonAt) {
    auto* opener =
        Button(kShopButton, mainMenu, buttonAt, {240, 90}, "ARMOURY", {0.45f, 0.3f, 0.25f, 1})
            ->gameObject()
            ->AddComponent<Quorvale::UI::MenuButton>();
    opener->MenuId = kShopMenu;

    // May come back empty. Both pages check it before they take it, so the menu is still built and
    // registered without the data.
    const auto building = engine::Resources::Load<Quorvale::Hub::MenuBaseData>(kArmoury);
    GameObject* menu = ui::Box(kShopMenu, canvas, {0, 0}, {1700, 860});
    menu->SetActive(false);
    menu->AddComponent<engine::Image>()->SetColor({0.07f, 0.1f, 0.15f, 0.98f});
    Label("Caption", menu->transform(), {-380, 360}, {800, 70}, 44, "EQUIPMENT");
    ui::CurrencyCounters::PlacePurse(menu->transform());
    GameObject* row = ui::Box("Cards", menu->transform(), {-380, 60}, {900, 420});
    auto* cells = row->AddComponent<engine::GridLayoutGroup>();
    // Three cards and two gaps of 20 have to fit into the box of 900, which holds for a card width
    // of up to 286.
    cells->SetCellSize({kCardWidth, kCardHeight});
    cells->SetSpacing({20, 20});
    cells->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    cells->SetConstraintCount(3);
    auto* page = menu->AddComponent<Quorvale::Hub::EquipsPage>();
    // Equal to the grid's column count, so the cards fill a single row. A fourth card would wrap
    // into a second row, towards the restock buttons.
    page->amount = 3;
    // A number without a unit: the next line makes it four hours, so the two are to be read and
    // changed together.
    page->TimeToResupply = 4;
    page->timeType = Quorvale::Hub::EquipsPage::TimeType::Hours;
    page->SlotTemplate = engine::Templates::Find(kShopCard);
    page->SlotParent = row->transform();
    page->ResupplyTimerText =
        Label("ResupplyTimer", menu->transform(), {-720, -260}, {260, 60}, 34);
    if (building) page->SetMenuData(building);
    const engine::Ref<Quorvale::Hub::EquipsPage> self(page);
    // The price in the caption is fixed text and is not read from the page, so it has to be kept
    // in step with what ShuffleGems charges.
    Quorvale::UI::UIButton* gems = Button("ResupplyGems", menu->transform(), {-420, -260},
                                          {300, 80}, "RESTOCK 1 GEM", {0.25f, 0.4f, 0.55f, 1});
    page->ShuffleWithGemsPos = gems->transform();
    gems->onClick.AddListener(page, [self] {
        if (auto* p = self.Get()) p->ShuffleGems();
    });
    // The restock for a watched video: the video button restocks every card once it has paid.
    engine::Image* video = ui::Panel("ResupplyVideo", menu->transform(), {-90, -260}, {300, 80},
                                     {0.3f, 0.45f, 0.3f, 1});
    ui::Label("Label", video->transform(), {0, 0}, {300, 80}, 30, "RESTOCK VIDEO");
    // The panel comes from ui::Panel and not from Decor because it has to receive the tap itself.
    video->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(video);
    // The listener is tied to the page and checks its reference again when the video ends, which
    // can be long after the tap.
    video->gameObject()->AddComponent<Quorvale::Ads::WatchAdButton>()->OnAdFinished.Add(
        page, [self] {
            if (auto* p = self.Get()) p->ShuffleAdCallback();
        });
    Button("EquipmentShopClose", menu->transform(), {0, -350}, {260, 70}, "BACK",
           {0.35f, 0.3f, 0.25f, 1})
        ->onClick.AddListener(menu, [] {
            if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
        });

    // The ammunition for sale, beside the cards.
    Label("AmmoCaption", menu->transform(), {520, 360}, {560, 70}, 44, "AMMUNITION");
    GameObject* list = ui::Box("AmmoList", menu->transform(), {520, 40}, {560, 540});
    auto* rows = list->AddComponent<engine::GridLayoutGroup>();
    // With one column, each row takes its height plus a gap of 10, and the list box offers 540 for
    // all of them.
    rows->SetCellSize({kAmmoRowWidth, kAmmoRowHeight});
    rows->SetSpacing({10, 10});
    rows->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    rows->SetConstraintCount(1);
    // Receives a template and a container, like the card page, so the rows it makes are stacked by
    // the grid above.
    auto* ammo = menu->AddComponent<Quorvale::Hub::BuyAmmoPage>();
    ammo->Content = list->transform();
    ammo->ListItem = engine::Templates::Find(kAmmoRow);
    if (building) ammo->SetMenuData(building);
    // Registered last, when both pages have their templates, containers and data, under the id
    // that the opening button carries.
    ui::AddMenu(menus, menu, kShopMenu);
}

}  // namespace content
