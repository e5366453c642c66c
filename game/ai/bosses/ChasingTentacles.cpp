/*
 * Sends tentacles after a target for two attackers: one makes a single timed strike and hands back
 * through a callback, the other repeats its own cycle until it is cleared. Both fill their list
 * with PlaceBehind and start the approach with ChaseTarget. What follows runs in tween callbacks
 * and delayed calls, which hold references and test them on arrival, because the tentacle, the
 * target or the attacker may be gone by then.
 */
#include "game/ai/bosses/ChasingTentacles.h"

#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ai/bosses/KrakenTentacleAttack.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/damage/PlayerHealth.h"

namespace Quorvale::Saltreign::Bosses {

// Does nothing without a target or a KrakenTentacleAttack on the tentacle. The end point is worked
// out once, so a moving target can leave it behind, while the look follows the target during the
// move.
void ChaseTarget(engine::GameObject* tentacle, engine::Transform* target, int attackChance,
                 bool mayStrike) {
    auto* attack = tentacle ? tentacle->GetComponent<KrakenTentacleAttack>() : nullptr;
    if (!attack || !target) return;
    if (auto* cone = attack->AttackCone.Get()) cone->gameObject()->SetActive(false);
    if (auto* indicator = attack->SpawnIndicator.Get()) indicator->Play();
    const float side = engine::Random::value() < 0.5f ? -20.0f : 20.0f;
    const float ahead = engine::Random::Range(10.0f, 30.0f);
    // For a target at the origin that faces +z with +x to its right, side -20 and ahead 15 give
    // the end point (-20, 0, 15).
    const engine::Vector3 end =
        target->position() + target->right() * side + target->forward() * ahead;
    engine::Ref<KrakenTentacleAttack> tentacleRef(attack);
    engine::Ref<engine::Transform> targetRef(target);
    auto look = [tentacleRef, targetRef] {
        if (tentacleRef && targetRef) tentacleRef->transform()->LookAt(targetRef.Get());
    };
    engine::tween::Move(attack->transform(), end, 2.0f)
        .OnUpdate(look)
        .OnComplete([tentacleRef, look, attackChance, mayStrike] {
            if (!tentacleRef) return;
            // With attackChance 50 a roll of 1 to 50 strikes and 51 to 100 does not; 0 never
            // strikes and 100 strikes on any roll.
            if (engine::Random::Range(1, 101) > attackChance || !mayStrike) return;
            tentacleRef->Reset();
            // Undoes the stay-down that PlaceBehind or the cycle has set before the tentacle is
            // told to rise. The life time 0 leaves it up until a Despawn: from AttackFinished in
            // the pattern, from a later Attack in the scene's attacker.
            tentacleRef->SetStayDown(false);
            tentacleRef->Spawn(0.0f);
            engine::tween::Tweens::DelayedCall(0.9f, look);
            engine::tween::Tweens::DelayedCall(1.0f, look);
        });
}

// A slot whose object is gone is refilled in place, so the list grows only when index lies past
// its end. Callers count index up from 0, which keeps an appended entry at its own index. Returns
// null when no tentacle could be created.
engine::GameObject* PlaceBehind(std::vector<engine::Ref<engine::GameObject>>& objects, int index,
                                const engine::Template& tentacleTemplate,
                                engine::Transform* target) {
    engine::GameObject* go = nullptr;
    if (index < static_cast<int>(objects.size()))
        go = objects[static_cast<std::size_t>(index)].Get();
    if (go) {
        go->SetActive(true);
    } else {
        go = engine::Object::Instantiate(tentacleTemplate);
        if (!go) return nullptr;
        if (index < static_cast<int>(objects.size())) {
            objects[static_cast<std::size_t>(index)] = engine::Ref<engine::GameObject>(go);
        } else {
            objects.emplace_back(go);
        }
    }
    if (auto* attack = go->GetComponent<KrakenTentacleAttack>()) attack->SetStayDown(true);
    if (target) go->transform()->SetPosition(target->position() - target->forward() * 50.0f);
    // A reused tentacle may still carry the damage of its last outing.
    if (auto* health = go->GetComponentInChildren<Health>()) health->ResetHealth();
    return go;
}

// ---- the boss-wave chasing strike ----

void BossAttackPatternChasingTentacle::AttackTarget(engine::GameObject* target, int objectCount,
                                                    float attackDuration,
                                                    BossBattleManager::AttackDone callback) {
    Target = engine::Ref<engine::GameObject>(target);
    PreAttack(objectCount);
    engine::Ref<BossAttackPatternChasingTentacle> self(this);
    // The time runs from this call and so includes the 2 s approach: with attackDuration 10 the
    // tentacles sink after 13 s and the callback comes after 19 s.
    engine::tween::Tweens::DelayedCall(attackDuration + 3.0f, [self, callback] {
        if (self) self->AttackFinished(callback);
    });
}

void BossAttackPatternChasingTentacle::PreAttack(int objectCount) {
    engine::Transform* target = Target ? Target->transform() : nullptr;
    for (int i = 0; i < objectCount; ++i) PlaceBehind(AttackObjects, i, attackingTemplate, target);
    Attack();
}

void BossAttackPatternChasingTentacle::Attack() {
    engine::Transform* target = Target ? Target->transform() : nullptr;
    for (const auto& object : AttackObjects) ChaseTarget(object.Get(), target, attackChance, true);
}

void BossAttackPatternChasingTentacle::AttackFinished(BossBattleManager::AttackDone callback) {
    for (const auto& object : AttackObjects) {
        if (!object) continue;
        if (auto* attack = object->GetComponent<IBossAttackObjects>()) attack->Despawn();
    }
    engine::Ref<BossAttackPatternChasingTentacle> self(this);
    engine::tween::Tweens::DelayedCall(6.0f, [self, callback] {
        if (!self) return;
        // Switched off before the callback, since the callback may start the next attack and
        // activate this same pattern again.
        self->gameObject()->SetActive(false);
        if (callback) callback();
    });
}

}  // namespace Quorvale::Saltreign::Bosses

