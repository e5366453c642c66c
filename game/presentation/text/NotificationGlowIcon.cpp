/*
 * Listens to the log's two static events while enabled: one sets the badge, the other starts the
 * glow. The glow runs as two tweens, a scale pulse on the transform and a fade on its image, and
 * the end of the pulse starts the fade-out.
 */
#include "game/presentation/text/NotificationGlowIcon.h"

#include <string>

#include "engine/core/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/presentation/text/NotificationLogUI.h"

namespace Quorvale::UI {

// With Glow set, the image is taken from that object, replacing whatever was assigned; it starts
// transparent so that no glow shows before the first pop-up.
void NotificationGlowIcon::Awake() {
    if (Glow) GlowImage = Glow->gameObject()->GetComponent<engine::Image>();
    if (GlowImage) {
        engine::Color color = GlowImage->color();
        color.a = 0;
        GlowImage->SetColor(color);
    }
    if (NotificationIndicator) NotificationIndicator->SetActive(false);
}

void NotificationGlowIcon::OnEnable() {
    NotificationLogUI::OnNotification.Add(this, &NotificationGlowIcon::DoGlow);
    NotificationLogUI::SetNotificationCount.Add(this, &NotificationGlowIcon::DoNotificationCount);
}

void NotificationGlowIcon::OnDisable() {
    StopListening();
}

void NotificationGlowIcon::OnDestroy() {
    StopListening();
}

void NotificationGlowIcon::StopListening() {
    NotificationLogUI::OnNotification.Remove(this, &NotificationGlowIcon::DoGlow);
    NotificationLogUI::SetNotificationCount.Remove(this,
                                                   &NotificationGlowIcon::DoNotificationCount);
}

void NotificationGlowIcon::DoNotificationCount(int count) {
    if (NotificationIndicator) NotificationIndicator->SetActive(count > 0);
    if (NotificationCountText) NotificationCountText->SetText(std::to_string(count));
}

void NotificationGlowIcon::DoGlow(float displayTime) {
    if (Glow) {
        engine::tween::Tweens::Complete(Glow.Get());
        engine::tween::Tweens::Kill(Glow.Get());
        Glow->SetLocalScale({0.5f, 0.5f, 0.5f});
        engine::Ref<engine::Image> image = GlowImage;
        // Each loop is one half pulse of 0.5 s, hence two per second: a displayTime of 2.2 gives
        // CeilToInt(4.4) = 5 loops, or 2.5 s.
        engine::tween::Scale(Glow.Get(), 1.0f, PulseTime)
            .SetLoops(engine::Mathf::CeilToInt(2 * displayTime), engine::tween::LoopType::Yoyo)
            .SetUpdate(true)
            .OnComplete([image] {
                if (image) engine::tween::Fade(image.Get(), 0, PulseTime).SetUpdate(true);
            });
    }
    // Done after the scale part so that a fade-out left from an earlier pop-up, or started by
    // completing its pulse, is ended before the new fade-in begins.
    if (GlowImage) {
        engine::tween::Tweens::Complete(GlowImage.Get());
        engine::tween::Tweens::Kill(GlowImage.Get());
        engine::tween::Fade(GlowImage.Get(), 1, PulseTime).SetUpdate(true);
    }
}

}  // namespace Quorvale::UI
