#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/core/HideState.h"
#include "game/foundation/core/IState.h"
#include "game/foundation/core/ShowState.h"
#include "game/foundation/core/StateMachineBase.h"
#include "game/presentation/api/IShowable.h"
#include "game/presentation/menus/InfoScreen.h"

namespace Quorvale::InfoScreens {

// A one-page explanation overlay. It is a state of the scene's InfoScreenManager (entering
// shows it, exiting hides it) and a machine of two states of its own: hide (0) and show (1) of
// its screen. Two frames after it is enabled it becomes the manager's current overlay and
// follows the manager's shown or hidden state.
class InfoOverlay : public Quorvale::States::Impl::Components::StateMachineBase,
                    public Quorvale::States::Api::IState,
                    public Api::IShowable {
public:
    static constexpr int HideValue = 0;
    static constexpr int ShowValue = 1;

    engine::Ref<InfoScreen> Screen;  // required
    std::string AnalyticsScreenID;   // reported when shown; empty reports nothing

    bool IsShowing() const override { return _isShowing; }
    void Show() override;
    void Hide() override;

    void Enter() override { Show(); }
    void Execute() override {}
    void Exit() override { Hide(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RegisterWithManager();

    bool _isShowing = false;
    Api::IScreen* _screen = nullptr;
    HideState _hide;
    ShowState _show;
};

}  // namespace Quorvale::InfoScreens
