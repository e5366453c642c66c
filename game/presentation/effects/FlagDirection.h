#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Cloth.h"

// Turns the wind on a flag's cloth with the ship, so the flag streams the same way relative to
// the hull: every frame the authored accelerations are turned by the root object's rotation.
class FlagDirection : public engine::Behaviour {
public:
    engine::Vector3 baseAcceleration;        // the cloth's external acceleration as authored
    engine::Vector3 baseRandomAcceleration;  // its random acceleration as authored
    engine::Ref<engine::Cloth> flag;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
