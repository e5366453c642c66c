/*
 * Keeps one shared map location in step with the active story quest. Each update event either
 * moves that location to the spot listed for the quest and shows it, or hides it when no entry
 * applies.
 */
#include "game/worldmap/locations/StoryQuestLocations.h"

#include <memory>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/events/HubEvents.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/worldmap/locations/MapLocation.h"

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
    MapLocation* location = StoryQuestMapLocation.Get();
    if (!location) return;
    const std::shared_ptr<Quest> active = QuestManager::StoryQuest;
    // A reach-level quest hides the location even if an entry lists its id.
    if (!active || !active->QuestData || active->QuestData->QuestType == ::QuestType::ReachLevel) {
        location->gameObject()->SetActive(false);
        return;
    }
    const auto story = QuestManager::GetQuest<StoryQuestData>();
    const ::StoryQuestID id = story ? story->StoryQuestID : ::StoryQuestID::None;
    // The first entry with the id wins. If that entry has no spot, the location is still shown, at
    // the position it already had.
    for (const StoryQuest& entry : StoryQuests) {
        if (entry.QuestID != id) continue;
        if (engine::Transform* at = entry.QuestLocation.Get())
            location->transform()->SetPosition(at->position());
        location->gameObject()->SetActive(true);
        return;
    }
    location->gameObject()->SetActive(false);
}
