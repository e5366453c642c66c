#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale::UI {

// The counter badge and the glow on the button that opens the notification log: the badge
// shows the number of new rows; each pop-up pulses the glow twice a second for as long as the
// pop-up shows, then fades it out (real time).
class NotificationGlowIcon : public engine::Behaviour {
public:
    static constexpr float PulseTime = 0.5f;  // s per half pulse and per fade

    engine::Ref<engine::Transform> Glow;
    engine::Ref<engine::Image> GlowImage;
    engine::Ref<engine::GameObject> NotificationIndicator;
    engine::Ref<engine::Text> NotificationCountText;

    void DoNotificationCount(int count);
    void DoGlow(float displayTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopListening();
};

}  // namespace Quorvale::UI
