/*
 * Shows muzzle flashes in two ways: the gun's own particle systems, switched on and later hidden
 * by a named timer, or a pooled copy placed at the gun and returned by a delayed call.
 */
#include "game/ships/weapons/Gun.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Messages.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/events/EventManager.h"

namespace {
constexpr float kFlashSeconds = 4.5f;
}

void Gun::Awake() {
    engine::Messages::Register<Gun>("DisableFX", &Gun::DisableFX);
}

void Gun::OnEnable() {
    _transform = transform();
}

void Gun::Fire() {
    // Firing again restarts the timer: shots at 0 and 3 seconds hide the flashes at 7.5, not at
    // 4.5.
    CancelInvoke("DisableFX");
    for (const auto& flash : MuzzleFlashes) {
        if (!flash) continue;
        flash->gameObject()->SetActive(true);
        flash->Play();
    }
    Invoke("DisableFX", kFlashSeconds);
}

void Gun::DisableFX() {
    for (const auto& flash : MuzzleFlashes) {
        if (flash) flash->gameObject()->SetActive(false);
    }
}

void Gun::Fire(engine::Transform* muzzleFlashTemplate) {
    engine::Transform* flash = EventManager::RequestSpawnProjectile(muzzleFlashTemplate);
    if (!flash) return;
    _position = GetFirePosition();
    // A world point: the pooled flash sits under its pool, wherever the pool is.
    flash->SetPosition(_position);
    flash->SetEulerAngles(transform()->eulerAngles());
    _flash = flash;
    // The callback holds its own handle instead of the gun, so it does not depend on the gun still
    // existing, and it skips a flash that has gone.
    engine::Ref<engine::Transform> handle = flash;
    engine::tween::Tweens::DelayedCall(kFlashSeconds, [handle] {
        if (handle) EventManager::DespawnProjectile(handle.Get());
    });
}

engine::Vector3 Gun::GetFirePosition() const {
    // The offset is added along world axes and does not turn with the gun.
    return transform()->position() + FirePosition;
}

void Gun::RemapReferences(const engine::CloneMap& map) {
    Barrel = map.Remap(Barrel);
    for (auto& p : FirePositions) p = map.Remap(p);
    for (auto& f : MuzzleFlashes) f = map.Remap(f);
}
