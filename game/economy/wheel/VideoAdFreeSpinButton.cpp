/*
 * Trades a finished rewarded video for one wheel spin and keeps the remaining quota and the
 * window's end in the save. Enabling loads both and refills the quota if the window is over; a
 * click starts a video, whose completion calls AddFreeSpin.
 */
#include "game/economy/wheel/VideoAdFreeSpinButton.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "game/economy/wheel/SpinTheWheelBase.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::SpinTheWheel {

void VideoAdFreeSpinButton::Awake() {
    button = gameObject()->GetComponent<UI::UIButton>();
    if (UI::UIButton* b = button.Get())
        b->onClick.AddListener(this, &VideoAdFreeSpinButton::OnClick);
}

void VideoAdFreeSpinButton::OnEnable() {
    const std::string reset = SecurePlayerPrefs::GetString(kResetKey, "0");
    try {
        videoSpinReset = reset.empty() ? 0 : std::stoll(reset);
    } catch (const std::exception&) {
        engine::Log::Warning("The saved video spin window is no number: " + reset);
        videoSpinReset = 0;
    }
    videoSpinsAvailable = SecurePlayerPrefs::GetInt(kAvailableKey, 0);
    CheckVideoRewardReset();
}

// Refills without moving videoSpinReset, so the window stays closed until a video spin is taken.
// With nothing saved the reset time is 0, which gives a new player the full limit.
void VideoAdFreeSpinButton::CheckVideoRewardReset() {
    if (videoSpinReset < SpinTheWheelBase::Now().Ticks()) {
        videoSpinsAvailable = Quorvale::RemoteConfig::RemoteConfig::GetInt("Free_Spins_Limit", 10);
        SecurePlayerPrefs::SetInt(kAvailableKey, videoSpinsAvailable);
    }
    UpdateButton();
}

void VideoAdFreeSpinButton::OnClick() {
    // The video can outlast this button, so the callback holds a Ref and does nothing once the
    // button is gone.
    const engine::Ref<VideoAdFreeSpinButton> self(this);
    Ads::VideoAdHandler::ShowRewardVideo(
        [self] {
            if (VideoAdFreeSpinButton* b = self.Get()) b->AddFreeSpin();
        },
        this);
}

void VideoAdFreeSpinButton::AddFreeSpin() {
    Analytics::AnalyticsManager::CreateEvent("VideoRewards", "Free Spin");
    if (SpinTheWheelBase* wheel = SpinTheWheelObject.Get())
        wheel->SetSpinCount(wheel->SpinCount() + 1);
    videoSpinsAvailable -= 1;
    SecurePlayerPrefs::SetInt(kAvailableKey, videoSpinsAvailable);
    const engine::DateTime now = SpinTheWheelBase::Now();
    // Opens a window only if none is running. With a quota of 10, the first video leaves 9 and
    // sets the end a day ahead; the second leaves 8 and keeps that end.
    if (videoSpinReset < now.Ticks()) {
        videoSpinReset = (now + engine::TimeSpan::FromDays(1)).Ticks();
        SecurePlayerPrefs::SetString(kResetKey, std::to_string(videoSpinReset));
    }
    UpdateButton();
}

void VideoAdFreeSpinButton::UpdateButton() {
    if (UI::UIButton* b = button.Get()) b->SetInteractableValue(videoSpinsAvailable > 0);
}

}  // namespace Quorvale::SpinTheWheel
