#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/ai/bosses/IBossAttackObjects.h"
#include "game/presentation/effects/AttackCone.h"
#include "game/ships/damage/Health.h"

class OnCustomTriggerEnter;

namespace engine {
class Collider;
}

namespace Quorvale::Saltreign::Bosses {

class TentacleAnimationEvents;

// A sea-monster tentacle placed by an attack pattern. It rises (Spawn), watches the trigger zone
// on its own object and, when a ship comes in, telegraphs a strike with a red cone that drains
// over the warning time, then fires the strike's animator trigger and sinks 2 s later. Which
// strike depends on the ship's bearing from the tentacle's forward axis: forward strike within
// 10 degrees, frontal sweep within 40, spin anywhere; the first one the tentacle has wins. Its
// hit boxes (every other trigger collider in its children) deal Damage x the victim's full hull,
// once per ship until the list is cleared (activation, Reset). Rise and sink timers run on real
// time; the scheduled sinks on game time.
class KrakenTentacleAttack : public engine::Behaviour, public IBossAttackObjects {
public:
    struct TentacleAttackData {
        bool HasAttack = false;
        float IndicatorDuration = 0.0f;  // seconds of warning
    };
    // One strike kind: its trigger, its bearing limit and its cone.
    struct Kind {
        const char* trigger;
        float bearing;  // degrees
        float angle, outer, inner, offset;
        bool useOffset;
    };
    static const Kind kForward, kSweep, kSpin;

    float Damage = 0.0f;  // share of a victim's full hull per hit
    engine::Ref<engine::ParticleSystem> SpawnIndicator;
    engine::Ref<FX::AttackCone> AttackCone;
    bool removingCone = false;
    bool coneOnSpawn = false;
    engine::Ref<TentacleAnimationEvents> animationEvents;
    bool HasTriggered = false;
    bool CanSpawnOutsideNavmesh = false;
    engine::Ref<engine::Animator> _animator;
    TentacleAttackData HasForwardAttack;
    TentacleAttackData HasFrontSweepAttack;
    TentacleAttackData Has360Attack;
    std::vector<engine::Ref<Health>> HitHealthComponents;
    engine::Collider* _Collider = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> OnHitSound;
    std::vector<std::shared_ptr<engine::AudioClip>> OnSpawnSound;
    engine::AudioSource* _audio = nullptr;

    bool StayDown() const { return stayDown_; }
    void SetStayDown(bool value) { stayDown_ = value; }
    // The first animator in its children; one is added to its own object when there is none.
    engine::Animator* animator();
    // The first trigger collider on its own object (the trigger zone).
    engine::Collider* Collider();
    engine::AudioSource* Audio();

    virtual void Reset();
    void Despawn() override;
    void Spawn(float lifeTime) override;
    bool IsOnNavMesh() const;
    // Sets up and shows the cone; with `fill` returns the tween that drains it over
    // `duration`, otherwise (and without a cone) none.
    engine::tween::Tween DrawCone(float angle, float outer, float inner, bool useOffset,
                                  float offset, engine::Color color, bool fill, float duration);
    void DetectHit(OnCustomTriggerEnter* relay, engine::Collider* collider);
    // A collider entered the trigger zone: the attack choice.
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The reach cone of the first kind it has in the order spin, sweep, forward strike; hidden
    // when it has none.
    void DrawReachCone();
    void PlayRandom(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    void SetOwnColliders(bool enabled);
    static Health* HealthOf(engine::Collider* collider);

private:
    void OnOwnDeath();
    bool stayDown_ = false;
};

// A tentacle standing on its own as a wave enemy: it rises again 10 to 14 s of game time after
// each sink while its health is above 0, and is switched off 2 s after its death.
class KrakenTentacleEnemy : public KrakenTentacleAttack {
public:
    engine::Ref<Health> tentacleHealth;
    float forcedConeSize = 0.0f;  // degrees; > 0 gives the reach cone this angle
    bool spawning = false;

    void Despawn() override;
    void Spawn(float lifeTime) override;
    void Spawn() { Spawn(0.0f); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override {}

private:
    void OnHealthDeath();
};

// Relays the tentacle animation's events to authored listeners.
class TentacleAnimationEvents : public engine::Behaviour {
public:
    engine::AuthoredEvent<> OnStrikeStart;
    engine::AuthoredEvent<> OnSweepStart;
    engine::AuthoredEvent<> OnSpinStart;
    engine::AuthoredEvent<> OnEndAttack;

    void StrikeStartEvent() { OnStrikeStart.Invoke(); }
    void SweepStartEvent() { OnSweepStart.Invoke(); }
    void SpinStartEvent() { OnSpinStart.Invoke(); }
    void StrikeEndEvent() { OnEndAttack.Invoke(); }
    void SweepEndEvent() { OnEndAttack.Invoke(); }
    void SpinEndEvent() { OnEndAttack.Invoke(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
};

}  // namespace Quorvale::Saltreign::Bosses
