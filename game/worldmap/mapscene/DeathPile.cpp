/*
 * Collects a cargo pile when its trigger reports the player's ship. Awake finds the location and
 * trigger on the same object and subscribes; the handler checks who entered and why, passes the
 * goods to the profile's record and switches the pile off.
 */
#include "game/worldmap/mapscene/DeathPile.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapLayers.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"

namespace MissionMap {

void DeathPile::RemapReferences(const engine::CloneMap& map) {
    trigger = map.Remap(trigger);
    mapLocation = map.Remap(mapLocation);
}

void DeathPile::Awake() {
    mapLocation = GetComponent<::MapLocation>();
    trigger = GetComponent<::TriggerObject>();
    if (!trigger) return;
    trigger->OnTransformEnterEvent.Add(this, &DeathPile::CollectDeathPile);
    trigger->SetLayer(engine::LayerMask::NameToLayer(MapLayers::MapLocation));
}

void DeathPile::OnDestroy() {
    if (trigger) trigger->OnTransformEnterEvent.RemoveAll(this);
}

void DeathPile::CollectDeathPile(engine::Transform* root) {
    // Only the player's ship collects, and only a pile it is heading for and has not yet
    // arrived at.
    engine::Transform* player = MissionMapEvents::RequestPlayer();
    // The event's transform is compared with the player's root, because the player's transform may
    // itself sit lower in the hierarchy.
    if (!root || !player || root != player->root()) return;
    if (!mapLocation || !mapLocation->isTargeted() || mapLocation->isColliding()) return;
    if (DeathPileInstance) DeathPileInstance->Collect();
    // Collection happens once: the subscription is made in Awake, so enabling the object again
    // does not renew it.
    if (trigger) trigger->OnTransformEnterEvent.RemoveAll(this);
    gameObject()->SetActive(false);
}

}  // namespace MissionMap
