/*
 * Runs a gift page on one saved date, the start of the current wait. Readiness is computed afresh
 * from that date and the clock, once a second while the page is enabled and again after each
 * change. Claiming sets the date to now, and a rewarded video moves it an hour back, so both go
 * through the same check. A second saved date with a counter limits the videos. SaveID is virtual
 * and prefixes these keys, so a derived page keeps its own timer and its own video count. The
 * separate gem gift at the end shares none of this state.
 */
#include "game/economy/core/ChristmasTreePage.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/economy/core/TimedRewardClock.h"
#include "game/economy/rewards/ChestReward.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

SALTREIGN_RESET_STATIC_IN(Events, ChristmasTreePage::OnClaimChristmasReward,
                          ChristmasTreePage::OnClaimChristmasReward.Clear());

namespace {

constexpr std::int64_t kLatest = 3'155'378'975'999'999'999LL;  // 31 December 9999, ticks

// The date saved under `key`; none for `missing`, an absent key or text that is not a date.
bool ReadDate(const std::string& key, const char* missing, engine::DateTime& out) {
    // The marker doubles as the default value, so an absent key returns false without a warning.
    // Only text that fails to parse is logged.
    const std::string text = SecurePlayerPrefs::GetString(key, missing);
    if (text == missing) return false;
    try {
        std::size_t used = 0;
        const long long ticks = std::stoll(text, &used);
        // stoll stops at the first character that is not a digit, so the length check rejects text
        // such as "123abc", where used is 3 and the size 6. Text without a number, or one too
        // large for long long, throws and ends in the same warning. `out` is written only on
        // success.
        if (used == text.size() && ticks >= 0 && ticks <= kLatest) {
            out = engine::DateTime(ticks, engine::DateTimeKind::Utc);
            return true;
        }
    } catch (const std::exception&) {
    }
    engine::Log::Warning("ChristmasTreePage: unreadable saved date under " + key);
    return false;
}

void WriteDate(const std::string& key, engine::DateTime date) {
    SecurePlayerPrefs::SetString(key, std::to_string(date.Ticks()));
}

}  // namespace

void ChristmasTreePage::Awake() {
    if (auto* claim = ClaimGiftButton.Get()) {
        // Clearing first leaves this page's handler as the only listener, so one tap claims once.
        claim->onClick.RemoveAllListeners();
        claim->onClick.AddListener(this, &ChristmasTreePage::OnClaimGiftButton);
    }
    if (auto* video = AdSkipTimerButton.Get()) {
        video->onClick.RemoveAllListeners();
        video->onClick.AddListener(this, &ChristmasTreePage::OnAdSkipTimerButton);
    }
    // A rate of (0, 2, 30) gives 7200 + 1800 = 9000 s. This and the last gift time must be set
    // before the first readiness check below, which uses both.
    _newGiftSeconds = newGiftRate.x * 86400.0 + newGiftRate.y * 3600.0 + newGiftRate.z * 60.0;
    _lastGiftTime = LoadLastResupplyTime();
    SetGiftAvailable(CheckFreeGiftAvailable());
    LoadLastAdLimit();
}

void ChristmasTreePage::OnEnable() {
    // Started under a name so that OnDisable can stop it by that name.
    StartCoroutine("UpdateResupply", UpdateResupply());
    // Relies on Awake having loaded the date of the current video day. A page enabled a day or
    // more after that date starts a new day with a count of zero.
    if ((TimedRewardClock::UtcNow() - _lastAdLimitDate).TotalDays() >= 1.0) SetNewAdLimitDay();
}

void ChristmasTreePage::OnDisable() {
    StopCoroutine("UpdateResupply");
}

engine::Routine ChristmasTreePage::UpdateResupply() {
    for (;;) {
        // Waits in real time, so the countdown keeps moving while the game's time scale is 0.
        co_await engine::WaitForSecondsRealtime(1.0f);
        SetGiftAvailable(CheckFreeGiftAvailable());
    }
}

// Also writes the countdown text, so each check refreshes the display. The text goes blank at
// exactly the moment the result turns true.
bool ChristmasTreePage::CheckFreeGiftAvailable() {
    const double elapsed = (TimedRewardClock::UtcNow() - _lastGiftTime).TotalSeconds();
    const double remaining = _newGiftSeconds - elapsed;
    if (auto* text = CountdownTimerText.Get()) {
        if (remaining <= 0) {
            text->SetText("");
        } else {
            // Fractions of a second are cut off: 3725.9 s left becomes 3725 and shows as 01:02:05.
            const auto whole = static_cast<long long>(remaining);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", (whole / 3600) % 24,
                          (whole / 60) % 60, whole % 60);
            text->SetText(buffer);
        }
    }
    return elapsed >= _newGiftSeconds;
}

void ChristmasTreePage::SetGiftAvailable(bool giftAvailable) {
    if (auto* group = GiftAvailableGroup.Get()) group->SetActive(giftAvailable);
    if (auto* group = GiftNotAvailableGroup.Get()) group->SetActive(!giftAvailable);
}

