#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

// The desktop's keys for the battle's on-screen controls. Each key works the control a
// player would touch, so the screen shows what the key did:
//
//   Up / W      sets the next sail (the first sail toggle that is off)
//   Down / S    takes in the last sail that is set
//   Space       the fire button
//   1 - 4       the first four ammunition buttons
//   M           the mortar's ammunition button
//
// Steering (Left / Right, A / D) and braking (Down / S with every sail in) are the input
// manager's keyboard stand-in. A control that is hidden or switched off ignores its key.
class BattleKeys : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Toggle>> Sails;
    engine::Ref<engine::Button> Fire;
    std::vector<engine::Ref<engine::Button>> Ammo;  // keys 1 to 4
    engine::Ref<engine::Button> Mortar;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update() override;
};
