#pragma once

#include "game/foundation/events/HubEvents.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace Quorvale::UI {

// The events both quest logs follow while active (inventory, main quest, quest list, the
// tutorial's abandon lock); `follow` false lets go of them.
template <class Log>
void FollowQuestLogEvents(Log* log, bool follow) {
    const auto on = [log, follow](auto& event, auto handler) {
        if (follow)
            event.Add(log, handler);
        else
            event.Remove(log, handler);
    };
    on(HubEvents::OnInventoryUpated, &Log::OnInventoryUpdated);
    on(HubEvents::OnMainQuestUpdated, &Log::UpdateMainQuest);
    on(HubEvents::OnQuestListUpdated, &Log::ToggleNoQuestsText);
    on(MissionMapEvents::OnTutorialDisableAbandonQuest, &Log::OnTutorialDisableAbandonQuest);
}

}  // namespace Quorvale::UI
