#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Rigidbody;
}
class Health;
class Player;

// A sea hazard with a sphere trigger. While the player's ship is inside, every physics step
// pulls it towards the centre (through the ship's whirlpool step) with a force that is
// strongest when the centre lies abeam and near the middle, and deals DamagePerSecond x that
// force to its hull (per step, not scaled by the step length). The pull ends when the ship's
// last collider has left; other objects coming and going change nothing. The visual turns
// once every 2 x RotateSpeed seconds.
class WhirlPool : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> shipTransform;  // root of the ship inside
    float size = 0.0f;                             // the trigger sphere's radius
    float maxDragForce = 0.0f;                     // half the ship's Speed
    engine::Ref<Player> player;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<Health> health;
    engine::Ref<engine::GameObject> whirlPool;  // the spinning visual
    engine::Ref<engine::Transform> whirlPoolTransform;
    float DamagePerSecond = 0.075f;  // damage factor applied every physics step
    bool pullShip = false;
    float RotateSpeed = 3.0f;  // seconds per half-turn of the visual
    bool rotating = true;

    // The pull of this step on a ship at `position` whose right axis is `right`.
    float PullForce(engine::Vector3 position, engine::Vector3 right) const;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void FixedUpdate() override;
    void Update() override;

private:
    int shipCollidersInside_ = 0;
};
