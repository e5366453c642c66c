/*
 * Writes a quest group's look into its header and derives the arrow's visibility from the row
 * container. SetArrow only turns the arrow and ToggleArrow only shows or hides it, so neither
 * undoes the other. Unassigned widgets are skipped.
 */
#include "game/quests/ui/QuestLogQuestCategory.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

engine::Component* QuestLogQuestCategory::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void QuestLogQuestCategory::RemapReferences(const engine::CloneMap& map) {
    NameText = map.Remap(NameText);
    LocalisedName = map.Remap(LocalisedName);
    Icon = map.Remap(Icon);
    TotalQuestCount = map.Remap(TotalQuestCount);
    TotalQuestCountObj = map.Remap(TotalQuestCountObj);
    ArrowImage = map.Remap(ArrowImage);
    QuestLayoutGroup = map.Remap(QuestLayoutGroup);
    QuestsParentTransform = map.Remap(QuestsParentTransform);
}

void QuestLogQuestCategory::SetCategoryData(const QuestCategoryData& data) {
    if (LocalisedName) LocalisedName->SetTerm(data.QuestCategoryLocalised);
    if (NameText) NameText->SetColor(data.CategoryTextColor);
    if (Icon) Icon->SetSprite(data.CategorySprite);
}

void QuestLogQuestCategory::SetTotalQuestCount(int value) {
    // The number is still written at 0; only its holder is hidden.
    if (TotalQuestCountObj) TotalQuestCountObj->SetActive(value > 0);
    if (TotalQuestCount) TotalQuestCount->SetText(std::to_string(value));
}

void QuestLogQuestCategory::SetArrow(bool open) {
    // Open leaves the arrow unturned, closed turns it -90 degrees about z.
    if (ArrowImage) ArrowImage->SetLocalEulerAngles({0, 0, open ? 0.0f : -90.0f});
}

void QuestLogQuestCategory::ToggleArrow() {
    // With the two fixed children alone the arrow hides; a third child is the first row and shows
    // it.
    if (ArrowImage && QuestsParentTransform)
        ArrowImage->gameObject()->SetActive(QuestsParentTransform->childCount() > 2);
}

void QuestLogQuestCategory::OnEnable() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
