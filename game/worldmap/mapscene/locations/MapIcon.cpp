/*
 * Gives a map place its trigger zone, location record and registered icon, and turns the player's
 * arrival into PlayerTriggerEnter. Start runs Initialise once; later enables and disables only add
 * and remove the icon. Entry requires isTargeted_, while isColliding_ blocks repeats until it is
 * reset. A ship sailing in and a ship already inside when the place is chosen both pass through
 * TriggerEnter.
 */
#include "game/worldmap/mapscene/locations/MapIcon.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/locations/MapPosition.h"
#include "game/worldmap/mapscene/view/MapIconManager.h"
#include "game/worldmap/mapscene/view/MapIconUI.h"

void MapIcon::RemapReferences(const engine::CloneMap& map) {
    MapIconTemplate = map.Remap(MapIconTemplate);
    trigger = map.Remap(trigger);
}

void MapIcon::Start() {
    _transform = transform();
    Initialise();
}

void MapIcon::AddTrigger() {
    ::TriggerObject* t = GetComponent<::TriggerObject>();
    // A TriggerObject already on the object is reused, but its radius and layer are overwritten.
    if (!t) t = gameObject()->AddComponent<::TriggerObject>();
    trigger = t;
    t->SetRadius(TriggerRadius);
    t->SetLayer(engine::LayerMask::NameToLayer(TRIGGER_LAYER));
    t->OnTransformEnterEvent.Add(this, &MapIcon::TriggerEnter);
    t->OnZoneEmptyEvent.Add(this, [this] { TriggerEmpty(); });
}

void MapIcon::RegisterIcon(engine::Vector2 offset) {
    // The offset is remembered so that OnEnable can register the icon again at the same place.
    registeredOffset_ = offset;
    MapIconManager::RegisterMapIcon(transform(), newLoc, offset);
}

std::shared_ptr<DatabaseFields::Location> MapIcon::MakeRecord() {
    auto record = std::make_shared<DatabaseFields::Location>();
    record->LocationID = LocationID;
    record->LocationType = ::LocationType::Settlement;
    record->MapIconTemplate = MapIconTemplate;
    record->MapIcon = this;
    return record;
}

void MapIcon::Initialise() {
    AddTrigger();
    newLoc = MakeRecord();
    RegisterIcon(useIconOffest ? iconOffset : noOffset);
    initialised = true;
}

void MapIcon::OnEnable() {
    // Before Initialise there is no record to register, so an early enable does nothing and
    // Initialise registers the icon itself.
    if (initialised) RegisterIcon(registeredOffset_);
}

void MapIcon::OnDisable() {
    MapIconManager::RemoveMapIcon(transform());
}

void MapIcon::OnDestroy() {
    if (::TriggerObject* t = trigger.Get()) {
        // Both handlers refer to this icon, so they must leave the trigger before the icon is
        // gone.
        t->OnTransformEnterEvent.RemoveAll(this);
        t->OnZoneEmptyEvent.RemoveAll(this);
    }
}

void MapIcon::StorePlayerPosition() {
    if (engine::Transform* player = MissionMapEvents::RequestPlayer()) {
        MapPosition::SetPosition(PlayerData::MapLocationSaveData, *player);
    }
}

void MapIcon::TriggerEnter(engine::Transform* entered) {
    if (isColliding_ || !isTargeted_) return;
    // Only the player's ship enters a place: a roaming ship or a companion crossing it, even
    // while the player has chosen it, opens nothing.
    engine::Transform* player = MissionMapEvents::RequestPlayer();
    if (!entered || !player || entered->root() != player->root()) return;
    // Set before the entry runs, so a further enter event, such as from a second collider of the
    // ship, is ignored.
    isColliding_ = true;
    MapPosition::SetPosition(PlayerData::MapLocationSaveData, *player);
    PlayerTriggerEnter();
}

void MapIcon::ChosenByPlayer() {
    ::TriggerObject* t = trigger.Get();
    engine::Transform* player = MissionMapEvents::RequestPlayer();
    if (!t || !player || !isTargeted_) return;
    // A ship already inside causes no new enter event, so the recorded collisions are searched for
    // one that shares the player's root.
    const bool inside = std::any_of(t->Collisions.begin(), t->Collisions.end(), [&](const auto& c) {
        engine::Transform* collider = c.Transform.Get();
        return collider && collider->root() == player->root();
    });
    if (!inside) return;
    // Everything that listens to the trigger (a pile's collection, the entry) hears the arrival.
    isColliding_ = false;
    // This reaches TriggerEnter as well, which would return at once if isColliding_ were still
    // set.
    t->OnTransformEnterEvent.Invoke(player->root());
}

void MapIcon::ResetMapIcon() {
    // With the collisions cleared, ChosenByPlayer does not count a ship as inside until the
    // trigger records it again.
    if (::TriggerObject* t = trigger.Get()) t->Collisions.clear();
    isTargeted_ = false;
    isColliding_ = false;
}

engine::Vector3 MapIcon::MoveToRandomPosition(engine::Vector3 source, float radius, bool onBorder) {
    const engine::Vector3 point = GetRandomNavMeshLocation(source, radius, onBorder);
    transform()->SetPosition(point);
    return point;
}

engine::Vector3 MapIcon::MoveNearLocation(::LocationID location, float radius) {
    engine::Vector3 centre;
    bool found = false;
    if (location != ::LocationID::None) {
        for (MapLocation* place : engine::Object::FindObjectsOfType<MapLocation>()) {
            if (place->LocationID == location) {
                centre = place->transform()->position();
                found = true;
                break;
            }
        }
    }
    // With no location given, or none found on the map, a random navigable point serves as the
    // centre.
    if (!found) centre = GetRandomNavMeshLocation(engine::Vector3(), 2000.0f, false);
    engine::Vector3 candidate;
    bool accepted = false;
    for (int attempt = 0; attempt < 10 && !accepted; ++attempt) {
        candidate = GetRandomNavMeshLocation(centre, radius, true);
        // Points too close to the centre are rejected: with radius 100, one 30 away is drawn again
        // and one 60 away is accepted.
        accepted = (candidate - centre).Magnitude() > radius * 0.5f;
    }
    // After ten rejections one more point is taken without the distance test, so callers cannot
    // rely on the half-radius minimum.
    if (!accepted) candidate = GetRandomNavMeshLocation(centre, radius, true);
    transform()->SetPosition(candidate);
    return candidate;
}
