#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The pop-up that explains the storage permission request: its one button runs the given
// action, then replaces the current scenes with "Initialization".
class QuorvPopupPermissionRequest : public engine::Behaviour {
public:
    engine::Ref<engine::Button> ProceedButton;

    bool ShowPopup(std::function<void()> action);
    void Init(std::function<void()> action);
    void Open(bool active);
};
