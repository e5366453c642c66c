/*
 * Fades a treasure spot according to the ship and camera, and makes its treasure current when the
 * ship arrives. The ship reference is requested at start and replaced whenever a ship registers
 * while the spot is enabled.
 */
#include "game/worldmap/mapscene/locations/MapTreasure.h"

#include "engine/core/CloneMap.h"
#include "engine/render/Camera.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/api/MissionMapEvents.h"

void MapTreasure::RemapReferences(const engine::CloneMap& map) {
    MapLocation::RemapReferences(map);
    RemapTreasureFade(fade, map);
    player = map.Remap(player);
}

void MapTreasure::Start() {
    MapLocation::Start();
    player = MissionMapEvents::RequestPlayer();
    fade.Prepare();
}

void MapTreasure::OnEnable() {
    MapLocation::OnEnable();
    MissionMapEvents::OnRegisterPlayerShip.Add(this, &MapTreasure::OnRequestPlayer);
}

void MapTreasure::OnDisable() {
    MapLocation::OnDisable();
    MissionMapEvents::OnRegisterPlayerShip.Remove(this, &MapTreasure::OnRequestPlayer);
}

void MapTreasure::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!player || !camera) return;
    fade.Step(transform(), player.Get(), camera->transform());
}

void MapTreasure::TriggerEnter(engine::Transform* entered) {
    if (!isTargeted()) return;
    // Only the player's ship finds the treasure.
    engine::Transform* ship = MissionMapEvents::RequestPlayer();
    // Roots are compared, so a child object of the ship counts as the ship.
    if (!entered || !ship || entered->root() != ship->root()) return;
    // Clearing the flag first makes further entries do nothing until the spot is targeted again.
    SetIsTargeted(false);
    EnterTreasure();
}

void MapTreasure::EnterTreasure() {
    // Set before the event, so its listeners can read the new ID.
    PlayerData::CurrentTreasureID = TreasureID;
    MissionMapEvents::EnterTreasureLocation();
}
