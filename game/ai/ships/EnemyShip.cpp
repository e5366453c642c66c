/*
 * Turns the navigation agent's path into steering, throttle and torque for the ship. After the
 * base update, CalculateInputs gathers position, axes and path into a SteeringState, and Steer
 * computes the inputs from that and the tuning fields without changing the ship.
 */
#include "game/ai/ships/EnemyShip.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

using engine::Vector3;

void EnemyShip::Awake() {
    // Saved before CalculateInputs starts overwriting torqueMultiplier; Steer goes back to this
    // value at full throttle.
    torqueMultiplierDefault = torqueMultiplier;
    CharacterShip::Awake();
}

void EnemyShip::OnEnable() {
    CharacterShip::OnEnable();
}

void EnemyShip::Start() {
    CharacterShip::Start();
}

void EnemyShip::Update() {
    CharacterShip::Update();
    CalculateInputs();
    if (Navigator) {
        engine::Transform* agent = Navigator->transform();
        // Resetting the local pose keeps the agent on its parent, so it does not drift away along
        // the path by itself.
        agent->SetLocalPosition(Vector3());
        agent->SetLocalEulerAngles(Vector3());
    }
}

void EnemyShip::CalculateInputs() {
    engine::NavMeshAgent* agent = Navigator.Get();
    if (!agent) return;
    engine::Transform* t = transform();
    SteeringState s;
    s.position = t->position();
    s.forward = t->forward();
    s.right = t->right();
    s.desiredVelocity = agent->desiredVelocity();
    s.corners = agent->path().corners();
    s.destination = agent->destination();
    const SteeringInputs in = Steer(s);
    steerInput = in.steer;
    throttleInput = in.throttle;
    torqueMultiplier = in.torque;
}

EnemyShip::SteeringInputs EnemyShip::Steer(const SteeringState& s) const {
    const Vector3 n = s.desiredVelocity.Normalized();
    Vector3 point = s.destination;
    // Takes the first inner corner more than about 3.16 units away (squared distance over 10): one
    // at 3 units is passed over, one at 4 is chosen. If none qualifies, the destination stays the
    // aim.
    for (std::size_t i = 1; i + 1 < s.corners.size(); ++i) {
        if ((s.corners[i] - s.position).SqrMagnitude() > 10.0f) {
            point = s.corners[i];
            break;
        }
    }
    const Vector3 d = (point - s.position).Normalized();
    const float ahead = Vector3::Dot(d, s.forward);
    const float side = Vector3::Dot(d, s.right);
    // A point behind gets full rudder towards its side, and right when it is dead astern.
    const float steer = ahead < 0.0f ? (side >= 0.0f ? 1.0f : -1.0f) : Vector3::Dot(n, s.right);
    SteeringInputs out;
    out.steer = steer * (ReverseSteering ? -1.0f : 1.0f) * aiSteerMultiplier;
    // An ahead value of 0.2 gives throttle 0.7 and the turning torque; from 0.5 upwards throttle
    // is 1 and the default torque applies. A point behind never drops it below 0.35.
    out.throttle =
        s.desiredVelocity == Vector3() ? 0.5f : engine::Mathf::Clamp(ahead + 0.5f, 0.35f, 1.0f);
    out.torque = out.throttle < 1.0f ? torqueMultiplierTurnAround : torqueMultiplierDefault;
    return out;
}

void EnemyShip::RemapReferences(const engine::CloneMap& map) {
    CharacterShip::RemapReferences(map);
    Navigator = map.Remap(Navigator);
}
