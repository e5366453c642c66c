#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"

// The clock of the sudden quests: the world map offers the next one once the wait has ended.
// Times are local wall-clock times (engine::DateTime::Now, whose clock tests can set). The first
// timer made in the process is kept across scene loads (and says so in the log); every timer
// starts with a wait of `MinutesBeforeFirstQuest` when it is made. The random pickup and rescue
// battles restart the wait when they end.
class QuestTimer : public engine::Behaviour {
public:
    double MinutesBeforeFirstQuest = 1.0;
    double MinutesBeforeNewQuest = 1.0;

    // The wait ends `minutes` from now; 0 waits `MinutesBeforeNewQuest`.
    void SetWaitTime(double minutes);
    engine::DateTime WaitEnd() const { return waitTime_; }
    // The end of the wait lies before the local time now.
    bool WaitTimeOver() const { return waitTime_ < engine::DateTime::Now(); }
    // Whether a timer was made in this process.
    static bool Created();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;

private:
    engine::DateTime waitTime_;
};
