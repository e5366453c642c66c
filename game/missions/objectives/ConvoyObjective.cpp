/*
 * Reports ships that reach a convoy's destination and shows the mean health of the registered
 * allies on a bar. In ConvoyObjective, Watch hooks the destination trigger, whose enter events
 * pass through TriggerEnterEvent to TargetReachedDestination. ConvoyUI works apart from it:
 * OnRegisterAlly delivers the ships, and a hit on one of them makes it recompute the bar.
 */
#include "game/missions/objectives/ConvoyObjective.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/ships/damage/DamageInfo.h"
#include "game/ships/damage/Health.h"

// --- ConvoyObjective ---

ConvoyObjective::~ConvoyObjective() {
    if (TriggerObject* trigger = waypoint.Get()) {
        trigger->OnTransformEnterEvent.Remove(static_cast<const void*>(this));
    }
}

void ConvoyObjective::Watch(engine::GameObject& group) {
    if (TriggerObject* old = waypoint.Get()) {
        // The handler captures a raw this pointer, so the old trigger has to let go of it before
        // waypoint moves on; otherwise it would keep reporting arrivals for a destination no
        // longer watched.
        old->OnTransformEnterEvent.Remove(static_cast<const void*>(this));
    }
    waypoint = group.GetComponentInChildren<TriggerObject>();
    if (TriggerObject* trigger = waypoint.Get()) {
        trigger->OnTransformEnterEvent.Add(static_cast<const void*>(this),
                                           [this](engine::Transform* t) { TriggerEnterEvent(t); });
    }
}

void ConvoyObjective::TriggerEnterEvent(engine::Transform* item) {
    if (!item) return;
    for (const auto& done : completedTargets) {
        // A ship that leaves and enters again is found here by its address and is not reported
        // twice.
        if (done.Raw() == item) return;
    }
    completedTargets.emplace_back(item);
    TargetReachedDestination(item);
}

// --- ConvoyUI ---

engine::Component* ConvoyUI::CloneInto(engine::GameObject& target) const {
    auto* copy = target.AddComponent<ConvoyUI>();
    copy->ConvoySliderObj = ConvoySliderObj;
    copy->ConvoySlider = ConvoySlider;
    return copy;
}

void ConvoyUI::RemapReferences(const engine::CloneMap& map) {
    ConvoySliderObj = map.Remap(ConvoySliderObj);
    ConvoySlider = map.Remap(ConvoySlider);
}

void ConvoyUI::OnEnable() {
    EventManager::OnRegisterAlly.Add(this, &ConvoyUI::RegisterEnemy);
    if (ConvoySliderObj) ConvoySliderObj->SetActive(false);
}

void ConvoyUI::OnDisable() {
    EventManager::OnRegisterAlly.Remove(this, &ConvoyUI::RegisterEnemy);
    // Unhook also empties the list, so the later call from OnDestroy finds nothing left to detach.
    Unhook();
}

void ConvoyUI::OnDestroy() {
    Unhook();
}

void ConvoyUI::Unhook() {
    // The ships outlive the bar: take the hit handlers off them when it goes.
    for (const auto& health : _enemysHealth) {
        if (Health* h = health.Get()) h->OnHit.Remove(this, &ConvoyUI::OnEnemyHit);
    }
    _enemysHealth.clear();
}

void ConvoyUI::RegisterEnemy(engine::Transform* ship) {
    Health* health = ship ? ship->gameObject()->GetComponent<Health>() : nullptr;
    if (!health) return;
    _enemysHealth.emplace_back(health);
    health->OnHit.Add(this, &ConvoyUI::OnEnemyHit);
    if (ConvoySliderObj) ConvoySliderObj->SetActive(true);
}

void ConvoyUI::OnEnemyHit(const DamageInfo&) {
    float sum = 0.0f;
    int counted = 0;
    for (const auto& entry : _enemysHealth) {
        const Health* health = entry.Get();
        // A ship without a start health has no share to show.
        if (!health || health->StartHealth <= 0.0f) continue;
        // Shares are averaged, not hit points: ships at 50 of 100 and 400 of 400 give (0.5 + 1.0)
        // / 2 = 0.75.
        sum += health->CurrentHealth() / health->StartHealth;
        ++counted;
    }
    // With no countable ship the bar keeps its last fill, which also avoids a division by zero.
    if (counted > 0 && ConvoySlider) ConvoySlider->SetFillAmount(sum / static_cast<float>(counted));
}
