/*
 * Runs a button that trades a watched video for currency. On enable it loads the stored count and
 * window end, refills the count when the window has passed, and redraws. A click hands Reward to
 * the video front, which runs it only after a full watch. Reward then pays, counts down, opens a
 * window if none is running, saves, and raises the watched event so that enabled buttons reload.
 * For gold, Awake sets IgnoreAdsLimit, which switches the loading, refilling and saving off.
 */
#include "game/liveops/ads/FreeMoneyButton.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/Transform.h"
#include "game/economy/api/IEconomyRules.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/presentation/api/IScreens.h"
#include "game/profile/IDevice.h"
#include "game/profile/account/Account.h"
#include "game/profile/api/IProfile.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::Ads {

namespace {

constexpr const char* kAvailableKey = "VideoReward_GoldAvailable";
constexpr const char* kResetKey = "VideoReward_GoldReset";

std::string Location() {
    return Quorvale::Analytics::AnalyticsFacilitator::IAPLocation.value_or("");
}

}  // namespace

engine::DateTime FreeMoneyButton::Now() {
    return providers::Provider<IDevice>::Get().TrustedUtcNow();
}

int FreeMoneyButton::Limit() {
    return Quorvale::RemoteConfig::RemoteConfig::GetInt("Free_Gems_Limit", 5);
}

void FreeMoneyButton::Awake() {
    _button = gameObject()->GetComponent<engine::Button>();
    if (auto* button = _button.Get()) button->onClick.AddListener(this, &FreeMoneyButton::Clicked);
    // Taken once here; a later reward starts from this point even if the button has moved since.
    _position = transform()->position();
    if (currencyType == CurrencyType::HardCurrency) {
        IgnoreAdsLimit = true;
        if (auto* text = AmountText.Get()) {
            text->SetText("+" +
                          Quorvale::Utility::UtilityFunctions::AbbreviateMoney(RewardAmount()));
        }
    } else {
        IgnoreAdsLimit = false;
    }
}

void FreeMoneyButton::OnEnable() {
    Load();
    // Must follow Load, since it compares the loaded window end with the current time.
    CheckReset();
    EventManager::OnFreeGoldAdWatched.Add(this, &FreeMoneyButton::OnFreeGoldAdWatched);
}

void FreeMoneyButton::OnDisable() {
    EventManager::OnFreeGoldAdWatched.Remove(this, &FreeMoneyButton::OnFreeGoldAdWatched);
}

int FreeMoneyButton::RewardAmount() const {
    if (currencyType != CurrencyType::HardCurrency) return Amount;
    const int level = providers::Provider<IProfile>::Get().Level();
    const int gold = providers::Provider<IEconomyRules>::Get().GoldForLevel(level);
    // Rounds up, so any positive gold pays at least 1: 45 gives 4.5 and pays 5, while 3 pays 1.
    return static_cast<int>(std::ceil(gold * 0.1));
}

void FreeMoneyButton::Load() {
    if (IgnoreAdsLimit) return;
    const std::string reset = SecurePlayerPrefs::GetString(kResetKey, "0");
    videoGemReset = 0;
    if (!reset.empty() && reset != "0") {
        const char* end = reset.data() + reset.size();
        auto r = std::from_chars(reset.data(), end, videoGemReset);
        // The whole text must be a number. For "12x" from_chars stores 12 and stops at the x, so
        // the end check catches it and the value goes back to 0, which counts as no window.
        if (r.ec != std::errc() || r.ptr != end) {
            engine::Log::Warning("FreeMoneyButton: unreadable reset time \"" + reset + "\"");
            videoGemReset = 0;
        }
    }
    videoGemAvailable = SecurePlayerPrefs::GetInt(kAvailableKey, 0);
}

void FreeMoneyButton::CheckReset() {
    // Refills the count but leaves the window end in the past, so the refill repeats on each
    // enable until Reward opens a new window.
    if (!IgnoreAdsLimit && videoGemReset < Now().Ticks()) {
        videoGemAvailable = Limit();
        SecurePlayerPrefs::SetInt(kAvailableKey, videoGemAvailable);
    }
    UpdateCounterAndTimer();
    UpdateButton();
}

void FreeMoneyButton::UpdateButton() {
    if (auto* button = _button.Get()) {
        button->SetInteractable(IgnoreAdsLimit || videoGemAvailable > 0);
    }
}

void FreeMoneyButton::UpdateCounterAndTimer() {
    const int limit = Limit();
    if (auto* text = counter.Get()) {
        text->SetText(std::to_string(videoGemAvailable) + "/" + std::to_string(limit));
    }
    auto* button = timerButton.Get();
    if (!button) return;
    const std::int64_t now = Now().Ticks();
    // In whole ticks this means the window end is still ahead. A full count does not bring the
    // timer up, as there is nothing to wait for.
    if (videoGemReset >= now + 1 && videoGemAvailable != limit) {
        button->gameObject()->SetActive(true);
        const engine::TimeSpan left(videoGemReset - now);
        if (auto* text = timer.Get())
            text->SetText("Resets in " + std::to_string(left.Hours()) + "h");
    }
}

void FreeMoneyButton::Clicked() {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoRewards",
                                                       "Watch Free Gold in " + Location());
    // The lambda holds a bare pointer to the button, so the button is also passed as owner: the
    // front drops the callback if the button is destroyed first.
    VideoAdHandler::ShowRewardVideo([this] { Reward(); }, this);
}

void FreeMoneyButton::Reward() {
    const int amount = RewardAmount();
    // Gems and gold fly in from the button to their counters; the soft currency adds nothing.
    Account* account = Account::UnSafeInstance();
    if (account && currencyType == CurrencyType::IAPCurrency) {
        account->IapCurrencyProperty.AddCurrency(amount, _position);
    } else if (account && currencyType == CurrencyType::HardCurrency) {
        account->HardCurrencyProperty.AddCurrency(amount, _position);
    }
    Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoRewards",
                                                       "Complete Free Gold in " + Location());
    --videoGemAvailable;
    if (!IgnoreAdsLimit) {
        SecurePlayerPrefs::SetInt(kAvailableKey, videoGemAvailable);
        const engine::DateTime now = Now();
        // Only a past window is replaced. With a first reward at 10:00 the end is 10:00 the next
        // day, and a second reward at 15:00 leaves it there.
        if (videoGemReset < now.Ticks()) {
            videoGemReset = (now + engine::TimeSpan::FromDays(1)).Ticks();
            SecurePlayerPrefs::SetString(kResetKey, std::to_string(videoGemReset));
        }
    }
    // Raised after saving, because OnFreeGoldAdWatched reads the count and window back from the
    // store.
    EventManager::FreeGoldAdWatched();
    providers::Provider<IScreens>::Get().OpenMessageMenu(MessageMenu, currencyType, amount);
    UpdateCounterAndTimer();
}

void FreeMoneyButton::OnFreeGoldAdWatched() {
    Load();
    UpdateButton();
}

}  // namespace Quorvale::Ads
