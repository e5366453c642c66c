/*
 * Plays one arena effect when the finish event is raised and undoes it for the next round; the
 * listener is held only between OnEnable and OnDisable, while a started tween is stopped early by
 * EndAnimation, not by disabling.
 */
#include "game/net/match/VictoryEvent.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/match/NetworkEventManager.h"

namespace Tindrel::Networking {

void VictoryEvent::OnEnable() {
    NetworkEventManager::OnStartFinishAnimation.Add(
        this, &VictoryEvent::NetworkEventManager_OnStartFinishAnimation);
}

void VictoryEvent::OnDisable() {
    NetworkEventManager::OnStartFinishAnimation.Remove(
        this, &VictoryEvent::NetworkEventManager_OnStartFinishAnimation);
}

void VictoryEvent::NetworkEventManager_OnStartFinishAnimation() {
    switch (VictoryEventType) {
        case VictoryType::FadeGameUI:
            if (auto* group = GameUI.Get()) engine::tween::Fade(group, 0.0f, FadeSeconds);
            break;
        case VictoryType::SpinCamera:
            // The tween is filed under this object so that Kill(this) in EndAnimation can find it.
            engine::tween::Tweens::Float(SpinFrom, SpinTo, SpinSeconds, [](float input) {
                EventManager::UpdateXAcceleration(input);
            }).SetTarget(this);
            break;
        case VictoryType::None:
            break;
    }
}

void VictoryEvent::EndAnimation() {
    engine::tween::Tweens::Kill(this);
    if (auto* group = GameUI.Get()) {
        // The fade is stopped before the alpha is set, or its next step would overwrite the 1.
        engine::tween::Tweens::Kill(group);
        group->SetAlpha(1.0f);
    }
}

}  // namespace Tindrel::Networking
