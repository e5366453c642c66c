/*
 * Draws a prize, turns the wheel to it and pays it when the turn ends. SpinWheel fixes CurrentItem
 * before anything moves and gives PlaySpinEffect a matching angle, so the turn shows a result
 * already chosen. The tween ends in OnSpinWheelComplete, which claims and saves through ClaimPrize
 * before it tells the listeners. Enabling the wheel loads the spin counter; disabling it resets
 * the effects and saves the counter. The wheeltween slots hold the wheel's rotation (0) and the
 * wave's delayed fade in (1) and fade out (2).
 */
#include "game/economy/wheel/DailySpin.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::SpinTheWheel {

SALTREIGN_RESET_STATIC_IN(Events, DailySpin::OnSpinComplete, DailySpin::OnSpinComplete.Clear());

using engine::tween::Tween;
using engine::tween::Tweens;

float DailySpin::SegmentAngle() const {
    // Eight segments give 45 degrees each; an empty wheel counts as one full segment, which avoids
    // dividing by zero.
    return WheelItems.empty() ? 360.0f : 360.0f / static_cast<float>(WheelItems.size());
}

void DailySpin::Awake() {
    TryToAddFreeDailySpin();
    spinCounter = 0;
    if (UI::UIButton* button = SpinButton.Get())
        button->onClick.AddListener(this, &DailySpin::SpinWheel);
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->SetClip(StartWheelSound);
    if (engine::GameObject* wheel = Wheel.Get()) {
        wheel->transform()->SetLocalScale({StartScale, StartScale, StartScale});
        wheel->transform()->SetLocalEulerAngles(
            {0.0f, 0.0f, static_cast<float>(engine::Random::Range(2, 358))});
    } else {
        engine::Log::Error("The wheel object is missing: " + gameObject()->name());
    }
    if (engine::GameObject* effect = SpinEffect.Get()) effect->SetActive(false);
    if (auto* text = TextShakeEffect.Get()) text->gameObject()->SetActive(false);
}

void DailySpin::OnEnable() {
    // The counter is loaded before SpinChanged below, which shows it and sets the button from it.
    Load(true);
    for (auto& item : WheelItems) {
        if (WheelItemBase* w = item.Get()) w->SetValue(0.0f);
    }
    SpinChanged();
}

void DailySpin::OnDisable() {
    Reset();
    // Sent even when no spin was under way, so listeners must accept a completion without a start
    // before it.
    SpinWheelComplete.Invoke();
    SaveSpin();
    Analytics::AnalyticsManager::CreateEvent(
        "DailySpin", "Spun " + std::to_string(spinCounter) + " times in a row");
}

void DailySpin::OnDestroy() {
    for (Tween& t : wheeltween) {
        if (t.IsActive()) t.Kill();
    }
}

void DailySpin::Save(bool doSaveSpin) {
    SpinTheWheelBase::Save(doSaveSpin);
    if (doSaveSpin) SaveSpin();
}

void DailySpin::Load(bool doLoadSpin) {
    SpinTheWheelBase::Load(doLoadSpin);
    // Read after the base class has loaded, so the stored counter has the last word;
    // CounterDefault stands in when nothing is stored.
    if (doLoadSpin) _spinCount = SecurePlayerPrefs::GetInt(CounterKey(), CounterDefault());
}

void DailySpin::SpinChanged() {
    SpinTheWheelBase::SpinChanged();
    if (engine::Text* text = SpinCounterText.Get()) text->SetText(std::to_string(SpinCount()));
    if (UI::UIButton* button = SpinButton.Get())
        button->SetInteractableValue(SpinCount() > 0 && CanDraw());
}

void DailySpin::ResetAllItemEffects() {
    for (auto& item : WheelItems) {
        if (WheelItemBase* w = item.Get()) w->ResetEffect();
    }
}

void DailySpin::SpinWheel() {
    // ChangeSpinType disables the daily wheel while the premium one shows, and this check keeps it
    // from answering the button then.
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    engine::GameObject* wheel = Wheel.Get();
    if (!wheel) {
        engine::Log::Warning("The wheel object is missing; no spin: " + gameObject()->name());
        return;
    }
    if (Spinning()) return;
    if (!DebugWheel) {
        const int pick = GetGenerateItem();
        if (pick < 0) return;  // no prize to draw: the wheel does not spin
        CurrentItem = pick;
    }
    // In debug mode CurrentItem is used as it was set, without a draw, so the index needs checking
    // here before it becomes an angle.
    if (CurrentItem < 0 || CurrentItem >= static_cast<int>(WheelItems.size())) {
        engine::Log::Warning("The wheel's chosen prize is no segment: " +
                             std::to_string(CurrentItem));
        return;
    }
    ResetAllItemEffects();
    if (UI::UIButton* button = SpinButton.Get()) button->SetInteractableValue(false);
    const float s = SegmentAngle();
    // The wheel stops at a random point inside the chosen segment. With 8 segments, item 3, a
    // random 20 and 5 turns, the target is 135 + 20 - 1800 = -1645 degrees, which rests at 155.
    // Taking off whole turns adds travel without changing the segment.
    const float target = s * static_cast<float>(CurrentItem) + engine::Random::Range(0.0f, s) -
                         static_cast<float>(totalSpins) * 360.0f;
    PlaySpinEffect(target);
    if (ShaderFx::WaveFx* fx = WaveFx.Get()) {
        fx->Fade(1.0f, 100.0f).SetUpdate(true);
        const engine::Ref<ShaderFx::WaveFx> wave(fx);
        // The wave is looked up again when the delay is over, since it may be gone by then.
        wheeltween[1] = Tweens::DelayedCall(2.0f, [wave] {
            if (auto* w = wave.Get()) w->FadeAlpha(1.0f, 5.0f).SetUpdate(true);
        });
    }
    if (audioSource) audioSource->Play();
    SpinWheelStarted.Invoke();
    ++spinCounter;
}

