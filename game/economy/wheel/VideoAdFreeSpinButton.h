#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::SpinTheWheel {

class SpinTheWheelBase;

// One wheel spin for a watched rewarded video, up to the remote "Free_Spins_Limit" (10) per
// window of a day on the trusted clock. The window starts with the first video spin after the
// last window ran out; the quota refills when the button is enabled after that. The spin is
// given only by the video service's completion.
class VideoAdFreeSpinButton : public engine::Behaviour {
public:
    static constexpr const char* kResetKey = "VideoReward_SpinReset";
    static constexpr const char* kAvailableKey = "VideoReward_SpinsAvailable";

    engine::Ref<SpinTheWheelBase> SpinTheWheelObject;

    virtual void CheckVideoRewardReset();
    virtual void OnClick();
    virtual void AddFreeSpin();
    virtual void UpdateButton();

    int SpinsAvailable() const { return videoSpinsAvailable; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<UI::UIButton> button;
    std::int64_t videoSpinReset = 0;  // UTC ticks from which the quota refills
    int videoSpinsAvailable = 0;
};

}  // namespace Quorvale::SpinTheWheel
