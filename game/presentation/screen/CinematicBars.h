#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale::Cinematic {

// The letterbox bars of cut-scenes: they slide in from the top and bottom edges and out
// again, on unscaled time (a pending delay ends harmlessly when the bars are gone). Shown, each bar
// covers a band of its own height at its edge.
class CinematicBars : public engine::Behaviour {
public:
    float Duration = 2.0f;
    engine::tween::Ease Ease = engine::tween::Ease::Linear;
    bool PlayOnEnable = true;
    float OnEnableDelay = 0.0f;
    bool TweenBars = true;
    engine::Ref<engine::RectTransform> TopBar;
    engine::Ref<engine::RectTransform> BottemBar;
    engine::Event<> OnShowComplete;
    engine::Event<> OnHideComplete;
    engine::tween::Tween TopBarTween;
    engine::tween::Tween BottemBarTween;

    virtual void ShowBarsNoAnimtion(float delay);
    virtual void ShowBarsNoAnimtion() { ShowBarsNoAnimtion(0.0f); }
    virtual void HideBarsNoAnimtion() { HideBarsNoAnimtion(0.0f); }
    virtual void HideBarsNoAnimtion(float delay);
    virtual void ShowBars() { ShowBars(0.0f); }
    virtual void ShowBars(float delay);
    virtual void HideBars() { HideBars(0.0f); }
    virtual void HideBars(float delay);
    virtual void SetBarsActive(bool active);
    virtual void KillTweens();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlaceShown();
    void PlaceHidden();
};

}  // namespace Quorvale::Cinematic
