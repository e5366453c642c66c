#pragma once

#include "engine/core/Event.h"

// What the input layer knows of the on-screen steering wheel: its steering value (-1..1),
// reported to every listener, and whether a finger holds it.
struct SteeringWheel {
    static inline engine::Event<float> OnSteeringInputChanged;
    static inline bool Held = false;
};
