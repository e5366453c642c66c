/*
 * Runs the daily unlock, pays claims and fills the card row from the saved record. A refresh first
 * brings the record up to date, which may unlock an entry or draw a new batch, and then builds
 * cards that hold copies of the entries. A tap comes back with such a card, which is matched to
 * the record again before anything is paid. The claim pays after a delay and ends in another
 * refresh; one flag keeps a second claim from starting meanwhile.
 */
#include "game/economy/daily/DailyRewardsUI.h"

#include <utility>

#include "engine/i18n/LocalizationManager.h"
#include "game/economy/core/TimedRewardClock.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::DailyReward {

const std::shared_ptr<RewardsSaveData>& DailyRewardsUI::saveData() {
    if (!_saveData && DailyRewardsData) _saveData = DailyRewardsData->Load();
    return _saveData;
}

bool DailyRewardsUI::Runs() const {
    return DailyRewardsData && DailyRewardsData->PremiumRuns();
}

bool DailyRewardsUI::CheckRewardsState() {
    return CheckRewardsState(true);
}

bool DailyRewardsUI::CheckRewardsState(bool Premium) {
    if (!Runs() || !saveData()) return false;
    if (Premium)
        return CheckRewardsState(DailyRewardsData->PremiumRewards, *_saveData->PremiumReward,
                                 DailyRewardsData->PremiumMaxDays, true);
    if (!::Quorvale::DailyReward::DailyRewardsData::CanRun(DailyRewardsData->NormalRewards,
                                                           DailyRewardsData->NormalMaxDays,
                                                           DailyRewardsData->NormalMilestone))
        return false;
    return CheckRewardsState(DailyRewardsData->NormalRewards, *_saveData->NormalReward,
                             DailyRewardsData->NormalMaxDays, true);
}

bool DailyRewardsUI::CheckRewardsState(const std::vector<std::shared_ptr<RewardBase>>& rewards,
                                       RewardsDayTimeSaveData& record, int maxDays,
                                       bool canUnlock) {
    if (rewards.empty()) return false;
    const int total = maxDays + 1;
    if (record.GenerateRewards.empty()) {
        record.GenerateRewards =
            ::Quorvale::DailyReward::DailyRewardsData::GenerateRewards(rewards, record, total);
        canUnlock = true;
    }
    const std::int64_t now = TimedRewardClock::UtcNow().Ticks();
    // Despite its name, LastUnlockTime holds the earliest time of the next unlock: an unlock on
    // Monday at 10:00 stores Tuesday at 10:00.
    const bool due = canUnlock && record.LastUnlockTime < now;
    bool pending = due;
    bool allCollected = true;
    bool anyUnlocked = false;
    for (GeneratedRewardSaveData& entry : record.GenerateRewards) {
        const RewardState before = entry.State;
        // pending falls with the first locked entry, so a due check opens one entry however many
        // days have passed.
        if (pending && entry.State == RewardState::Locked) {
            entry.State = RewardState::UnLocked;
            pending = false;
        }
        if (before != RewardState::Collected) allCollected = false;
        if (entry.State == RewardState::UnLocked) anyUnlocked = true;
    }
    if (allCollected) {
        record.Day += total;
        record.MaxReward = total < static_cast<int>(rewards.size());
        record.GenerateRewards =
            ::Quorvale::DailyReward::DailyRewardsData::GenerateRewards(rewards, record, total);
        _showNewRewardsFx = true;
        anyUnlocked = false;
        for (GeneratedRewardSaveData& entry : record.GenerateRewards) {
            // When the unlock was due, pending is still set, as the old batch had no locked entry
            // to use it up; the new batch then opens its first entry at once.
            if (pending && entry.State == RewardState::Locked) {
                entry.State = RewardState::UnLocked;
                pending = false;
            }
            if (entry.State == RewardState::UnLocked) anyUnlocked = true;
        }
    } else if (!due) {
        // Nothing was unlocked, so the deadline must stay; moving it here would postpone the
        // unlock with every refresh.
        return anyUnlocked;
    }
    record.LastUnlockTime = TimedRewardClock::UtcNow().AddDays(1).Ticks();
    if (_saveData) DailyRewardsData->Save(*_saveData);
    return anyUnlocked;
}

// The pointer goes into the record's vector and dies when a new batch is drawn, so CollectReward
// looks the entry up again after its delay instead of keeping it. Comparing ids catches a card
// whose position now belongs to a different entry.
GeneratedRewardSaveData* DailyRewardsUI::EntryOf(const DailyRewardScrollItem& item) {
    if (!item || !item->SaveData || !saveData() || !_saveData->PremiumReward) return nullptr;
    auto& entries = _saveData->PremiumReward->GenerateRewards;
    if (item->Position < 0 || item->Position >= static_cast<int>(entries.size())) return nullptr;
    GeneratedRewardSaveData& entry = entries[static_cast<std::size_t>(item->Position)];
    return entry.id == item->SaveData->id ? &entry : nullptr;
}

