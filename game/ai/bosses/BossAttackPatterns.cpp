/*
 * Runs three boss attacks that take attack objects from a reusable pool, place them around or near
 * a target and time everything with tweens. AttackTarget stores the target and the callback and
 * sets up the timers; the last of them leads to AttackFinished, which switches the pattern off and
 * reports back. Timer slot 1 holds the wait for that finish and slot 2 the hand-back itself, so
 * OnDisable can stop both. The delayed lambdas keep a Ref to the pattern and test it first,
 * because the pattern may be gone by the time they run.
 */
#include "game/ai/bosses/BossAttackPatterns.h"

#include <cmath>
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ai/bosses/IBossAttackObjects.h"

namespace Quorvale::Saltreign::Bosses {

namespace {

// Start radius of the ring and of the spiral, and the largest scatter per axis in Strike before
// the halving there.
constexpr float kRing = 250.0f;

}  // namespace

// ---- shared ----

void BossAttackPatternBase::OnDisable() {
    for (const auto& object : AttackObjects) {
        if (engine::GameObject* go = object.Get()) go->SetActive(false);
    }
    for (engine::tween::TweenHandle& tween : _tweens) tween.Kill(false);
}

// Scans from the front, so the pool grows only when no listed object is inactive; entries whose
// object is gone are skipped. The result is null when nothing could be made, so callers must check
// it.
engine::GameObject* BossAttackPatternBase::PickObject(bool childOfPattern) {
    for (const auto& object : AttackObjects) {
        engine::GameObject* go = object.Get();
        if (!go || go->activeSelf()) continue;
        if (childOfPattern) go->transform()->SetParent(transform(), true);
        go->SetActive(true);
        return go;
    }
    engine::GameObject* made = childOfPattern ? engine::Object::Instantiate(AttackObj, transform())
                                              : engine::Object::Instantiate(AttackObj);
    if (made) AttackObjects.emplace_back(made);
    return made;
}

void BossAttackPatternBase::PlaceOnTarget() {
    engine::GameObject* target = Target.Get();
    // Without a target the pattern stays where it stands, and that place becomes the centre of the
    // attack.
    if (!target) return;
    transform()->SetPosition(target->transform()->position());
    transform()->SetRotation(target->transform()->rotation() *
                             engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));
}

engine::Quaternion BossAttackPatternBase::Facing(const engine::Vector3& from,
                                                 const engine::Vector3& at,
                                                 const engine::Quaternion& frame) {
    engine::Vector3 look = at - from;
    // Flattened so that a difference in height does not tilt the look. With a frame of pitch 10
    // and roll 5 the result is (10, yaw, 5).
    look.y = 0.0f;
    const engine::Vector3 own = frame.EulerAngles();
    const float yaw = engine::Quaternion::LookRotation(look).EulerAngles().y;
    return engine::Quaternion::Euler(own.x, yaw, own.z);
}

void BossAttackPatternBase::SpawnObject(engine::GameObject* object, float lifeTime) {
    if (auto* attack = object->GetComponent<IBossAttackObjects>()) attack->Spawn(lifeTime);
}

void BossAttackPatternBase::AttackFinished() {
    engine::Ref<BossAttackPatternBase> self(this);
    _tweens[2] = engine::tween::Tweens::DelayedCall(2.0f, [self] {
        if (!self) return;
        // Copied first, then the object is switched off, then the call is made: a callback that
        // switches this pattern on again would be undone if it ran before SetActive(false).
        BossBattleManager::AttackDone callback = self->callback_;
        self->gameObject()->SetActive(false);
        if (callback) callback();
    });
}

// ---- converging ring ----

