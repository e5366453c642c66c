#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/missions/objectives/ObjectiveCondition.h"

class MissionDestructibles;
class TriggerObject;
class TutorialChapter;

using DestructibleGroups = std::vector<std::shared_ptr<MissionDestructibles>>;

// Succeeds when enough targets are destroyed (in total, or per group with separate counts);
// fails when enough of them reach a convoy destination. Targets destroyed before the
// objective started count.
class DestroyTargetsCondition : public ObjectiveCondition {
public:
    DestroyTargetsCondition(DestructibleGroups destructibles, std::uint32_t requiredTargets,
                            bool useSeperateRequiredTargets,
                            std::vector<std::uint32_t> groupRequiredTargets);
    ~DestroyTargetsCondition() override;

    void Begin() override;
    void Stop() override;
    int GetConditionAmount() const override;
    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override;

    void TargetsDestroyed();
    void OnTargetKilled(engine::Transform* target);
    void TargetsReachedDestination(engine::Transform* target);

    std::uint32_t destroyedTargets() const { return destroyedTargets_; }
    const std::vector<std::uint32_t>& groupDestroyedTargets() const {
        return groupDestroyedTargets_;
    }
    std::uint32_t DestinationReachedTargets() const { return destinationReachedTargets_; }
    std::uint32_t requiredTargets() const { return requiredTargets_; }

private:
    bool AllGroupsDone() const;

    std::vector<engine::Ref<engine::Transform>> targets;
    std::uint32_t requiredTargets_;
    std::vector<std::uint32_t> groupRequiredTargets;
    DestructibleGroups destructibles;
    bool useSeperateRequiredTargets;
    std::uint32_t destroyedTargets_ = 0;
    std::vector<std::uint32_t> groupDestroyedTargets_;
    std::uint32_t destinationReachedTargets_ = 0;
};

// Fails when fewer targets than required are still alive; succeeds when enough of them reach
// a convoy destination.
class ProtectTargetsCondition : public ObjectiveCondition {
public:
    ProtectTargetsCondition(DestructibleGroups destructibles, std::uint32_t requiredTargets);
    ~ProtectTargetsCondition() override;

    void Begin() override;
    void Stop() override;
    int GetConditionAmount() const override { return groupAmount; }
    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override;

    void TargetsDestroyed();
    void OnTargetKilled(engine::Transform* target);
    void TargetsReachedDestination(engine::Transform* target);

    std::uint32_t aliveTargets() const { return aliveTargets_; }
    std::uint32_t DestinationReachedTargets() const { return destinationReachedTargets_; }

private:
    std::vector<engine::Ref<engine::Transform>> targets;
    std::uint32_t requiredAliveTargets;
    std::uint32_t aliveTargets_ = 0;
    std::uint32_t destinationReachedTargets_ = 0;
    DestructibleGroups destructibles;
    int groupAmount = 0;
};

// A clock: running out succeeds or fails the objective. Once out it stays at zero and reports
// again on every frame it is updated.
class TimeLimitCondition : public ObjectiveCondition {
public:
    TimeLimitCondition(float timeLimit, bool successOnZero)
        : timeLimit(timeLimit), successOnZero(successOnZero) {}

    void Begin() override;
    void Stop() override { ObjectiveCondition::Stop(); }
    void UpdateCondition() override;
    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override;

    float RemainingTime() const { return remainingTime; }

private:
    float timeLimit;
    bool successOnZero;
    float remainingTime = 0.0f;
};

// A checkpoint: succeeds when the player's ship enters a trigger sphere on the destination,
// shown on the radar while the condition runs.
class ReachDestinationCondition : public ObjectiveCondition {
public:
    explicit ReachDestinationCondition(engine::Transform* targetDestination)
        : targetDestination(targetDestination) {}

    void Begin() override;
    void Stop() override;
    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override { return {""}; }

    void DestinationReached();
    TriggerObject* triggerObject() const;

private:
    void Unsubscribe();

    engine::Ref<engine::Transform> targetDestination;
    engine::Ref<TriggerObject> triggerObject_;
    float triggerRadius = 125.0f;
};

// Activates scripted scene objects (optionally running a named operation on them); succeeds
// when the mission hub's clear event is raised.
class EnableSceneObjectsCondition : public ObjectiveCondition {
public:
    EnableSceneObjectsCondition(std::vector<engine::Ref<engine::GameObject>> enableSceneObjects,
                                std::string objectiveDescriptionKey, std::string sendMessage)
        : enableSceneObjects(std::move(enableSceneObjects)),
          ObjectiveDescriptionKey(std::move(objectiveDescriptionKey)),
          SendMessage(std::move(sendMessage)) {}
    ~EnableSceneObjectsCondition() override;

    void Begin() override;
    void Stop() override;
    std::vector<std::string> GetPrefixes() const override { return {ObjectiveDescriptionKey}; }
    std::vector<std::string> GetSuffix() const override { return {""}; }

    void OnClearEnableSceneObjectsCondition();

private:
    std::vector<engine::Ref<engine::GameObject>> enableSceneObjects;
    std::string ObjectiveDescriptionKey;
    std::string SendMessage;
};

// Plays a tutorial chapter; succeeds when the chapter completes.
class WatchNarrativeCondition : public ObjectiveCondition {
public:
    explicit WatchNarrativeCondition(TutorialChapter* narrative);

    void Begin() override;
    void Stop() override;
    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override { return {""}; }

    void NarrativeComplete();

private:
    engine::Ref<TutorialChapter> narrative;
};

// The stand-in for a mission-wide condition inside one objective: while begun, the shared
// condition's outcome reaches the objective that owns this proxy.
class GlobalCondition : public ObjectiveCondition {
public:
    explicit GlobalCondition(ObjectiveCondition* globalCondition)
        : globalCondition(globalCondition) {}
    ~GlobalCondition() override;

    void Begin() override;
    void Stop() override;

private:
    void Detach();

    ObjectiveCondition* globalCondition;
    bool attached = false;
};
