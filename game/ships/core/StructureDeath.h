#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "game/ships/core/Death.h"

// A structure's death: colliders and weapons off, the intact look swapped for the destroyed
// one. The object stays and OnComplete is not raised.
class StructureDeath : public Death {
public:
    engine::Ref<engine::GameObject> AliveState;
    engine::Ref<engine::GameObject> DestroyedState;

    void DoDeath() override {
        DisableColliders();
        if (AliveState) AliveState->SetActive(false);
        if (DestroyedState) DestroyedState->SetActive(true);
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        AliveState = map.Remap(AliveState);
        DestroyedState = map.Remap(DestroyedState);
    }
};
