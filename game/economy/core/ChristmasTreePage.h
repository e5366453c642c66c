#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

class ChestReward;

// The gift tree: a free present that comes back after `newGiftRate` (x days, y hours,
// z minutes) on the trusted clock. Claiming opens its chest in the treasure room; a watched
// rewarded video takes one hour off the wait, at most `maxAdsPerDay` videos per video day (which
// starts when the page is set up or enabled a day or more after the last began). The claim is
// refused while the gift is not ready. Times are saved under SaveID() as UTC ticks in decimal
// text. Main loop only.
class ChristmasTreePage : public engine::Behaviour {
public:
    engine::Vector3 newGiftRate{1, 0, 0};  // days, hours, minutes
    engine::Ref<engine::Text> CountdownTimerText;
    engine::Ref<Quorvale::UI::UIButton> ClaimGiftButton;
    engine::Ref<Quorvale::UI::UIButton> AdSkipTimerButton;  // optional
    engine::Ref<engine::GameObject> GiftAvailableGroup, GiftNotAvailableGroup;
    std::shared_ptr<ChestReward> GiftReward;
    int maxAdsPerDay = 20;
    // Raised after every claim.
    static inline engine::Event<> OnClaimChristmasReward;

    virtual std::string SaveID() const { return "ChristmasTreeLastResupplyTime"; }
    virtual void SetGiftAvailable(bool giftAvailable);
    virtual void SaveNewGiftTime();
    virtual void SaveRemainingTime(engine::DateTime time);

    void OnClaimGiftButton();
    void OnAdSkipTimerButton();
    void AdSkipTimerButtonCallback();
    bool CheckFreeGiftAvailable();
    engine::DateTime LoadLastResupplyTime();
    void LoadLastAdLimit();
    void SetNewAdLimitDay();
    void SaveAdLimitCount();

    engine::DateTime lastGiftTime() const { return _lastGiftTime; }
    int adCount() const { return _adCount; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine UpdateResupply();
    void RefreshAdButton();

    engine::DateTime _lastGiftTime;
    double _newGiftSeconds = 0;
    engine::DateTime _lastAdLimitDate;
    int _adCount = 0;
};

// A second gift page with its own timer.
class ChristmasGiftSubscription : public ChristmasTreePage {
public:
    std::string SaveID() const override { return "ChristmasGiftSubscriptionLastResupplyTime"; }
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// The one-time gem gift: account level × 10 gems, once per profile.
class SpecialRewards : public engine::Behaviour {
public:
    static constexpr const char* SaveID = "SpecialReward12-2018";

    engine::Ref<engine::Text> RewardAmount;
    engine::Ref<engine::Transform> ClaimButton;

    void GiveReward();
    int gemAmount() const { return _gemAmount; }
    bool claimed() const { return _claimed; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;

private:
    int _gemAmount = 0;
    bool _claimed = false;
};
