/*
 * Moves the story quest's marker whenever the quest changes: Awake and the update event, heard
 * only while enabled, both end in PlaceStoryQuest, which reads the quest afresh.
 */
#include "game/worldmap/mapscene/locations/StoryQuestLocations.h"

#include <memory>

#include "engine/core/CloneMap.h"
#include "game/foundation/events/HubEvents.h"
#include "game/quests/QuestManager.h"
#include "game/worldmap/mapscene/locations/QuestLineMarker.h"

void StoryQuestLocations::RemapReferences(const engine::CloneMap& map) {
    StoryQuestMapLocation = map.Remap(StoryQuestMapLocation);
    for (StoryQuest& entry : StoryQuests) entry.QuestLocation = map.Remap(entry.QuestLocation);
}

void StoryQuestLocations::OnEnable() {
    HubEvents::OnStoryQuestUpdated.Add(this, &StoryQuestLocations::PlaceStoryQuest);
}

void StoryQuestLocations::OnDisable() {
    HubEvents::OnStoryQuestUpdated.RemoveAll(this);
}

void StoryQuestLocations::PlaceStoryQuest() {
    // Without a story quest the helper is still called, with None as the ID, so a marker left from
    // an earlier quest is updated too.
    const auto story = QuestManager::GetQuest<StoryQuestData>();
    PlaceQuestLineMarker(StoryQuestMapLocation.Get(), QuestManager::StoryQuest,
                         story ? story->StoryQuestID : ::StoryQuestID::None, StoryQuests);
}
