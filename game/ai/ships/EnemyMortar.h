#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

class Mortar;

// A mortar battery on a fixed rhythm: from its start it fires `mortar` at `Target` (the object
// tagged "Player" when none is set) every `cooldown` seconds, the first time after
// `delayedStart` seconds; each shot takes 4 s to land and hurts within 20 units.
class EnemyMortar : public engine::Behaviour {
public:
    int LayersAbleToHit = 0;  // layer mask of what the shot damages
    engine::Ref<Mortar> mortar;
    engine::Vector3 position;  // own position at the last shot
    engine::Ref<engine::GameObject> Target;
    engine::Vector3 oldTargetLocation;
    engine::Vector3 newTargetLocation;
    float delayedStart = 0.0f;  // seconds
    float cooldown = 0.0f;      // seconds
    float damage = 0.0f;

    static constexpr float kFlightTime = 4.0f;   // seconds
    static constexpr float kDamageArea = 20.0f;  // units

    void FireMortar();
    // The same shot; the location is not used.
    void FireMortar(engine::Vector3 location);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Shot();
};
