#include "game/quests/QuestTimer.h"

void QuestTimer::SetWaitTime(double minutes) {
    if (minutes == 0.0) minutes = MinutesBeforeNewQuest;
    waitEnd_ = engine::DateTime::Now().AddMinutes(minutes);
}
