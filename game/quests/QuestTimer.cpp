#include "game/quests/QuestTimer.h"

void QuestTimer::SetWaitTime(double minutes) {
    if (minutes == 0.0) minutes = MinutesBeforeNewQuest;
    waitEnd_ = Now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double, std::ratio<60>>(minutes));
}