void BossAttackPattern1::AttackTarget(engine::GameObject* target, int objectCount,
                                      float attackDuration,
                                      BossBattleManager::AttackDone callback) {
    Target = engine::Ref<engine::GameObject>(target);
    callback_ = std::move(callback);
    PlaceOnTarget();
    const engine::Vector3 centre = transform()->position();
    for (int i = 0; i < objectCount; ++i) {
        // Even steps of a full circle: 4 objects stand at 0, 90, 180 and 270 degrees. A count of 0
        // skips the loop, and with it the division, but the finish timer below still runs.
        const float a =
            2.0f * engine::Mathf::PI / static_cast<float>(objectCount) * static_cast<float>(i);
        engine::GameObject* go = PickObject(true);
        if (!go) continue;
        engine::Transform* t = go->transform();
        // Set while the object is a child, so the circle is centred on the pattern and turned with
        // it. Detaching afterwards keeps the world position and frees the object from later moves
        // of the pattern.
        t->SetLocalPosition(engine::Vector3(std::cos(a), 0.0f, std::sin(a)) * kRing);
        t->SetParent(nullptr, true);
        if (target)
            t->SetRotation(
                Facing(t->position(), target->transform()->position(), transform()->rotation()));
        SpawnObject(go, attackDuration + 2.0f);
        // Three quarters of the way in: from 250 the object ends 62.5 from the centre.
        const engine::Vector3 end = engine::Vector3::Lerp(t->position(), centre, 0.75f);
        _tweens[0] =
            engine::tween::Move(t, end, attackDuration).SetEase(engine::tween::Ease::InOutBack);
    }
    engine::Ref<BossAttackPattern1> self(this);
    // For an attack of 3 s, AttackFinished runs at 7 s and the callback at 9 s.
    _tweens[1] = engine::tween::Tweens::DelayedCall(attackDuration + 4.0f, [self] {
        if (self) self->AttackFinished();
    });
}

// ---- closing spiral ----

void BossAttackPattern2::AttackTarget(engine::GameObject* target, int objectCount,
                                      float attackDuration,
                                      BossBattleManager::AttackDone callback) {
    Target = engine::Ref<engine::GameObject>(target);
    callback_ = std::move(callback);
    PlaceOnTarget();
    const engine::Vector3 centre = transform()->position();
    engine::Ref<BossAttackPattern2> self(this);
    for (int i = 0; i < objectCount; ++i) {
        // Covers only half a turn, because place() adds o to an angle that itself starts at o.
        // With 4 objects, i = 1 gives o = 45 degrees and a start at 90, so the objects still fill
        // the whole circle.
        const float o = static_cast<float>(i) / static_cast<float>(objectCount) * engine::Mathf::PI;
        engine::GameObject* go = PickObject(false);
        if (!go) continue;
        struct Spiral {
            engine::Vector2 state;  // (angle, distance)
            int countdown = 10;
        };
        // Shared by the getter, the setter and the update hook, which all outlive this pass of the
        // loop.
        auto spiral = std::make_shared<Spiral>();
        spiral->state = {o, kRing};
        auto place = [centre, o](const engine::Vector2& s) {
            return engine::Vector3(centre.x + std::sin(s.x + o) * s.y, 0.0f,
                                   centre.z + std::cos(s.x + o) * s.y);
        };
        // Puts the object on the circle at once; otherwise it would show at its old place until
        // the update hook first moves it.
        go->transform()->SetPosition(place(spiral->state));
        engine::Ref<engine::GameObject> object(go);
        _tweens[0] = engine::tween::Tweens::To<engine::Vector2>(
                         [spiral] { return spiral->state; },
                         [spiral](engine::Vector2 v) { spiral->state = v; },
                         engine::Vector2(o + attackDuration * engine::Mathf::PI / 12.0f, 75.0f),
                         attackDuration)
                         .OnUpdate([spiral, place, object, self, centre] {
                             // The countdown goes from 10 to 0 on the tenth update. The tween
                             // advances the state meanwhile, so the first move jumps to where the
                             // spiral has got to by then.
                             if (--spiral->countdown > 0 || !object || !self) return;
                             engine::Transform* t = object->transform();
                             t->SetPosition(place(spiral->state));
                             t->SetLocalRotation(
                                 Facing(t->position(), centre, self->transform()->localRotation()));
                         });
        SpawnObject(go, attackDuration);
    }
    const engine::Quaternion start = transform()->rotation();
    _tweens[1] = engine::tween::Tweens::Float(
                     0.0f, attackDuration * 15.0f, attackDuration,
                     [self, start](float degrees) {
                         if (!self) return;
                         // Each step is worked out from the starting rotation, so the sweep does
                         // not add up rounding errors. An attack of 6 s sweeps 90 degrees.
                         self->transform()->SetRotation(
                             start * engine::Quaternion::Euler(0.0f, degrees, 0.0f));
                     })
                     .SetDelay(2.0f)
                     .SetEase(engine::tween::Ease::InOutSine)
                     .OnComplete([self] {
                         if (!self) return;
                         // The sweep is over, so its slot can hold the wait, which OnDisable then
                         // stops like the other timers.
                         self->_tweens[1] = engine::tween::Tweens::DelayedCall(
                             4.0f,
                             [self] {
                                 if (self) self->AttackFinished();
                             },
                             false);
                     });
}

