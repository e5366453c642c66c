/*
 * Builds the chest slot, the claim screen and the chest inventory, and adds the two screens to a
 * menu manager. Each screen holds the slot template and an empty row to put copies in, rather than
 * ready-made slots. Buttons that depend on a chest's state are created hidden, often several on
 * one spot, and handed to the screen's component. The public functions create a screen from its
 * template and register it under a menu id; the same id constants are given to whatever has to
 * name that menu, which keeps the two in step.
 */
#include "content/prefabs/Chests/ChestMenus.h"

#include <memory>

#include "content/prefabs/Chests/ChestParts.h"
#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/Shop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/economy/chests/ClaimTreasureUI.h"
#include "game/economy/chests/TreasureInventoryUI.h"
#include "game/economy/chests/TreasureMenuButton.h"
#include "game/economy/chests/TreasureNotificationUI.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/liveops/api/IShop.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"

namespace content {
namespace {

using Quorvale::MiniGames::Treasury::TreasureScreen;
using Quorvale::MiniGames::Treasury::TreasurySlotItem;

// The filled state "Normal" and the empty state are siblings, so either can be shown without the
// other. The selection mark is a third sibling on the root and therefore works with both.
void SlotTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({220, 300});
    auto* slot = root.AddComponent<TreasurySlotItem>();
    engine::GameObject* normal = ui::Box("Normal", root.transform(), {0, 0}, {220, 300});
    engine::Image* empty =
        ui::Panel("Empty", root.transform(), {0, 30}, {200, 200}, {0.2f, 0.2f, 0.2f, 0.6f});
    ui::Panel("EmptyIcon", empty->transform(), {0, 0}, {120, 120}, {1, 1, 1, 1})
        ->SetSprite(ui::SpriteAt("ui/equipment/EmptySlot"));
    engine::Image* face =
        ui::Panel("Slot", normal->transform(), {0, 30}, {200, 200}, {0.35f, 0.25f, 0.1f, 1});
    auto* button = face->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    // The button component sits on the face image's object, so its rect is the face's own
    // rectangle and not that of the whole slot.
    button->rect = face->gameObject()->GetComponent<engine::RectTransform>();
    engine::Image* icon = ui::Panel("Icon", face->transform(), {0, 10}, {150, 150}, {1, 1, 1, 1});
    engine::Text* timer = ui::TextBox("Timer", normal->transform(), {0, -90}, {220, 40}, 24);
    timer->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Image* selected =
        ui::Panel("Selected", root.transform(), {0, 30}, {210, 210}, {1, 1, 0.4f, 0.3f});
    selected->gameObject()->SetActive(false);
    // The three buttons share one place and start hidden; showing two at once would stack them. As
    // children of "Normal" they also disappear with the filled state.
    auto* open = chests::Button("SlotOpen", normal->transform(), {0, -135}, {200, 50}, "OPEN");
    auto* ad = chests::Button("SlotAd", normal->transform(), {0, -135}, {200, 50}, "VIDEO");
    auto* gems = chests::Button("SlotGems", normal->transform(), {0, -135}, {200, 50}, "");
    for (auto* b : {open, ad, gems}) b->gameObject()->SetActive(false);
    slot->Button = button;
    slot->IconImage = icon;
    slot->TimerText = timer;
    slot->NormalState = normal;
    slot->InActiveState = empty->gameObject();
    slot->Selected = selected->gameObject();
    slot->OpenButton = open;
    slot->AdButton = ad;
    slot->GemUnlockButton = gems;
}

// The parts are built first and the screen component last, so everything it points to already
// exists.
void ClaimTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
    ui::Panel("Shade", root.transform(), {0, 0}, {1920, 1080}, {0, 0, 0, 0.75f});
    engine::Text* title = ui::TextBox("ChestTitle", root.transform(), {0, 420}, {800, 80}, 48);
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Image* image =
        ui::Panel("ChestImage", root.transform(), {0, 230}, {260, 260}, {1, 1, 1, 1});
    auto* claim = chests::Button("ClaimChest", root.transform(), {-330, 40}, {280, 80}, "CLAIM");
    auto* open = chests::Button("OpenNow", root.transform(), {0, 40}, {280, 80}, "OPEN");
    // The gem and video buttons take the same place, so only one of them should be visible at a
    // time. The claim button is left out of the hiding loop below and starts visible.
    auto* gems = chests::Button("UnlockGems", root.transform(), {330, 40}, {280, 80}, "");
    auto* ad = chests::Button("UnlockAd", root.transform(), {330, 40}, {280, 80}, "VIDEO");
    for (auto* b : {open, gems, ad}) b->gameObject()->SetActive(false);
    // Sits just above the claim button: the button's top edge is at 40 + 40 = 80 and the notice's
    // lower edge at 110 - 25 = 85.
    engine::Text* full =
        ui::TextBox("SlotsFull", root.transform(), {-330, 110}, {400, 50}, 26, "SLOTS FULL");
    full->gameObject()->SetActive(false);
    engine::GameObject* slots = ui::Box("Slots", root.transform(), {0, -250}, {1000, 320});
    // With slots 220 wide and gaps of 30, four slots take 4 * 220 + 3 * 30 = 970 of the row's 1000
    // units. A fifth would need 1220.
    slots->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(30);

