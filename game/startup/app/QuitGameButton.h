#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quorvale::UI {
class UIButton;
}

// Saves the save store and ends the app when the button on its object is clicked.
class QuitGameButton : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Clicked();

private:
    engine::Ref<Quorvale::UI::UIButton> button_;
};
