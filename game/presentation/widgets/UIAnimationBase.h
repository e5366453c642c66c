#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/presentation/menus/MenuState.h"

namespace Quorvale::UI {

class MenuInfo;

// OpenClose: a menu covered by another counts as closed. OpenCloseDisable: being covered has
// its own slide.
enum class AnimationEventType { OpenClose = 0, OpenCloseDisable = 1 };

// A slide of a screen element that follows named menus of the menu manager: each menu's open,
// close and disable events start the open, close or disable slide (swapped for an inverted
// entry). An entry with the empty name stands for "no menu open" and follows the manager's
// current-menu change instead. Slides run on real time unless their settings say otherwise;
// a slide stopped by the next one or by disabling never applies its end state.
//
// Bindings are made when enabled and removed when disabled, exactly one per event and entry.
class UIAnimationBase : public engine::Behaviour {
public:
    struct MenuNameInfo {
        std::string Name;  // menu id; empty: no menu is open
        bool Invert = false;
    };

    struct TweenSettings {
        engine::tween::Ease Ease = engine::tween::Ease::Unset;
        bool IgnoreTimeScale = true;
        float Delay = 0.0f;     // seconds
        float Duration = 1.0f;  // seconds
        ActiveState BeginState = ActiveState::Enable;
        ActiveState EndState = ActiveState::Disable;

        // Applies ease, time and delay to the owner's running tween and hooks its start and
        // completion to the owner's OnStart / OnComplete with these settings.
        void SetTweenSettings(UIAnimationBase& owner) const;
    };

    std::vector<MenuNameInfo> _menus;
    engine::Ref<engine::Transform> _target;
    AnimationEventType _animationEventType = AnimationEventType::OpenClose;
    engine::tween::TweenHandle _tween;
    std::shared_ptr<MenuNameInfo> _emptyMenu;

    engine::Transform* Target() const { return _target.Get(); }
    // The first entry named `id`, or none.
    const MenuNameInfo* GetMenu(const std::string& id) const;

    virtual void AddListeners(const TweenSettings& open, const TweenSettings& close,
                              const TweenSettings& disable);
    virtual void RemoveListeners(const TweenSettings& open, const TweenSettings& close,
                                 const TweenSettings& disable);
    virtual void OnMenuChanged(MenuInfo* menu);
    virtual void OnStart(const TweenSettings& settings);
    virtual void OnComplete(const TweenSettings& settings);
    virtual void InitialiseEnable() {}
    virtual void OpenMenu() {}
    virtual void CloseMenu() {}
    virtual void DisableMenu() {}
    virtual void SimpleMenu() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The menus whose events this component is bound to, with the entry each binding is for.
    struct Binding {
        std::shared_ptr<MenuInfo> menu;
        bool invert = false;
    };
    void Bind(const Binding& binding, bool add);

    std::vector<Binding> _bindings;
    bool _boundToMenuChange = false;
};

}  // namespace Quorvale::UI
