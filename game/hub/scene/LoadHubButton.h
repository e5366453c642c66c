/*
 * Hooks itself to the UIButton on its own game object when it awakes, so that a press restores the
 * time scale and loads the menu scenes; without such a button it stays idle.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Hub {

// A button that brings the player back to the hub, at normal game speed.
class LoadHubButton : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> _button;

    void OnClick() {
        // The time scale is global and outlasts a scene change, so a paused game would otherwise
        // arrive in the hub still frozen.
        engine::Time::SetTimeScale(1.0f);
        LoadInScenes::Instance()->LoadMenu();
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override {
        _button = GetComponent<Quorvale::UI::UIButton>();
        if (auto* button = _button.Get())
            button->onClick.AddListener(this, &LoadHubButton::OnClick);
    }
};

}  // namespace Quorvale::Hub
