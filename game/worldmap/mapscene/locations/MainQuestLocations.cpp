/*
 * Passes the current main quest and the table of places to PlaceQuestLineMarker, once on Awake and
 * again on each main quest update while enabled.
 */
#include "game/worldmap/mapscene/locations/MainQuestLocations.h"

#include <memory>

#include "engine/core/CloneMap.h"
#include "game/foundation/events/HubEvents.h"
#include "game/quests/QuestManager.h"
#include "game/worldmap/mapscene/locations/QuestLineMarker.h"

void MainQuestLocations::RemapReferences(const engine::CloneMap& map) {
    MainQuestMapLocation = map.Remap(MainQuestMapLocation);
    // Each entry is remapped so that a cloned map's marker uses the clone's own places.
    for (MainQuest& entry : MainQuests) entry.QuestLocation = map.Remap(entry.QuestLocation);
}

void MainQuestLocations::OnEnable() {
    HubEvents::OnMainQuestUpdated.Add(this, &MainQuestLocations::PlaceMainQuest);
}

void MainQuestLocations::OnDisable() {
    HubEvents::OnMainQuestUpdated.RemoveAll(this);
}

void MainQuestLocations::PlaceMainQuest() {
    const auto main = QuestManager::GetQuest<MainStoryQuestData>();
    // Without a MainStoryQuestData quest the id passed is None.
    PlaceQuestLineMarker(MainQuestMapLocation.Get(), QuestManager::MainQuest,
                         main ? main->MainQuestID : ::MainQuestID::None, MainQuests);
}