void DailySpin::PlaySpinEffect(float wheelAngle) {
    engine::GameObject* wheel = Wheel.Get();
    if (!wheel) return;
    // This slot may still hold the last win's move to the segment's middle, which would pull
    // against the new spin.
    if (wheeltween[0].IsActive()) wheeltween[0].Kill();
    // FastBeyond360 keeps the whole turns in the target; a shortest-way rotation would drop them.
    Tween spin = engine::tween::LocalRotate(wheel->transform(), {0.0f, 0.0f, wheelAngle}, duration,
                                            engine::tween::RotateMode::FastBeyond360)
                     .SetUpdate(true);
    if (UseAnimationCurve)
        spin.SetEase(SpinCurve);
    else
        spin.SetEase(EaseType);
    const engine::Ref<DailySpin> self(this);
    spin.OnComplete([self] {
        if (DailySpin* w = self.Get()) w->OnSpinWheelComplete();
    });
    // Stays set until GrantPrize or Reset clears it, so a second press during the turn does not
    // start another spin.
    spinning_ = true;
    wheeltween[0] = spin;
}

void DailySpin::OnSpinOverDriveEffect(bool active) {
    if (engine::GameObject* effect = SpinEffect.Get()) effect->SetActive(active);
    ShaderFx::WaveFx* fx = WaveFx.Get();
    if (!fx) return;
    if (active) {
        fx->TweenScale(0.2f, 1.0f).SetUpdate(true);
        return;
    }
    fx->TweenScale(0.0f, 2.0f).SetUpdate(true);
    fx->Fade(fx->DefaultBackground.a, 500.0f).SetUpdate(true);
    const engine::Ref<ShaderFx::WaveFx> wave(fx);
    wheeltween[2] = Tweens::DelayedCall(1.0f, [wave] {
        if (auto* w = wave.Get()) w->FadeAlpha(0.0f, 2.0f).SetUpdate(true);
    });
}

bool DailySpin::GrantPrize(bool delayTreasureChest) {
    // Cleared before the index check, so the wheel is free again even when there is no prize to
    // grant.
    spinning_ = false;
    if (CurrentItem < 0 || CurrentItem >= static_cast<int>(WheelItems.size())) return false;
    WheelItemBase* prize = WheelItems[static_cast<std::size_t>(CurrentItem)].Get();
    if (prize) {
        prize->PlayWinningEffect();
        if (delayTreasureChest && prize->ItemName() == kTreasureChest) {
            // Paid now, in the claim's write with the spin it takes; only the treasure room
            // waits until the wheel is still.
            const TreasureSceneLoaderUI::LaterShowing later(kTreasureChestShowDelay);
            // Runs while `later` is in scope, since the delay is tied to that object's lifetime.
            prize->GetReward();
        } else {
            prize->GetReward();
        }
    }
    if (auto* text = TextShakeEffect.Get(); text && prize) {
        text->gameObject()->SetActive(true);
        text->SetTextValue(prize->PopupMessage());
    }
    TweenWheelToMidPoint();
    return true;
}

bool DailySpin::ClaimPrize(bool delayTreasureChest) {
    // Opened before the grant and held to the end of the method, so that the prize, the claimed
    // item and the counter share one write.
    Account::ClaimWrite write;
    if (!GrantPrize(delayTreasureChest)) return false;
    ItemClaimed(CurrentItem);
    Save(true);
    return true;
}

void DailySpin::OnSpinWheelComplete() {
    // When the claim fails, no listener is told. Otherwise the counter is already saved when the
    // events go out, and the static event comes last, after the button and the counter text are up
    // to date.
    if (!ClaimPrize(false)) return;
    SpinWheelComplete.Invoke();
    SpinChanged();
    OnSpinComplete.Invoke(this);
}

void DailySpin::TweenWheelToMidPoint() {
    engine::GameObject* wheel = Wheel.Get();
    if (!wheel) return;
    const float s = SegmentAngle();
    // Continuing the example, item 3 of 8 gives 135 + 22.5 = 157.5, so the wheel drifts from 155
    // to the segment's centre after a 1 s pause.
    const float mid = s * static_cast<float>(CurrentItem) + s / 2.0f;
    wheeltween[0] = engine::tween::LocalRotate(wheel->transform(), {0.0f, 0.0f, mid}, 1.0f)
                        .SetDelay(1.0f)
                        .SetUpdate(true);
}

void DailySpin::Reset() {
    if (engine::GameObject* effect = SpinEffect.Get()) effect->SetActive(false);
    if (auto* text = TextShakeEffect.Get()) text->gameObject()->SetActive(false);
    if (audioSource) audioSource->Stop();
    ResetAllItemEffects();
    if (engine::GameObject* wheel = Wheel.Get())
        wheel->transform()->SetLocalScale({StartScale, StartScale, StartScale});
    if (engine::Image* image = WheelImage.Get()) image->SetColor(engine::Color::White());
    if (UI::UIButton* button = SpinButton.Get())
        button->SetInteractableValue(SpinCount() > 0 && CanDraw());
    if (ShaderFx::WaveFx* fx = WaveFx.Get()) fx->Reset();
    for (Tween& t : wheeltween) {
        if (t.IsActive()) t.Kill();
        // Dropping the handles as well leaves no slot pointing at a finished tween.
        t = Tween();
    }
    // A spin killed above does not get to GrantPrize, so the flag is cleared here; left set, it
    // would block later spins.
    spinning_ = false;
}

}  // namespace Quorvale::SpinTheWheel
