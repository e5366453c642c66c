/*
 * Plays a ship's sinking particles from an object that is detached from the ship beforehand. Start
 * gathers the particle systems, moves the effect out and subscribes to Health; OnDeath then places
 * and plays it and schedules the stop. played_ records that hand-over, after which disabling this
 * component leaves the particles running.
 */
#include "game/presentation/effects/ShipSinkEffect.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/ships/damage/Health.h"

void ShipSinkEffect::Start() {
    Health* health = transform()->root()->GetComponent<Health>();
    if (!health) {
        if (sinkEffectTransform) sinkEffectTransform->gameObject()->SetActive(false);
        return;
    }
    health_ = health;
    // Subscribed before the check for an effect transform, so OnDeath repeats that check.
    // OnDestroy removes the subscription if the Health still exists.
    health->OnDeath.Add(this, &ShipSinkEffect::OnDeath);
    if (!sinkEffectTransform) return;
    sinkEffect.clear();
    for (engine::ParticleSystem* ps :
         sinkEffectTransform->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        sinkEffect.emplace_back(ps);
    }
    engine::GameObject* pool = engine::GameObject::FindWithTag("ParticlePool");
    if (!pool) {
        engine::Log::Warning("No object tagged ParticlePool: the sinking effect of " +
                             transform()->root()->gameObject()->name() +
                             " waits at the top of the scene");
    }
    sinkEffectTransform->SetParent(pool ? pool->transform() : nullptr);
    sinkEffectTransform->gameObject()->SetActive(false);
}

void ShipSinkEffect::OnDeath() {
    if (!sinkEffectTransform) return;
    engine::GameObject* effect = sinkEffectTransform->gameObject();
    effect->SetActive(true);
    // The effect no longer moves with the ship, so it takes over the ship component's position and
    // rotation at the moment of death.
    sinkEffectTransform->SetPosition(transform()->position());
    sinkEffectTransform->SetRotation(transform()->rotation());
    for (const auto& ps : sinkEffect) {
        if (ps) ps->Play();
    }
    played_ = true;
    // The stop belongs to the effect object: it runs even when the ship is gone by then.
    std::vector<engine::Ref<engine::ParticleSystem>> systems = sinkEffect;
    // A repeated death replaces the pending stop, so the full effectDuration counts from the
    // latest one. The callback uses its own copy of the list and not this component.
    stop_.Kill();
    stop_ = engine::tween::Tweens::DelayedCall(
                effectDuration,
                [systems] {
                    for (const auto& ps : systems) {
                        if (ps) ps->Stop();
                    }
                },
                false)
                .SetTarget(effect);
}

void ShipSinkEffect::StopAll() {
    for (const auto& ps : sinkEffect) {
        if (ps) ps->Stop();
    }
}

void ShipSinkEffect::OnDisable() {
    // Once the ship's death has played the particles they are the pool's to stop.
    if (!played_) StopAll();
}

void ShipSinkEffect::OnDestroy() {
    if (health_) health_->OnDeath.Remove(this, &ShipSinkEffect::OnDeath);
}

void ShipSinkEffect::RemapReferences(const engine::CloneMap& map) {
    sinkEffectTransform = map.Remap(sinkEffectTransform);
    // The list is derived from sinkEffectTransform, so it is emptied here and gathered again by
    // Start.
    sinkEffect.clear();
}
