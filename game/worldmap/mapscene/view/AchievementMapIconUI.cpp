/*
 * Adds an achievement badge to a settlement's map icon and keeps it in step with whether its shop
 * has an achievement to claim. Completion events, claim events and icon updates all lead to
 * SetAchievementNotification, which works the answer out afresh.
 */
#include "game/worldmap/mapscene/view/AchievementMapIconUI.h"

#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/achievements/AchievementNotificationUI.h"
#include "game/hub/api/ShopData.h"

using Quorvale::Achievements::AchievementCondition;
using Quorvale::Achievements::AchievementManager;

void AchievementMapIconUI::RemapReferences(const engine::CloneMap& map) {
    SettlementMapIconUI::RemapReferences(map);
    AchievementRect = map.Remap(AchievementRect);
}

void AchievementMapIconUI::Awake() {
    SettlementMapIconUI::Awake();
    // A badge assigned beforehand wins; otherwise the one from the icon's look is used. It starts
    // hidden until the first check.
    if (const SettlementIconLook* look = parts(); look && !AchievementRect)
        AchievementRect = look->Badge;
    if (AchievementRect) AchievementRect->SetActive(false);
}

void AchievementMapIconUI::OnEnable() {
    SettlementMapIconUI::OnEnable();
    // Registered under this object as owner, which is how OnDisable finds and removes both
    // handlers.
    AchievementManager::OnAchievementComplete.Add(
        this, [this](AchievementCondition* record) { SetAchievementNotification(record); });
    AchievementManager::OnAchievementClaim.Add(
        this, [this](AchievementCondition* record) { SetAchievementNotification(record); });
}

void AchievementMapIconUI::OnDisable() {
    SettlementMapIconUI::OnDisable();
    AchievementManager::OnAchievementComplete.RemoveAll(this);
    AchievementManager::OnAchievementClaim.RemoveAll(this);
}

void AchievementMapIconUI::UpdateMapIcon() {
    SettlementMapIconUI::UpdateMapIcon();
    if (ShopData) SetAchievementNotification(nullptr);
}

// The record is ignored, so callers may pass null; the shop's whole state decides.
void AchievementMapIconUI::SetAchievementNotification(AchievementCondition*) {
    if (!ShopData) return;
    const bool claimable = Quorvale::Achievements::HasClaimableAchievement(*ShopData);
    if (AchievementRect) AchievementRect->SetActive(claimable);
}
