#pragma once

#include "engine/core/Behaviour.h"

// Sets the target frame rate to 60 when created (the boot controller sets 30; the last wins).
class FrameRateManager : public engine::Behaviour {
public:
    void Awake() override;
};
