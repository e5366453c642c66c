#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Quorvale::GamerServices::DailyReward {

// The kinds of an older-design day reward.
enum class RewardType { Money = 0, Gold = 1, Ship1 = 2, Gems = 3 };
// A day card's look.
enum class RewardState { Locked = 0, Unlocked = 1, Current = 2 };

// One day's reward.
struct RewardModel {
    std::string Name;      // the card's title
    int Amount = 0;        // gold or gems
    std::string ShipName;  // ship id of a ship reward
    Quorvale::GamerServices::DailyReward::RewardType RewardType =
        Quorvale::GamerServices::DailyReward::RewardType::Money;
};

// The older daily reward's state: the days reached in this cycle, the last reward's time and
// which days' cards were collected ("claimedRewards" in the save store, XML). Reset keeps the
// number of days and the two settings.
class DailyRewardModel {
public:
    static constexpr const char* kClaimedKey = "claimedRewards";

    int CurrentDay = 0;  // 0 = none yet
    int MaxDays = 0;     // the number of reward days
    bool ResetAfterAbscence = false;
    bool ResetAfterMaxDays = false;
    engine::DateTime SecureTime;        // the time of the last check (local)
    engine::DateTime LastRewardedTime;  // the minimum date = never
    engine::Event<> OnRewardClaimed;

    void Init();
    void ClaimReward(int index);
    bool RewardClaimed(int index) const;
    void Reset();
    const std::vector<bool>& ClaimedRewards() const { return claimedRewards; }

private:
    void LoadClaims();
    std::vector<bool> claimedRewards;
};

// The older design's plain-preference storage of the day and the last reward's time.
class DailyRewardService {
public:
    static constexpr const char* REWARDED_DAY_PREFIX = "REWARDED_DAY_PREFIX";
    static constexpr const char* LAST_REWARDED_TIME_PREFIX = "LAST_REWARDED_TIME_PREFIX";

    engine::DateTime GetSecureTime() const { return engine::DateTime::Now(); }
    int LoadCurrentDay() const;
    // The saved time (day/month/year hours:minutes:seconds); missing or unreadable: the minimum
    // date (unreadable text is logged).
    engine::DateTime LoadLastRewardedDay() const;
    void SaveCurrentDay(int day);
    void SaveLastRewardedDay(engine::DateTime time);

    static std::string FormatDate(engine::DateTime time);
    static bool ParseDate(const std::string& text, engine::DateTime& out);
};

// The older design's day logic: a new calendar day (compared as dates, across years) advances
// the day once per controller; an absence of two days or more restarts the cycle when set;
// the day after the last restarts it when set.
class DailyRewardController {
public:
    DailyRewardModel* model = nullptr;
    DailyRewardService* service = nullptr;
    bool rewardAvailable = false;
    engine::Event<bool> OnRewardedResult;
    engine::Event<int> OnRewarded;
    // The local clock; tests set their own.
    std::function<engine::DateTime()> Clock = [] { return engine::DateTime::Now(); };

    void Init(int maxDays, bool resetAfterAbscence, bool resetAfterMaxDays);
    bool CheckRewardResult();
    void CheckForReward();

private:
    void SetRewarded();
    void Save();
    void ResetCycle();
    bool onlyOnce = true;
};

// The older design's row of day cards: the claim of a card pays its day's reward, only when the
// day was reached and its card not collected yet.
class DailyRewardUI {
public:
    DailyRewardModel* model = nullptr;
    std::vector<RewardModel> Rewards;
    // The ship reward's hand-over to the shipyard's per-ship record (the start-up installs it);
    // unset, a ship reward is logged and not given.
    static inline std::function<void(const std::string&)> GiveShip;

    // The look of card `index`.
    RewardState CardState(int index) const;
    // False (nothing paid) for a day not reached or collected already.
    bool OnClick(int index, engine::Vector3 position = {});
};

}  // namespace Quorvale::GamerServices::DailyReward
