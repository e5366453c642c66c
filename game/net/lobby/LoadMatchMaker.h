#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/widgets/UIButton.h"

namespace Tindrel::Networking {

// The harbour's multiplayer button: interactable exactly when the remote value
// "EnableMultiplayer" is 1. The scene binds the lobby load (the scene loader's LoadMatchMaker)
// to the same button; a button that is not interactable takes no press.
class LoadMatchMaker : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> _UIButton;

    static constexpr const char* EnableKey = "EnableMultiplayer";

    void OnClick() {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
};

}  // namespace Tindrel::Networking
