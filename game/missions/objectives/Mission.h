#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/missions/objectives/MissionData.h"
#include "game/missions/objectives/MissionDestructibles.h"
#include "game/missions/objectives/MissionObjective.h"
#include "game/missions/objectives/ObjectiveConditionData.h"

// The rule book of one battle: objectives played in list order, and mission-wide conditions
// that several objectives may share. The first condition of an objective to succeed completes
// it; the first to fail fails it and the whole mission. The base of every mission kind.
class Mission : public engine::Behaviour {
public:
    using MissionReward = ::MissionReward;
    using MissionData = ::MissionData;

    ~Mission() override;

    int CurrentObjectiveIndex = 0;
    Event ObjectiveSuccess;  // after every objective success, the last included
    std::uint32_t MissionNumber = 1;
    std::vector<std::shared_ptr<MissionObjective>> Objectives;
    std::vector<ObjectiveConditionData> GlobalConditions;

    MissionObjective* CurrentMissionObjective() const;
    int TotalObjectives() const { return static_cast<int>(Objectives.size()); }
    bool IsActive() const { return active; }
    int GetMissionNumber() const { return static_cast<int>(MissionNumber); }
    GlobalMissionObjective* globalObjective() const { return globalObjective_.get(); }

    // Every spawner tag: the mission-wide records first, then every objective's in order.
    std::vector<std::string> GetSpawnerTags() const;

    virtual void StartCurrentObjective();
    virtual void OnObjectiveSuccess();
    virtual void MissionComplete();
    // Fails the mission (ignored unless it is running): the defeat sequence, then the defeat
    // menu of the current enemy.
    void OnObjectiveFail();
    void MissionEvents_OnExternalFailMission() { OnObjectiveFail(); }
    // Completes the objectives that remain, one after another, while the mission runs.
    void MissionEvents_OnCompleteMission();

    engine::Component* CloneInto(engine::GameObject& target) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void UnsubscribeCurrent();
    // The last destroy condition of all objectives takes `targets` as its one group, with the
    // group's size as its required count (nothing without one or without targets).
    void GiveTargetsToLastDestroyCondition(const std::shared_ptr<MissionDestructibles>& targets);
    // Copies the authored records into a fresh mission (for the kinds' own copies).
    void CopyMissionInto(Mission& copy) const;

    std::unique_ptr<GlobalMissionObjective> globalObjective_;
    bool active = false;
};
