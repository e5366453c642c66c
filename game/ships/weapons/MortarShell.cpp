/*
 * Flies a shell along given points with a path tween, then runs the landing steps once the tween
 * completes. SetProjectile starts a flight and may be called without any setup, since it runs Init
 * itself the first time; Landed hides the shell before it spawns the effect and calls back.
 */
#include "game/ships/weapons/MortarShell.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/tween/TransformTweens.h"
#include "game/foundation/events/EventManager.h"

void MortarShell::Init() {
    _transform = transform();
    _object = gameObject();
    init = true;
}

void MortarShell::SetProjectile(const std::vector<engine::Vector3>& points, float time,
                                std::function<void()> callback) {
    if (!init) Init();
    OnCompleteCallback = std::move(callback);
    // With no points there is no flight: the new callback is stored, but neither it nor the
    // landing steps run.
    if (points.empty()) return;
    _object->SetActive(true);
    _transform->SetPosition(points.front());
    auto tween = engine::tween::Path(_transform.Get(), points, time);
    // A curve without keys leaves the tween's own ease in place.
    if (CustomEase.length() > 0) tween.SetEase(CustomEase);
    tween.OnComplete([this] { Landed(); });
}

void MortarShell::Landed() {
    _object->SetActive(false);
    if (HitFX) {
        if (engine::Transform* fx = EventManager::RequestSpawnProjectile(HitFX.Get())) {
            fx->SetPosition(_transform->position());
            fx->SetLocalRotation(HitFX->localRotation());
        }
    }
    if (OnCompleteCallback) OnCompleteCallback();
    if (FireClip) FireClip->Play();
}

void MortarShell::RemapReferences(const engine::CloneMap& map) {
    _transform = map.Remap(_transform);
    _object = map.Remap(_object);
    FireClip = map.Remap(FireClip);
}
