/*
 * Tracks one equipment item and one inventory item and shows the buttons that fit the pair. The
 * two Set...Selection methods store the item first and then move a four-value state through
 * SwitchState, which opens or hides the panel and picks the buttons. Button clicks only raise
 * events; ItemManager listens to them and changes the items. Close announces the reset and returns
 * both sides to nothing selected.
 */
#include "game/items/equipment/fitting/ItemInspector.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/presentation/menus/EscapeHandler.h"

namespace Quorvale::Equipment {

namespace {

// A record that reports itself empty counts as no item here, while SetEquipmentSelection tests for
// null alone.
bool Empty(const std::shared_ptr<ItemData>& item) {
    return !item || item->IsEmpty();
}

// Gives null for an unset reference or an object without a button, so Awake skips that wiring.
UI::UIButton* ButtonOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<UI::UIButton>() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Only the object references go through the map; the selected items and the state are left as they
// are.
void ItemInspector::RemapReferences(const engine::CloneMap& map) {
    SelectedEquipmentSlot = map.Remap(SelectedEquipmentSlot);
    SelectedInventorySlot = map.Remap(SelectedInventorySlot);
    CombineButton = map.Remap(CombineButton);
    EquipButton = map.Remap(EquipButton);
    UnequipButton = map.Remap(UnequipButton);
    SwitchButton = map.Remap(SwitchButton);
    CloseButton = map.Remap(CloseButton);
    CombinePrice = map.Remap(CombinePrice);
}

void ItemInspector::Awake() {
    if (UI::UIButton* equip = ButtonOf(EquipButton))
        equip->onClick.AddListener(this, [this] { OnEquip.Invoke(); });
    // Equip and switch raise the same event, since ItemManager::Equip deals with whatever the slot
    // held before.
    if (UI::UIButton* swap = ButtonOf(SwitchButton))
        swap->onClick.AddListener(this, [this] { OnEquip.Invoke(); });
    if (UI::UIButton* unequip = ButtonOf(UnequipButton))
        unequip->onClick.AddListener(this, [this] { OnUnequip.Invoke(); });
    if (UI::UIButton* combine = ButtonOf(CombineButton)) {
        combine->onClick.AddListener(this, [this] { OnCombineClick(); });
        combine->onDown.AddListener(this, [this] { OnCombineDown(); });
        combine->onUp.AddListener(this, [this] { OnCombineUp(); });
    }
    if (UI::UIButton* close = CloseButton.Get())
        close->onClick.AddListener(this, [this] { Close(); });
}

void ItemInspector::OnEnable() {
    if (ItemSlot* zone = SelectedEquipmentSlot.Get()) {
        const engine::Ref<ItemInspector> self(this);
        // This is an assignment, not an added listener, so enabling the panel repeatedly still
        // leaves one handler.
        zone->OnDroppableStateChanged = [self](ItemSlot::DroppableContainerState s) {
            if (ItemInspector* inspector = self.Get()) inspector->DroppableChanged(s);
        };
    }
}

void ItemInspector::DroppableChanged(ItemSlot::DroppableContainerState s) {
    switch (s) {
        case ItemSlot::DroppableContainerState::ObjectEntered:
            // A combine needs an inventory item and a filled equipment slot; entering without them
            // is ignored.
            if (curEquipment && curInventory && !curEquipment->IsEmpty()) {
                OnEquipmentObjectEntered();
                OnCombineEntered.Invoke();
            }
            break;
        case ItemSlot::DroppableContainerState::None:
            // Leaving is reported even when the entry was ignored, so listeners must accept an
            // exit without a matching enter.
            OnEquipmentObjectExited();
            OnCombineExited.Invoke();
            break;
        case ItemSlot::DroppableContainerState::ObjectInside:
            break;
    }
}

void ItemInspector::SetActive(bool shown) {
    // The registered flag pairs each Register with one UnRegister, so showing an already shown
    // panel does not add a second key handler.
    if (shown && !registered) {
        if (auto* keys = EscapeHandler::Instance()) {
            const engine::Ref<ItemInspector> self(this);
            keys->Register(
                kEscapePriority,
                [self] {
                    if (ItemInspector* inspector = self.Get()) inspector->Close();
                },
                this);
            registered = true;
        }
    } else if (!shown && registered) {
        if (auto* keys = EscapeHandler::UnSafeInstance())
            keys->UnRegister(kEscapePriority, this, true);
        registered = false;
    }
    gameObject()->SetActive(shown);
}

void ItemInspector::SetEquipmentSelection(const std::shared_ptr<ItemData>& item) {
    if (ItemSlot* slot = SelectedEquipmentSlot.Get()) slot->UpdateItem(item);
    // curEquipment must be stored before the state changes, because SwitchState reads it to choose
    // the buttons.
    curEquipment = item;
    OnEquipmentSelected(item);
    const bool set = item != nullptr;  // an empty record counts as a selection
    switch (state) {
        case SelectionState::None:
            SwitchState(set ? SelectionState::EquipmentSelected : SelectionState::None);
            break;
        case SelectionState::EquipmentSelected:
            SwitchState(set ? SelectionState::EquipmentSelected : SelectionState::None);
            break;
        case SelectionState::InventorySelected:
            // With an inventory item held, picking an empty slot passes an empty record, moves to
            // BothSelected and can offer Equip. A null changes nothing here.
            if (set) SwitchState(SelectionState::BothSelected);
            break;
        case SelectionState::BothSelected:
            SwitchState(set ? SelectionState::BothSelected : SelectionState::InventorySelected);
            break;
    }
}

void ItemInspector::SetInventorySelection(const std::shared_ptr<ItemData>& item) {
    if (ItemSlot* slot = SelectedInventorySlot.Get()) slot->UpdateItem(item);
    curInventory = item;
    OnInventorySelected(item);
    // On this side an empty record counts as no selection, unlike on the equipment side.
    const bool set = !Empty(item);
    switch (state) {
        case SelectionState::None:
            SwitchState(set ? SelectionState::InventorySelected : SelectionState::None);
            break;
        case SelectionState::EquipmentSelected:
            if (set) SwitchState(SelectionState::BothSelected);
            break;
        case SelectionState::InventorySelected:
            SwitchState(set ? SelectionState::InventorySelected : SelectionState::None);
            break;
        case SelectionState::BothSelected:
            // Entering BothSelected again is intended to run SwitchState in full: the new item may
            // change the price and the type match.
            SwitchState(set ? SelectionState::BothSelected : SelectionState::EquipmentSelected);
            break;
    }
}

void ItemInspector::SwitchState(SelectionState next) {
    // This compares against the old state, so it must stay above the assignment. The panel opens
    // only on the way out of None.
    if (next != SelectionState::None && state == SelectionState::None) SetActive(true);
    state = next;
    // All four buttons are hidden first, so each case below names only those it shows.
    Show(CombineButton, false);
    Show(EquipButton, false);
    Show(SwitchButton, false);
    Show(UnequipButton, false);
    const bool equipped = !Empty(curEquipment);
    switch (next) {
        case SelectionState::None:
            SetActive(false);
            break;
        case SelectionState::EquipmentSelected:
            Show(UnequipButton, equipped);
            break;
        case SelectionState::InventorySelected:
            break;
        case SelectionState::BothSelected: {
            const bool sameType =
                curEquipment && curInventory && curEquipment->Type == curInventory->Type;
            if (equipped) SetCombinePrice();
            // A filled slot and an item of its type give Combine, Switch and Unequip; a filled
            // slot and another type give Combine and Unequip. An empty slot gives Equip alone, and
            // only if the types match.
            Show(CombineButton, equipped);
            Show(EquipButton, !equipped && sameType);
            Show(SwitchButton, equipped && sameType);
            Show(UnequipButton, equipped);
            break;
        }
    }
}

void ItemInspector::SetCombinePrice() {
    if (CombinePrice)
        CombinePrice->SetText(std::to_string(curInventory ? curInventory->GetPrice() : 0));
}

void ItemInspector::Close() {
    // Listeners run first, while both items are still held. The state is then set directly, so the
    // next selection starts from None and opens the panel again.
    OnReset.Invoke();
    SetActive(false);
    if (ItemSlot* slot = SelectedEquipmentSlot.Get()) slot->Reset();
    if (ItemSlot* slot = SelectedInventorySlot.Get()) slot->Reset();
    state = SelectionState::None;
    curEquipment = nullptr;
    curInventory = nullptr;
}

}  // namespace Quorvale::Equipment
