#pragma once

#include "game/foundation/core/StateBase.h"
#include "game/presentation/api/IScreen.h"

// The two screen states of an information overlay: entering one shows, or hides, the held
// screen (nothing when none is held). The screen is not owned.
class ScreenStateBase : public Quorvale::States::Impl::StateBase {
public:
    explicit ScreenStateBase(Quorvale::InfoScreens::Api::IScreen* screen) : _screen(screen) {}
    void SetScreen(Quorvale::InfoScreens::Api::IScreen* screen) { _screen = screen; }

protected:
    Quorvale::InfoScreens::Api::IScreen* _screen;
};

class ShowState : public ScreenStateBase {
public:
    explicit ShowState(Quorvale::InfoScreens::Api::IScreen* screen = nullptr)
        : ScreenStateBase(screen) {}
    void Enter() override {
        if (_screen) _screen->Show();
    }
};
