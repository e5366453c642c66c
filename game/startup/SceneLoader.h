#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/core/StaticMember.h"

// A persistent component that loads a list of scenes: the first replaces the loaded scenes
// (or is added beside them), every further one is added, all in the background.
class SceneLoader : public engine::Behaviour {
public:
    static SceneLoader* Instance() { return instance_.Get(); }

    void Awake() override;
    void LoadScenes(const std::vector<std::string>& scenes, bool loadFirstSceneAdditive);

private:
    static inline engine::Ref<SceneLoader> instance_;
    SALTREIGN_RESET_MEMBER_IN(Services, instance_, instance_ = nullptr);
};
