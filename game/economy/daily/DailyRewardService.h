#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Quorvale::UI {
class DailyCard;
}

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

// What the views and the controller ask of the state.
class IDailyRewardModel {
public:
    virtual ~IDailyRewardModel() = default;
    virtual void ClaimReward(int index) = 0;
    virtual bool RewardClaimed(int index) const = 0;
    virtual void Reset() = 0;
    virtual void Init() = 0;
};

// The older daily reward's state: the days reached in this cycle, the last reward's time and
// which days' cards were collected ("claimedRewards" in the save store, XML). Reset keeps the
// number of days and the two settings.
class DailyRewardModel : public IDailyRewardModel {
public:
    static constexpr const char* kClaimedKey = "claimedRewards";

    int CurrentDay = 0;  // 0 = none yet
    int MaxDays = 0;     // the number of reward days
    bool ResetAfterAbscence = false;
    bool ResetAfterMaxDays = false;
    engine::DateTime SecureTime;        // the time of the last check (local)
    engine::DateTime LastRewardedTime;  // the minimum date = never
    engine::Event<> OnRewardClaimed;

    void Init() override;
    void ClaimReward(int index) override;
    bool RewardClaimed(int index) const override;
    void Reset() override;
    const std::vector<bool>& ClaimedRewards() const { return claimedRewards; }

private:
    void LoadClaims();
    std::vector<bool> claimedRewards;
};

// The storage the controller reads and writes.
class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;
    virtual engine::DateTime GetSecureTime() const = 0;
    virtual bool CheckInternetConnectivity() const = 0;
    virtual int LoadCurrentDay() const = 0;
    virtual engine::DateTime LoadLastRewardedDay() const = 0;
    virtual void SaveCurrentDay(int day) = 0;
    virtual void SaveLastRewardedDay(engine::DateTime time) = 0;
};

// The older design's plain-preference storage of the day and the last reward's time, and a
// connectivity probe (nothing calls it: the day logic runs on the local clock). The probe's
// page and the marker its text must carry are the game's probe settings "network.probe_url"
// and "network.probe_marker".
class DailyRewardService : public IDailyRewardService {
public:
    static constexpr const char* REWARDED_DAY_PREFIX = "REWARDED_DAY_PREFIX";
    static constexpr const char* LAST_REWARDED_TIME_PREFIX = "LAST_REWARDED_TIME_PREFIX";
    static constexpr int kProbeTimeoutMs = 4500;

    engine::DateTime GetSecureTime() const override { return engine::DateTime::Now(); }
    // True when the probe page answers with text that carries the marker.
    bool CheckInternetConnectivity() const override;
    // One GET with 4.5 s timeouts: on a status of 200 to 298 the first 80 characters of the
    // body, padded with zero characters to 80; any other answer or failure: empty text.
    static std::string GetHtmlFromUrl(const std::string& url);
    int LoadCurrentDay() const override;
    // The saved time (day/month/year hours:minutes:seconds); missing or unreadable: the minimum
    // date (unreadable text is logged).
    engine::DateTime LoadLastRewardedDay() const override;
    void SaveCurrentDay(int day) override;
    void SaveLastRewardedDay(engine::DateTime time) override;

    static std::string FormatDate(engine::DateTime time);
    static bool ParseDate(const std::string& text, engine::DateTime& out);
};

class IDailyRewardView;

// The controller's operations.
class IDailyRewardController {
public:
    virtual ~IDailyRewardController() = default;
    virtual void Init(int maxDays, bool resetAfterAbscence, bool resetAfterMaxDays) = 0;
    virtual void CheckForReward() = 0;
};

// The older design's day logic: a new calendar day (compared as dates, across years) advances
// the day once per controller; an absence of two days or more restarts the cycle when set;
// the day after the last restarts it when set. With a view, the view is refreshed at start and
// on each trusted-clock check, and its claims reach the model.
class DailyRewardController : public IDailyRewardController {
public:
    DailyRewardModel* model = nullptr;
    IDailyRewardView* view = nullptr;
    IDailyRewardService* service = nullptr;
    bool DEBUG = false;  // the day check logs its reasoning
    bool rewardAvailable = false;
    engine::Event<bool> OnRewardedResult;
    engine::Event<int> OnRewarded;
    // The local clock; tests set their own.
    std::function<engine::DateTime()> Clock = [] { return engine::DateTime::Now(); };

    ~DailyRewardController() override;
    void Init(int maxDays, bool resetAfterAbscence, bool resetAfterMaxDays) override;
    bool CheckRewardResult();
    void CheckForReward() override;

private:
    void OnTimeChecked(bool ok);
    void SetRewarded();
    void Save();
    void ResetCycle();
    bool onlyOnce = true;
};

// A view of the set: the row of day cards, or an opener of the reward menu.
class IDailyRewardView {
public:
    virtual ~IDailyRewardView() = default;
    DailyRewardModel* model = nullptr;
    engine::Event<int> ClaimReward;  // a day's index
    virtual void SetRewards(const std::vector<RewardModel>& rewards) = 0;
    virtual void UpdateView() = 0;
    virtual void ShowAvailable() = 0;
};

// The older design's row of day cards: the claim of a card pays its day's reward, only when the
// day was reached and its card not collected yet.
class DailyRewardUI : public engine::Behaviour, public IDailyRewardView {
public:
    std::vector<engine::Ref<Quorvale::UI::DailyCard>> dailyCards;  // one per day, in order
    std::vector<RewardModel> Rewards;
    // Card i: number i + 1, the reward's name and amount; its tap claims day i.
    void SetRewards(const std::vector<RewardModel>& rewards) override;
    void UpdateView() override;
    void ShowAvailable() override { UpdateView(); }
    // The look of card `index`.
    RewardState CardState(int index) const;
    // False (nothing paid) for a day not reached or collected already. Gems fly from the
    // screen's place, gold from `position` (the card's).
    bool OnClick(int index, engine::Vector3 position = {});

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// The other view: opens the reward menu `DelayedCall` seconds of real time after it starts,
// when the current day's card is not collected, never during the tutorial.
class DailyRewardMessage : public engine::Behaviour, public IDailyRewardView {
public:
    static inline DailyRewardMessage* Instance = nullptr;
    float DelayedCall = 2.0f;
    std::string RewardMenu;

    void SetRewards(const std::vector<RewardModel>&) override {}
    void UpdateView() override {}
    void ShowAvailable() override {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    engine::tween::Tween _open;
};

// Builds the set when it is created: the controller, the model, the service and the view on
// its own object; `Rewards` is the day sequence.
class DailyRewardMediator : public engine::Behaviour {
public:
    bool ResetAfterAbscence = false;
    bool ResetAfterMaxDays = false;
    std::vector<RewardModel> Rewards;
    std::shared_ptr<DailyRewardController> controller;
    std::shared_ptr<DailyRewardModel> model;
    std::shared_ptr<DailyRewardService> service;
    IDailyRewardView* view = nullptr;
    // The local clock the controller reads; tests set their own.
    static inline std::function<engine::DateTime()> Clock;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Listen(bool on);
    bool _listening = false;
};

}  // namespace Quorvale::GamerServices::DailyReward
