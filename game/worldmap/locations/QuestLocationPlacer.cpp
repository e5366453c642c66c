/*
 * Turns a quest-location request into a map object for as long as the component is enabled. The
 * handler looks the template up by path, instantiates it, fills its quest spot from the request
 * and hands the object back to whoever raised the event. Null comes back when the template or its
 * quest spot is missing.
 */
#include "game/worldmap/locations/QuestLocationPlacer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/worldmap/MissionMapEvents.h"
#include "game/worldmap/locations/MapLocationCustomScenes.h"
#include "game/worldmap/view/MapIconUI.h"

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

engine::GameObject* QuestLocationPlacer::Place(const QuestLocationRequest& request) {
    const engine::Template found = engine::Templates::Find(request.TemplatePath);
    if (!found) {
        engine::Log::Error("Quest location template not found: " + request.TemplatePath);
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(found);
    auto* spot = go ? go->GetComponent<MapQuestMenuSpot>() : nullptr;
    // An instance without a quest spot is destroyed again, so a failed request leaves no stray
    // object on the map.
    if (!spot) {
        engine::Log::Error("Quest location template carries no quest spot: " +
                           request.TemplatePath);
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    // Only a fallback: a spot whose template names its own icon template keeps it.
    if (!spot->MapIconTemplate) spot->MapIconTemplate = MapIconTemplate;
    spot->SetUIInfo(request.Info);
    if (auto* scenes = dynamic_cast<MapLocationCustomScenes*>(spot)) {
        scenes->Scenes = request.Scenes;
        scenes->OnAccept = request.OnAccept;
    } else if (auto* battle = dynamic_cast<MapLocationBattleMapMenu*>(spot)) {
        battle->OnAccept = request.OnAccept;
    }
    // With LocationID::None the object stays where the instantiation put it, and the requested
    // distance is ignored.
    if (request.NearLocation != ::LocationID::None)
        spot->MoveNearLocation(request.NearLocation, request.DistanceFromLocation);
    return go;
}
