#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/hub/api/CameraSetting.h"
#include "game/hub/camera/ShopCamera.h"

namespace Quorvale::Hub {

// On a menu: when the menu opens (MenuOpen, bound to its open notification), the hub camera
// frames Target with CameraSetting.
class UICamera : public engine::Behaviour {
public:
    Quorvale::Hub::CameraSetting CameraSetting;
    engine::Ref<engine::Transform> Target;

    void MenuOpen() {
        if (!shopCamera_) shopCamera_ = engine::Object::FindObjectOfType<ShopCamera>();
        if (ShopCamera* camera = shopCamera_.Get())
            camera->SetCameraSettings(CameraSetting, Target.Get());
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        auto* copy = CloneComponent(*this, target);
        copy->CameraSetting = CameraSetting;
        copy->Target = Target;
        return copy;
    }

private:
    engine::Ref<ShopCamera> shopCamera_;
};

}  // namespace Quorvale::Hub
