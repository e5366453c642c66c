#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/quests/Quest.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"

// Puts a questline's place on the map at the spot of the quest in the line's slot (`spots`,
// each a QuestID and a QuestLocation) and shows it; with no quest in the slot, a reach-level one
// (the line waits for a level or for acceptance) or no spot for its id, the place is hidden.
template <class Spot, class Id>
void PlaceQuestLineMarker(MapLocation* place, const std::shared_ptr<Quest>& slot, Id id,
                          const std::vector<Spot>& spots) {
    if (!place) return;
    if (!slot || !slot->QuestData || slot->QuestData->QuestType == ::QuestType::ReachLevel) {
        place->gameObject()->SetActive(false);
        return;
    }
    for (const Spot& spot : spots) {
        if (spot.QuestID != id) continue;
        if (engine::Transform* at = spot.QuestLocation.Get())
            place->transform()->SetPosition(at->position());
        place->gameObject()->SetActive(true);
        return;
    }
    place->gameObject()->SetActive(false);
}
