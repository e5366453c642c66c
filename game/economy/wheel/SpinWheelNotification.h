#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Quorvale::SpinTheWheel {

class SpinTheWheelBase;

// A badge with a wheel's spin counter: red at 0, hidden at 0 when HideIfZero. It follows the
// wheel's counter while enabled, and runs the wheel's daily free-spin check when created.
// Without a wheel set it takes the first live wheel of the loaded scenes.
class SpinWheelNotification : public engine::Behaviour {
public:
    engine::Ref<engine::Text> NotificationText;
    engine::Ref<engine::GameObject> NotificationObject;
    engine::Ref<SpinTheWheelBase> SpinTheWheelObject;
    engine::Color NormalColor = engine::Color::White();
    engine::Color EmptyColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool HideIfZero = false;

    virtual void UpdateNotification();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvale::SpinTheWheel
