/*
 * Links two objective conditions to the mission component each looks up once, at construction, so
 * that component must already be in the scene. The collect condition polls its mission on every
 * update, while the rescue condition's success is raised by a call to ShipRescued. With no mission
 * found, the spawn calls do nothing.
 */
#include "game/missions/objectives/CollectConditions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/missions/kinds/PickupMission.h"
#include "game/missions/kinds/RescueMission.h"

namespace {

std::vector<std::string> CollectPrefix() {
    return {engine::LocalizationManager::GetTranslation("Objectives/Reach Destination Objective")};
}

}  // namespace

CollectTargetsCondition::CollectTargetsCondition()
    : pickupMission_(engine::Object::FindObjectOfType<PickupMission>()) {
    if (!pickupMission_) {
        engine::Log::Error(
            "A collect objective needs a pickup mission in its battle; there is none, so the "
            "objective cannot be won by collecting");
    }
}

void CollectTargetsCondition::UpdateCondition() {
    if (pickupMission_ && pickupMission_->GetPickupAmountLeft() < 1) ObjectivesCollected();
}

// Raises success without looking at the remaining amount; UpdateCondition checks it first, and any
// other caller has to do the same.
void CollectTargetsCondition::ObjectivesCollected() {
    RaiseSuccess();
}

void CollectTargetsCondition::SpawnPickupTemplates() {
    if (pickupMission_) pickupMission_->SpawnPickupTemplates();
}

std::vector<std::string> CollectTargetsCondition::GetPrefixes() const {
    return CollectPrefix();
}

RescueCondition::RescueCondition() {
    if (engine::GameObject* holder = engine::GameObject::Find(RescueMission::kObjectName)) {
        // The component must sit on the named object itself; a missing object and a missing
        // component end in the same error below.
        rescueMission_ = holder->GetComponent<RescueMission>();
    }
    if (!rescueMission_) {
        engine::Log::Error(
            "A rescue objective needs the scene object \"RescueMission\" with its rescue "
            "mission; there is none");
    }
}

void RescueCondition::ShipRescued() {
    RaiseSuccess();
}

void RescueCondition::SpawnTemplates() {
    if (rescueMission_) rescueMission_->SpawnPickupTemplates();
}

std::vector<std::string> RescueCondition::GetPrefixes() const {
    return CollectPrefix();
}
