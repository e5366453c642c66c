/*
 * Turns a wait in minutes into an end time on the local clock. A process-wide flag makes just the
 * first timer persist across scene loads.
 */
#include "game/quests/QuestTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"

namespace {
bool created_ = false;
SALTREIGN_RESET_STATIC(created_, created_ = false);
}  // namespace

bool QuestTimer::Created() {
    return created_;
}

void QuestTimer::Awake() {
    if (!created_) {
        created_ = true;
        engine::Object::DontDestroyOnLoad(gameObject());
        engine::Log::Info("QuestTimer created");
    }
    SetWaitTime(MinutesBeforeFirstQuest);
}

void QuestTimer::SetWaitTime(double minutes) {
    // Exactly 0 selects the default; a negative value gives an end already past.
    if (minutes == 0.0) minutes = MinutesBeforeNewQuest;
    waitTime_ = engine::DateTime::Now().AddMinutes(minutes);
}
