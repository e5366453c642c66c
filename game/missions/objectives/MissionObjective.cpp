/*
 * Turns the authored records of an objective into live conditions, runs them and passes on their
 * outcome. Begin builds, hooks and begins the conditions, UpdateObjective drives them, and an
 * outcome goes through StopAll before the objective's own event is raised. The mission-wide list
 * shares BuildCommon but only builds; its conditions are begun by an objective's SubscribeToGlobal
 * record, so its Begin has to run before such an objective starts.
 */
#include "game/missions/objectives/MissionObjective.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/objectives/CollectConditions.h"
#include "game/missions/objectives/MissionDestructibles.h"
#include "game/missions/objectives/ObjectiveConditions.h"

// Without a loader, or with a difficulty below 1, the factor is 1; difficulty 2 gives 1 + 0.25 * 2
// = 1.5.
float MissionObjective::DifficultyFactor() {
    LoadInScenes* loader = LoadInScenes::UnSafeInstance();
    if (loader && loader->Difficulty >= 1) {
        return 1.0f + 0.25f * static_cast<float>(loader->Difficulty);
    }
    return 1.0f;
}

std::uint32_t MissionObjective::ScaledRequiredTargets(const ::ObjectiveConditionData& record,
                                                      float factor) {
    // The cast drops the fraction: 5 targets at 1.5 give 7.5 and so 7, while 3 at 1.25 give 3.75
    // and stay at 3.
    const auto scaled =
        static_cast<std::uint32_t>(static_cast<float>(record.RequiredTargets) * factor);
    if (scaled <= record.RequiredTargets) return scaled;
    std::uint32_t available = 0;
    for (const auto& group : record.Destructibles) {
        if (group && group->DestructibleItems) {
            available += static_cast<std::uint32_t>(group->DestructibleItems->size());
        }
    }
    // The authored count is the lower bound. With 5 required and 7 scaled, groups holding 6 give
    // 6, and groups holding 3 still give 5.
    return std::max(record.RequiredTargets, std::min(scaled, available));
}

// Only the destroy kind uses `requiredTargets`; the protect kind reads the record's own count, so
// difficulty never changes it. Kinds not listed give null, which callers keep as an empty slot.
std::unique_ptr<ObjectiveCondition> MissionObjective::BuildCommon(
    const ::ObjectiveConditionData& record, std::uint32_t requiredTargets) {
    switch (record.ConditionType) {
        case ConditionType::DestroyTargets:
            return std::make_unique<DestroyTargetsCondition>(record.Destructibles, requiredTargets,
                                                             record.UseSeperateRequiredTargets,
                                                             record.GroupRequiredTargets);
        case ConditionType::ReachDestination:
            return std::make_unique<ReachDestinationCondition>(record.Destination.Get());
        case ConditionType::ProtectTargets:
            return std::make_unique<ProtectTargetsCondition>(record.Destructibles,
                                                             record.RequiredTargets);
        case ConditionType::TimeLimit:
            return std::make_unique<TimeLimitCondition>(record.TimeLimit, record.SuccessOnZero);
        default:
            return nullptr;
    }
}

void MissionObjective::Begin(GlobalMissionObjective& global) {
    startStopped_ = false;
    objectiveConditions_.clear();
    // Sized up front so that a record whose kind is not built leaves a null slot and later
    // conditions keep their record's index.
    objectiveConditions_.resize(ObjectiveConditionData.size());
    const float factor = DifficultyFactor();
    for (std::size_t i = 0; i < ObjectiveConditionData.size(); ++i) {
        const ::ObjectiveConditionData& record = ObjectiveConditionData[i];
        std::unique_ptr<ObjectiveCondition> condition;
        switch (record.ConditionType) {
            case ConditionType::DestroyTargets:
                condition = BuildCommon(record, ScaledRequiredTargets(record, factor));
                break;
            case ConditionType::ReachDestination:
            case ConditionType::ProtectTargets:
            case ConditionType::TimeLimit:
                condition = BuildCommon(record, record.RequiredTargets);
                break;
            case ConditionType::SubscribeToGlobal: {
                ObjectiveCondition* shared =
                    record.GlobalIndex >= 0
                        ? global.Condition(static_cast<std::size_t>(record.GlobalIndex))
                        : nullptr;
                // A negative or out-of-range index, or an empty shared slot, ends the start here:
                // later records are not built and NewObjectiveBegin is not raised.
                if (!shared) {
                    engine::Log::Error("No Global Objective Condition selected!");
                    startStopped_ = true;
                    return;
                }
                // A shared condition that an earlier objective already began keeps its progress
                // instead of starting over.
                if (!shared->Active()) shared->Begin();
                condition = std::make_unique<GlobalCondition>(shared);
                break;
            }
            case ConditionType::EnableSceneObjects:
                condition = std::make_unique<EnableSceneObjectsCondition>(
                    record.EnableSceneObjects, record.ObjectiveDescriptionKey,
                    record.SendMessageString);
                break;
            case ConditionType::WatchNarrative:
                condition = std::make_unique<WatchNarrativeCondition>(record.Narrative.Get());
                break;
            case ConditionType::CollectTargets:
                condition = std::make_unique<CollectTargetsCondition>();
                break;
            case ConditionType::Rescue:
                condition = std::make_unique<RescueCondition>();
                break;
            default:
                break;
        }
        if (!condition) continue;
        ObjectiveCondition* c = condition.get();
        objectiveConditions_[i] = std::move(condition);
        // The slot is filled and the hooks are added before Begin, so an outcome raised inside
        // Begin is heard and StopAll can reach this condition.
        c->ConditionSuccess.Add(this, &MissionObjective::OnConditionSuccess);
        c->ConditionFail.Add(this, &MissionObjective::OnConditionFail);
        c->Begin();
        active_ = true;
    }
    // Raised after the loop because the objective line reads slot 0 in its handler and needs the
    // condition to exist by then.
    MissionEvents::NewObjectiveBegin();
}

void MissionObjective::UpdateObjective() {
    if (!active_) return;
    for (std::size_t i = 0; i < objectiveConditions_.size(); ++i) {
        if (ObjectiveCondition* c = objectiveConditions_[i].get()) c->UpdateCondition();
    }
}

void MissionObjective::StopAll() {
    for (auto& slot : objectiveConditions_) {
        if (!slot) continue;
        // Unhooked before Stop, so an outcome raised while stopping cannot come back into this
        // objective.
        slot->ConditionSuccess.Remove(this, &MissionObjective::OnConditionSuccess);
        slot->ConditionFail.Remove(this, &MissionObjective::OnConditionFail);
        slot->Stop();
    }
}

void MissionObjective::OnConditionSuccess() {
    // Stopping first means that listeners of the objective's event find its conditions already
    // stopped and unhooked.
    StopAll();
    ObjectiveSuccess.Invoke();
}

void MissionObjective::OnConditionFail() {
    StopAll();
    ObjectiveFail.Invoke();
}

void GlobalMissionObjective::Begin() {
    objectiveConditions_.clear();
    objectiveConditions_.resize(ObjectiveConditionData.size());
    for (std::size_t i = 0; i < ObjectiveConditionData.size(); ++i) {
        const ::ObjectiveConditionData& record = ObjectiveConditionData[i];
        objectiveConditions_[i] = BuildCommon(record, record.RequiredTargets);
    }
    // Set even when no condition was built or begun. UpdateObjective does not check Active(), so
    // UpdateCondition also reaches conditions that no objective has begun yet.
    active_ = true;
}
