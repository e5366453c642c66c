#include "game/worldmap/mapscene/locations/TreasureLocation.h"

#include "engine/core/CloneMap.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace MissionMap {

void TreasureLocation::RemapReferences(const engine::CloneMap& map) {
    RemapTreasureFade(fade, map);
    player = map.Remap(player);
}

void TreasureLocation::Awake() {
    MissionMapEvents::OnRegisterPlayerShip.Add(this, &TreasureLocation::OnRegisterPlayerShip);
}

void TreasureLocation::OnDestroy() {
    MissionMapEvents::OnRegisterPlayerShip.Remove(this, &TreasureLocation::OnRegisterPlayerShip);
}

void TreasureLocation::Start() {
    if (!initialized) Initialize();
}

void TreasureLocation::Initialize() {
    if (!player) player = MissionMapEvents::RequestPlayer();
    _transform = transform();
    fade.Prepare();
    initialized = true;
}

void TreasureLocation::FadeStart() {
    if (!initialized) Initialize();
    FadeStop();
    fadeRoutine_ = StartCoroutine(Fade());
}

void TreasureLocation::FadeStop() {
    if (fadeRoutine_.IsValid()) StopCoroutine(fadeRoutine_);
    fadeRoutine_ = {};
}

engine::Routine TreasureLocation::Fade() {
    for (;;) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) co_return;
        fade.Step(_transform.Get(), player.Get(), camera->transform());
        co_await engine::WaitForSeconds(kFadeStep);
    }
}

void TreasureLocation::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger()) return;
    // Only the player's ship finds the treasure.
    engine::Transform* ship = player ? player.Get() : MissionMapEvents::RequestPlayer();
    if (!ship || other.transform()->root() != ship->root()) return;
    if (OnContactEntered) OnContactEntered();
}

}  // namespace MissionMap
