/*
 * Hides its screen when the state is entered, and does nothing without a screen.
 */
#pragma once

#include "game/foundation/core/ShowState.h"

class HideState : public ScreenStateBase {
public:
    explicit HideState(Quorvale::InfoScreens::Api::IScreen* screen = nullptr)
        : ScreenStateBase(screen) {}
    void Enter() override {
        if (_screen) _screen->Hide();
    }
};
