#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/menus/MenuState.h"
#include "game/presentation/menus/SiblingIndexInfo.h"
#include "game/presentation/widgets/CanvasSorting.h"

namespace Quorvale::UI {

class MenuManager;

// One menu of the menu system: its id and name, root object, time scale, placement, state,
// events and attached effects. SetMenuState is the single place where a menu is shown or
// hidden. Records are shared (the manager's list and its history hold the same record).
class MenuInfo {
public:
    struct EffectsInfo {
        IMenuEffect* Effect = nullptr;
        bool WaitForEffectFinish = false;
    };

    std::string Id;
    std::string Name;
    engine::Ref<engine::GameObject> MenuRect;
    float TimeScale = 1.0f;
    bool InitializeMenu = false;
    bool IgnoreAnalyticsScreen = false;
    std::shared_ptr<Quorvale::UI::SiblingIndexInfo> SiblingIndex =
        std::make_shared<Quorvale::UI::SiblingIndexInfo>();
    std::shared_ptr<Quorvale::UI::CanvasSorting> CanvasSorting =
        std::make_shared<Quorvale::UI::CanvasSorting>();
    Quorvale::UI::MenuState _menuState = Quorvale::UI::MenuState::Close;
    bool _isPlayingEffect = false;
    bool _ignoreDisableAwake = false;
    engine::AuthoredEvent<> MenuOpen, MenuDisable, MenuClosed;
    engine::Event<MenuInfo*> OnEffectFinish;
    std::vector<EffectsInfo> effects;

    ~MenuInfo();

    Quorvale::UI::MenuState MenuState() const { return _menuState; }
    void SetMenuStateValue(Quorvale::UI::MenuState value) { _menuState = value; }
    bool IsPlayingEffect() const { return _isPlayingEffect; }
    void SetIsPlayingEffect(bool value) { _isPlayingEffect = value; }
    bool IgnoreDisableAwake() const { return _ignoreDisableAwake; }
    void SetIgnoreDisableAwake(bool value) { _ignoreDisableAwake = value; }

    // Shows or hides the menu: hooks, events, effects; `manager` may be none (no canvas
    // sorting then).
    void SetMenuState(Quorvale::UI::MenuState state, MenuManager* manager);
    void AddEffect(IMenuEffect* effect);
    void RemoveEffect(IMenuEffect* effect);
    void EffectFinish(IMenuEffect* effect);
    void EffectFinishCallback() { OnEffectFinish.Invoke(this); }
    static void InvokeMenuState(const engine::AuthoredEvent<>& event) { event.Invoke(); }
};

}  // namespace Quorvale::UI
