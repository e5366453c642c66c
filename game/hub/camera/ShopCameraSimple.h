#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/hub/api/CameraSetting.h"
#include "game/hub/camera/CameraTouchPanel.h"

namespace Quorvale::Hub {

// A simpler hub camera: it turns about the vertical axis by the touch panel's horizontal drag
// (clamped to YLimit unless both limits are 0) and slides aside for customising.
class ShopCameraSimple : public engine::Behaviour {
public:
    struct Limit {
        float min = 0.0f;  // degrees
        float max = 0.0f;
    };

    engine::Ref<engine::GameObject> Target;
    engine::Ref<CameraTouchPanel> TouchPanel;
    bool HasSettings = false;
    CameraSetting CurrentCameraSettings;
    Limit YLimit;
    float rotationY = -35.0f;  // degrees

    // Slides the camera 20 units to the left (true) or back (false) over 1 s.
    void ToggleCustomize(bool state);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        auto* copy = CloneComponent(*this, target);
        copy->Target = Target;
        copy->TouchPanel = TouchPanel;
        copy->HasSettings = HasSettings;
        copy->CurrentCameraSettings = CurrentCameraSettings;
        copy->YLimit = YLimit;
        copy->rotationY = rotationY;
        return copy;
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override { slide_.Kill(false); }

private:
    bool initialised_ = false;
    float startX_ = 0.0f;
    engine::tween::Tween slide_;
};

}  // namespace Quorvale::Hub