engine::DateTime ChristmasTreePage::LoadLastResupplyTime() {
    engine::DateTime date;
    if (ReadDate(SaveID(), "NoTime", date)) return date;
    // With no readable date the wait is taken to have begun 365 days ago, so the first gift is
    // ready at once for any shorter rate. The date is saved, which also replaces unreadable text.
    date = TimedRewardClock::UtcNow().AddDays(-365);
    WriteDate(SaveID(), date);
    return date;
}

void ChristmasTreePage::OnClaimGiftButton() {
    // A gift that is not ready is not given, whatever the layout offers.
    if (!CheckFreeGiftAvailable()) return;
    {
        // The gift's time is recorded in the write that pays it.
        Account::ClaimWrite write;
        // Moves the start of the wait to now, so the check after the block finds the gift not
        // ready and switches the groups over. The block ends the claim's write before the event
        // reaches its listeners.
        SaveNewGiftTime();
        if (GiftReward) {
            auto* claim = ClaimGiftButton.Get();
            GiftReward->ClaimReward(claim ? claim->transform()->position() : engine::Vector3(),
                                    std::function<void()>());
        }
    }
    SetGiftAvailable(CheckFreeGiftAvailable());
    OnClaimChristmasReward.Invoke();
}

void ChristmasTreePage::SaveNewGiftTime() {
    _lastGiftTime = TimedRewardClock::UtcNow();
    WriteDate(SaveID(), _lastGiftTime);
}

// Stores the date it is given, the start of the wait, and not a length of time.
void ChristmasTreePage::SaveRemainingTime(engine::DateTime time) {
    WriteDate(SaveID(), time);
}

void ChristmasTreePage::LoadLastAdLimit() {
    engine::DateTime date;
    // The saved count holds only while its day is less than 24 hours old; otherwise, or without a
    // readable date, a new day starts now.
    if (ReadDate(SaveID() + "AdDate", "NoDate", date) &&
        (TimedRewardClock::UtcNow() - date).TotalDays() < 1.0) {
        _lastAdLimitDate = date;
        _adCount = SecurePlayerPrefs::GetInt(SaveID() + "AdCount", 0);
        RefreshAdButton();
        return;
    }
    SetNewAdLimitDay();
}

void ChristmasTreePage::SetNewAdLimitDay() {
    _lastAdLimitDate = TimedRewardClock::UtcNow();
    _adCount = 0;
    SaveAdLimitCount();
    RefreshAdButton();
}

void ChristmasTreePage::SaveAdLimitCount() {
    WriteDate(SaveID() + "AdDate", _lastAdLimitDate);
    SecurePlayerPrefs::SetInt(SaveID() + "AdCount", _adCount);
}

void ChristmasTreePage::OnAdSkipTimerButton() {
    if (_adCount < maxAdsPerDay) {
        // The page may be gone when the video ends, so the callback goes through a Ref.
        const engine::Ref<ChristmasTreePage> self(this);
        Quorvale::Ads::VideoAdHandler::ShowRewardVideo([self] {
            if (auto* page = self.Get()) page->AdSkipTimerButtonCallback();
        });
        // Counted when the video is asked for, not when its reward arrives. With a limit of 20,
        // the tap at count 19 still plays, then the count is 20 and the button is switched off.
        ++_adCount;
        SaveAdLimitCount();
    }
    RefreshAdButton();
}

void ChristmasTreePage::AdSkipTimerButtonCallback() {
    // An earlier start makes the elapsed time longer: 10 hours into a 24-hour wait, 14 hours are
    // left before the call and 13 after it.
    _lastGiftTime = _lastGiftTime.AddHours(-1);
    SaveRemainingTime(_lastGiftTime);
    SetGiftAvailable(CheckFreeGiftAvailable());
}

void ChristmasTreePage::RefreshAdButton() {
    if (auto* video = AdSkipTimerButton.Get()) video->SetInteractableValue(_adCount < maxAdsPerDay);
}

void SpecialRewards::Awake() {
    Account* account = Account::UnSafeInstance();
    // Fixed when the object wakes: level 12 gives 120 gems, and a level gained later does not
    // change the amount. Without an account it is 0, and GiveReward then pays nothing.
    _gemAmount = account ? account->Level() * 10 : 0;
    if (auto* text = RewardAmount.Get()) text->SetText(std::to_string(_gemAmount));
}

void SpecialRewards::GiveReward() {
    if (_claimed) return;
    if (_gemAmount > 0) {
        // The scope covers both the saved flag and the gems.
        Account::ClaimWrite write;
        SecurePlayerPrefs::SetInt(SaveID, 1);
        if (Account* account = Account::UnSafeInstance()) {
            auto* claim = ClaimButton.Get();
            account->IapCurrencyProperty.AddCurrency(_gemAmount,
                                                     claim ? claim->position() : engine::Vector3());
        }
    }
    gameObject()->SetActive(false);
    _claimed = true;
}
