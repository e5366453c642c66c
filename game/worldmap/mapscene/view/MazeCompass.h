#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

// A maze's course: its checkpoints in order and the index of the one the player must reach
// next (the number of checkpoints once the course is done). Each new checkpoint is announced
// (MissionMapEvents::UpdateMazePoints), the end of the course once (MazeFinished); while
// enabled it answers the requests for the current checkpoint, which a finished or empty course
// leaves unanswered. An empty course announces nothing.
class MazeWayPoints : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> CheckPoints;

    // Makes `index` the next checkpoint.
    void SetCheckPoint(int index);
    // The player passed `point`: the checkpoint after it becomes the next one (a point not on
    // the course restarts it); passing the same one again announces nothing.
    void SetCheckPoint(engine::Transform* point);
    void ResetCheckpoints() { SetCheckPoint(0); }

    int currentCheckPoint() const { return currentCheckPoint_; }
    engine::Transform* currentPoint() const { return currentPoint_.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Transform* At(int index) const;

    int currentCheckPoint_ = 0;
    int checkPointsLenght_ = 0;
    engine::Ref<engine::Transform> currentPoint_;
};

// One checkpoint of a maze's course, on the object that stands for it (the one listed in the
// course's CheckPoints) with a trigger collider: the player's map ship entering the trigger
// passes it (MazeWayPoints::SetCheckPoint with this transform); any other ship does nothing.
class MazeCheckPoint : public engine::Behaviour {
public:
    engine::Ref<MazeWayPoints> Course;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// The maze's on-screen needle: it turns to show where the next checkpoint lies against the
// heading of the player's ship (positive to the left), over 1 s by the shortest way.
class Compass : public engine::Behaviour {
public:
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kResetSeconds = 2.0f;
    static constexpr const char* kFinishedLine = "YOU DID IT";

    engine::Ref<engine::Transform> needle;

    // The needle's angle in degrees for a ship at `ship` heading `forward` (its right hand
    // `right`) and a checkpoint at `checkpoint`: the unsigned angle between the heading and
    // the checkpoint, positive when the checkpoint lies to the left, else negative.
    static float NeedleAngle(engine::Vector3 ship, engine::Vector3 forward, engine::Vector3 right,
                             engine::Vector3 checkpoint);

    void ResetNeedle();
    engine::Transform* currentCheckPoint() const { return currentCheckPoint_.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> playerPos_;
    engine::Ref<engine::Transform> currentCheckPoint_;
    engine::tween::Tween turn_;
};
