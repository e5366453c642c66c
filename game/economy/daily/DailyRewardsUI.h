#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/daily/DailyRewardsData.h"
#include "game/economy/daily/DailyRewardsScroll.h"

namespace Quorvale::DailyReward {

// The daily rewards screen and the login track it plays (the premium track of its asset).
//
// The daily check unlocks the first locked entry of the batch at most once per 24 h of the
// trusted clock, counted from the previous unlock, and draws the next batch once every entry
// was collected. A collection marks its entry collected in the write that pays its reward, so
// a game killed at any moment keeps both or neither. A track whose asset cannot run (no
// rewards, a milestone below 2) shows nothing and unlocks nothing. Main loop only.
class DailyRewardsUI : public engine::Behaviour {
public:
    static constexpr const char* kEventPrefix = "DailyLogin_Day_";
    static constexpr float kClaimDelay = 0.6f;  // s of real time before a claim pays

    std::shared_ptr<::Quorvale::DailyReward::DailyRewardsData> DailyRewardsData;
    engine::Ref<DailyRewardsScrollItem> FinalCollectButton;  // the milestone card
    engine::Ref<engine::Text> DaysCountDown;
    engine::Ref<engine::GameObject> DaysCountDownObject;
    engine::Ref<engine::Image> BackGroundImage;
    engine::Color PremiumColor = engine::Color::White();
    engine::Ref<::Quorvale::DailyReward::DailyRewardsScroll> DailyRewardsScroll;
    std::string DaysToGoLocalization = "Daily Rewards/DaysToGo";
    std::string DayToGoLocalization = "Daily Rewards/DayToGo";
    std::string DailyRewardMenuName = "DailyRewards";

    // The loaded record (loaded on first use); none without an asset.
    const std::shared_ptr<RewardsSaveData>& saveData();
    bool ShowNewRewardsFx() const { return _showNewRewardsFx; }
    bool IsCollectingReward() const { return _isCollectingReward; }

    virtual bool CheckRewardsState();
    virtual bool CheckRewardsState(bool Premium);
    virtual bool CheckRewardsState(const std::vector<std::shared_ptr<RewardBase>>& rewards,
                                   RewardsDayTimeSaveData& rewardsDayTimeSaveData, int maxDays,
                                   bool canUnlock);
    virtual void UpdateUI();
    virtual void UpdateUI(const std::vector<std::shared_ptr<RewardBase>>& rewards,
                          RewardsDayTimeSaveData& dayTimeSaveData, int milestone);
    // Starts the claim of a collectable card; false when it is not collectable or a claim runs.
    virtual bool CollectReward(const DailyRewardScrollItem& dailyRewardScrollItemData,
                               engine::Vector3 effectPos);
    void SetDaysCountDown(int index);

    // The cards shown last, in row order.
    const std::vector<DailyRewardScrollItem>& Cards() const { return _cards; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;

private:
    engine::Routine DelayedUpdate();
    bool Runs() const;
    // The record's entry a card shows; none when the card is no longer the record's.
    GeneratedRewardSaveData* EntryOf(const DailyRewardScrollItem& item);

    std::shared_ptr<RewardsSaveData> _saveData;
    bool _showNewRewardsFx = false;
    bool _isCollectingReward = false;
    std::vector<DailyRewardScrollItem> _cards;
};

}  // namespace Quorvale::DailyReward
