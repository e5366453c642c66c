#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Quorvale::DailyReward {

class DailyRewardsUI;

// Opens the daily rewards screen once per run of the app, when a reward waits: on creation it
// waits for the menu system, runs the screen's daily check and, when that finds a collectable
// reward, opens the screen's menu 0.1 s of real time later. The harbour's first explanation
// resets and disables it.
class DailyRewardInitialize : public engine::Behaviour {
public:
    engine::Ref<::Quorvale::DailyReward::DailyRewardsUI>
        DailyRewardsUI;  // found in the loaded scenes when not set

    // Stops a pending open, allows another and closes the screen's menu.
    virtual void Reset();
    virtual void TryToShowDailyRewards();
    // The first-run tutorial's hand-over: Reset, then no opening for the rest of the run.
    void StandDownForRun();

    static bool ShownThisRun();
    static void ResetForTests();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;

private:
    engine::Routine OpenLater();
};

}  // namespace Quorvale::DailyReward
