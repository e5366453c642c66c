/*
 * Fades the treasure by the positions of the player's ship and the main camera between FadeStart
 * and FadeStop, and reports the ship's touch through OnContactEntered. Initialize must precede the
 * first fade step, so whichever of Start and FadeStart runs first calls it.
 */
#include "game/worldmap/mapscene/locations/ChristmasTreasureLocation.h"

#include "engine/core/CloneMap.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/worldmap/api/MissionMapEvents.h"

void ChristmasTreasureLocation::RemapReferences(const engine::CloneMap& map) {
    RemapTreasureFade(fade, map);
    player = map.Remap(player);
}

void ChristmasTreasureLocation::Start() {
    if (!initialized) Initialize();
}

void ChristmasTreasureLocation::Initialize() {
    if (!player) player = MissionMapEvents::RequestPlayer();
    _transform = transform();
    fade.Prepare();
    initialized = true;
}

void ChristmasTreasureLocation::FadeStart() {
    if (!initialized) Initialize();
    // Stopping the previous routine first keeps two fade loops from running at once.
    FadeStop();
    fadeRoutine_ = StartCoroutine(Fade());
}

void ChristmasTreasureLocation::FadeStop() {
    if (fadeRoutine_.IsValid()) StopCoroutine(fadeRoutine_);
    fadeRoutine_ = {};
}

engine::Routine ChristmasTreasureLocation::Fade() {
    for (;;) {
        engine::Camera* camera = engine::Camera::main();
        // Without a main camera the routine ends for good; another FadeStart is needed to resume.
        if (!camera) co_return;
        _mainCam = camera->transform();
        fade.Step(_transform.Get(), player.Get(), _mainCam.Get());
        co_await engine::WaitForSeconds(kFadeStep);
    }
}

void ChristmasTreasureLocation::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger()) return;
    // Only the player's ship finds it.
    engine::Transform* ship = player ? player.Get() : MissionMapEvents::RequestPlayer();
    // Roots are compared because the touching collider may sit on a child of the ship.
    if (!ship || other.transform()->root() != ship->root()) return;
    if (OnContactEntered) OnContactEntered();
}
