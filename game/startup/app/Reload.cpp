/*
 * Reads the active scene's build index at the moment of the call and loads that scene.
 */
#include "game/startup/app/Reload.h"

#include "engine/core/SceneManager.h"

void Reload::ReloadCurrentScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}
