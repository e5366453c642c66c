/*
 * Runs the abort handlers to completion before requesting the menu load.
 */
#include "game/missions/battle/AbortMission.h"

#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"

void AbortMission::OnAbortButton() {
    MissionEvents::AbortMission();
    EventManager::LoadMenu();
}
