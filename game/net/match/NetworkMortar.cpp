/*
 * Aims and fires a mortar around one target point that the touch input, the relayed target, the
 * aim routine and the shot all share. Activate puts the point below the ship and starts a routine
 * that redraws the line and the marker each frame; touches or RemoteUpdate only move the point.
 * Fire sends the shell along the line as it is drawn at that moment, and the landing calls
 * Deactivate.
 */
#include "game/net/match/NetworkMortar.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ships/weapons/CurvedLine.h"
#include "game/ships/weapons/MortarShell.h"

namespace Tindrel::Networking {

namespace {
constexpr const char* kAim = "Aim";
}

float NetworkMortar::FlightTime(float distance) {
    // Infinity would give infinity over infinity, and -300 would divide by zero, so neither
    // reaches the formula. A target 60 units away takes 60 / 120 = 0.5 s.
    if (!std::isfinite(distance) || distance <= 0.0f) return 0.0f;
    return distance / (distance / 3.0f + 100.0f);
}

void NetworkMortar::Awake() {
    _transform = transform();
    if (engine::Transform* zone = BlastZone.Get()) {
        // Kept at the scene's root, so that the marker stays on the sea while the ship turns.
        zone->SetParent(nullptr, true);
        marker = zone->gameObject();
        marker->SetActive(false);
    }
}

void NetworkMortar::RemapReferences(const engine::CloneMap& map) {
    // The references are turned to the clone's own objects, so that two ships do not share one
    // line and one marker.
    BlastZone = map.Remap(BlastZone);
    Line = map.Remap(Line);
    Projectile = map.Remap(Projectile);
    _transform = map.Remap(_transform);
    marker = map.Remap(marker);
}

void NetworkMortar::Activate(bool master) {
    isMaster = master;
    // A second Activate before the shot must not add the touch handler again.
    if (isMaster && !subscribed) {
        EventManager::OnTouchPanelInput.Add(this, &NetworkMortar::OnTouchPanelInput);
        subscribed = true;
    }
    if (engine::GameObject* m = marker.Get()) m->SetActive(true);
    const engine::Vector3 at = transform()->localPosition();
    hitPos_ = {at.x, 0.0f, at.z};
    // The mask is taken over here, so a change to LayerMask counts from the next Activate.
    _layerMask = LayerMask.value;
    open_ = true;
    StartCoroutine(kAim, Aim());
}

engine::Routine NetworkMortar::Aim() {
    // The loop has no end of its own; Deactivate stops it by name. The line's start is read anew
    // each frame because the ship keeps moving.
    while (true) {
        if (CurvedLine* line = Line.Get()) line->SetLine(transform()->position(), hitPos_);
        if (engine::Transform* zone = BlastZone.Get()) zone->SetPosition(hitPos_);
        co_await engine::NextFrame();
    }
}

void NetworkMortar::OnTouchPanelInput(engine::Vector3 position) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    // A touch whose ray meets nothing on the mask leaves the target where it was.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, engine::Mathf::Infinity,
                                  _layerMask))
        return;
    hitPos_ = {hit.point.x, 0.0f, hit.point.z};
    if (OnUpdate) OnUpdate(hit.point.x, hit.point.z);
}

// OnUpdate is not called here, so a relayed target is not reported again as a new one.
void NetworkMortar::RemoteUpdate(float x, float z) {
    hitPos_.x = x;
    hitPos_.z = z;
    if (CurvedLine* line = Line.Get()) line->SetLine(transform()->position(), hitPos_);
    if (engine::Transform* zone = BlastZone.Get()) zone->SetPosition(hitPos_);
}

void NetworkMortar::Fire() {
    const float distance = engine::Vector3::Distance(transform()->localPosition(), hitPos_);
    engine::Transform* shell =
        Projectile ? EventManager::RequestSpawnProjectile(Projectile.Get()) : nullptr;
    MortarShell* flight = shell ? shell->GetComponent<MortarShell>() : nullptr;
    if (flight) {
        // The shell may land after the mortar is gone, so the callback tests the reference before
        // it closes the aim.
        engine::Ref<NetworkMortar> self(this);
        flight->SetProjectile(Line ? Line->GetPoints() : std::vector<engine::Vector3>{},
                              FlightTime(distance), [self] {
                                  if (NetworkMortar* mortar = self.Get()) mortar->Deactivate();
                              });
    } else {
        // Without a shell to fly there is nothing to wait for.
        engine::Log::Warning("NetworkMortar: no shell to fire; the aim closes");
        Deactivate();
    }
    if (isMaster) {
        // Touches end with the shot and not with the landing, so the marker stays where the shell
        // is heading.
        Unsubscribe();
        if (FireClip) {
            if (auto* audio = Quorvale::Audio::AudioManager::UnSafeInstance())
                audio->PlayOneShot(FireClip, 1.0f, Quorvale::Audio::SoundType::FX, 1.0f);
        }
    }
}

void NetworkMortar::Deactivate() {
    if (engine::GameObject* m = marker.Get()) m->SetActive(false);
    // A routine left running would draw the line again on the next frame.
    StopCoroutine(kAim);
    if (CurvedLine* line = Line.Get()) line->Clear();
    open_ = false;
}

void NetworkMortar::Unsubscribe() {
    if (!subscribed) return;
    EventManager::OnTouchPanelInput.Remove(this, &NetworkMortar::OnTouchPanelInput);
    subscribed = false;
}

void NetworkMortar::OnDestroy() {
    Unsubscribe();
    // The marker left the ship when the mortar was made: it goes with the ship.
    if (engine::GameObject* m = marker.Get()) engine::Object::Destroy(m);
}

}  // namespace Tindrel::Networking
