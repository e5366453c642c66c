/*
 * Runs the equipment screen as a guided lesson with items made up on the spot. Enabling it resets
 * the state, the kit and the back key; disabling it empties the fitting again. In between, each
 * overridden notification goes through the base screen first and then to Lesson, which compares it
 * with the current state and turns the chapter's page when the task is done. NextState, called
 * from outside, moves the state on and prepares the next task, so page and state advance by
 * separate calls.
 */
#include "game/quests/tutorial/steptutorial/TutorialEquipmentManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/EquipmentStats.h"
#include "game/items/equipment/fitting/ItemCategory.h"
#include "game/items/equipment/fitting/ItemInspector.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/quests/TutorialChapter.h"
#include "game/ships/control/GUIInputController.h"

namespace Quorvale::Equipment {

void TutorialEquipmentManager::Awake() {
    using T = TutorialEquipmentManager;
    // Registered by name so that messages can reach these two methods; the strings must stay the
    // same as the names the senders use.
    engine::Messages::Register<T>("NextState", &T::NextState);
    engine::Messages::Register<T>("NextChapter", &T::NextChapter);
}

void TutorialEquipmentManager::AddGeneratedCannon(int tier) {
    data.push_back(std::make_shared<EquipmentData>(
        EquipmentData::Generate(tier, tier, EquipmentType::Cannon, false), true));
}

// Clears before filling, so repeated enabling leaves three entries and not six. Each entry is
// empty but carries its type, which tells the slots apart.
void TutorialEquipmentManager::InitEquipment() {
    _equipmentSaveData.clear();
    for (EquipmentType type : {EquipmentType::Cannon, EquipmentType::Sail, EquipmentType::Hull}) {
        auto empty = std::make_shared<EquipmentData>();
        empty->Type = type;
        _equipmentSaveData.push_back(empty);
    }
}

void TutorialEquipmentManager::OnEnable() {
    tutorialState = TutorialState::None;
    doneAction1 = doneAction2 = false;
    for (EquipmentStats* panel : {Stats.Get(), ShipSelectStats.Get()})
        if (panel) panel->SetStats(0, 0, 0, 0.0f);
    // The list is rebuilt from nothing on each enabling, so cannons left from an earlier run of
    // the lesson do not pile up.
    data.clear();
    AddGeneratedCannon(0);
    InitEquipment();
    // The inventory and the first category are refreshed here only if the screen was set up
    // before.
    if (initialized) {
        UpdateInventory();
        CategoryIndexChanged(0);
    }
    // The handler holds a Ref instead of `this` and tests it when the key is pressed, so it does
    // nothing once the screen is gone.
    const engine::Ref<TutorialEquipmentManager> self(this);
    EscapeHandler::Instance()->Register(
        kBackPriority,
        [self] {
            if (self.Get())
                if (auto* menus = Quorvale::UI::MenuManager::Instance())
                    menus->CloseCurrentMenu(false);
        },
        this);
    // Names ItemManager's version directly, so handling that EquipmentManager adds on enabling is
    // passed over; OnDisable does likewise.
    ItemManager::OnEnable();
}

void TutorialEquipmentManager::OnDisable() {
    if (ItemInspector* inspector = Inspector.Get()) inspector->Close();
    for (Category& category : Categories) {
        // The slot is set to null but not removed, so the list keeps its length.
        if (!category.Equipped.empty()) category.Equipped.front() = nullptr;
    }
    // A filled entry is replaced by a new empty one of the same type, so the slot stays a cannon,
    // sail or hull slot. The old object is not altered, as others may still share it.
    for (auto& entry : _equipmentSaveData) {
        if (entry && !entry->IsEmpty()) {
            auto empty = std::make_shared<EquipmentData>();
            empty->Type = entry->Type;
            entry = empty;
        }
    }
    if (Quorvale::UI::UISwitchMenu* tabs = CategorySwitchMenu.Get()) tabs->SetSelection(0);
    // Hides the helper of every page, since the lesson can be closed on whichever page it is at.
    if (TutorialChapter* chapter = TutorialNarrative.Get()) {
        for (Chapter& page : chapter->chapters)
            if (engine::GameObject* helper = page.UIHelper.Get()) helper->SetActive(false);
    }
    // Takes off the back key handler with the same priority and owner that OnEnable registered it
    // with.
    EscapeHandler::Instance()->UnRegister(kBackPriority, this, true);
    ItemManager::OnDisable();
}

void TutorialEquipmentManager::NextState() {
    doneAction1 = doneAction2 = false;
    // The state being left is kept because the steps below depend on the task just finished, not
    // on the one that begins.
    const TutorialState leaving = tutorialState;
    // Moves one step along the enum, for example from None (0) to SelectItem (1). NumberOfTypes is
    // the end: further calls stay there.
    if (tutorialState != TutorialState::NumberOfTypes)
        tutorialState = static_cast<TutorialState>(static_cast<int>(tutorialState) + 1);
    if (leaving == TutorialState::ProceedWithCombine) {
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseCurrentMenu(false);
    }
    if (leaving == TutorialState::PressEquip) {
        // The second cannon joins the cannon list only: the list no longer holds the fitted one.
        for (Category& category : Categories) {
            if (category.Type != EquipmentType::Cannon) continue;
            category.Inventory->push_back(std::make_shared<EquipmentData>(
                EquipmentData::Generate(1, 1, EquipmentType::Cannon, false), true));
        }
        // Subtracting the start of the array from the current category's pointer gives its index:
        // a pointer to the second category yields 1. Selecting it again brings the added cannon
        // into the view.
        if (curInventoryCategory)
            CategoryIndexChanged(static_cast<int>(curInventoryCategory - Categories.data()));
        Refresh();
        // The flags were cleared at the top, so a slot that is still selected must be counted
        // here; otherwise the player would have to pick it again.
        if (curEquipmentIndex != -1) doneAction1 = true;
    }
}

void TutorialEquipmentManager::NextChapter() {
    if (TutorialChapter* chapter = TutorialNarrative.Get()) chapter->NextPage();
}

// Notifications that do not fit the current state are ignored, so doing things early or twice does
// not turn a page.
void TutorialEquipmentManager::Lesson(Notification n) {
    using S = TutorialState;
    using N = Notification;
    switch (tutorialState) {
        case S::SelectItem:
            if (n == N::InventorySelected) {
                NextChapter();
                // Drops the selection just made, so the slot task starts with nothing picked.
                ClearSelections();
            }
            break;
        case S::SelectSlot:
            if (n == N::EquipmentSelected) NextChapter();
            break;
        case S::PressEquip:
            if (n == N::Equipped) NextChapter();
            break;
        // Slot and item may be picked in either order. Item first sets doneAction2 and waits; the
        // slot then sets doneAction1, finds doneAction2 true and turns the page. Deselecting takes
        // back only its own half.
        case S::SelectItemAndSlot:
            if (n == N::EquipmentSelected) {
                doneAction1 = true;
                if (doneAction2) {
                    NextChapter();
                } else if (auto* gui = GUIInputController::Instance()) {
                    gui->TurnOffByName(kUnequipHint);
                }
            } else if (n == N::InventorySelected) {
                doneAction2 = true;
                if (doneAction1) NextChapter();
            } else if (n == N::EquipmentDeselected) {
                doneAction1 = false;
            } else if (n == N::InventoryDeselected) {
                doneAction2 = false;
            }
            break;
        case S::PressSwitch:
            if (n == N::Equipped) NextChapter();
            // The switch needs a selected item, so when the player drops it the first one is
            // picked again. A selection reported in this state has no branch here, so this cannot
            // loop.
            if (n == N::InventoryDeselected) ReselectFirstItem();
            break;
        case S::PressCombine:
            if (n == N::CombineOpened) NextChapter();
            break;
        case S::ProceedWithCombine:
            if (n == N::Combined) NextChapter();
            break;
        // None and NumberOfTypes land here: before the first task and after the last one,
        // notifications have no effect on the lesson.
        default:
            break;
    }
}

void TutorialEquipmentManager::ClearSelections() {
    // An index of -1 stands for no slot; NextState tests for the same value. The grids are reset
    // as well, so the display agrees with the fields.
    curEquipmentIndex = -1;
    curEquipmentItem = nullptr;
    for (Category& category : Categories)
        if (ItemCategory* grid = category.Slots.Get()) grid->ResetSelection();
}

void TutorialEquipmentManager::ReselectFirstItem() {
    // With no current category, no list or an empty list there is nothing to pick, and front() on
    // an empty list would be undefined.
    if (!curInventoryCategory || !curInventoryCategory->Inventory ||
        curInventoryCategory->Inventory->empty())
        return;
    InventorySelected(curInventoryCategory->Inventory->front());
}

void TutorialEquipmentManager::OnEquipmentSelected(const std::shared_ptr<ItemData>& item) {
    EquipmentManager::OnEquipmentSelected(item);
    Lesson(Notification::EquipmentSelected);
}

void TutorialEquipmentManager::OnEquipmentDeselected() {
    EquipmentManager::OnEquipmentDeselected();
    Lesson(Notification::EquipmentDeselected);
}

// The base runs first: Lesson may clear the selection, and that has to come after the screen's own
// handling of it, not before.
void TutorialEquipmentManager::OnInventorySelected(const std::shared_ptr<ItemData>& item) {
    EquipmentManager::OnInventorySelected(item);
    Lesson(Notification::InventorySelected);
}

void TutorialEquipmentManager::OnInventoryDeselected() {
    EquipmentManager::OnInventoryDeselected();
    Lesson(Notification::InventoryDeselected);
}

void TutorialEquipmentManager::OnEquip(const std::shared_ptr<ItemData>& previous,
                                       const std::shared_ptr<ItemData>& current) {
    EquipmentManager::OnEquip(previous, current);
    Lesson(Notification::Equipped);
}

void TutorialEquipmentManager::OnCombine(const std::shared_ptr<ItemData>& source,
                                         const std::shared_ptr<ItemData>& target) {
    EquipmentManager::OnCombine(source, target);
    Lesson(Notification::Combined);
}

void TutorialEquipmentManager::OnCombineOpened() {
    // The screen's own handling does not run while the lesson waits for the combine window.
    if (tutorialState != TutorialState::PressCombine) EquipmentManager::OnCombineOpened();
    Lesson(Notification::CombineOpened);
}

}  // namespace Quorvale::Equipment
