#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/hub/api/CameraSetting.h"

namespace Quorvale::Hub {
class ShopCamera;
}

// Frames something with the harbour's camera when a tutorial page shows it: `Target` with
// `CameraSetting`, or, with ResetCameraToObject, the framing of the harbour's menu camera named
// `UICameraName`.
class TutorialHubCamera : public engine::Behaviour {
public:
    Quorvale::Hub::CameraSetting CameraSetting;
    engine::Ref<engine::Transform> Target;
    bool ResetCameraToObject = false;
    std::string UICameraName;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;

private:
    engine::Ref<Quorvale::Hub::ShopCamera> _shopCamera;
};
