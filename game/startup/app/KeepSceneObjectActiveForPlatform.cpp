/*
 * Compares the running platform with the chosen one each time the object is enabled, so a later
 * reactivation is undone as well.
 */
#include "game/startup/app/KeepSceneObjectActiveForPlatform.h"

#include "engine/core/GameObject.h"

void KeepSceneObjectActiveForPlatform::OnEnable() {
    if (engine::Application::platform() != _platformForWhichToKeepActive) {
        gameObject()->SetActive(false);
    }
}
