/*
 * Runs a tentacle from rise to sink: Spawn raises it and one second later turns on its own
 * colliders, OnTriggerEnter picks a strike, and the end of the cone's tween fires the animation
 * and schedules Despawn. Child hit boxes report separately through DetectHit. HasTriggered and
 * stayDown_ are the shared gates: either one halts the base Update, and HasTriggered also keeps a
 * second ship from starting another strike. KrakenTentacleEnemy replaces the sink with one that
 * schedules its next rise. Delayed callbacks capture a Ref and test it, since the tentacle may be
 * gone when they run.
 */
#include "game/ai/bosses/KrakenTentacleAttack.h"

#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/menus/Movers.h"

namespace Quorvale::Saltreign::Bosses {

namespace {

constexpr const char* kDespawn = "Despawn";

engine::Color Yellow() {
    engine::Color c = engine::Color::Yellow();
    c.a = 0.3f;
    return c;
}

}  // namespace

const KrakenTentacleAttack::Kind KrakenTentacleAttack::kForward{"Strike", 10.0f, 15.0f, 66.0f,
                                                                19.0f,    6.6f,  true};
// The bearing limit counts to either side of forward, so 40 covers an 80-degree front. It only
// selects the strike; the cone drawn has its own angle, 150 here.
const KrakenTentacleAttack::Kind KrakenTentacleAttack::kSweep{"Sweep", 40.0f, 150.0f, 55.0f,
                                                              10.0f,   6.5f,  true};
// An unsigned bearing is at most 180 degrees, so this limit accepts a ship in any direction.
const KrakenTentacleAttack::Kind KrakenTentacleAttack::kSpin{"Spin", 180.0f, 360.0f, 60.0f,
                                                             1.0f,   0.0f,   false};
SALTREIGN_CONSTANT_STATIC(KrakenTentacleAttack::kForward);
SALTREIGN_CONSTANT_STATIC(KrakenTentacleAttack::kSweep);
SALTREIGN_CONSTANT_STATIC(KrakenTentacleAttack::kSpin);

// ---- look-ups ----

engine::Animator* KrakenTentacleAttack::animator() {
    if (!_animator) {
        engine::Animator* found = GetComponentInChildren<engine::Animator>();
        // Adding an animator when none is found lets callers use the result without a null check.
        // Audio() can still return null.
        if (!found) found = gameObject()->AddComponent<engine::Animator>();
        _animator = engine::Ref<engine::Animator>(found);
    }
    return _animator.Get();
}

engine::Collider* KrakenTentacleAttack::Collider() {
    if (!_Collider) {
        for (engine::Collider* c : GetComponents<engine::Collider>()) {
            if (c->isTrigger()) {
                _Collider = c;
                break;
            }
        }
    }
    return _Collider;
}

engine::AudioSource* KrakenTentacleAttack::Audio() {
    if (!_audio) _audio = GetComponentInChildren<engine::AudioSource>();
    return _audio;
}

// Looks on the collider's object, then up its parents, then on the root, so a hit on a part of a
// ship can still find the ship's Health. Null means there is nothing to damage.
Health* KrakenTentacleAttack::HealthOf(engine::Collider* collider) {
    engine::GameObject* go = collider->gameObject();
    if (Health* h = go->GetComponent<Health>()) return h;
    if (Health* h = go->GetComponentInParent<Health>()) return h;
    return go->transform()->root()->gameObject()->GetComponent<Health>();
}

bool KrakenTentacleAttack::IsOnNavMesh() const {
    if (CanSpawnOutsideNavmesh) return true;
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(transform()->position(), hit, 1.0f,
                                           engine::NavMesh::AllAreas);
}

// ---- lifecycle ----

void KrakenTentacleAttack::Awake() {
    // The pointer names a virtual method, so a "Despawn" message on a KrakenTentacleEnemy runs
    // that class's override.
    engine::Messages::Register<KrakenTentacleAttack>(kDespawn, &KrakenTentacleAttack::Despawn);
}

void KrakenTentacleAttack::Start() {
    engine::Collider* zone = Collider();
    for (engine::Collider* box : GetComponentsInChildren<engine::Collider>(true)) {
        // The trigger zone only detects ships. Giving it a relay too would deal damage as soon as
        // a ship came into range.
        if (!box->isTrigger() || box == zone) continue;
        box->SetEnabled(true);
        auto* relay = box->gameObject()->AddComponent<OnCustomTriggerEnter>();
        relay->OnCustomTriggerEnterAction.Add(this, &KrakenTentacleAttack::DetectHit);
    }
    BossHealth* own = GetComponent<BossHealth>();
    if (!own) own = GetComponentInChildren<BossHealth>(true);
    if (own) own->OnDeath.Add(this, &KrakenTentacleAttack::OnOwnDeath);
}

void KrakenTentacleAttack::OnOwnDeath() {
    CancelInvoke(kDespawn);
    animator()->SetBool("Death", true);
    Despawn();
}

// Clears what the last sink or strike left behind. With stayDown_ or HasTriggered still set,
// Update would return at once and no longer drive the animator.
void KrakenTentacleAttack::OnEnable() {
    if (auto* indicator = SpawnIndicator.Get()) indicator->Play();
    HitHealthComponents.clear();
    animator()->SetBool("Death", false);
    HasTriggered = false;
    stayDown_ = false;
}

void KrakenTentacleAttack::OnDisable() {
    Reset();
    EventManager::EntityDisabled(transform());
}

void KrakenTentacleAttack::Reset() {
    HitHealthComponents.clear();
    removingCone = false;
    HasTriggered = false;
    if (auto* cone = AttackCone.Get()) cone->DoActive(false, 1.0f);
}

void KrakenTentacleAttack::Update() {
    // Despawn may have just lowered "Active", and the next frame would raise it again without this
    // gate. During a strike, the cone line below would also hide the red warning on a tentacle
    // whose coneOnSpawn is false.
    if (stayDown_ || HasTriggered) return;
    const bool onMesh = IsOnNavMesh();
    if (auto* cone = AttackCone.Get()) cone->DoActive(onMesh && coneOnSpawn, 1.0f);
    animator()->SetBool("OnMesh", onMesh);
    animator()->SetBool("Active", onMesh);
}

// ---- the strike ----

void KrakenTentacleAttack::OnTriggerEnter(engine::Collider& other) {
    if (HasTriggered || other.isTrigger()) return;
    if (other.gameObject()->layer() == engine::LayerMask::NameToLayer("Boss")) return;
    if (!HealthOf(&other)) return;
    // Height is dropped from both vectors, so the bearing is measured on the sea plane and a tall
    // or low target does not change the strike chosen.
    engine::Vector3 to = other.transform()->position() - transform()->position();
    to.y = 0.0f;
    engine::Vector3 forward = transform()->forward();
    forward.y = 0.0f;
    const float bearing =
        std::fabs(engine::Vector3::SignedAngle(forward, to, engine::Vector3::Up()));
    // Claimed before the choice is made and given back below if no strike fits, so a later ship at
    // another bearing can still trigger one.
    HasTriggered = true;
    const Kind* kind = nullptr;
    const TentacleAttackData* data = nullptr;
    // Tested from the narrowest limit to the widest. With all three strikes, a ship at 25 degrees
    // fails the forward limit of 10 and gets the sweep (40); one at 90 gets the spin. With only
    // the forward strike, the ship at 25 gets none.
    if (HasForwardAttack.HasAttack && bearing <= kForward.bearing) {
        kind = &kForward;
        data = &HasForwardAttack;
    } else if (HasFrontSweepAttack.HasAttack && bearing <= kSweep.bearing) {
        kind = &kSweep;
        data = &HasFrontSweepAttack;
    } else if (Has360Attack.HasAttack && bearing <= kSpin.bearing) {
        kind = &kSpin;
        data = &Has360Attack;
    }
    if (!kind) {
        HasTriggered = false;
        return;
    }
    // A trigger left over from earlier would start the animation before the warning has run out.
    animator()->ResetTrigger(kind->trigger);
    engine::tween::Tween drain =
        DrawCone(kind->angle, kind->outer, kind->inner, kind->useOffset, kind->offset,
                 engine::Color::Red(), true, data->IndicatorDuration);
    if (!drain) return;
    engine::Ref<KrakenTentacleAttack> self(this);
    const char* trigger = kind->trigger;
    // Drops the sink scheduled by Spawn, so a lifetime that ends during the warning cannot pull
    // the tentacle down before it strikes.
    drain.OnStart([self] {
        if (self) self->CancelInvoke(kDespawn);
    });
    // With a warning of 1.5 s, the animation is triggered at 1.5 s, the hit sound follows at 2.3 s
    // and the sink at 3.5 s.
    drain.OnComplete([self, trigger] {
        if (!self) return;
        self->animator()->SetTrigger(trigger);
        engine::tween::Tweens::DelayedCall(0.8f, [self] {
            if (self) self->PlayRandom(self->OnHitSound);
        });
        self->Invoke(kDespawn, 2.0f);
    });
}

engine::tween::Tween KrakenTentacleAttack::DrawCone(float angle, float outer, float inner,
                                                    bool useOffset, float offset,
                                                    engine::Color color, bool fill,
                                                    float duration) {
    FX::AttackCone* cone = AttackCone.Get();
    if (!cone) return {};
    cone->SetColor(color);
    // One segment per 10 degrees, but at least 10: the forward cone (15 degrees) gets 10, the
    // sweep (150) 15 and the spin (360) 36.
    cone->VerticesX = engine::Mathf::RoundToInt(std::max(10.0f, angle / 10.0f));
    cone->SetAngle(angle);
    cone->OuterSize = outer;
    cone->InnerSize = inner;
    cone->UseOffset = useOffset;
    cone->Offset = offset;
    cone->DoActive(true, 0.1f);
    cone->DoColor(color, 1.0f);
    if (fill) return cone->DoFill(true, duration);
    return {};
}

void KrakenTentacleAttack::DetectHit(OnCustomTriggerEnter* relay, engine::Collider* collider) {
    if (!collider) return;
    Health* health = HealthOf(collider);
    if (!health) return;
    // Several hit boxes, or several colliders of one ship, can report the same strike. Comparing
    // the Health found, not the collider, makes them count as one hit.
    for (const engine::Ref<Health>& hit : HitHealthComponents) {
        if (hit.Get() == health) return;
    }
    HitHealthComponents.emplace_back(health);
    const engine::Vector3 at = relay ? relay->transform()->position() : transform()->position();
    health->TakeDamagePerc(Damage, ProjectileType::Cannonball, at, transform(), nullptr);
}

// ---- rise and sink ----

void KrakenTentacleAttack::PlayRandom(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    engine::AudioSource* source = Audio();
    if (clips.empty() || !source) return;
    // The upper bound of the integer Range is exclusive, so the index stays inside the list, which
    // was checked for being empty above.
    source->PlayOneShot(
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))],
        1.0f);
}

