#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Behaviour.h"

// The clock of the sudden quests: the world map offers the next one once the wait has ended.
// Times are the local wall clock (`Now`, replaceable for tests).
class QuestTimer : public engine::Behaviour {
public:
    using Clock = std::chrono::system_clock;
    static inline std::function<Clock::time_point()> Now = [] { return Clock::now(); };

    double MinutesBeforeNewQuest = 1.0;

    // The wait ends `minutes` from now; 0 waits `MinutesBeforeNewQuest`.
    void SetWaitTime(double minutes);
    Clock::time_point WaitEnd() const { return waitEnd_; }
    bool WaitOver() const { return Now() >= waitEnd_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    Clock::time_point waitEnd_{};
};
