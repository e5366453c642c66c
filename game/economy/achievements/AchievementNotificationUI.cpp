/*
 * Keeps a badge on a building's button in step with what the achievement manager says can be
 * claimed there. Setting the building, or a complete or claim event while the badge is enabled,
 * leads to one refresh that works the answer out afresh. A click only hides the icon and changes
 * no record.
 */
#include "game/economy/achievements/AchievementNotificationUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/achievements/AchievementTab.h"

namespace Quorvale::Achievements {

bool HasClaimableAchievement(const Quorvale::Hub::MenuBaseData& building) {
    for (int level = 0; level < static_cast<int>(building.ShopUpgrades.size()); ++level) {
        const auto tab = building.GetMenuTab<AchievementTab>(level);
        if (!tab) continue;
        for (ResourceAchievementData& reference : tab->Achievements) {
            const auto definition = reference.Value();
            if (!definition) continue;
            const auto record =
                AchievementManager::GetAchievementCondition(definition->AchievementId());
            // The first match ends the search. A record that is already complete does not count,
            // even if it reports that it can be claimed.
            if (record && record->CanClaim() && !record->IsComplete()) return true;
        }
    }
    return false;
}

void AchievementNotificationUI::SetMenuData(
    const std::shared_ptr<Quorvale::Hub::MenuBaseData>& value) {
    _MenuBaseData = value;
    OnUpdateAchievement(nullptr);
}

void AchievementNotificationUI::OnEnable() {
    AchievementManager::OnAchievementComplete.Add(this,
                                                  &AchievementNotificationUI::OnUpdateAchievement);
    AchievementManager::OnAchievementClaim.Add(this,
                                               &AchievementNotificationUI::OnUpdateAchievement);
    if (Button) Button->onClick.AddListener(this, &AchievementNotificationUI::OnClick);
}

// Mirrors OnEnable, so a disabled badge gets no events and handlers do not pile up when it is
// enabled again.
void AchievementNotificationUI::OnDisable() {
    AchievementManager::OnAchievementComplete.Remove(
        this, &AchievementNotificationUI::OnUpdateAchievement);
    AchievementManager::OnAchievementClaim.Remove(this,
                                                  &AchievementNotificationUI::OnUpdateAchievement);
    if (Button) Button->onClick.RemoveListener(this, &AchievementNotificationUI::OnClick);
}

// The argument is ignored, so passing null is fine. Without an icon or a building the badge stays
// as it was.
void AchievementNotificationUI::OnUpdateAchievement(AchievementCondition*) {
    if (!Icon || !_MenuBaseData) return;
    // A selected button settles the answer before any record is looked up.
    const bool lit = !(Button && Button->Selected()) && HasClaimableAchievement(*_MenuBaseData);
    Icon->gameObject()->SetActive(lit);
}

// Lasts until the next refresh, which can light the icon again.
void AchievementNotificationUI::OnClick() {
    if (Icon) Icon->gameObject()->SetActive(false);
}

void AchievementNotificationUI::RemapReferences(const engine::CloneMap& map) {
    Icon = map.Remap(Icon);
    Button = map.Remap(Button);
}

}  // namespace Quorvale::Achievements
