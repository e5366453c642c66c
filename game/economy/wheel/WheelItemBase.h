#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale::SpinTheWheel {

// One prize segment of a prize wheel. It holds the segment's label, its weight in the wheel's
// draw and its win effect (the highlight fades in, the icon grows, a sound plays); each kind
// decides what a win grants (`GetReward`) and how its label and win message read. The label
// follows the display language while the segment is enabled.
class WheelItemBase : public engine::Behaviour {
public:
    std::string singleItemName;
    std::string LocalisedID;  // localisation key of the name; empty for none
    engine::Ref<engine::Text> itemNameText;
    std::uint32_t ChancesOfWinning = 1;  // weight in the wheel's draw
    engine::Ref<engine::Image> Overlay;
    float OverlayDuration = 1.0f;                                   // s
    engine::tween::Ease OverlayEase = engine::tween::Ease::Linear;  // the engine has no flash ease
    engine::Ref<engine::Image> WinningItem;
    engine::tween::Ease scaleEase = engine::tween::Ease::OutBounce;
    float ScaleDuration = 1.0f;  // s
    float StartScale = 1.0f;
    float EndScale = 1.2f;
    std::shared_ptr<engine::AudioClip> WinningSound;

    virtual std::string PopupMessage() const;
    virtual std::string ItemName() const;
    virtual void PlayWinningEffect();
    virtual void ResetEffect();
    // Refreshes the segment's amount (the argument is not used).
    virtual void SetValue(float value) {}
    virtual void GetReward() = 0;
    void OnLanguageChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The localised name, or singleItemName without a key.
    std::string Name() const;
    // Where currency fly-outs start: the icon, or the segment itself.
    engine::Vector3 Position() const;

private:
    void KillTweens();

    engine::tween::Tween tweeners[2];  // 0: the highlight's colour, 1: the icon's scale
    engine::Color overlayColorOn;
    engine::Color overlayColorOff;
    bool ColorInitalized = false;
};

}  // namespace Quorvale::SpinTheWheel
