/*
 * Counts a quest wait down in seconds, shows it as text and keeps it in SecurePlayerPrefs. Saving
 * writes the remaining wait and the current ticks under two keys; reading back restores the wait,
 * then hands the card to CheckTimers. Both need the same object name and index to find the entry.
 */
#include "game/quests/ui/QuestObjectiveUIZarn.h"

#include <charconv>
#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/TimeSpan.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"

SALTREIGN_RESET_STATIC(QuestObjectiveUIZarn::Clock, QuestObjectiveUIZarn::Clock = nullptr);

engine::Component* QuestObjectiveUIZarn::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void QuestObjectiveUIZarn::RemapReferences(const engine::CloneMap& map) {
    timer = map.Remap(timer);
}

std::int64_t QuestObjectiveUIZarn::Now() {
    return Clock ? Clock() : Quorvale::TimeTools::ProtectedTime::GetUTCTime().Ticks();
}

std::string QuestObjectiveUIZarn::Key(int index) const {
    return gameObject()->name() + std::to_string(index);
}

void QuestObjectiveUIZarn::UpdateTimer(float timePassed) {
    waitTimeForNextQuest -= timePassed;
    // Dropping the callback stops Update() from calling it; a wait of exactly 0 still counts as
    // running.
    if (waitTimeForNextQuest < 0) OnTimerGoing = nullptr;
    if (timer) timer->SetText(GetTime());
}

std::string QuestObjectiveUIZarn::GetTime() const {
    const long long s = static_cast<long long>(waitTimeForNextQuest);
    char text[80];
    // The extra "0" pads hours below ten: 35999 gives "09:59:59", 36000 gives "10:00:00".
    std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld", s < 36000 ? "0" : "", s / 3600,
                  s / 60 - (s / 3600) * 60, s % 60);
    return text;
}

void QuestObjectiveUIZarn::SaveQuestTimers(int index) {
    SecurePlayerPrefs::SetFloat(Key(index), waitTimeForNextQuest);
    SecurePlayerPrefs::SetString("LastTime" + Key(index), std::to_string(Now()));
}

void QuestObjectiveUIZarn::SetQuestTimers(int index) {
    const float stored = SecurePlayerPrefs::GetFloat(Key(index), 0);
    if (stored <= 0) return;
    waitTimeForNextQuest = stored;
    // The wait is set before this call because CheckDailyTimers() returns at once on a wait of 0
    // or less.
    if (CheckTimers) CheckTimers(this);
    SetTimerActive(waitTimeForNextQuest);
}

void QuestObjectiveUIZarn::CheckDailyTimers(int index) {
    if (waitTimeForNextQuest <= 0) return;
    const std::string text = SecurePlayerPrefs::GetString("LastTime" + Key(index), "");
    std::int64_t saved = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), saved);
    // A missing stamp, or one with trailing characters, leaves the wait as it is.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return;
    // The whole time since the save, across midnight and the year's end alike.
    const double passed = static_cast<double>(Now() - saved) / engine::TimeSpan::TicksPerSecond;
    // A clock behind the stamp changes nothing. With 100 s left and 130 s passed the wait becomes
    // -30, which the next UpdateTimer() treats as run out.
    if (passed > 0) waitTimeForNextQuest -= static_cast<float>(passed);
}
