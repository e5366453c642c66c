#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/equipment/ItemData.h"
#include "game/items/equipment/fitting/ItemSlot.h"
#include "game/presentation/widgets/UIButton.h"

namespace engine {
class Text;
}

namespace Quorvale::Equipment {

// The equipment screen's inspector: the selected equipped item and the selected inventory item,
// with the actions the pair allows (equip, switch, unequip, combine). Its equipment slot is also
// the combine drop zone. Shown while something is selected; the back key closes it.
class ItemInspector : public engine::Behaviour {
public:
    enum class SelectionState : int {
        None = 0,
        EquipmentSelected = 1,
        InventorySelected = 2,
        BothSelected = 3
    };
    static constexpr int kEscapePriority = 15;

    engine::Ref<ItemSlot> SelectedEquipmentSlot;
    engine::Ref<ItemSlot> SelectedInventorySlot;
    engine::Event<> OnCombine, OnEquip, OnUnequip, OnReset, OnCombineEntered, OnCombineExited,
        OnCombineOpened;
    engine::Ref<engine::GameObject> CombineButton, EquipButton, UnequipButton, SwitchButton;
    engine::Ref<UI::UIButton> CloseButton;  // optional
    engine::Ref<engine::Text> CombinePrice;
    SelectionState state = SelectionState::None;
    std::shared_ptr<ItemData> curEquipment;
    std::shared_ptr<ItemData> curInventory;
    bool registered = false;

    virtual void Close();
    virtual void ClosePreview() {}
    virtual void OnCombineDown() {}
    virtual void OnCombineUp() {}
    virtual void OnCombineClick() { OnCombine.Invoke(); }
    virtual void OnEquipmentSelected(const std::shared_ptr<ItemData>& item) {}
    virtual void OnInventorySelected(const std::shared_ptr<ItemData>& item) {}
    virtual void OnEquipmentObjectEntered() {}
    virtual void OnEquipmentObjectExited() {}

    void SetActive(bool shown);
    void SetEquipmentSelection(const std::shared_ptr<ItemData>& item);
    void SetInventorySelection(const std::shared_ptr<ItemData>& item);
    void SwitchState(SelectionState next);
    void SetCombinePrice();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void DroppableChanged(ItemSlot::DroppableContainerState s);
};

}  // namespace Quorvale::Equipment
