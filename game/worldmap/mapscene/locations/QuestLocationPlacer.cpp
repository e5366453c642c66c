/*
 * Turns a quest's request into a live map object: it instantiates a template, configures the icon
 * on it and then positions it. Place answers the map's event only while this component is enabled.
 * Checks that need no copy come before Instantiate, and a copy that turns out to have no usable
 * icon is destroyed again. The caller gets the new object or null.
 */
#include "game/worldmap/mapscene/locations/QuestLocationPlacer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/locations/MapLocationCustomScenes.h"
#include "game/worldmap/mapscene/locations/MapLocationDialogue.h"
#include "game/worldmap/mapscene/view/MapIconUI.h"

void QuestLocationPlacer::OnEnable() {
    MissionMapEvents::OnPlaceQuestLocation.Add(this, &QuestLocationPlacer::Place);
}

void QuestLocationPlacer::OnDisable() {
    MissionMapEvents::OnPlaceQuestLocation.Remove(this, &QuestLocationPlacer::Place);
}

void QuestLocationPlacer::RemapReferences(const engine::CloneMap& map) {
    engine::Behaviour::RemapReferences(map);
    MapIconTemplate = map.Remap(MapIconTemplate);
}

namespace {

// The map place with id `location`, or none.
MapLocation* FindPlace(::LocationID location) {
    // If several places share the id, the first one found wins.
    for (MapLocation* place : engine::Object::FindObjectsOfType<MapLocation>())
        if (place->LocationID == location) return place;
    return nullptr;
}

}  // namespace

engine::GameObject* QuestLocationPlacer::Place(const QuestLocationRequest& request) {
    const engine::Template found = engine::Templates::Find(request.TemplatePath);
    if (!found) {
        engine::Log::Error("Quest location template not found: " + request.TemplatePath);
        return nullptr;
    }
    MapLocation* near = nullptr;
    if (request.OnlyNearLocation) {
        near = FindPlace(request.NearLocation);
        // Only a request with OnlyNearLocation is refused for a missing place; the others pass the
        // id on to MoveNearLocation below.
        if (!near) return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(found);
    auto* spot = go ? go->GetComponent<MapQuestMenuSpot>() : nullptr;
    auto* dialogue = go ? go->GetComponent<MapLocationDialogue>() : nullptr;
    // Both kinds of spot are handled as a MapIcon from here on, and the menu spot wins if the copy
    // carries both.
    MapIcon* icon = spot ? static_cast<MapIcon*>(spot) : dialogue;
    if (!icon) {
        engine::Log::Error("Quest location template carries no quest spot: " +
                           request.TemplatePath);
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    if (!icon->MapIconTemplate) icon->MapIconTemplate = MapIconTemplate;
    // The factor scales the template's own radius: a radius of 4 with a factor of 1.5 becomes 6.
    icon->TriggerRadius *= request.TriggerRadiusFactor;
    if (dialogue) dialogue->SetQuestMissionData(request.Record);
    if (spot) spot->SetUIInfo(request.Info);
    // A dynamic_cast of null gives null, so a copy with only a dialogue spot skips both branches.
    if (auto* scenes = dynamic_cast<MapLocationCustomScenes*>(spot)) {
        // An empty list in the request keeps the scenes that the template already names.
        if (!request.Scenes.empty()) scenes->Scenes = request.Scenes;
        scenes->OnAccept = request.OnAccept;
    } else if (auto* battle = dynamic_cast<MapLocationBattleMapMenu*>(spot)) {
        battle->OnAccept = request.OnAccept;
    }
    if (near) {
        icon->MoveToRandomPosition(near->transform()->position(), request.DistanceFromLocation,
                                   true);
    } else if (request.NearLocation != ::LocationID::None) {
        icon->MoveNearLocation(request.NearLocation, request.DistanceFromLocation);
    }
    // Tested apart from the placement above, so a request that asks for both gets both moves, this
    // one last.
    if (request.RandomRadius > 0.0f) icon->MoveToRandomPosition(request.RandomRadius, false);
    return go;
}
