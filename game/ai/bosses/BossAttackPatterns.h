#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/ai/bosses/IBossAttackPattern.h"

namespace Quorvale::Saltreign::Bosses {

// What the three placing patterns share: the attack-object template, the objects made so far
// (an inactive one is reused before a new one is made), the three timers (movement or start,
// finish or sweep, hand-back) and the hand-back itself: 2 s of real time after the attack, the
// pattern switches its object off and calls the manager back. Switching the pattern off sinks
// nothing gently: every attack object is switched off and every timer killed, so a pattern
// stopped early never calls back.
class BossAttackPatternBase : public engine::Behaviour, public IBossAttackPattern {
public:
    engine::Template AttackObj;
    engine::Ref<engine::GameObject> Target;
    std::vector<engine::Ref<engine::GameObject>> AttackObjects;
    std::array<engine::tween::TweenHandle, 3> _tweens;

protected:
    void OnDisable() override;
    // The first inactive attack object (activated; made a child of the pattern when
    // `childOfPattern`), or a new one from AttackObj (a child of the pattern when asked).
    engine::GameObject* PickObject(bool childOfPattern);
    // Puts the pattern on the target, turned by -90 degrees about the vertical.
    void PlaceOnTarget();
    // Turns `object` so its yaw looks from it to `at` while pitch and roll come from `frame`.
    static engine::Quaternion Facing(const engine::Vector3& from, const engine::Vector3& at,
                                     const engine::Quaternion& frame);
    static void SpawnObject(engine::GameObject* object, float lifeTime);
    void AttackFinished();

    BossBattleManager::AttackDone callback_;
};

// Converging ring: n objects on a circle of 250 around the target move straight in to a
// quarter of their distance over the attack (in-out back), each living d + 2 s; the hand-back
// starts d + 4 s after the call.
class BossAttackPattern1 : public BossAttackPatternBase {
public:
    float impactRadius = 50.0f;
    void AttackTarget(engine::GameObject* target, int objectCount, float attackDuration,
                      BossBattleManager::AttackDone callback) override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// Closing spiral: n objects spread around the target's position at 250 turn by d x 15 degrees
// while closing to 75 over d seconds (each holds still for its first 9 updates); 2 s after the
// call the pattern itself sweeps by d x 15 degrees over d seconds, then waits 4 s.
class BossAttackPattern2 : public BossAttackPatternBase {
public:
    void AttackTarget(engine::GameObject* target, int objectCount, float attackDuration,
                      BossBattleManager::AttackDone callback) override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// Scattered strikes ahead: 1 s after the call, one strike every d seconds, n in all, each near
// the point 100 ahead of the target, living 3 s; the hand-back starts d x n + 4 s after the
// first strike.
class BossAttackPattern3 : public BossAttackPatternBase {
public:
    std::vector<engine::tween::TweenHandle> _tentacleTweens;
    void AttackTarget(engine::GameObject* target, int objectCount, float attackDuration,
                      BossBattleManager::AttackDone callback) override;
    void KillAllTentacleTweens();
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnDisable() override;

private:
    void Strike();
};

}  // namespace Quorvale::Saltreign::Bosses
