/*
 * Makes one application-wide setting in Awake, so its effect is not limited to this object.
 */
#include "game/startup/app/FrameRateManager.h"

#include "engine/core/Application.h"

void FrameRateManager::Awake() {
    engine::Application::SetTargetFrameRate(60);
}