// Reaches only the colliders on the tentacle's own object, the trigger zone among them; hit boxes
// on child objects keep their state.
void KrakenTentacleAttack::SetOwnColliders(bool enabled) {
    for (engine::Collider* c : GetComponents<engine::Collider>()) c->SetEnabled(enabled);
}

void KrakenTentacleAttack::DrawReachCone() {
    // Widest first, the reverse of the order in which a strike is chosen. A tentacle with forward
    // strike and sweep shows the 150-degree cone, yet answers a ship at 5 degrees with the forward
    // strike.
    const Kind* kind = Has360Attack.HasAttack          ? &kSpin
                       : HasFrontSweepAttack.HasAttack ? &kSweep
                       : HasForwardAttack.HasAttack    ? &kForward
                                                       : nullptr;
    if (!kind) {
        if (auto* cone = AttackCone.Get()) cone->DoActive(false, 1.0f);
        return;
    }
    DrawCone(kind->angle, kind->outer, kind->inner, kind->useOffset, kind->offset, Yellow(), false,
             0.0f);
}

void KrakenTentacleAttack::Spawn(float lifeTime) {
    if (coneOnSpawn) {
        if (auto* cone = AttackCone.Get()) cone->DoActive(true, 1.0f);
        DrawReachCone();
    }
    animator()->SetBool("Death", false);
    animator()->SetBool("StayDown", false);
    if (IsOnNavMesh()) animator()->SetBool("Active", true);
    PlayRandom(OnSpawnSound);
    engine::Ref<KrakenTentacleAttack> self(this);
    // The lifetime starts only after this second of rising, so Spawn(8) sinks about 9 s after the
    // call. An older schedule is cancelled first so it cannot cut the new stay short; a lifetime
    // of 0 or less schedules no sink.
    engine::tween::Tweens::DelayedCall(1.0f, [self, lifeTime] {
        if (!self) return;
        self->SetOwnColliders(true);
        self->CancelInvoke(kDespawn);
        if (lifeTime > 0.0f) self->Invoke(kDespawn, lifeTime);
    });
}

