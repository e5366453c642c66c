#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/events/HandlerTypes.h"
#include "game/missions/objectives/ObjectiveCondition.h"
#include "game/missions/objectives/ObjectiveConditionData.h"

class GlobalMissionObjective;

// One objective of a mission: its conditions are built from the authored records when it
// starts; the first condition to succeed completes it, the first to fail fails it, and the
// others are stopped without an outcome.
class MissionObjective {
public:
    MissionObjective() = default;
    explicit MissionObjective(std::vector<::ObjectiveConditionData> records)
        : ObjectiveConditionData(std::move(records)) {}
    MissionObjective(const MissionObjective&) = delete;
    MissionObjective& operator=(const MissionObjective&) = delete;
    virtual ~MissionObjective() = default;

    std::string ObjectiveDescription;
    std::vector<::ObjectiveConditionData> ObjectiveConditionData;
    Event ObjectiveSuccess;
    Event ObjectiveFail;

    // Slot i belongs to record i; a slot stays empty when its kind is not built.
    std::vector<std::unique_ptr<ObjectiveCondition>>& objectiveConditions() {
        return objectiveConditions_;
    }
    ObjectiveCondition* Condition(std::size_t slot) const {
        return slot < objectiveConditions_.size() ? objectiveConditions_[slot].get() : nullptr;
    }
    bool active() const { return active_; }
    // Whether the last start stopped at a content error (a shared condition that is missing).
    bool startStopped() const { return startStopped_; }

    // Builds and begins the conditions; records naming a shared condition reach into `global`.
    void Begin(GlobalMissionObjective& global);
    void UpdateObjective();
    void OnConditionSuccess();
    void OnConditionFail();

    // The factor the difficulty puts on the targets to destroy: 1, or 1 + 0.25 per level.
    static float DifficultyFactor();
    // The targets a destroy record asks for at that factor; a raised count never goes above
    // the targets its groups hold.
    static std::uint32_t ScaledRequiredTargets(const ::ObjectiveConditionData& record,
                                               float factor);

protected:
    // The kinds built from the same fields for objectives and the mission-wide list.
    static std::unique_ptr<ObjectiveCondition> BuildCommon(const ::ObjectiveConditionData& record,
                                                           std::uint32_t requiredTargets);
    void StopAll();

    std::vector<std::unique_ptr<ObjectiveCondition>> objectiveConditions_;
    bool active_ = false;
    bool startStopped_ = false;
};

// The mission-wide conditions: built at the mission's start (destroy, reach, protect and time
// limit kinds only, without the difficulty factor), begun by the first objective that names
// them, never stopped; updated every frame from the start.
class GlobalMissionObjective : public MissionObjective {
public:
    explicit GlobalMissionObjective(std::vector<::ObjectiveConditionData> records)
        : MissionObjective(std::move(records)) {}
    void Begin();
};