// ---- scattered strikes ----

void BossAttackPattern3::KillAllTentacleTweens() {
    for (engine::tween::TweenHandle& tween : _tentacleTweens) tween.Kill(false);
    _tentacleTweens.clear();
}

// The base class does not know the strike timers; left running, they would bring out attack
// objects after the pattern was switched off.
void BossAttackPattern3::OnDisable() {
    BossAttackPatternBase::OnDisable();
    KillAllTentacleTweens();
}

// Unlike the other two, leaves the pattern where it is and places objects only when a strike falls
// due. With 4 strikes 0.5 s apart, they come at 1, 1.5, 2 and 2.5 s, AttackFinished at 7 s and the
// callback at 9 s.
void BossAttackPattern3::AttackTarget(engine::GameObject* target, int objectCount,
                                      float attackDuration,
                                      BossBattleManager::AttackDone callback) {
    Target = engine::Ref<engine::GameObject>(target);
    callback_ = std::move(callback);
    engine::Ref<BossAttackPattern3> self(this);
    _tweens[0] = engine::tween::Tweens::DelayedCall(1.0f, [self, objectCount, attackDuration] {
        if (!self) return;
        self->KillAllTentacleTweens();
        for (int i = 0; i < objectCount; ++i) {
            self->_tentacleTweens.push_back(
                engine::tween::Tweens::DelayedCall(attackDuration * static_cast<float>(i), [self] {
                    if (self) self->Strike();
                }));
        }
        self->_tweens[1] = engine::tween::Tweens::DelayedCall(
            attackDuration * static_cast<float>(objectCount) + 4.0f, [self] {
                if (self) self->AttackFinished();
            });
    });
}

// Reads the target's place when the strike falls due, so the strikes follow a moving target. With
// no target or no object this strike is dropped, while the others and the finish timer go on.
void BossAttackPattern3::Strike() {
    engine::GameObject* target = Target.Get();
    if (!target) return;
    engine::GameObject* go = PickObject(false);
    if (!go) return;
    const engine::Vector3 targetPosition = target->transform()->position();
    const engine::Vector3 p = targetPosition + target->transform()->forward() * 100.0f;
    // Two separate draws, one for x and one for z, spread the points over a square; a single draw
    // would keep them in a disc.
    const engine::Vector2 u = engine::Random::insideUnitCircle();
    const engine::Vector2 v = engine::Random::insideUnitCircle();
    const engine::Vector3 q(p.x + u.x * kRing, p.y, p.z + v.y * kRing);
    engine::Transform* t = go->transform();
    // Halves both the lead and the scatter. With the target at the origin facing +z, u.x = 0.4 and
    // v.y = -0.2 give q = (100, 0, 50) and a strike at (50, 0, 25).
    t->SetPosition(engine::Vector3::Lerp(q, targetPosition, 0.5f));
    engine::tween::RotateQuaternion(
        t, Facing(t->position(), targetPosition, transform()->rotation()), 0.5f);
    SpawnObject(go, 3.0f);
}

}  // namespace Quorvale::Saltreign::Bosses
