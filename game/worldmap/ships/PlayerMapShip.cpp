/*
 * Answers player requests with this ship's transform while enabled, and keeps the targeted mark on
 * at most one map icon.
 */
#include "game/worldmap/ships/PlayerMapShip.h"

#include "engine/core/Object.h"
#include "game/worldmap/MissionMapEvents.h"
#include "game/worldmap/locations/MapIcon.h"

namespace MissionMap {

void PlayerMapShip::OnEnable() {
    MissionMapEvents::OnRequestPlayer.Add(this, [this] { return transform(); });
}

void PlayerMapShip::OnDisable() {
    MissionMapEvents::OnRequestPlayer.RemoveAll(this);
}

void PlayerMapShip::Start() {
    MissionMapEvents::RegisterPlayerShip(transform());
}

void PlayerMapShip::SetDestination(MapIcon* place) {
    // Clearing comes first, so choosing the current destination again still leaves it marked, and
    // a null place leaves none marked.
    for (MapIcon* icon : engine::Object::FindObjectsOfType<MapIcon>()) icon->SetIsTargeted(false);
    destination_ = place;
    if (place) place->SetIsTargeted(true);
}

}  // namespace MissionMap
