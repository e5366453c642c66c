/*
 * Shows one checklist row: AchievementItemUI sets its title and then its done state, which picks
 * the text colour and one of two marks.
 */
#include "game/economy/achievements/AchievementConditionItemUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

namespace Quorvale::Achievements {

void AchievementConditionItemUI::SetTitle(const std::string& value) {
    if (TitleText) TitleText->SetText(value);
}

void AchievementConditionItemUI::SetState(bool value) {
    if (TitleText) TitleText->SetColor(value ? CompleteColor : InCompleteColor);
    if (Complete) Complete->SetActive(value);
    if (InComplete) InComplete->SetActive(!value);
}

// Run on a cloned row: each reference must go through the map, or the copy would keep driving the
// widgets of the row it came from.
void AchievementConditionItemUI::RemapReferences(const engine::CloneMap& map) {
    TitleText = map.Remap(TitleText);
    Complete = map.Remap(Complete);
    InComplete = map.Remap(InComplete);
}

}  // namespace Quorvale::Achievements
