/*
 * Sets an ally's pursuit flags on enabling and gives it a model without active colliders.
 */
#include "game/worldmap/mapscene/AllyMapShip.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "game/worldmap/mapscene/MapLayers.h"

namespace MissionMap {

// MapShip's version is not called, so MapCharacter's subscription to the map pause is not made
// here.
void AllyMapShip::OnEnable() {
    SetShipActive(true);
    SetAlly(true);
    AlwaysPersue = true;
}

void AllyMapShip::OnDisable() {
    SetShipActive(false);
}

void AllyMapShip::SpawnShip(const std::string& id) {
    SpawnMesh(id, engine::LayerMask::NameToLayer(MapLayers::Ally), ::Factions::None);
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
        c->SetEnabled(false);
    ForceScale(true);
    SetSails();
}

}  // namespace MissionMap
