#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Shows "Version: " and the application's version on its first frame.
class BuildVersionUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> VersionText;

    void Start() override;
};