    auto* screen = root.AddComponent<TreasureScreen>();
    screen->TreasurySlotTemplate = engine::Templates::Find(ChestMenus::kSlot);
    screen->SlotParent = slots->transform();
    screen->ClaimButton = claim;
    screen->OpenButton = open;
    screen->GemUnlockButton = gems;
    screen->AdUnlockButton = ad;
    screen->SlotsFull = full->gameObject();
    screen->TitleText = title;
    screen->TreasureImage = image;
    screen->ClaimLocalization = "TreasureChest/Claim";
    screen->SlotsAreFullLocalization = "TreasureChest/SlotsFull";
    // The same id under which AddClaimMenu registers this screen; the two must match.
    screen->TreasureMenu = ChestMenus::kClaimMenu;
}

// Lays out the browser for owned chests: names and arrows at the top, the state buttons in the
// middle and the slot row below. Like the claim screen, it gets its component only after all its
// parts exist.
void InventoryTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
    ui::Panel("Shade", root.transform(), {0, 0}, {1920, 1080}, {0, 0, 0, 0.75f});
    auto text = [&](const char* name, engine::Vector2 at, int size) {
        engine::Text* t = ui::TextBox(name, root.transform(), at, {600, 60}, size);
        t->SetAlignment(engine::TextAnchor::MiddleCenter);
        return t;
    };
    engine::Text* name = text("ChestName", {0, 450}, 44);
    engine::Text* index = text("ChestIndex", {0, 395}, 28);
    engine::Text* infoName = text("InfoName", {-650, 200}, 28);
    engine::Image* infoIcon =
        ui::Panel("InfoIcon", root.transform(), {-650, 330}, {160, 160}, {1, 1, 1, 1});
    // Below the info panel's name, clear of it.
    auto* next = chests::Button("NextChest", root.transform(), {600, 90}, {120, 120}, ">");
    // The arrow's top edge is at 90 + 60 = 150 and the name's lower edge at 200 - 30 = 170, which
    // leaves 20 between them. Their widths overlap, so only the height keeps them apart.
    auto* previous = chests::Button("PreviousChest", root.transform(), {-600, 90}, {120, 120}, "<");
    // Every button made here gets the same place and starts hidden, so the screen should show one
    // at a time. A new chest state can be added with one more call and a field for it.
    auto stateButton = [&](const char* id, const char* label) {
        auto* b = chests::Button(id, root.transform(), {0, -40}, {320, 80}, label);
        b->gameObject()->SetActive(false);
        return b;
    };
    auto* unlock = stateButton("StartUnlock", "UNLOCK");
    auto* open = stateButton("OpenChest", "OPEN");
    auto* waiting = stateButton("UnlockWaiting", "WAITING");
    auto* timer = stateButton("UnlockTimer", "");
    auto* buy = stateButton("BuyChests", "BUY CHESTS");
    // An empty place leads to the chests for sale.
    buy->onClick.AddListener(&root, [] {
        // The shop and the account are looked up when the button is pressed, so neither has to be
        // ready while the template is built.
        providers::Provider<IShop>::Get().OpenShop(Account::Instance()->ShopMenu,
                                                   Shop::kChestsPage);
    });
    // Gems and video share the place on the right, and the time reduction sits on the left. A
    // state button reaches 160 from the centre and these begin at 360 - 120 = 240, so they can
    // appear beside it without overlap.
    auto* gems = chests::Button("InstantUnlock", root.transform(), {360, -40}, {240, 80}, "");
    auto* ad = chests::Button("WatchAd", root.transform(), {360, -40}, {240, 80}, "VIDEO");
    auto* reduce = chests::Button("ReduceTime", root.transform(), {-360, -40}, {240, 80}, "");
    for (auto* b : {gems, ad, reduce}) b->gameObject()->SetActive(false);
    engine::GameObject* slots = ui::Box("Slots", root.transform(), {0, -300}, {1000, 320});
    slots->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(30);
    engine::GameObject* pivot = engine::GameObject::Create("CarouselPivot", root.transform());
    // The models hang under the pivot, so turning the pivot carries all of them around together.
    // Their parent starts inactive, which hides whatever is placed under it.
    engine::GameObject* models = engine::GameObject::Create("ChestModels", pivot->transform());
    models->SetActive(false);

    auto* screen = root.AddComponent<Quorvale::MiniGames::Treasury::TreasureInventoryUI>();
    screen->TreasurySlotTemplate = engine::Templates::Find(ChestMenus::kSlot);
    screen->SlotParent = slots->transform();
    screen->NextButton = next;
    // Despite the field's name, this is the "<" button that steps back to the previous chest.
    screen->PreviewButton = previous;
    screen->UnlockButton = unlock;
    screen->OpenButton = open;
    screen->UnlockInProgressButton = waiting;
    screen->TimerButton = timer;
    screen->BuyChests = buy;
    screen->InstantUnlockButton = gems;
    screen->AdButton = ad;
    screen->ReduceTime = reduce;
    screen->CurrentItemNameText = name;
    screen->CurrentIndexText = index;
    screen->ItemNameInfoText = infoName;
    screen->TreasureIconImage = infoIcon;
    // The same picture as the slot's "EmptyIcon", so an empty place looks alike in both.
    screen->EmptyTreasureSprite = ui::SpriteAt("ui/equipment/EmptySlot");
    screen->TreasuryParent = models->transform();
    screen->RotationPivot = pivot->transform();
}

