/*
 * Keeps one loader alive across scene changes and starts background loads for a list of scenes.
 */
#include "game/startup/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

void SceneLoader::Awake() {
    // A second loader destroys its own object and leaves the first in place.
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<SceneLoader>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void SceneLoader::LoadScenes(const std::vector<std::string>& scenes, bool loadFirstSceneAdditive) {
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // For scenes A and B with the flag false, A loads as Single and B as Additive; with it
        // true, both are Additive. An empty list loads nothing.
        const bool additive = i > 0 || loadFirstSceneAdditive;
        engine::SceneManager::LoadSceneAsync(
            scenes[i], additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    }
}
