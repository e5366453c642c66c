/*
 * Shows completed achievements one banner at a time. The completion event puts a record at the
 * back of the queue, and the front record stays there while its banner runs. When the banner
 * reports its end, DequeueAchievement removes that record and, after a delay, hands the next to
 * ShowAchievementUI, which reuses or makes a banner for the record's template.
 */
#include "game/economy/achievements/AchievementCompletedUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/economy/achievements/AchievementManager.h"

namespace Quorvale::Achievements {

AchievementCompletedUIElement* AchievementCompletedUI::MakeBanner(const engine::Template& prefab,
                                                                  bool shown) {
    engine::GameObject* copy = engine::Object::Instantiate(prefab, transform());
    AchievementCompletedUIElement* banner =
        copy ? copy->GetComponentInChildren<AchievementCompletedUIElement>(true) : nullptr;
    if (copy) copy->SetActive(shown);
    // Listed even when the copy has no banner component; the Ref is then empty and the search in
    // ShowAchievementUI passes over it.
    _UIElementInfoList.push_back({prefab, engine::Ref<AchievementCompletedUIElement>(banner)});
    return banner;
}

void AchievementCompletedUI::Awake() {
    // Made hidden in advance, so the first showing with the default template finds it in the list.
    if (DefaultUIElement) MakeBanner(DefaultUIElement, false);
}

void AchievementCompletedUI::OnEnable() {
    AchievementManager::OnAchievementComplete.Add(this,
                                                  &AchievementCompletedUI::OnAchievementComplete);
}

void AchievementCompletedUI::OnDisable() {
    AchievementManager::OnAchievementComplete.Remove(
        this, &AchievementCompletedUI::OnAchievementComplete);
}

void AchievementCompletedUI::OnDestroy() {
    // Emptied before the kill, because the kill runs the show callback: with an empty queue it
    // returns, otherwise it could start a banner during destruction.
    _achievementQueue.clear();
    next_.Kill();
}

void AchievementCompletedUI::OnAchievementComplete(AchievementCondition* achievementCondition) {
    if (!achievementCondition) return;
    // The record on show is still in the queue, so another level it reaches during its own banner
    // is not queued again.
    const bool queued = std::any_of(_achievementQueue.begin(), _achievementQueue.end(),
                                    [&](const auto& r) { return r.get() == achievementCondition; });
    if (queued) return;
    auto record = achievementCondition->weak_from_this().lock();
    if (!record) return;  // a record no list holds is not shown
    _achievementQueue.push_back(std::move(record));
    // A size of 1 means nothing else was on show or waiting. A second record makes it 2 and is
    // left for DequeueAchievement to start.
    if (_achievementQueue.size() == 1) ShowAchievementUI(*achievementCondition);
}

void AchievementCompletedUI::ShowAchievementUI(AchievementCondition& achievementCondition) {
    engine::Template prefab = DefaultUIElement;
    if (achievementCondition.AchievementData &&
        achievementCondition.AchievementData->AchievementUIPrefab)
        prefab = achievementCondition.AchievementData->AchievementUIPrefab;
    AchievementCompletedUIElement* banner = nullptr;
    for (const AchievementUIElementInfo& info : _UIElementInfoList) {
        if (info.Prefab == prefab && info.Instantiate) {
            banner = info.Instantiate.Get();
            break;
        }
    }
    if (!banner && prefab) banner = MakeBanner(prefab, true);
    if (!banner) {
        // Without a banner the queue would wait on this record for ever: it is dropped and the
        // next one shown.
        engine::Log::Error("UIElement is NULL");
        DequeueAchievement();
        return;
    }
    banner->gameObject()->SetActive(true);
    const engine::Ref<AchievementCompletedUI> self(this);
    banner->OnAchievementComplete(achievementCondition, [self] {
        if (AchievementCompletedUI* host = self.Get()) host->DequeueAchievement();
    });
}

void AchievementCompletedUI::DequeueAchievement() {
    if (!_achievementQueue.empty()) _achievementQueue.pop_front();
    if (_achievementQueue.empty()) return;
    const engine::Ref<AchievementCompletedUI> self(this);
    // Shown when the delay has run, or at once when a scene load stops the delay first.
    auto show = [self, done = std::make_shared<bool>(false)] {
        AchievementCompletedUI* host = self.Get();
        // The delay and the kill each hold a copy of this lambda. The flag is shared between the
        // copies, so only the first run that finds a record shows a banner.
        if (*done || !host || host->_achievementQueue.empty()) return;
        *done = true;
        // This copy keeps the record alive during the call, since a failed banner pops it from the
        // queue while the reference is still in use.
        const auto first = host->_achievementQueue.front();
        host->ShowAchievementUI(*first);
    };
    next_ = engine::tween::Tweens::DelayedCall(kNextBannerDelay, show).OnKill(show);
}

}  // namespace Quorvale::Achievements
