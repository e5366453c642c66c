#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Tindrel::Networking {

// The button that leaves the match: the match handler quits and the match scenes unload.
class QuitMultiplayerGame : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> button;  // its own button, taken when created

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tindrel::Networking
