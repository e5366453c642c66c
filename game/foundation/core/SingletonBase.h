#pragma once

#include "engine/core/Behaviour.h"

// The non-generic base of the game-wide services (see Singleton.h).
class SingletonBase : public engine::Behaviour {
protected:
    void Awake() override {}
};
