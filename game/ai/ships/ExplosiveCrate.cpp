/*
 * Drives the mine with two flags: `explode` is the decision to go off, made by a contact or a
 * spent fuse, and `destroy` records that the blast has started. A contact deals its damage at
 * once, while the effects wait for the next Update, which starts them a single time and
 * deactivates the object when the blast is over. Activation resets fuse and flags.
 */
#include "game/ai/ships/ExplosiveCrate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/ai/ships/EffectSound.h"
#include "game/ai/ships/Enemy.h"
#include "game/ships/damage/Health.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
void ShowSystem(const engine::Ref<engine::ParticleSystem>& system, bool shown) {
    if (system) system->gameObject()->SetActive(shown);
}
}  // namespace

// Sets the full fuse as well as the time left, so the next activation rearms with the same value.
void ExplosiveCrate::SetCurrentActiveTime(float time) {
    timeActive = time;
    currentTime = time;
}

void ExplosiveCrate::OnEnable() {
    Show(crate, true);
    Show(targetRange, true);
    ShowSystem(smoke, true);
    currentTime = timeActive;
    if (explosion) explosion->Stop();
    explode = false;
    destroy = false;
}

bool ExplosiveCrate::BlastPlays() const {
    return explosion && explosion->IsAlive();
}

void ExplosiveCrate::Update() {
    if (currentTime > 0.0f) {
        currentTime -= engine::Time::deltaTime();
        // A contact gets past this return and goes off with fuse time left. When the fuse itself
        // crosses zero, this frame still returns and the blast starts in the next one.
        if (!explode) {
            if (destroy && !BlastPlays()) gameObject()->SetActive(false);
            return;
        }
    }
    if (currentTime <= 0.0f) explode = true;
    if (explode && !destroy) GoOff();
    if (!BlastPlays()) gameObject()->SetActive(false);
}

void ExplosiveCrate::GoOff() {
    Show(crate, false);
    Show(targetRange, false);
    if (splash) splash->Play();
    if (explosion) explosion->Play();
    ShowSystem(smoke, false);
    PlayEffectSound(explosionSound);
    destroy = true;
}

void ExplosiveCrate::OnTriggerEnter(engine::Collider& other) {
    if (explode || destroy) return;
    engine::GameObject* touching = other.gameObject();
    // The dropping ship is the object that dropped the mine and everything under its root.
    if (self && touching->transform()->root() == self->transform()->root()) return;
    // Set before the checks below, so touching something without a Health also sets the mine off.
    explode = true;
    Health* health = touching->GetComponentInParent<Health>();
    Enemy* dropper =
        self ? self->transform()->root()->gameObject()->GetComponent<Enemy>() : nullptr;
    if (!health || !dropper) return;
    health->TakeDamage(dropper->ExplosiveCrateDamage, ProjectileType::None, transform()->position(),
                       transform(), nullptr);
}

void ExplosiveCrate::RemapReferences(const engine::CloneMap& map) {
    explosion = map.Remap(explosion);
    targetRange = map.Remap(targetRange);
    crate = map.Remap(crate);
    splash = map.Remap(splash);
    smoke = map.Remap(smoke);
    self = map.Remap(self);
}
