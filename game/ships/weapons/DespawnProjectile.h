#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// On a pooled particle effect (stop action Callback): when the effect stops, its root goes
// back to the pool and is hidden.
class DespawnProjectile : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> RootObject;

    void OnParticleSystemStopped();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> rootTransform;
};
