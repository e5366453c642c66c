#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Runs the loading screen's advert step once on its first frame, then unloads its own scene
// (`levelName`), releases the assets no loaded scene uses and hides the loading screen.
class StartFakeLoading : public engine::Behaviour {
public:
    std::string levelName = "FakeLoading";

    void Start() override;
};
