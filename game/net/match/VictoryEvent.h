#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace Tindrel::Networking {

// A finish-animation effect of the arena, played when the match ends (the hub's
// OnStartFinishAnimation, heard while enabled): FadeGameUI fades `GameUI` out over 1.5 s;
// SpinCamera turns the battle camera by feeding it a horizontal input that rises from 0.1 to 0.4
// over 2 s (EventManager::UpdateXAcceleration at every step); None does nothing.
class VictoryEvent : public engine::Behaviour {
public:
    enum class VictoryType { None = 0, FadeGameUI = 1, SpinCamera = 2 };
    static constexpr float FadeSeconds = 1.5f;
    static constexpr float SpinSeconds = 2.0f;
    static constexpr float SpinFrom = 0.1f, SpinTo = 0.4f;

    VictoryType VictoryEventType = VictoryType::None;
    engine::Ref<engine::CanvasGroup> GameUI;

    void NetworkEventManager_OnStartFinishAnimation();
    // The next round: the faded controls show again and the spin stops.
    void EndAnimation();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tindrel::Networking
