/*
 * Subscribes the shake to two events while enabled; one tween handle and the last blended strength
 * are shared by both.
 */
#include "game/ships/control/CameraShake.h"

#include "engine/tween/TransformTweens.h"
#include "game/foundation/events/EventManager.h"

void CameraShake::OnEnable() {
    EventManager::OnGunsFired.Add(this, &CameraShake::Shake);
    EventManager::OnShipRammed.Add(this, &CameraShake::Shake);
}

void CameraShake::OnDisable() {
    EventManager::OnGunsFired.Remove(this, &CameraShake::Shake);
    EventManager::OnShipRammed.Remove(this, &CameraShake::Shake);
}

void CameraShake::Shake(float intensity) {
    if (shaken_) {
        shake.Kill();
        // The killed tween stops mid-offset; without this return to local zero, the next shake
        // would start from there and the object would drift.
        transform()->SetLocalPosition(engine::Vector3::Zero());
        intensity = prevIntensity * 0.5f + intensity;
    }
    shake = engine::tween::ShakePosition(transform(), Duration, intensity * Intensity, Vibrato,
                                         Randomness, true);
    shaken_ = true;
    prevIntensity = intensity;
}
