#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"

// The clock of the sudden quests: the world map offers the next one once the wait has ended.
// Times are local wall-clock times (engine::DateTime::Now, whose clock tests can set).
class QuestTimer : public engine::Behaviour {
public:
    double MinutesBeforeNewQuest = 1.0;

    // The wait ends `minutes` from now; 0 waits `MinutesBeforeNewQuest`.
    void SetWaitTime(double minutes);
    engine::DateTime WaitEnd() const { return waitEnd_; }
    bool WaitOver() const { return engine::DateTime::Now() >= waitEnd_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    engine::DateTime waitEnd_;
};
