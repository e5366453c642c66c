#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Switches on `WinScreen` when the hub shows the win screen and `FailScreen` when it shows the
// fail screen.
class MissionEndScreenHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> WinScreen;
    engine::Ref<engine::GameObject> FailScreen;

    void EventManager_OnShowWinScreen();
    void EventManager_OnShowFailScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
