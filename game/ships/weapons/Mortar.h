#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// One mortar strike, on its own object with the target ring as a child. Fire stores the
// strike's values and starts the flight: over ETA seconds of real time the ring grows from
// scale 1 to 3 while its colour runs through TargetCircleColor; then the impact: the ring is
// hidden, ten show shells fall inside the radius, every Health on a layer of HitLayer within
// AreaDamageRange takes damage x DamageFallOff(distance / radius) as a MortarBall hit, and the
// strike is hidden. The distance is measured to the nearest point of a BoundsBox among the
// target's children, or to its position when it has none. Used by the player's mortar, enemy
// mortar batteries and the AI's strike task.
class Mortar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MortarObj;             // the shell visual, hidden
    engine::Ref<engine::Transform> MortarTransform;        // cached when created
    engine::Ref<engine::ParticleSystem> SplashEffect;      // played by each falling show shell
    engine::Ref<engine::ParticleSystem> HitEffect;         // played for each target damaged
    engine::Ref<engine::GameObject> MortarTarget;          // the target ring
    engine::Ref<engine::Transform> MortarTargetTransform;  // cached when created
    engine::AnimationCurve DamageFallOff;  // factor over distance / radius (0 centre, 1 edge)
    engine::Gradient TargetCircleColor;    // over the flight; 0 reachable, 1 unreachable
    float _damage = 0.0f;                  // full damage of the strike
    float AreaDamageRange = 30.0f;         // units
    float ETA = 3.0f;                      // seconds of flight
    engine::Ref<engine::SpriteRenderer> _mortarTargetSprite;  // found on first use
    engine::LayerMask HitLayer;

    // `target` may be null: the strike stays where it is.
    void Fire(engine::LayerMask layer, float damage, engine::Transform* target, float flyTime,
              float area);
    // The same strike again with the stored values.
    void FireAgain();
    void UpdatePosition(engine::Vector3 point);
    void UpdateTarget(engine::Transform* target);
    void SetReachableColor(bool canReach);
    float Damage() const { return _damage; }
    // Empty mask, damage 1, no target, 4 s flight, radius 20.
    void FireTest();
    // The end of the flight (run by the ring's scale tween).
    void Impact();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Flight();
    void LaunchShowShells();
    void DamageTargets();
    engine::SpriteRenderer* TargetSprite();
};