// ---- the scene's own chasing attacker ----

using Quorvale::Saltreign::Bosses::ChaseTarget;
using Quorvale::Saltreign::Bosses::KrakenTentacleAttack;

// Invoke finds its method by name, so both names used with it below are registered here first.
void ChasingTentacleAttack::Awake() {
    engine::Messages::Register<ChasingTentacleAttack>("SpawnTentacleAttack",
                                                      &ChasingTentacleAttack::SpawnTentacleAttack);
    engine::Messages::Register<ChasingTentacleAttack>("Attack", &ChasingTentacleAttack::Attack);
}

void ChasingTentacleAttack::Start() {
    if (spawnOnStart) Invoke("SpawnTentacleAttack", initialSpawnDelay);
}

void ChasingTentacleAttack::OnEnable() {
    EventManager::OnPreMissionComplete.Add(this, &ChasingTentacleAttack::ClearTentacle);
    EventManager::OnPlayerKilled.Add(this, &ChasingTentacleAttack::ClearTentacle);
}

// Mirrors OnEnable entry for entry, so that a disabled attacker is no longer called by these
// shared events.
void ChasingTentacleAttack::OnDisable() {
    EventManager::OnPreMissionComplete.Remove(this, &ChasingTentacleAttack::ClearTentacle);
    EventManager::OnPlayerKilled.Remove(this, &ChasingTentacleAttack::ClearTentacle);
}

void ChasingTentacleAttack::SpawnTentacleAttack() {
    PreAttack(amount);
}

void ChasingTentacleAttack::PreAttack(int objectCount) {
    if (auto* player = engine::Object::FindObjectOfType<PlayerHealth>())
        Target = engine::Ref<engine::Transform>(player->transform());
    engine::Ref<ChasingTentacleAttack> self(this);
    for (int i = 0; i < objectCount; ++i) {
        engine::GameObject* go = Quorvale::Saltreign::Bosses::PlaceBehind(
            AttackObjects, i, attackingTemplate, Target.Get());
        Health* health = go ? go->GetComponentInChildren<Health>() : nullptr;
        if (!health) continue;
        engine::Ref<engine::GameObject> tentacle(go);
        // A dead tentacle leaves the list at once, so the cycle stops steering it, but it stays
        // active for 1 s more. It is matched by object because its index shifts as others leave.
        health->OnDeath.Add(this, [self, tentacle] {
            if (!self || !tentacle) return;
            std::erase_if(self->AttackObjects, [&](const engine::Ref<engine::GameObject>& o) {
                return o.Get() == tentacle.Get();
            });
            engine::tween::Tweens::DelayedCall(1.0f, [tentacle] {
                if (tentacle) tentacle->SetActive(false);
            });
            if (!self->respawn) return;
            // This is a tween delay, not an Invoke, so CancelInvoke in ClearTentacle does not stop
            // it. It just puts the tentacle back in the list; the next Attack activates it.
            engine::tween::Tweens::DelayedCall(static_cast<float>(self->respawnTime),
                                               [self, tentacle] {
                                                   if (self && tentacle)
                                                       self->AttackObjects.push_back(tentacle);
                                               });
        });
    }
    Attack();
}

void ChasingTentacleAttack::Attack() {
    for (const auto& object : AttackObjects) {
        engine::GameObject* go = object.Get();
        if (!go) continue;
        go->SetActive(true);
        auto* attack = go->GetComponent<KrakenTentacleAttack>();
        if (!attack) continue;
        attack->SetStayDown(true);
        // A tentacle that is not down is told to sink now and can chase again in a later cycle,
        // once its animator has reached "Down".
        if (attack->animator()->GetCurrentAnimatorStateInfo(0).IsName("Down")) {
            ChaseTarget(go, Target.Get(), attackChance, spawned);
        } else {
            attack->Despawn();
        }
    }
    // Set after the loop, so the whole first cycle passes false as mayStrike and later ones pass
    // true.
    spawned = true;
    // Queued even when the list is empty, so that tentacles which rejoin later are picked up.
    Invoke("Attack", static_cast<float>(attackCooldown));
}

void ChasingTentacleAttack::ClearTentacle() {
    // The pending Attack has to go first: it would activate the tentacles again and queue the next
    // cycle.
    CancelInvoke();
    for (const auto& object : AttackObjects) {
        if (object) object->SetActive(false);
    }
}
