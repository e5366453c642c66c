#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The stand-alone quest card with a wait timer: it counts down the time to the next quest
// ("hh:mm:ss" in `timer`) and can store the wait with the trusted clock's time, so that the
// time passed while the game was closed is taken off when it is read back. What drives the
// callbacks is scene data.
class QuestObjectiveUIZarn : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timer;
    float waitTimeForNextQuest = 0;  // s
    std::function<void(QuestObjectiveUIZarn*)> OnTimerGoing;
    std::function<void(QuestObjectiveUIZarn*)> CheckTimers;

    // The trusted clock's UTC ticks (tests inject their own).
    static inline std::function<std::int64_t()> Clock;

    void SetTimerActive(float timeForNextQuest) { waitTimeForNextQuest = timeForNextQuest; }
    void UpdateTimer(float timePassed);
    // The wait as hours, minutes and seconds: 3725.9 s gives "01:02:05".
    std::string GetTime() const;
    // Stores the wait and the time of storing under the row's name followed by `index`.
    void SaveQuestTimers(int index);
    // Reads a stored wait back (when one above 0 is stored) and takes off the time since.
    void SetQuestTimers(int index);
    void CheckDailyTimers(int index);

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update() override {
        if (OnTimerGoing) OnTimerGoing(this);
    }

private:
    std::string Key(int index) const;
    static std::int64_t Now();
};
