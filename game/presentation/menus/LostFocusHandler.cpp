/*
 * Listens for application pause and lost focus while enabled, and answers both with the same
 * handler, which opens the settings menu.
 */
#include "game/presentation/menus/LostFocusHandler.h"

#include "engine/core/Time.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/menus/MenuManager.h"

void LostFocusHandler::OnEnable() {
    // The flag is static, so each enable turns pausing on again, even after other code has
    // switched it off.
    PauseOnLostFocus = true;
    EventManager::OnApplicationPaused.Add(this, &LostFocusHandler::OnLostFocus);
    EventManager::OnApplicationLostFocus.Add(this, &LostFocusHandler::OnLostFocus);
}

void LostFocusHandler::OnDisable() {
    EventManager::OnApplicationPaused.Remove(this, &LostFocusHandler::OnLostFocus);
    EventManager::OnApplicationLostFocus.Remove(this, &LostFocusHandler::OnLostFocus);
}

void LostFocusHandler::OnLostFocus() {
    if (!PauseOnLostFocus || engine::Time::timeScale() <= 0.0f) return;
    if (auto* manager = Quorvale::UI::MenuManager::Instance())
        manager->OpenMenu("Global/Settings", true, true);
}
