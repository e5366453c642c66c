/*
 * Sends the ship from station to station around its target. OnStart picks the radius, the nearest
 * station and the direction; OnUpdate then watches for arrival and lost health, and SetAngle makes
 * the step for those as well as for the interval wait. `angle` and `lastCirclePosition` are the
 * shared state: the first says where on the circle the ship is bound, the second is the point
 * arrival is measured against.
 */
#include "game/ai/tasks/CircleAttack.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/ships/damage/Health.h"

using engine::Vector3;

namespace {
constexpr float kTwoPi = 6.2831853071795864769f;

// 0.1 has no exact float value, so repeated sums drift; rounding to the nearest tenth drops the
// error at each step.
float Tenths(float fraction) {
    return std::round(fraction * 10.0f) / 10.0f;
}
}  // namespace

Vector3 CircleAttack::Station(Vector3 centre, float radius, float fraction) {
    const float a = fraction * kTwoPi;
    return {centre.x + radius * std::sin(a), centre.y, centre.z + radius * std::cos(a)};
}

// Squared distances are enough to rank the stations. The fraction is built by adding 0.1 and can
// be slightly off a whole tenth; the next SetAngle rounds it.
float CircleAttack::ClosestStation(Vector3 centre, float radius, Vector3 ship) {
    float fraction = 0.0f;
    float best = 0.0f;
    float bestDistance = 0.0f;
    for (int k = 0; k < 10; ++k) {
        const float d = (Station(centre, radius, fraction) - ship).SqrMagnitude();
        if (k == 0 || d < bestDistance) {
            bestDistance = d;
            best = fraction;
        }
        fraction += 0.1f;
    }
    return best;
}

Health* CircleAttack::FindHealth() const {
    engine::Transform* t = transform();
    if (!t) return nullptr;
    // The root's own Health is preferred; the search up the parents is the fallback.
    if (auto* h = t->root()->gameObject()->GetComponent<Health>()) return h;
    return t->gameObject()->GetComponentInParent<Health>();
}

void CircleAttack::OnStart() {
    NavMeshMovement::OnStart();
    hasMoved = false;
    // With neither method chosen, arrival would not lead to a next station, so circling on arrival
    // is switched on in the shared value itself.
    if (!KeepCircling.Value() && !CircleOnInterval.Value()) {
        KeepCircling.SetValue(true);
        engine::Log::Info(
            "Behavoir CircleAttack: no circling method has been chosen, now set to KeepCircling");
    }
    // These random picks last only when there is no target or ship; otherwise the nearest station
    // and the ship's heading replace them below.
    moveToSide = engine::Random::Range(0, 2);
    angle = static_cast<float>(engine::Random::Range(0, 2));
    CircleRadius.SetValue(engine::Random::Range(CircleRadiusMin.Value(), CircleRadiusMax.Value()));
    startAngle = true;
    objectHealth = FindHealth();
    if (objectHealth) lastHealth = objectHealth->CurrentHealth();
    engine::GameObject* go = target.Value().Get();
    if (!go || !HasShip()) return;
    const Vector3 centre = go->transform()->position();
    lastTargetPosition = centre;
    const Vector3 ship = transform()->position();
    angle = ClosestStation(centre, CircleRadius.Value(), ship);
    // A bow pointing away from the target gives 1, one pointing at it or exactly across gives 0.
    // With the target at the origin, the ship at z = 40 and its forward along +z, the dot product
    // is 40, so the side is 1.
    moveToSide = Vector3::Dot(transform()->forward(), ship - centre) > 0.0f ? 1 : 0;
    lastCirclePosition = Station(centre, CircleRadius.Value(), angle);
    SetDestination(lastCirclePosition);
    hasMoved = true;
}

void CircleAttack::SetAngle() {
    // Kept on whole tenths, so that repeated steps do not drift past the wraps.
    if (moveToSide != 0) {
        angle = Tenths(angle - 0.1f);
        if (angle <= 0.0f) angle = 1.0f;
    } else {
        angle = Tenths(angle + 0.1f);
        // The limit goes through the same rounding as the angle, so the step from 1.0 meets it
        // exactly and wraps to 0.
        if (angle >= Tenths(1.1f)) angle = 0.0f;
    }
    if (engine::GameObject* go = target.Value().Get()) {
        lastCirclePosition = Station(go->transform()->position(), CircleRadius.Value(), angle);
        SetDestination(lastCirclePosition);
    }
    if (CircleOnInterval.Value()) {
        // Each step takes a new number, and a wait that fires with an older one does nothing. If
        // wait 2 is pending when an arrival step starts wait 3, only 3 may step; otherwise each
        // extra step would add a chain and the ship would change station ever faster.
        const int chain = ++chain_;
        StartRunRoutine(Interval.Value(), [this, chain] {
            if (chain == chain_) IntervalStep();
        });
    }
    hasMoved = true;
}

void CircleAttack::IntervalStep() {
    if (startAngle) {
        SetStartAngle();
    } else {
        SetAngle();
    }
    hasMoved = false;
}

void CircleAttack::SetStartAngle() {
    engine::GameObject* go = target.Value().Get();
    if (go && transform()) {
        const Vector3 t = go->transform()->position();
        const Vector3 ship = transform()->position();
        const Vector3 c = Vector3::Cross(Vector3::Up(), t);
        const float a = Vector3::Angle(ship, t);
        angle = engine::Mathf::Clamp(engine::Mathf::Sign(Vector3::Dot(ship, c)) * a, 0.0f, 1.0f);
    }
    // Cleared so that later interval steps in this run go straight to SetAngle.
    startAngle = false;
    SetAngle();
}

engine::bt::TaskStatus CircleAttack::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    engine::GameObject* go = target.Value().Get();
    if (!go) return engine::bt::TaskStatus::Running;
    // A Health found late sets its own baseline, so finding it does not count as damage.
    if (!objectHealth) {
        objectHealth = FindHealth();
        if (objectHealth) lastHealth = objectHealth->CurrentHealth();
    }
    lastTargetPosition = go->transform()->position();
    if (NewPositionOnDamage.Value() && objectHealth && objectHealth->CurrentHealth() < lastHealth) {
        // Lowering the stored value makes one hit cause one step instead of one on every tick.
        lastHealth = objectHealth->CurrentHealth();
        SetAngle();
        lastCirclePosition = Station(go->transform()->position(), CircleRadius.Value(), angle);
        SetDestination(lastCirclePosition);
    }
    const float arrive = arriveDistance.Value();
    // Both sides are squared: with an arrive distance of 5, a ship 4 units off gives 16 < 25 and
    // has arrived. The test is strict, so a distance of 0 never counts as arrival.
    if ((transform()->position() - lastCirclePosition).SqrMagnitude() < arrive * arrive) {
        if (KeepCircling.Value()) SetAngle();
        hasMoved = false;
    }
    return engine::bt::TaskStatus::Running;
}