// This builder and ClaimTemplate look the slot template up by path when they run, so they must not
// run before the registrations here are complete.
const engine::RegisterTemplate kInventoryTemplate(ChestMenus::kInventory, InventoryTemplate);
const engine::RegisterTemplate kSlotTemplate(ChestMenus::kSlot, SlotTemplate);
const engine::RegisterTemplate kClaimTemplate(ChestMenus::kClaimTreasure, ClaimTemplate);

}  // namespace

namespace {

// Creates a copy of the template under the parent and registers it with the manager. The record
// comes back by reference, so callers change the registered entry itself; ui::AddMenu must
// therefore not return null.
Quorvale::UI::MenuInfo& AddMenu(Quorvale::UI::MenuManager& manager, engine::Transform* parent,
                                const char* templateId, const char* id) {
    return *ui::AddMenu(
        manager, engine::Object::Instantiate(engine::Templates::Find(templateId), parent), id);
}

}  // namespace

void ChestMenus::AddClaimMenu(Quorvale::UI::MenuManager& manager) {
    // The screen goes directly under the manager, and a time scale of zero stops game time while
    // it is open.
    AddMenu(manager, manager.transform(), kClaimTreasure, kClaimMenu).TimeScale = 0.0f;
}

void ChestMenus::AddInventoryMenu(Quorvale::UI::MenuManager& manager, engine::Transform* parent) {
    Quorvale::UI::MenuInfo& record = AddMenu(manager, parent, kInventory, kInventoryMenu);
    // The menu starts closed. The back button and the purse below are added to this copy only; the
    // template itself has neither.
    record.MenuRect->SetActive(false);
    auto* back = chests::Button("CloseInventory", record.MenuRect->transform(), {780, 450},
                                {240, 90}, "BACK", {0.35f, 0.3f, 0.25f, 1});
    auto* close = back->gameObject()->AddComponent<Quorvale::UI::MenuButton>();
    // Closes whichever menu is current, so no menu id has to be set.
    close->Type = Quorvale::UI::MenuButton::ButtonType::CloseCurrentMenu;
    close->OpenOnEscapeButton = true;
    // Chests are bought and opened early with gems.
    ui::CurrencyCounters::PlacePurse(record.MenuRect->transform());
}

// Takes two parents: the inventory screen goes under "parent" and the button that opens it under
// "menu". Each call registers the inventory menu again under the same id, so call it once per
// manager.
void ChestMenus::PlaceInventory(Quorvale::UI::MenuManager& manager, engine::Transform* parent,
                                engine::Transform* menu, engine::Vector2 position) {
    AddInventoryMenu(manager, parent);
    auto* press =
        chests::Button("ChestsButton", menu, position, {240, 90}, "CHESTS", {0.5f, 0.3f, 0.45f, 1});
    auto* button =
        press->gameObject()->AddComponent<Quorvale::MiniGames::Treasury::TreasureMenuButton>();
    button->MenuId = kInventoryMenu;
    // The badge overhangs the button's upper right corner: it reaches 110 + 28 = 138 across, where
    // the button ends at 120, and 40 + 28 = 68 up, where it ends at 45.
    engine::Image* badge =
        ui::Panel("ChestsBadge", press->transform(), {110, 40}, {56, 56}, {0.7f, 0.1f, 0.1f, 1});
    // The badge, its number and the icon below all ignore touches, so a press on them still
    // reaches the button underneath.
    badge->SetRaycastTarget(false);
    engine::Text* count = ui::TextBox("Count", badge->transform(), {0, 0}, {56, 56}, 32);
    count->SetAlignment(engine::TextAnchor::MiddleCenter);
    count->SetRaycastTarget(false);
    auto* notification =
        press->gameObject()->AddComponent<Quorvale::MiniGames::Treasury::TreasureNotificationUI>();
    notification->NotificationText = count;
    notification->NotificationObject = badge->gameObject();
    notification->Button = press;
    // The chest icon the badge's sparkle copies.
    engine::Image* icon =
        ui::Panel("ChestsIcon", press->transform(), {-92, 0}, {40, 40}, {1, 1, 1, 1});
    icon->SetRaycastTarget(false);
    // If the picture cannot be loaded, the icon stays a plain white square and the button works as
    // before.
    if (const auto chest = engine::Resources::Load<SpriteAsset>("ui/chests/ChestNormal"))
        icon->SetSprite(chest->Sprite());
    notification->Icon = icon;
}

}  // namespace content
