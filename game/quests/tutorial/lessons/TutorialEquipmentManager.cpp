/*
 * Guides the player through the equipment screen by watching its events. Each handler reports to
 * Lesson, which compares the event with what the current tutorialState waits for and, on a match,
 * turns the chapter's page. Lesson does not advance the state itself: NextState does, and it is
 * registered by name for callers outside this class. Both calls are needed for the lesson to move
 * on, one for the page and one for the state.
 */
#include "game/quests/tutorial/lessons/TutorialEquipmentManager.h"

#include "engine/core/Messages.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/quests/TutorialChapter.h"

namespace Quorvale::Equipment {

void TutorialEquipmentManager::Awake() {
    using T = TutorialEquipmentManager;
    engine::Messages::Register<T>("NextState", &T::NextState);
    engine::Messages::Register<T>("NextChapter", &T::NextChapter);
}

void TutorialEquipmentManager::OnEnable() {
    // The lesson's screen starts over and never loads the profile's items.
    tutorialState = TutorialState::None;
    doneAction1 = doneAction2 = false;
    // The call names ItemManager directly, so any OnEnable of EquipmentManager is passed over. The
    // lesson's fields are reset first, so events raised during this call meet a fresh lesson.
    ItemManager::OnEnable();
}

void TutorialEquipmentManager::NextState() {
    // The two flags belong to one step only; without clearing them, a selection made earlier could
    // count towards the next step.
    doneAction1 = doneAction2 = false;
    const TutorialState leaving = tutorialState;
    // NumberOfTypes marks the end, and further calls stay there instead of running past the enum.
    if (tutorialState != TutorialState::NumberOfTypes)
        tutorialState = static_cast<TutorialState>(static_cast<int>(tutorialState) + 1);
    // The combine menu closes as its step is left. The state has already moved on, so an event
    // raised by the closing is judged by the new step.
    if (leaving == TutorialState::ProceedWithCombine) {
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseCurrentMenu(false);
    }
}

void TutorialEquipmentManager::NextChapter() {
    // Without a live chapter the call does nothing.
    if (TutorialChapter* chapter = TutorialNarrative.Get()) chapter->NextPage();
}

// Each step reacts only to the events listed for it and ignores the rest, so the player may do
// other things on the screen without turning the page.
void TutorialEquipmentManager::Lesson(Notification n) {
    using S = TutorialState;
    using N = Notification;
    switch (tutorialState) {
        case S::SelectItem:
            if (n == N::InventorySelected) NextChapter();
            break;
        case S::SelectSlot:
            if (n == N::EquipmentSelected) NextChapter();
            break;
        case S::PressEquip:
        // Filling an empty slot and switching an item both arrive as Equipped, so the two steps
        // share one rule.
        case S::PressSwitch:
            if (n == N::Equipped) NextChapter();
            break;
        // The slot (doneAction1) and the item (doneAction2) may be chosen in either order, and
        // both must hold together. Slot, item turns the page on the second event; slot, slot
        // deselected, item does not, and the slot must be chosen again.
        case S::SelectItemAndSlot:
            if (n == N::EquipmentSelected) {
                doneAction1 = true;
                if (doneAction2) NextChapter();
            } else if (n == N::InventorySelected) {
                doneAction2 = true;
                if (doneAction1) NextChapter();
            } else if (n == N::EquipmentDeselected) {
                doneAction1 = false;
            } else if (n == N::InventoryDeselected) {
                doneAction2 = false;
            }
            break;
        case S::PressCombine:
            if (n == N::CombineOpened) NextChapter();
            break;
        case S::ProceedWithCombine:
            if (n == N::Combined) NextChapter();
            break;
        default:
            break;
    }
}

void TutorialEquipmentManager::OnEquipmentSelected(const std::shared_ptr<ItemData>& item) {
    // The screen's own handling comes first, here and in the handlers below, so the page turns
    // only after the screen has dealt with the event.
    EquipmentManager::OnEquipmentSelected(item);
    Lesson(Notification::EquipmentSelected);
}

void TutorialEquipmentManager::OnEquipmentDeselected() {
    EquipmentManager::OnEquipmentDeselected();
    Lesson(Notification::EquipmentDeselected);
}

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