bool DailyRewardsUI::CollectReward(const DailyRewardScrollItem& item, engine::Vector3 effectPos) {
    if (!item || !item->Reward || _isCollectingReward) return false;
    // The card's entry in the record, which holds the truth.
    const GeneratedRewardSaveData* entry = EntryOf(item);
    if (!entry || entry->State != RewardState::UnLocked) return false;
    _isCollectingReward = true;
    Analytics::AnalyticsManager::CreateEvent(
        kEventPrefix + std::to_string(item->Day) + "_ItemName_" + item->Reward->Name(), "");
    const engine::Ref<DailyRewardsUI> self(this);
    RewardClaims::CompleteLater(kClaimDelay, [self, item, effectPos] {
        DailyRewardsUI* screen = self.Get();
        if (!screen) return;
        // The entry is marked collected in the write that pays it: a game killed at any moment
        // keeps both or neither.
        Account::ClaimWrite write;
        GeneratedRewardSaveData* entry = screen->EntryOf(item);
        // The record may have changed during the delay. The flag must be cleared on this path too,
        // or no later claim could start.
        if (!entry || entry->State != RewardState::UnLocked) {
            screen->_isCollectingReward = false;
            return;
        }
        const GeneratedRewardSaveData claimed = *entry;
        entry->State = RewardState::Collected;
        // The card's own copy changes too, since SetPart reads the state from it when the data is
        // bound again.
        item->SaveData->State = RewardState::Collected;
        if (screen->DailyRewardsData) screen->DailyRewardsData->Save(*screen->_saveData);
        item->Reward->ClaimReward(claimed, effectPos, [self] {
            DailyRewardsUI* screen = self.Get();
            if (!screen) return;
            screen->_isCollectingReward = false;
            screen->UpdateUI();
            if (screen->_saveData && screen->DailyRewardsData)
                screen->DailyRewardsData->Save(*screen->_saveData);
        });
    });
    return true;
}

void DailyRewardsUI::OnEnable() {
    if (auto* background = BackGroundImage.Get()) background->SetColor(PremiumColor);
    StartCoroutine("DelayedUpdate", DelayedUpdate());
}

engine::Routine DailyRewardsUI::DelayedUpdate() {
    co_await engine::WaitForSecondsRealtime(0.1f);
    UpdateUI();
}

void DailyRewardsUI::UpdateUI() {
    // Comes first so that the cards show a fresh unlock, and because it loads the _saveData used
    // below.
    CheckRewardsState(true);
    if (!Runs() || !_saveData) return;
    UpdateUI(DailyRewardsData->PremiumRewards, *_saveData->PremiumReward,
             DailyRewardsData->PremiumMilestone);
}

void DailyRewardsUI::UpdateUI(const std::vector<std::shared_ptr<RewardBase>>& rewards,
                              RewardsDayTimeSaveData& record, int milestone) {
    // milestone is a divisor further down, so zero must not get past this point.
    if (milestone < 2) return;
    _cards.clear();
    int focus = -1;
    int available = 0;
    const int count = static_cast<int>(rewards.size());
    for (std::size_t p = 0; p < record.GenerateRewards.size(); ++p) {
        GeneratedRewardSaveData& entry = record.GenerateRewards[p];
        const int position = static_cast<int>(p);
        if (focus < 0 && entry.State == RewardState::UnLocked) focus = position;
        if (entry.State != RewardState::Locked) ++available;
        auto reward = DailyRewardsUtility::GetReward(rewards, entry.id);
        if (!reward) continue;
        auto data = std::make_shared<DailyRewardScrollItemData>();
        // The day wraps at the reward count: with record.Day 14, 10 rewards and position 2, the
        // card shows 4 + 2 + 1 = 7.
        data->Day = (count > 0 ? record.Day % count : record.Day) + position + 1;
        data->IsPremium = false;
        data->Reward = reward;
        data->SaveData = std::make_shared<GeneratedRewardSaveData>(entry);
        data->Position = position;
        data->DailyRewardsUI = this;
        // Cards open one after another: position 0 waits 0.8 s, position 2 waits 2.4 s.
        data->UnlockDelay = static_cast<float>(position + 1) * 0.8f;
        data->PlayGlowEffect = _showNewRewardsFx;
        _cards.push_back(std::move(data));
    }
    // Finds the index of the next milestone card. With milestone 3 and 5 entries available, k is 1
    // and the target is index 6, the seventh card, 2 days away. With 4 available the target is
    // index 3, already reached, and the countdown is 0. With 1 available, −1 / 3 truncates to 0,
    // so the target is the first milestone.
    const int k = (available - 2) / milestone;
    int target = milestone * (k + 1);
    // A batch that ends before the milestone uses its last card: with 7 cards, target 8 becomes 6.
    if (target >= static_cast<int>(_cards.size()) && !_cards.empty())
        target = static_cast<int>(_cards.size()) - 1;
    if (auto* final = FinalCollectButton.Get()) {
        if (target >= 0 && target < static_cast<int>(_cards.size()))
            final->SetPart(_cards[static_cast<std::size_t>(target)]);
    }
    SetDaysCountDown(target - available + 1);
    if (auto* scroll = DailyRewardsScroll.Get())
        scroll->UpdateElements(std::make_shared<std::vector<DailyRewardScrollItem>>(_cards));
    // The new cards already carry the glow request; clearing it here keeps the next refresh from
    // asking again.
    _showNewRewardsFx = false;
    if (focus >= 0) {
        if (auto* scroll = DailyRewardsScroll.Get()) scroll->FocusOnElement(focus);
    }
}

// Exactly 1 takes the singular text. At zero or below the text is still written, but its holder is
// hidden.
void DailyRewardsUI::SetDaysCountDown(int index) {
    if (auto* text = DaysCountDown.Get()) {
        const std::string& key = index == 1 ? DayToGoLocalization : DaysToGoLocalization;
        text->SetText(std::to_string(index) + " " +
                      engine::LocalizationManager::GetTranslation(key));
    }
    if (auto* holder = DaysCountDownObject.Get()) holder->SetActive(index > 0);
}

}  // namespace Quorvale::DailyReward
