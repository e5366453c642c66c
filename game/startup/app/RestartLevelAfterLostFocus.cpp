/*
 * Measures the time between losing and regaining focus and loads the map or the menu when it was
 * too long. Losing focus stamps the time; regaining it has to pass three checks before anything is
 * loaded.
 */
#include "game/startup/app/RestartLevelAfterLostFocus.h"

#include "engine/core/Log.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/VideoAdHandler.h"

void RestartLevelAfterLostFocus::OnApplicationFocus(bool focused) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    if (!focused) {
        _time = now;
        return;
    }
    // The limit must be passed, not just reached: with 5 minutes, leaving at 12:00:00 and
    // returning at exactly 12:05:00 loads nothing.
    if (!(_time.AddMinutes(MaxMinutes) < now)) return;
    if (LoadInScenes::SceneState() == SceneState::None) return;
    if (Quorvale::Ads::VideoAdHandler::WatchingAd()) return;
    engine::Log::Warning("Inside OnApplicationFocus");
    // Restarts the measurement, so a second focus event right after this one does not load again.
    _time = now;
    if (LoadInScenes::SceneState() == SceneState::MissionMap) {
        LoadInScenes::Instance()->LoadMissionMap();
    } else {
        LoadInScenes::Instance()->LoadMenu();
    }
}
