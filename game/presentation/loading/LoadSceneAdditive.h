#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace Quorvale::LoadingScreen {

// Adds its scenes to its own when created, in list order, and a frame later makes the first of
// them the active scene.
class LoadSceneAdditive : public engine::Behaviour {
public:
    std::vector<std::string> Scenes;

protected:
    void Awake() override {
        if (!Scenes.empty()) StartCoroutine(LoadAll());
    }

private:
    engine::Routine LoadAll() {
        for (const std::string& scene : Scenes)
            engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
        co_await engine::NextFrame();
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(Scenes.front()));
    }
};

}  // namespace Quorvale::LoadingScreen
