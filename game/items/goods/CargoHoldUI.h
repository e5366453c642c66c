#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/items/api/InventoryType.h"
#include "game/items/api/ItemType.h"
#include "game/items/goods/InventorySlot.h"

// The harbour's read-only view of the cargo: one cell per cargo stack (made from the cell
// template under Content when missing), then empty cells up to the ship's cargo slots; further
// cells are hidden. It refreshes when enabled, on every goods change and when the current ship
// changes.
class CargoHoldUI : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Content;
    engine::Template InventorySlotTemplate;
    std::vector<engine::Ref<InventorySlot>> slots;

    void Refresh();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemAmountChanged(::InventoryType, ItemType) { Refresh(); }
    InventorySlot* Cell(std::size_t index);

    Event* shipChanged_ = nullptr;  // the profile's notification listened to
};
