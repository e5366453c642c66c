#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/core/HideState.h"
#include "game/foundation/core/IState.h"
#include "game/foundation/core/ShowState.h"
#include "game/foundation/core/StateMachineBase.h"
#include "game/presentation/api/IShowable.h"
#include "game/presentation/menus/INext.h"
#include "game/presentation/menus/IPrev.h"
#include "game/presentation/menus/InfoScreen.h"

namespace Quorvale::InfoScreens {

// An explanation overlay of several pages with next and previous buttons (no wrap-around). A
// state of the scene's InfoScreenManager like InfoOverlay; its own states hide (0) and show (1)
// the overlay and hide (2) and show (3) the page they hold. Half a second of game time after
// it is enabled it becomes the manager's current overlay, without changing what shows.
class InfoOverlayMultipleScreens : public Quorvale::States::Impl::Components::StateMachineBase,
                                   public Quorvale::States::Api::IState,
                                   public Api::IShowable,
                                   public Api::INext,
                                   public Api::IPrev {
public:
    static constexpr int HideOverlay = 0;
    static constexpr int ShowOverlay = 1;
    static constexpr int HideScreen = 2;
    static constexpr int ShowScreen = 3;

    engine::Ref<InfoScreen> OverlayScreen;         // required
    std::vector<engine::Ref<InfoScreen>> Screens;  // required, at least one

    int Index() const { return _index; }
    Api::IScreen* CurrentScreen() const { return _currentScreen; }

    bool IsShowing() const override { return _isShowing; }
    void Show() override;
    void Hide() override;
    void Next() override;
    void Prev() override;

    void Enter() override { Show(); }
    void Execute() override {}
    void Exit() override { Hide(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SwitchScreen();
    engine::Routine RegisterWithManager();

    int _index = 0;
    bool _isShowing = false;
    std::vector<Api::IScreen*> _screens;
    Api::IScreen* _currentScreen = nullptr;
    Api::IScreen* _overlayScreen = nullptr;
    HideState _hideOverlay;
    ShowState _showOverlay;
    HideState _hideState;
    ShowState _showState;
};

}  // namespace Quorvale::InfoScreens