void KrakenTentacleAttack::Despawn() {
    CancelInvoke(kDespawn);
    stayDown_ = true;
    if (auto* cone = AttackCone.Get()) cone->DoActive(false, 1.0f);
    if (auto* indicator = SpawnIndicator.Get()) indicator->Stop(true);
    SetOwnColliders(false);
    // After a strike this sets "StayDown" to true and leaves "Active" alone; without one it sets
    // "Active" to false.
    animator()->SetBool(HasTriggered ? "StayDown" : "Active", HasTriggered);
    engine::Ref<KrakenTentacleAttack> self(this);
    engine::tween::Tweens::DelayedCall(3.0f, [self] {
        if (self) self->PlayRandom(self->OnSpawnSound);
    });
    // Switched off only after the animation and the sound at 3 s have had time to play.
    engine::tween::Tweens::DelayedCall(5.0f, [self] {
        if (self) self->gameObject()->SetActive(false);
    });
    EventManager::EntityDisabled(transform());
}

// ---- the wave enemy ----

void KrakenTentacleEnemy::Awake() {
    KrakenTentacleAttack::Awake();
    // Spawn is overloaded, so the cast picks the version without arguments, which a delayed
    // message can call. It passes a lifetime of 0, so that rise schedules no sink of its own.
    engine::Messages::Register<KrakenTentacleEnemy>(
        "Spawn", static_cast<void (KrakenTentacleEnemy::*)()>(&KrakenTentacleEnemy::Spawn));
}

