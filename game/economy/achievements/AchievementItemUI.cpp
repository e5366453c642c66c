/*
 * Draws one achievement card and its daily variant. The page pushes stars, end date, progress and
 * checklist rows into it, and the card keeps no record of its own. Rows are made on demand and
 * kept in conditionItems until OnDisable destroys them, stops the fill and empties the bar, so a
 * card shown again starts blank.
 */
#include "game/economy/achievements/AchievementItemUI.h"

#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/UiTweens.h"

namespace Quorvale::Achievements {

void AchievementItemUI::SetStars(bool enable, int level) {
    for (std::size_t i = 0; i < StartsImage.size(); ++i) {
        engine::Image* star = StartsImage[i].Get();
        if (!star) continue;
        // The level counts earned stars: at level 2 of three stars, images 0 and 1 get the active
        // colour and image 2 the inactive one.
        star->SetColor(static_cast<int>(i) < level ? StartActive : StartsInActive);
        star->gameObject()->SetActive(enable);
    }
}

void AchievementItemUI::SetEndDate(std::int64_t endDateTicks) {
    if (!EndDateText) return;
    EndDateText->gameObject()->SetActive(false);
    // The game's one region form of a date: day, month, year.
    const engine::DateTime date(endDateTicks);
    // The usual date needs 10 characters and a terminator; snprintf cuts anything longer to the
    // buffer.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.Day(), date.Month(), date.Year());
    EndDateText->SetText(engine::LocalizationManager::GetTranslation("Achievements/End date") +
                         " <Color=Green>" + buffer + "</Color>");
}

void AchievementItemUI::SetProgress(int currentAmount, int maxAmount) {
    // The previous fill has to end before a new one starts, or two tweens would drive the same
    // image.
    _fillTween.Kill();
    if (ProgressSilderImage) {
        // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. A
        // target of 0 shows an empty bar instead of dividing by it.
        const float target = maxAmount > 0
                                 ? static_cast<float>(currentAmount) / static_cast<float>(maxAmount)
                                 : 0.0f;
        _fillTween = engine::tween::FillAmount(ProgressSilderImage.Get(), target, kFillSeconds)
                         .SetUpdate(true);
    }
    if (ProgressAmountText)
        ProgressAmountText->SetText(std::to_string(currentAmount) + "/" +
                                    std::to_string(maxAmount));
}

void AchievementItemUI::SetProgressActive(bool value) {
    if (ProgressBarGroup) ProgressBarGroup->SetActive(value);
}

void AchievementItemUI::AddConditions(const std::vector<ConditionInfo>& conditionsInfo) {
    // Without rows the footer is left as it is; it is hidden when the card is disabled.
    if (conditionsInfo.empty()) return;
    for (std::size_t i = 0; i < conditionsInfo.size(); ++i) {
        AchievementConditionItemUI* row = GetCondition(static_cast<int>(i));
        if (!row) continue;
        row->SetTitle(conditionsInfo[i].Title);
        row->SetState(conditionsInfo[i].IsComplete);
    }
    SetFooterActive(true);
}

AchievementConditionItemUI* AchievementItemUI::GetCondition(int index) {
    // AddConditions asks for rows in rising order from 0, so an index past the end is the next
    // free one and the appended row lands at that index.
    if (index < static_cast<int>(conditionItems.size())) {
        AchievementConditionItemUI* row = conditionItems[static_cast<std::size_t>(index)].Get();
        if (row) row->gameObject()->SetActive(true);
        return row;
    }
    engine::GameObject* copy = engine::Object::Instantiate(
        ConditionsPrefab, ConditionSpawnParent ? ConditionSpawnParent.Get() : transform());
    AchievementConditionItemUI* row =
        copy ? copy->GetComponentInChildren<AchievementConditionItemUI>(true) : nullptr;
    if (copy) copy->SetActive(true);
    // Stored even when no row came out of the prefab, which keeps later rows at their own index.
    conditionItems.emplace_back(row);
    return row;
}

void AchievementItemUI::SetFooterActive(bool value) {
    if (Footer && Footer->activeSelf() != value) Footer->SetActive(value);
}

void AchievementItemUI::OnDisable() {
    GovernorQuestItem::OnDisable();
    for (auto& row : conditionItems)
        if (row) engine::Object::Destroy(row->gameObject());
    conditionItems.clear();
    SetFooterActive(false);
    _fillTween.Kill();
    if (ProgressSilderImage) ProgressSilderImage->SetFillAmount(0.0f);
}

void AchievementItemUI::RemapReferences(const engine::CloneMap& map) {
    GovernorQuestItem::RemapReferences(map);
    ProgressSilderImage = map.Remap(ProgressSilderImage);
    ProgressAmountText = map.Remap(ProgressAmountText);
    EndDateText = map.Remap(EndDateText);
    ProgressBarGroup = map.Remap(ProgressBarGroup);
    ConditionSpawnParent = map.Remap(ConditionSpawnParent);
    Footer = map.Remap(Footer);
    // The stars and rows are remapped in place, so their order, and with it the meaning of an
    // index, is the same in the clone.
    for (auto& star : StartsImage) star = map.Remap(star);
    for (auto& row : conditionItems) row = map.Remap(row);
}

void DailyAchievementItemUI::SetState(GovernorQuestState state, bool setCurrentState) {
    // The base applies the state to the shared parts first; the mark is then switched both ways,
    // so a card that leaves Finished loses it.
    AchievementItemUI::SetState(state, setCurrentState);
    if (Finished) Finished->SetActive(state == GovernorQuestState::Finished);
}

void DailyAchievementItemUI::RemapReferences(const engine::CloneMap& map) {
    AchievementItemUI::RemapReferences(map);
    Finished = map.Remap(Finished);
}

}  // namespace Quorvale::Achievements
