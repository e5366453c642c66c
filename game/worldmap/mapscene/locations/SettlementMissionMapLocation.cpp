/*
 * Turns chosen spots of a group into settlement mission locations. DisableLocations records the
 * active indices and hides the other spots; Start then adds a location to each recorded spot and
 * initialises it with its index, which the location hands back when it is entered.
 * DisableLocations has to come before Start, because with an empty record Start hides every spot.
 */
#include "game/worldmap/mapscene/locations/SettlementMissionMapLocation.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/content/Database.h"
#include "game/quests/api/QuestType.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/view/MapIconUI.h"

void SettlementMissionMapLocation::Initialise(int groupIndex) {
    GroupIndex = groupIndex;
    AddTrigger();
    newLoc = std::make_shared<DatabaseFields::Location>();
    newLoc->LocationID = ::LocationID::Story_Quest;
    newLoc->IconSize = MapIconSize::IconMedium;
    newLoc->ConstantQuestRequirement = true;
    newLoc->MapIconTemplate = MapIconTemplate;
    // A catalogue without quest icons leaves the spot without one.
    Database* db = Database::Instance();
    if (db && !db->QuestIcons.empty())
        newLoc->SpriteIcon = db->GetQuestIcon(QuestType::Custom, false);
    RegisterIcon(engine::Vector2());
    initialised = true;
}

void SettlementMissionMapLocation::ForceEnterLocation() {
    // Stored before the event is raised, since its handlers may already lead away from the map.
    StorePlayerPosition();
    MissionMapEvents::EnterSettlementMissionLocation(GroupIndex);
}

void SettlementMissionLocationGroup::RemapReferences(const engine::CloneMap& map) {
    MapIconTemplate = map.Remap(MapIconTemplate);
    for (auto& spot : LocationGroup) spot = map.Remap(spot);
}

void SettlementMissionLocationGroup::DisableLocations(const std::vector<int>& active) {
    activeLocations = active;
    for (int i = 0; i < Amount(); ++i) {
        const bool kept =
            std::find(activeLocations.begin(), activeLocations.end(), i) != activeLocations.end();
        // With four spots and active indices 1 and 3, spots 0 and 2 are hidden. Nothing is
        // switched on here, so a kept spot that an earlier call hid stays hidden.
        if (!kept && LocationGroup[i]) LocationGroup[i]->gameObject()->SetActive(false);
    }
}

void SettlementMissionLocationGroup::Start() {
    for (int i = 0; i < Amount(); ++i) {
        engine::Transform* spot = LocationGroup[i].Get();
        if (!spot) continue;
        if (std::find(activeLocations.begin(), activeLocations.end(), i) != activeLocations.end()) {
            auto* location = spot->gameObject()->AddComponent<SettlementMissionMapLocation>();
            // Has to be set before Initialise, which copies it into the location data.
            location->MapIconTemplate = MapIconTemplate;
            // Passes the index within the whole group, not the position in the active list: with 1
            // and 3 active, the two locations get 1 and 3.
            location->Initialise(i);
        } else {
            spot->gameObject()->SetActive(false);
        }
    }
}
