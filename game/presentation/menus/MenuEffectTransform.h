#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/presentation/menus/MenuEffectBase.h"

namespace Quorvale::UI {

// An effect that moves its object for each menu state change.
class MenuEffectTransform : public MenuEffectBase {
public:
    struct TransformEffect {
        bool enable = true;
        engine::tween::Ease Ease = engine::tween::Ease::Linear;
        float Delay = 0.0f;     // seconds
        float Duration = 1.0f;  // seconds
        bool WaitToFinish = false;
        ActiveState BeginState = ActiveState::Enable;
        ActiveState FinishState = ActiveState::Disable;
        Quorvale::UI::CoordinateType CoordinateType = Quorvale::UI::CoordinateType::Local;
        engine::Vector3 Coordinate{};
    };

    TransformEffect OpenEffect{.FinishState = ActiveState::None};
    TransformEffect DisableEffect;
    TransformEffect CloseEffect;
    bool waitforEffectToFinish = false;

    bool WaitforEffectToFinish() const override { return waitforEffectToFinish; }
    void MenuOpen() override { PlayEffect(OpenEffect); }
    void MenuClose() override { PlayEffect(CloseEffect); }
    void MenuDisable() override { PlayEffect(DisableEffect); }

    virtual void PlayEffect(const TransformEffect& effect) {}
    virtual void TransformEffectFinish(const TransformEffect& effect) {
        SetActiveState(effect.FinishState);
        EffectFinish();
    }
};

// Moves its object to each state's coordinate on real time, so it plays while a menu has
// paused the game.
class MenuEffectLocation : public MenuEffectTransform {
public:
    void IniEffect() override;
    void PlayEffect(const TransformEffect& effect) override;

private:
    engine::tween::TweenHandle tweener;
};

// Effects without movement: their steps do nothing and report no finish.
class MenuEffectRotation : public MenuEffectTransform {
public:
    void MenuOpen() override {}
    void MenuClose() override {}
    void MenuDisable() override {}
};
class MenuEffectScale : public MenuEffectTransform {
public:
    void MenuOpen() override {}
    void MenuClose() override {}
    void MenuDisable() override {}
};

}  // namespace Quorvale::UI
