#pragma once

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"

// Deactivates its object on every platform but one.
class KeepSceneObjectActiveForPlatform : public engine::Behaviour {
public:
    engine::RuntimePlatform _platformForWhichToKeepActive = engine::RuntimePlatform::Android;

    void OnEnable() override;
};
