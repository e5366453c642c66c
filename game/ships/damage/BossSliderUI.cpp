/*
 * Feeds the boss bar from two sides: the enemy registration event picks the boss, and Update reads
 * that boss's health every frame and redraws the bar. The two references set by the event are the
 * only state they share.
 */
#include "game/ships/damage/BossSliderUI.h"

#include "engine/core/Mathf.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/damage/IStatusTarget.h"

void BossSliderUI::Awake() {
    EventManager::OnRegisterEnemy.Add(this, &BossSliderUI::EventManager_OnRegisterEnemy);
}

void BossSliderUI::OnDestroy() {
    EventManager::OnRegisterEnemy.Remove(this, &BossSliderUI::EventManager_OnRegisterEnemy);
}

// A ship without an IStatusTarget, or one not marked as a boss, leaves the current boss in place;
// a later boss replaces it.
void BossSliderUI::EventManager_OnRegisterEnemy(engine::Transform* ship) {
    if (!ship) return;
    const auto* info = ship->gameObject()->GetComponent<IStatusTarget>();
    if (!info || !info->StatusIsBoss()) return;
    _BossEnemyHealth = engine::Ref<Health>(ship->gameObject()->GetComponent<Health>());
    _BossEnemy = engine::Ref<engine::GameObject>(ship->gameObject());
}

void BossSliderUI::Update() {
    if (!BossSlider) return;
    Health* boss = _BossEnemyHealth.Get();
    if (!boss || !_BossEnemy) {
        if (HideObject) HideObject->SetActive(false);
        return;
    }
    // A hull of 250 out of 1000 fills 0.25 of the bar.
    const float fill = engine::Mathf::Clamp(boss->CurrentHealth() / boss->StartHealth, 0.0f, 1.0f);
    BossSlider->SetFillAmount(fill);
    if (BossName) {
        const auto* info = _BossEnemy->GetComponent<IStatusTarget>();
        BossName->SetText("Enemy Boss: " + (info ? info->StatusFriendlyName() : std::string()));
    }
    if (HideObject) HideObject->SetActive(fill == 0.0f);
}
