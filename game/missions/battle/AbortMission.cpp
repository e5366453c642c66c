#include "game/missions/battle/AbortMission.h"

#include "game/foundation/events/EventManager.h"
#include "game/missions/objectives/MissionEvents.h"

void AbortMission::OnAbortButton() {
    MissionEvents::AbortMission();
    EventManager::LoadMenu();
}
