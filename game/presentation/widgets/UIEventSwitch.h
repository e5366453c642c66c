#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale::UI {

class MenuInfo;

// Slides a rectangle between two anchored positions as the listed menus open and close, on
// real time. OpenMenu slides to EndPos and hides the target at the end; CloseMenu shows it and
// slides back to StartPos. With DisableMenuActive on, a listed menu opening runs OpenMenu and
// closing or being covered runs CloseMenu; with it off the other way round.
class UIEventSwitch : public engine::Behaviour {
public:
    std::vector<std::string> Menu;
    bool DisableMenuActive = false;
    engine::Ref<engine::RectTransform> Target;
    engine::Vector3 StartPos{};
    engine::Vector3 EndPos{};
    float DurationPos = 1.0f;  // seconds
    engine::tween::Ease EasePos = engine::tween::Ease::Unset;
    float Delay = 0.0f;  // seconds
    engine::tween::TweenHandle _tween;

    virtual void OpenMenu();
    virtual void CloseMenu();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialise();
    void Slide(const engine::Vector3& to, bool showAtStart, bool hideAtEnd);

    std::vector<std::shared_ptr<MenuInfo>> _bound;
    bool _boundDisableMenuActive = false;  // the flag the bindings were made with
};

}  // namespace Quorvale::UI
