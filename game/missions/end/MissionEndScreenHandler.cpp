/*
 * Listens to the hub's win and fail events while enabled and activates the matching screen object,
 * skipping one that is not set.
 */
#include "game/missions/end/MissionEndScreenHandler.h"

#include "engine/core/Log.h"
#include "game/foundation/events/EventManager.h"

void MissionEndScreenHandler::OnEnable() {
    EventManager::OnShowWinScreen.Add(this, &MissionEndScreenHandler::EventManager_OnShowWinScreen);
    EventManager::OnShowFailScreen.Add(this,
                                       &MissionEndScreenHandler::EventManager_OnShowFailScreen);
}

// Mirrors OnEnable pair by pair; a listener left behind would still be called while this component
// is disabled, and one added twice could answer twice. Neither handler switches a screen off
// again.
void MissionEndScreenHandler::OnDisable() {
    EventManager::OnShowWinScreen.Remove(this,
                                         &MissionEndScreenHandler::EventManager_OnShowWinScreen);
    EventManager::OnShowFailScreen.Remove(this,
                                          &MissionEndScreenHandler::EventManager_OnShowFailScreen);
}

void MissionEndScreenHandler::EventManager_OnShowWinScreen() {
    engine::Log::Info("Show Win Screen!");
    if (engine::GameObject* screen = WinScreen.Get()) screen->SetActive(true);
}

void MissionEndScreenHandler::EventManager_OnShowFailScreen() {
    if (engine::GameObject* screen = FailScreen.Get()) screen->SetActive(true);
}
