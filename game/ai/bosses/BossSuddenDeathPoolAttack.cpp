/*
 * Spreads a field of damaging pools with two coroutines that AttackTarget starts side by side:
 * Spread places and retires pools, DealDamage tests them against the target. They share Pools,
 * Target and DespawnAll, and the scale that Spread's tween gives a pool is the radius DealDamage
 * measures with. A pool goes from TakePool into the index, and once shrunk it moves to
 * InactivePools, where TakePool finds it again.
 */
#include "game/ai/bosses/BossSuddenDeathPoolAttack.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ships/damage/Health.h"

namespace Quorvale::Saltreign::Bosses {

namespace {

constexpr float kTooClose = 40.0f;  // no new pool while the target is this near one
constexpr float kStep = 50.0f;      // farthest a new pool lies from the one it steps from
constexpr float kReach = 250.0f;    // farthest the aim point lies from the target

}  // namespace

void BossSuddenDeathPoolAttack::AttackTarget(engine::GameObject* target, int, float,
                                             BossBattleManager::AttackDone) {
    Target = engine::Ref<engine::GameObject>(target);
    // Cleared before the coroutines start, as both loops test it first and a leftover true would
    // end them at once.
    DespawnAll = false;
    StartCoroutine(Spread());
    StartCoroutine(DealDamage());
}

engine::Vector3 BossSuddenDeathPoolAttack::TargetPosition() const {
    engine::GameObject* target = Target.Get();
    return target ? target->transform()->position() : transform()->position();
}

// Reuses the longest retired pool and drops entries whose object is gone; with none left it
// creates one under this transform. The result can be null, which Spread checks.
engine::GameObject* BossSuddenDeathPoolAttack::TakePool() {
    while (!InactivePools.empty()) {
        engine::GameObject* pool = InactivePools.front().Get();
        InactivePools.erase(InactivePools.begin());
        if (!pool) continue;
        pool->SetActive(true);
        return pool;
    }
    return engine::Object::Instantiate(PoolTemplate, transform());
}

engine::Routine BossSuddenDeathPoolAttack::Spread() {
    bool first = true;
    const bool oneTime = SpeadInterval <= 0.0f;
    while (!DespawnAll) {
        engine::GameObject* closest = nullptr;
        float closestDistance = 1e10f;
        bool place = true;
        if (Pools.Count() > 0) {
            const engine::Vector3 target = TargetPosition();
            // The search is centred on the last placed pool, not on the target: with PoolSize 40
            // it asks for 120 units around that pool.
            for (engine::GameObject* pool : Pools.GetNearby(LastClosestLocation, PoolSize * 3.0f)) {
                if (!pool->activeInHierarchy()) continue;
                const float d = engine::Vector3::Distance(pool->transform()->position(), target);
                if (d < closestDistance) {
                    closestDistance = d;
                    closest = pool;
                }
            }
            if (closest && closestDistance < kTooClose) place = false;
        }
        // Every pool after the first steps from a live one; with none left this run is over.
        if (place && !first && !closest) co_return;
        if (place) {
            engine::GameObject* pool = TakePool();
            if (!pool) co_return;
            const engine::Vector3 u = [] {
                const engine::Vector2 p = engine::Random::insideUnitCircle();
                return engine::Vector3(p.x, p.y, 0.0f).Normalized();
            }();
            engine::Vector3 position;
            if (first) {
                position = transform()->position();
                first = false;
            } else {
                const engine::Vector3 target = TargetPosition();
                const engine::Vector3 from = closest->transform()->position();
                const float d = std::min(engine::Vector3::Distance(from, target), kReach);
                // The aim lies on a circle around the target, as wide as the pool's own distance
                // from it. From a pool 100 away the circle has radius 100 and the new pool lands
                // at most 50 along the way; from 400 away the radius is held at 250.
                const engine::Vector3 aim(target.x + u.x * d, 1.0f, target.z + u.y * d);
                position = engine::Vector3::MoveTowards(from, aim, kStep);
            }
            pool->transform()->SetPosition(position);
            engine::tween::Scale(pool->transform(), engine::Vector3(PoolSize, PoolSize, 0.0f),
                                 std::max(0.0f, PoolTime));
            LastClosestLocation = position;
            Pools.Add(pool, position);
        }
        co_await engine::WaitForSeconds(SpeadInterval);
        // first is still true when a pool left from an earlier run lay too near the target and
        // blocked this round; then the loop tries again.
        if (oneTime && !first) break;
    }
    co_await engine::WaitForSeconds(PoolTime);
    engine::Ref<BossSuddenDeathPoolAttack> self(this);
    for (engine::GameObject* pool : Pools.GetAll()) {
        engine::Transform* t = pool->transform();
        // Ends a growth still running, which would otherwise drive the same scale as the shrink.
        engine::tween::Tweens::Kill(t);
        engine::Ref<engine::GameObject> poolRef(pool);
        engine::tween::Scale(t, engine::Vector3(), PoolTime)
            .SetDelay(engine::Random::Range(0.0f, 1.0f))
            .OnComplete([self, poolRef] {
                if (!self || !poolRef) return;
                poolRef->SetActive(false);
                self->InactivePools.push_back(poolRef);
                self->Pools.Remove(poolRef.Get());
            });
        co_await engine::NextFrame();
    }
    DespawnAll = false;
}

engine::Routine BossSuddenDeathPoolAttack::DealDamage() {
    engine::Ref<Health> health;
    while (!DespawnAll) {
        // The round that finds the health deals nothing, so damage starts one DamageInterval later
        // at the earliest; a health that has gone is looked up again.
        if (!health && Target) {
            health = engine::Ref<Health>(Target->GetComponentInChildren<Health>());
        } else if (Health* h = health.Get()) {
            const engine::Vector3 target = TargetPosition();
            for (engine::GameObject* pool : Pools.GetAll()) {
                if (!pool->activeInHierarchy()) continue;
                engine::Transform* t = pool->transform();
                // x is the current radius, so a growing pool reaches less far: at scale 20 it
                // misses a target 25 away, at 30 it hits. The break keeps overlapping pools to one
                // hit per step.
                if (t->localScale().x >= engine::Vector3::Distance(t->position(), target)) {
                    h->TakeDamagePerc(Damage, ProjectileType::Cannonball, target, t, nullptr);
                    break;
                }
            }
        }
        co_await engine::WaitForSeconds(DamageInterval);
    }
}

}  // namespace Quorvale::Saltreign::Bosses
