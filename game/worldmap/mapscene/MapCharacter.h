#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/quests/api/Factions.h"
#include "game/worldmap/api/IconType.h"

namespace engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace engine
class ShipInfo;

namespace MissionMap {

// The base of every ship that sails on the world map. A navigation agent on a child object
// plans the path and reports the velocity it would like; the ship steers towards it with its
// own speed and turn rate and drives its rigid body straight ahead, so the agent only advises.
// It owns the ship's model (from the ship pool, else a copy of the catalogue's hull), raises its
// sails a frame after the model is shown, follows a patrol loop of waypoints, can be placed at a
// random point of a route, and freezes and resumes with the map pause.
//
// Arrival: within the agent's stopping distance `OnWithinStoppingDistance` runs every frame;
// the destination counts as reached once the body is slower than the threshold (or at once
// without a path), and then `OnPathComplete` runs once.
class MapCharacter : public engine::Behaviour {
public:
    // The squared minimum distance (40 units) of a destination the player picks.
    static constexpr float MIN_DESTINATION_DISTANCE = 1600.0f;
    // The squared speed below which a ship within its stopping distance has arrived.
    static constexpr float ARRIVED_SQR_SPEED = 0.05f;
    static constexpr float AGENT_STOPPING_DISTANCE = 40.0f;

    float Acceleration = 1.0f;         // rate of the speed blend, per second
    float RotationSpeed = 2.0f;        // rate of the turn-rate blend, per second
    float RotationMultiplier = 3.0f;   // degrees per second per unit of sideways desired velocity
    float AgentSpeed = 20.0f;          // the agent's cruising speed, units per second
    float AgentAngularSpeed = 120.0f;  // the agent's turn rate, degrees per second
    engine::Ref<engine::Transform> MeshParent;  // where the model is attached
    float currentSpeed = 0.0f;                  // forward speed applied, units per second
    float currentRotation = 0.0f;               // turn rate applied, degrees per second
    engine::Vector3 targetPos;                  // last destination given
    engine::Vector3 endPoint;                   // destination of the current route
    bool paused = false;                        // frozen by the map pause
    engine::Vector3 pausedVelocity, pausedAngularVelocity;
    engine::Ref<engine::Transform> shipMesh;  // the attached model
    engine::Ref<::ShipInfo> shipInfo;         // the model's visuals
    int sailHash = 0;                         // the animator parameter "LowerSails"
    std::vector<engine::Vector3> _waypoints;  // patrol loop; empty for one destination
    int _currentWayPoint = 0;
    engine::Event<> OnTargetSet;  // raised whenever a destination is given
    bool setSails = false;        // the sails are lowered on the next frame

    bool targetSet() const { return targetSet_; }
    void SetTargetSet(bool value) { targetSet_ = value; }

    // The timer icon of this ship kind.
    virtual ::IconType IconType() const { return ::IconType::Combat; }
    // Attaches the model of ship `id` on physics layer `layer`, with `faction`'s sails.
    virtual void SpawnMesh(const std::string& id, int layer, ::Factions faction);
    // Sails to `destination`.
    virtual void SetTarget(engine::Vector3 destination);
    virtual void OnWithinStoppingDistance() {}
    virtual void OnPathComplete();
    virtual void OnClickEvent() {}
    // Steers towards the agent's desired velocity.
    virtual void Navigation();
    // Answers the map pause: the body's motion is saved and zeroed, and restored on resuming.
    virtual void OnMapPaused(bool pause);

    // Starts a patrol loop at the first waypoint; nothing for an empty list.
    void SetWaypoints(const std::vector<engine::Vector3>& waypoints);
    // Switches the agent on or off; while paused, on does nothing and off stops the ship where
    // it is.
    void NavAgentSetActive(bool on);
    // Places the ship at a random point of the route from `start` to `end`, facing along it.
    void MoveToRandomPointOnPath(engine::Vector3 start, engine::Vector3 end);
    // Starts the one-frame sail routine.
    void SetSails();

    engine::NavMeshAgent* agent() const { return agent_.Get(); }
    engine::Rigidbody* body() const { return body_.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;
    void Start() override {}
    void Update() override;
    void FixedUpdate() override;

    // The agent's object back at the ship's origin.
    void KeepAgentAtOrigin();

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::Rigidbody> body_;

private:
    engine::Routine SailRoutine();

    bool targetSet_ = false;
};

}  // namespace MissionMap
