/*
 * Waits for the menu system, gathers the records that are still incomplete, listens to one event
 * on each and opens a menu once enough have fired. Control runs from Awake through Initialize to
 * ConditionComplete and ShowMenu. conditionsLeft and _showOnComplete are parallel, so an entry
 * must be added to or removed from both together.
 */
#include "game/economy/achievements/AchievementCompletedMenu.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/presentation/menus/MenuManager.h"

using Quorvale::Achievements::AchievementCondition;
using Quorvale::Achievements::AchievementManager;

void AchievementCompletedMenu::Awake() {
    const engine::Ref<AchievementCompletedMenu> self(this);
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        // The callback may run after this component is gone, so it goes through a Ref and does not
        // capture this.
        menus->WaitForInitialise([self] {
            if (AchievementCompletedMenu* menu = self.Get()) menu->Initialize();
        });
    }
}

void AchievementCompletedMenu::CheckAchievements() {
    conditionsLeft.clear();
    _showOnComplete.clear();
    for (std::size_t i = 0; i < requiredAchievements.size(); ++i) {
        const auto& definition = requiredAchievements[i];
        if (!definition) continue;
        auto record = AchievementManager::GetAchievementCondition(definition->AchievementId());
        if (!record || record->IsComplete()) continue;
        conditionsLeft.push_back(std::move(record));
        // Skipped entries shift the index: if the first of three is complete, the second one's
        // flag lands at position 0. A flag missing from a short ShowOnComplete counts as false.
        _showOnComplete.push_back(i < ShowOnComplete.size() && ShowOnComplete[i]);
    }
    allCompleted = conditionsLeft.empty();
}

void AchievementCompletedMenu::Initialize() {
    CheckAchievements();
    if (allCompleted) return;
    for (std::size_t i = 0; i < conditionsLeft.size(); ++i) {
        AchievementCondition& record = *conditionsLeft[i];
        if (_showOnComplete[i])
            record.OnComplete.Add(this, &AchievementCompletedMenu::ConditionComplete);
        else
            record.OnAchievementClaimed.Add(this, &AchievementCompletedMenu::ConditionComplete);
    }
}

void AchievementCompletedMenu::Unsubscribe(AchievementCondition& condition) {
    // Removing from both events spares callers from knowing which one Initialize chose.
    condition.OnAchievementClaimed.Remove(this, &AchievementCompletedMenu::ConditionComplete);
    condition.OnComplete.Remove(this, &AchievementCompletedMenu::ConditionComplete);
}

void AchievementCompletedMenu::ConditionComplete(AchievementCondition* condition) {
    if (!condition) return;
    Unsubscribe(*condition);
    const auto at = std::find_if(conditionsLeft.begin(), conditionsLeft.end(),
                                 [&](const auto& r) { return r.get() == condition; });
    if (at == conditionsLeft.end()) return;
    // The position is used before the record is erased, which invalidates the iterator. That erase
    // may also release the record, so condition is not touched afterwards.
    _showOnComplete.erase(_showOnComplete.begin() + (at - conditionsLeft.begin()));
    conditionsLeft.erase(at);
    if (!CompleteAll || conditionsLeft.empty()) ShowMenu();
}

void AchievementCompletedMenu::ShowMenu() {
    // The delayed call captures a copy of the id and needs nothing from this component when it
    // runs.
    const std::string id = MenuId;
    show_ = engine::tween::Tweens::DelayedCall(kShowDelay, [id] {
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(id, true, true);
    });
}

void AchievementCompletedMenu::OnDestroy() {
    for (const auto& record : conditionsLeft)
        if (record) Unsubscribe(*record);
    conditionsLeft.clear();
    _showOnComplete.clear();
}
