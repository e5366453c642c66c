/*
 * Draws the daily achievement cards and the countdown to the end of the set. MenuUpdate fetches
 * the current records into _achievementConditions, and both the countdown and the click handler
 * then work from that copy of the list. A card's index is its record's position there, which is
 * how a click finds its way back to the record.
 */
#include "game/economy/achievements/DailyAchievementsUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"

namespace Quorvale::Achievements {

namespace {
constexpr std::int64_t kTicksPerSecond = 10'000'000;
}  // namespace

void DailyAchievementsUI::OnEnable() {
    AchievementUI::OnEnable();
    AchievementManager::OnNewDailyAchievementUpdate.Add(this, &DailyAchievementsUI::OnNewDailySet);
}

void DailyAchievementsUI::OnDisable() {
    AchievementManager::OnNewDailyAchievementUpdate.Remove(this,
                                                           &DailyAchievementsUI::OnNewDailySet);
    AchievementUI::OnDisable();
}

void DailyAchievementsUI::MenuUpdate() {
    UpdatAchievementUIList();
    UpdateTimeText();
}

void DailyAchievementsUI::UpdatAchievementUIList() {
    _achievementConditions = AchievementManager::GetDailyAchievementsCondition();
    if (!_achievementConditions) return;
    const AchievementConditionList& records = *_achievementConditions;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        if (!record || !record->AchievementData) {
            engine::Log::Error("Achievement " + std::to_string(i) + " is NULL");
            return;
        }
        // The record chooses its card's size, which selects both the template and the parent. A
        // missing parent falls back to this component's own transform.
        const bool big = record->CanShowOnlyBigUI();
        engine::Transform* parent = big ? AchievemenBigContent.Get() : Content.Get();
        AchievementItemUI* card =
            GetAchievemenItem(static_cast<int>(i), big ? AchievemenBigPrefab : AchievementPrefab,
                              parent ? parent : transform());
        if (!card) continue;
        card->SetIndex(static_cast<int>(i));
        FillAchievementItem(*card, *record);
    }
    Relayout();
}

// Runs every frame, so it leaves quietly while no set has been read. The first record's end time
// stands for the whole set.
void DailyAchievementsUI::UpdateTimeText() {
    if (!TimeText || !_achievementConditions || _achievementConditions->empty() ||
        !_achievementConditions->front())
        return;
    // A set past its end time shows 00:00:00 instead of a negative time.
    const std::int64_t left = std::max<std::int64_t>(
        _achievementConditions->front()->DailyEndTime - AchievementManager::Now(), 0);
    const std::int64_t seconds = left / kTicksPerSecond;
    char buffer[32];
    // 5025 seconds give 01:23:45. Hours are not wrapped at a day, so 90000 seconds give 25:00:00.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld",
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    TimeText->SetText(buffer);
}

void DailyAchievementsUI::OnAchievementClick(int index) {
    if (_lockClaimButton || !_achievementConditions) return;
    // Keeps an index outside the current list from reaching the element access below.
    if (index < 0 || index >= static_cast<int>(_achievementConditions->size())) return;
    ClaimShown(index, (*_achievementConditions)[static_cast<std::size_t>(index)], false);
}

void DailyAchievementsUI::RemapReferences(const engine::CloneMap& map) {
    AchievementUI::RemapReferences(map);
    AchievemenBigContent = map.Remap(AchievemenBigContent);
    TimeText = map.Remap(TimeText);
}

}  // namespace Quorvale::Achievements
