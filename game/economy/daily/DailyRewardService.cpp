#include "game/economy/daily/DailyRewardService.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/core/CurrencyProperty.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/profile/account/Account.h"

namespace Quorvale::GamerServices::DailyReward {

void DailyRewardModel::Init() {
    LoadClaims();
    OnRewardClaimed.Invoke();
}

void DailyRewardModel::LoadClaims() {
    std::vector<int> flags = RewardClaims::ReadUnlocks<int>(kClaimedKey);
    if (flags.empty()) flags.assign(static_cast<std::size_t>(std::max(MaxDays, 0)), 0);
    claimedRewards.assign(flags.begin(), flags.end());
}

void DailyRewardModel::ClaimReward(int index) {
    if (claimedRewards.size() != static_cast<std::size_t>(std::max(MaxDays, 0)))
        claimedRewards.resize(static_cast<std::size_t>(std::max(MaxDays, 0)), false);
    if (index >= 0 && index < static_cast<int>(claimedRewards.size()))
        claimedRewards[static_cast<std::size_t>(index)] = true;
    RewardClaims::StoreUnlocks(kClaimedKey,
                               std::vector<int>(claimedRewards.begin(), claimedRewards.end()));
    OnRewardClaimed.Invoke();
}

bool DailyRewardModel::RewardClaimed(int index) const {
    return index >= 0 && index < static_cast<int>(claimedRewards.size()) &&
           claimedRewards[static_cast<std::size_t>(index)];
}

void DailyRewardModel::Reset() {
    CurrentDay = 0;
    LastRewardedTime = engine::DateTime::MinValue();
}

int DailyRewardService::LoadCurrentDay() const {
    return engine::PlayerPrefs::GetInt(REWARDED_DAY_PREFIX, 0);
}

engine::DateTime DailyRewardService::LoadLastRewardedDay() const {
    const std::string text = engine::PlayerPrefs::GetString(LAST_REWARDED_TIME_PREFIX, "");
    engine::DateTime time;
    if (text.empty()) return engine::DateTime::MinValue();
    if (!ParseDate(text, time)) {
        engine::Log::Warning("DailyRewardService: unreadable last reward time, counting as never");
        return engine::DateTime::MinValue();
    }
    return time;
}

void DailyRewardService::SaveCurrentDay(int day) {
    engine::PlayerPrefs::SetInt(REWARDED_DAY_PREFIX, day);
}

void DailyRewardService::SaveLastRewardedDay(engine::DateTime time) {
    engine::PlayerPrefs::SetString(LAST_REWARDED_TIME_PREFIX, FormatDate(time));
}

std::string DailyRewardService::FormatDate(engine::DateTime time) {
    char buffer[32];
    const engine::TimeSpan day = time.TimeOfDay();
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", time.Day(), time.Month(),
                  time.Year(), day.Hours(), day.Minutes(), day.Seconds());
    return buffer;
}

bool DailyRewardService::ParseDate(const std::string& text, engine::DateTime& out) {
    int d = 0, mo = 0, y = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &d, &mo, &y, &h, &mi, &s, &tail) != 6)
        return false;
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59)
        return false;
    try {
        out = engine::DateTime(y, mo, d, h, mi, s);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void DailyRewardController::Init(int maxDays, bool resetAfterAbscence, bool resetAfterMaxDays) {
    model->MaxDays = maxDays;
    model->ResetAfterAbscence = resetAfterAbscence;
    model->ResetAfterMaxDays = resetAfterMaxDays;
    model->CurrentDay = service->LoadCurrentDay();
    model->LastRewardedTime = service->LoadLastRewardedDay();
    model->SecureTime = Clock();
    rewardAvailable = CheckRewardResult();
    if (rewardAvailable) CheckForReward();
}

bool DailyRewardController::CheckRewardResult() {
    if (model->CurrentDay == 0) return true;
    if (model->CurrentDay < 0) return false;
    if (model->LastRewardedTime == engine::DateTime::MinValue()) return false;
    // Calendar dates, so that 1 January follows 31 December.
    const engine::DateTime last = model->LastRewardedTime.Date();
    const engine::DateTime today = model->SecureTime.Date();
    if (last >= today) return false;
    if (model->ResetAfterAbscence && (today - last).TotalDays() > 1.0) {
        ResetCycle();
        return false;
    }
    return true;
}

void DailyRewardController::CheckForReward() {
    if (CheckRewardResult()) {
        OnRewardedResult.Invoke(true);
        SetRewarded();
    } else {
        OnRewardedResult.Invoke(false);
    }
}

void DailyRewardController::SetRewarded() {
    if (!onlyOnce) return;
    onlyOnce = false;
    model->CurrentDay += 1;
    OnRewarded.Invoke(model->CurrentDay);
    if (model->CurrentDay < model->MaxDays) Save();
    if (model->ResetAfterMaxDays && model->CurrentDay >= model->MaxDays) ResetCycle();
}

void DailyRewardController::Save() {
    service->SaveCurrentDay(model->CurrentDay);
    service->SaveLastRewardedDay(model->SecureTime);
}

void DailyRewardController::ResetCycle() {
    model->Reset();
    Save();
}

RewardState DailyRewardUI::CardState(int index) const {
    if (!model) return RewardState::Locked;
    if (model->RewardClaimed(index)) return RewardState::Unlocked;
    if (index > model->CurrentDay - 1) return RewardState::Locked;
    return RewardState::Current;
}

bool DailyRewardUI::OnClick(int index, engine::Vector3 position) {
    if (!model || index < 0 || index >= static_cast<int>(Rewards.size())) return false;
    // Only a reached day whose card was not collected pays.
    if (CardState(index) != RewardState::Current) return false;
    model->ClaimReward(index);
    const RewardModel& reward = Rewards[static_cast<std::size_t>(index)];
    Account* account = Account::UnSafeInstance();
    switch (reward.RewardType) {
        case RewardType::Gems:
            if (account) account->IapCurrencyProperty.AddCurrency(reward.Amount, position);
            break;
        case RewardType::Gold:
            if (account) account->HardCurrencyProperty.AddCurrency(reward.Amount, position);
            break;
        case RewardType::Ship1:
            if (GiveShip) {
                GiveShip(reward.ShipName);
            } else {
                engine::Log::Info("DailyRewardUI: the ship " + reward.ShipName +
                                  " waits for the shipyard's per-ship record");
            }
            break;
        case RewardType::Money:
            break;
    }
    return true;
}

}  // namespace Quorvale::GamerServices::DailyReward