void KrakenTentacleEnemy::OnEnable() {
    if (Health* health = tentacleHealth.Get()) {
        health->ResetHealth();
        health->OnDeath.Add(this, &KrakenTentacleEnemy::OnHealthDeath);
    }
    engine::Ref<KrakenTentacleEnemy> self(this);
    engine::tween::Tweens::DelayedCall(2.0f, [self] {
        if (self) self->gameObject()->SetActive(true);
    });
    KrakenTentacleAttack::OnEnable();
}

void KrakenTentacleEnemy::OnDisable() {
    // Pairs with the Add in OnEnable; otherwise each reactivation would leave one more listener on
    // the same event.
    if (Health* health = tentacleHealth.Get())
        health->OnDeath.Remove(this, &KrakenTentacleEnemy::OnHealthDeath);
    EventManager::EntityDisabled(transform());
}

void KrakenTentacleEnemy::OnHealthDeath() {
    engine::Ref<KrakenTentacleEnemy> self(this);
    engine::tween::Tweens::DelayedCall(2.0f, [self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

// Unlike the base, leaves the object active, so that it is there to receive the delayed "Spawn"
// message.
void KrakenTentacleEnemy::Despawn() {
    engine::Ref<KrakenTentacleEnemy> self(this);
    engine::tween::Tweens::DelayedCall(1.0f, [self] {
        if (!self) return;
        if (auto* cone = self->AttackCone.Get()) cone->DoActive(false, 1.0f);
        if (auto* indicator = self->SpawnIndicator.Get()) indicator->Stop(true);
        self->SetOwnColliders(false);
        self->animator()->SetBool("Active", false);
        EventManager::EntityDisabled(self->transform());
        Health* health = self->tentacleHealth.Get();
        // Read after the one-second delay, so a tentacle that dies within that second does not
        // rise again.
        if (health && health->CurrentHealth() > 0.0f) {
            self->Invoke("Spawn", static_cast<float>(engine::Random::Range(10, 15)));
            if (auto* indicator = self->SpawnIndicator.Get()) indicator->Play();
        }
    });
}

void KrakenTentacleEnemy::Spawn(float lifeTime) {
    if (coneOnSpawn) {
        // The forced angle replaces only the shape shown; the strike is still chosen by the
        // bearing limits.
        if (forcedConeSize > 0.0f) {
            DrawCone(forcedConeSize, 63.4f, 34.5f, true, -3.8f, Yellow(), false, 0.0f);
        } else {
            DrawReachCone();
        }
    }
    animator()->SetBool("Death", false);
    HasTriggered = false;
    animator()->SetBool("Active", true);
    engine::Ref<KrakenTentacleEnemy> self(this);
    engine::tween::Tweens::DelayedCall(1.0f, [self, lifeTime] {
        if (!self) return;
        self->spawning = false;
        // Emptied on every rise, so a ship hit by the previous strike can be hit again by the
        // next.
        self->HitHealthComponents.clear();
        self->SetOwnColliders(true);
        if (lifeTime > 0.0f) {
            self->CancelInvoke(kDespawn);
            self->Invoke(kDespawn, lifeTime);
        }
    });
}

void TentacleAnimationEvents::Awake() {
    using T = TentacleAnimationEvents;
    // The names are the message keys, so they must match the events set in the animation clips.
    // The three end events all raise OnEndAttack.
    engine::Messages::Register<T>("StrikeStartEvent", &T::StrikeStartEvent);
    engine::Messages::Register<T>("SweepStartEvent", &T::SweepStartEvent);
    engine::Messages::Register<T>("SpinStartEvent", &T::SpinStartEvent);
    engine::Messages::Register<T>("StrikeEndEvent", &T::StrikeEndEvent);
    engine::Messages::Register<T>("SweepEndEvent", &T::SweepEndEvent);
    engine::Messages::Register<T>("SpinEndEvent", &T::SpinEndEvent);
}

}  // namespace Quorvale::Saltreign::Bosses
