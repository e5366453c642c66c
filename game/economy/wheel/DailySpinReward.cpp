/*
 * Credits wheel spins as a reward, either through a live wheel found in the scene or straight into
 * the saved counter, then reports completion through a delayed call.
 */
#include "game/economy/wheel/DailySpinReward.h"

#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/profile/save/SecurePlayerPrefs.h"

using Quorvale::SpinTheWheel::DailySpin;
using Quorvale::SpinTheWheel::SpinTheWheelBase;

std::string DailySpinReward::Name() const {
    return engine::LocalizationManager::GetTranslation(_name);
}

void DailySpinReward::ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) {
    ClaimReward(uiLocation, _amount, "", std::move(onComplete));
}

void DailySpinReward::ClaimReward(engine::Vector3, int amount, const std::string&,
                                  std::function<void()> onComplete) {
    if (DailySpin* wheel = engine::Object::FindObjectOfType<DailySpin>()) {
        wheel->SetSpinCount(wheel->SpinCount() + amount);
        wheel->SaveSpin();
    } else {
        // The fallback of 2 equals the daily wheel's CounterDefault, so with nothing saved a
        // reward of 1 stores 3.
        SecurePlayerPrefs::SetInt(
            SpinTheWheelBase::kSpinCountKey,
            SecurePlayerPrefs::GetInt(SpinTheWheelBase::kSpinCountKey, 2) + amount);
    }
    // The callback is moved into the lambda because it runs after this function has returned; an
    // empty one is skipped.
    engine::tween::Tweens::DelayedCall(0.5f, [done = std::move(onComplete)] {
        if (done) done();
    });
}
