/*
 * Keeps a status panel tied to the health of the current target. The target event picks the
 * health, subscribes to its three change events and draws everything once; from then on each
 * handler redraws only its own part. They all read curTarget, so Unwatch has to run while it still
 * points to the old health. ResetTarget does this, then clears the reference and hides the
 * container.
 */
#include "game/ships/damage/EnemyStatus.h"

#include <algorithm>

#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/UiTweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/damage/IStatusTarget.h"

namespace Quorvale::UI {

void EnemyStatus::RemapReferences(const engine::CloneMap& map) {
    Status::RemapReferences(map);
    Container = map.Remap(Container);
    for (auto& bar : SailsBar) bar = map.Remap(bar);
    for (auto& text : TargetName) text = map.Remap(text);
}

void EnemyStatus::OnEnable() {
    Status::OnEnable();
    // A panel enabled before it has a target starts hidden.
    if (!curTarget && Container) Container->SetActive(false);
    EventManager::OnTargetChanged.Add(this, &EnemyStatus::EventManager_OnTargetChanged);
}

void EnemyStatus::OnDisable() {
    // Only the target event is dropped here; the handlers on curTarget stay until Unwatch.
    EventManager::OnTargetChanged.Remove(this, &EnemyStatus::EventManager_OnTargetChanged);
    Status::OnDisable();
}

void EnemyStatus::OnDestroy() {
    // Takes the handlers off a target that may outlive this panel, so its events don't call a
    // destroyed object.
    ResetTarget();
    Status::OnDestroy();
}

void EnemyStatus::EventManager_OnTargetChanged(engine::Transform* target) {
    if (!target) {
        ResetTarget();
        return;
    }
    Health* next = target->gameObject()->GetComponent<Health>();
    // The container stays up from one target to the next that it shows.
    if (curTarget && next) {
        // Also reached when the same ship is announced again, where the old handlers must go or
        // each change would be handled twice.
        Unwatch();
    } else if (curTarget) {
        ResetTarget();
    }
    curTarget = engine::Ref<Health>(next);
    if (!curTarget) return;
    if (Container && ShowsOnTarget()) Container->SetActive(true);
    curTarget->OnHealthChangedEvent.Add(this, &EnemyStatus::OnHealthChanged);
    curTarget->OnSailsIntegrityChangedEvent.Add(this, &EnemyStatus::OnSailsIntegrityChanged);
    curTarget->OnCrewChangedEvent.Add(this, &EnemyStatus::OnCrewChanged);
    // The events report later changes only, so the present values are drawn by hand.
    OnHealthChanged();
    OnSailsIntegrityChanged();
    OnCrewChanged();
    const auto* info = target->gameObject()->GetComponent<IStatusTarget>();
    // Without an IStatusTarget the name and level texts keep what they showed before.
    if (!info) return;
    // A ship the battle gave no name of its own shows the name of its kind.
    LocalisedNameKey = info->StatusName();
    LocalisedName = info->StatusNameLocalised() && !LocalisedNameKey.empty();
    if (LocalisedNameKey.empty()) LocalisedNameKey = info->StatusFriendlyName();
    // A ship the battle gave no level shows the lowest level, 1.
    const std::string level = std::to_string(std::max(1, info->StatusLevel()));
    for (auto& text : Level) {
        if (text) text->SetText(level);
    }
    const std::string name = LocalisedName
                                 ? engine::LocalizationManager::GetTranslation(LocalisedNameKey)
                                 : LocalisedNameKey;
    for (auto& text : TargetName) {
        if (text) text->SetText(name);
    }
}

void EnemyStatus::Unwatch() {
    if (!curTarget) return;
    curTarget->OnHealthChangedEvent.Remove(this, &EnemyStatus::OnHealthChanged);
    curTarget->OnSailsIntegrityChangedEvent.Remove(this, &EnemyStatus::OnSailsIntegrityChanged);
    curTarget->OnCrewChangedEvent.Remove(this, &EnemyStatus::OnCrewChanged);
    ResetDangerTween();
}

void EnemyStatus::ResetTarget() {
    Unwatch();
    curTarget = {};
    if (Container) Container->SetActive(false);
}

void EnemyStatus::OnHealthChanged() {
    if (!curTarget) return;
    HealthChanged(curTarget->CurrentHealth() / curTarget->StartHealth);
}

void EnemyStatus::OnSailsIntegrityChanged() {
    if (!curTarget) return;
    const float fill = curTarget->CurrentSailIntegrity() / curTarget->StartSailIntegrity;
    for (auto& bar : SailsBar) {
        if (bar) engine::tween::FillAmount(bar.Get(), fill, 0.5f);
    }
}

void EnemyStatus::OnCrewChanged() {
    if (!curTarget) return;
    const int start = curTarget->StartCrew;
    // StartCrew 0 gives a fill of 0 instead of a division by zero; 15 sailors of 40 give 0.375.
    CrewChanged(start != 0 ? curTarget->CurrentCrew() / static_cast<float>(start) : 0.0f, start);
}

void EnemyStatus::HealthChanged(float value) {
    // The first empty slot ends the loop, so bars listed after a gap aren't updated.
    for (std::size_t i = 0; i < HealthBar.size(); ++i) {
        if (!HealthBar[i]) break;
        UpdateHealthBar(i, value);
    }
}

void EnemyStatus::EventManager_OnLanguageChanged() {
    Status::EventManager_OnLanguageChanged();
    // A name that isn't a translation key stays the same in every language.
    if (!LocalisedName) return;
    const std::string name = engine::LocalizationManager::GetTranslation(LocalisedNameKey);
    for (auto& text : TargetName) {
        if (text) text->SetText(name);
    }
}

}  // namespace Quorvale::UI
