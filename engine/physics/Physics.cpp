/*
 * This is the public face of the physics world: each call cleans its arguments and passes them to
 * the single PhysicsWorld. Casts normalise their direction and limit their length first, and give
 * up before reaching the world when the direction is zero. The overloads for rays and line
 * segments all end in the origin and direction forms. Registration puts stepping and contact
 * delivery into the player loop as two separate systems, and a reset hook puts them back after the
 * engine is reset.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

using detail::PhysicsWorld;
using detail::ToBt;

namespace {

// Infinite query lengths become this many world units.
constexpr float kLongestQuery = 1.0e6f;

// NaN and negative lengths become 0 and infinity becomes the limit. NaN needs its own test because
// it fails every comparison, so std::min would hand it back unchanged.
float QueryLength(float maxDistance) {
    if (std::isnan(maxDistance) || maxDistance < 0.0f) return 0.0f;
    return std::min(maxDistance, kLongestQuery);
}

// Layers are limited to 0..31 because a mask holds one bit for each in a 32-bit int.
bool ValidLayer(int layer) {
    if (layer >= 0 && layer < 32) return true;
    Log::Error("Physics layer must be 0..31, not " + std::to_string(layer));
    return false;
}

// A zero direction casts nothing.
bool Direction(const Vector3& direction, Vector3& out) {
    // Normalising makes maxDistance a length in world units however long the given vector is: (0,
    // 0, 5) and (0, 0, 1) cast the same ray.
    out = direction.Normalized();
    return out.SqrMagnitude() > 0.0f;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
GameObject* Collision::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    return collider ? collider->transform() : nullptr;
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::SetGravity(const Vector3& g) {
    PhysicsWorld::Get().SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before the matrix is touched, so one bad number changes nothing.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    PhysicsWorld::Get().SetCollides(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A bad layer is logged and answered with false, the same answer as for a pair that is not
    // ignored.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    // The world stores which layers collide, the opposite of what this interface asks, so the
    // value is inverted here and in the setter.
    return !PhysicsWorld::Get().Collides(layer1, layer2);
}

void Physics::ResetSettings() {
    PhysicsWorld::Get().ResetSettings();
}

void Physics::Simulate(float dt) {
    PhysicsWorld::Get().Step(dt);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync(0.0f, true);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    Vector3 dir;
    if (!Direction(direction, dir)) return false;
    // Without a hit record the caller learns only whether something was hit.
    return PhysicsWorld::Get().RayClosest(origin, dir, QueryLength(maxDistance), layerMask, q,
                                          nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // The record is cleared before anything can fail, so a miss or a zero direction never leaves
    // the caller with an earlier hit.
    hitInfo = RaycastHit{};
    Vector3 dir;
    if (!Direction(direction, dir)) return false;
    return PhysicsWorld::Get().RayClosest(origin, dir, QueryLength(maxDistance), layerMask, q,
                                          &hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    Vector3 dir;
    // A zero direction gives an empty list, just as a ray that meets nothing would.
    if (!Direction(direction, dir)) return {};
    return PhysicsWorld::Get().RayAll(origin, dir, QueryLength(maxDistance), layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction q) {
    // The difference serves as direction and its length as the reach. From (0,0,0) to (3,4,0) the
    // ray runs along (0.6, 0.8, 0) for 5 units. Equal end points give a zero direction and so
    // return false, even inside a collider.
    return Raycast(start, end - start, (end - start).Magnitude(), layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction q) {
    return Raycast(start, end - start, hitInfo, (end - start).Magnitude(), layerMask, q);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hitInfo, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
    hitInfo = RaycastHit{};
    Vector3 dir;
    if (!Direction(direction, dir)) return false;
    // A negative radius is raised to 0, not mirrored as in SphereCollider. The shape lives on the
    // stack, so it exists only for the duration of this query.
    btSphereShape sphere(std::max(0.0f, radius));
    // A sphere looks the same from all sides, so the identity rotation is enough; BoxCast has to
    // pass its orientation.
    return PhysicsWorld::Get().Sweep(sphere, origin, Quaternion::Identity(), dir,
                                     QueryLength(maxDistance), layerMask, q, &hitInfo);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance,
                         int layerMask, QueryTriggerInteraction q) {
    return SphereCast(ray.origin, radius, ray.direction, hitInfo, maxDistance, layerMask, q);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hitInfo, const Quaternion& orientation, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    hitInfo = RaycastHit{};
    Vector3 dir;
    if (!Direction(direction, dir)) return false;
    // Bullet's box takes half extents, as this call does, so nothing is halved here: (1, 2, 3)
    // covers 2 by 4 by 6 units. Signs are dropped, so (-1, 2, 3) sweeps the same box.
    btBoxShape box(
        btVector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)));
    return PhysicsWorld::Get().Sweep(box, center, orientation, dir, QueryLength(maxDistance),
                                     layerMask, q, &hitInfo);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    // The radius is limited as in SphereCast, but with no direction or length there is nothing
    // else to refuse.
    btSphereShape sphere(std::max(0.0f, radius));
    return PhysicsWorld::Get().Overlap(sphere, position, layerMask, q);
}

namespace {
// Stepping and contact hooks sit in separate loop phases, so contacts are delivered from their own
// system after being left pending by the step. The fixed time step is read on each run, so a
// changed value takes effect without registering again.
void AddPhysicsSystems() {
    PlayerLoop::AddSystem(LoopPhase::PhysicsStep, "engine.physics.step",
                          [] { PhysicsWorld::Get().StepWithoutHooks(Time::fixedDeltaTime()); });
    PlayerLoop::AddSystem(LoopPhase::PhysicsContacts, "engine.physics.contacts",
                          [] { PhysicsWorld::Get().DeliverPendingContacts(); });
}
}  // namespace

void RegisterPhysicsModule() {
    AddPhysicsSystems();
    // Engine::Reset clears the loop's systems and then runs the reset hooks: plug in again.
    Engine::AddResetHook("engine.physics", [] {
        // The world and its settings are put back first, then the systems are added, so the next
        // loop run starts from a fresh world with default settings.
        PhysicsWorld::Get().StartAfresh();
        PhysicsWorld::Get().ResetSettings();
        AddPhysicsSystems();
    });
}

}  // namespace engine
