#pragma once

#include "engine/core/Behaviour.h"

// Loads the active scene again by its build index, at once, replacing all loaded scenes.
class Reload : public engine::Behaviour {
public:
    void ReloadCurrentScene();
};
