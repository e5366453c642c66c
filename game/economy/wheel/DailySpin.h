#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/core/WaveFx.h"
#include "game/economy/wheel/SpinTheWheelBase.h"
#include "game/presentation/effects/TextShakeEffect.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::SpinTheWheel {

// The daily prize wheel on screen: its spin button turns the wheel many times to the prize
// drawn in advance (on real time), the prize is granted and shown, the wheel settles on the
// middle of the segment and the counter goes down by one. Disabling it during a spin stops the
// spin without a prize and without costing a spin.
class DailySpin : public SpinTheWheelBase {
public:
    // The premium wheel's prize whose treasure room opens 1.5 s (real time) after the stop; the
    // prize itself is granted at the stop, with the spin it takes.
    static constexpr const char* kTreasureChest = "Treasure Chest";
    static constexpr float kTreasureChestShowDelay = 1.5f;

    bool DebugWheel = false;  // use CurrentItem as set instead of drawing
    int CurrentItem = 0;
    engine::tween::Ease EaseType = engine::tween::Ease::OutQuint;
    bool UseAnimationCurve = false;
    engine::AnimationCurve SpinCurve;
    int totalSpins = 60;    // whole turns of a spin
    float duration = 6.0f;  // s
    float StartScale = 0.9f;
    engine::Ref<engine::GameObject> Wheel;
    engine::Ref<engine::Image> WheelImage;
    engine::Ref<UI::UIButton> SpinButton;
    engine::Ref<engine::GameObject> SpinEffect;
    engine::Ref<ShaderFx::WaveFx> WaveFx;
    engine::Ref<Effects::TextShakeEffect> TextShakeEffect;
    engine::Ref<engine::Text> SpinCounterText;
    std::shared_ptr<engine::AudioClip> StartWheelSound;
    engine::AuthoredEvent<> SpinWheelStarted, SpinWheelComplete;

    // Raised after every finished spin of either wheel.
    static inline engine::Event<DailySpin*> OnSpinComplete;

    void SpinChanged() override;
    void Save(bool doSaveSpin) override;
    void Load(bool doLoadSpin) override;

    virtual void SpinWheel();
    virtual void PlaySpinEffect(float wheelAngle);
    virtual void OnSpinOverDriveEffect(bool active);
    virtual void OnSpinWheelComplete();
    void ResetAllItemEffects();
    void TweenWheelToMidPoint();
    void Reset();

    // Whether a spin is running.
    bool Spinning() const { return wheeltween[0].IsActive() && spinning_; }
    int SpinsInARow() const { return spinCounter; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    float SegmentAngle() const;
    // The won prize's effect, grant (the "Treasure Chest"'s room 1.5 s later when asked) and
    // message, and the settle turn; false when the spin's prize is no segment.
    bool GrantPrize(bool delayTreasureChest);
    // GrantPrize, with the spin it used taken and its drawn prize cleared, all in one write of
    // the save file; false (nothing changed) when the spin's prize is no segment.
    bool ClaimPrize(bool delayTreasureChest);

    engine::Ref<engine::AudioSource> audioSource;
    engine::tween::Tween wheeltween[5];
    int spinCounter = 0;
    bool spinning_ = false;
};

}  // namespace Quorvale::SpinTheWheel
