#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class InventorySlot;

// One row of the warehouse grid: its title "Tier k" (localised, rewritten on a language
// change) and its cells.
class WarehouseTierUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TierText;
    int TierNumber = 1;  // 1..5
    std::vector<engine::Ref<InventorySlot>> InventorySlots;

    void SetTier(int tier);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Localize();
};
