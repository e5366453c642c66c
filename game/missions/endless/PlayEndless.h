#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quorvale::UI {
class UIButton;
}

// The harbour's button that starts the endless mode.
class PlayEndless : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> button;

    void OnClick();

protected:
    void Awake() override;
};
