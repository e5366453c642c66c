#pragma once

// Private to engine/physics: the Bullet world behind Rigidbody, the colliders and Physics.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/core/detail/ComponentPool.h"
#include "engine/physics/Collision.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/SwarmBroadphase.h"

namespace engine {
class Behaviour;
class Collider;
class ConfigurableJoint;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// What the contact collection reads of a collider, copied beside the user pointer that leads
// to it, so that a manifold's two sides are told apart and filtered without a look at the
// collider, its state or its body.
struct ContactFace {
    Ref<Collider> collider;
    std::uint32_t id = 0;  // the collider's instance id, as the pair key takes it
    std::uint32_t exclude = 0;
    std::uint8_t layer = 0;
    bool trigger = false;
};

// Stored as the user pointer of every Bullet collision object: either a body's or a
// standalone collider's (static, or a trigger). Each collider's state holds one as well (a
// collider in a body's shape has no body in its own). One cache line: the contact collection
// reads all of it for each side of each manifold.
struct alignas(64) CollisionOwner {
    // The face of the collider behind every point on its object (none, its collider empty,
    // for a compound body shape or a body without colliders), good while `faceVersion` is the
    // world's.
    ContactFace face;
    std::uint64_t faceVersion = 0;
    // The contact collection in whose step a still (non-trigger) standalone object was last
    // moved: its pairs were touched then although it sleeps again when they are collected.
    std::uint64_t movedCollect = 0;
    Rigidbody* body = nullptr;
    Collider* collider = nullptr;
};
static_assert(sizeof(CollisionOwner) == 64);

// The states of one kind are made side by side, in the order they are made, as components are
// (ComponentPool.h): the walks over every collider and every body read them one after another
// instead of one block of the heap each. A state starts a cache line.
struct PooledState {
    static constexpr std::size_t kAlignment = 64;
    static void* operator new(std::size_t size) {
        if (ComponentPool::Pools(size)) return ComponentPool::Allocate(size);
        return ::operator new (size, std::align_val_t{kAlignment});
    }
    static void operator delete(void* block, std::size_t size) noexcept {
        if (ComponentPool::Pools(size))
            ComponentPool::Free(block, size);
        else
            ::operator delete (block, std::align_val_t{kAlignment});
    }
};

// Who hears the contacts of a collider: whether anyone on its object or on its body's holds a
// behaviour, found at a count of component changes with a body, and the behaviour when just
// one does. The delivery of each of its contacts reads this (and its body) alone, so it is one
// cache line.
struct alignas(64) ContactHearing {
    std::uint64_t seen = ~std::uint64_t{0};  // the count of component changes it was found at
    const Rigidbody* body = nullptr;         // the body it was found with
    // The only behaviour that hears it, and the object that behaviour is on (empty unless
    // exactly one was found).
    Ref<Behaviour> only;
    Ref<GameObject> onlyObject;
    bool any = true;  // anyone found at all
};

// The fields every walk of the sync reads come first, and a state starts a cache line, so that
// the walk over every collider and body reads one line of each state (two of a body's).
struct alignas(PooledState::kAlignment) ColliderState : PooledState {
    std::unique_ptr<btCollisionShape> shape;
    Rigidbody* body = nullptr;  // attached body (shape in its body's shape)
    // The body found for it, good while the world's bodyEpoch_ stands at foundEpoch (0 when
    // a body came or went above it).
    Rigidbody* foundBody = nullptr;
    // Its object's transform as found with its body (an interface object's transform is
    // replaced by a RectTransform as a change of the hierarchy): the walk reads it from here.
    const Transform* transform = nullptr;
    std::uint64_t foundEpoch = 0;
    Vector3 builtScale{1.0f, 1.0f, 1.0f};
    // The pose version at which its scale was last found the one it is built for.
    std::uint32_t scalePose = 0;
    // Its exclude layers as last synced (no pair with a collider on one of them).
    std::uint32_t exclude = 0;
    std::uint8_t layer = 0;  // 0 to 31
    bool scaleChecked : 1 = false;
    bool shapeDirty : 1 = true;
    bool builtForBody : 1 = false;
    bool builtTrigger : 1 = false;
    bool standaloneInWorld : 1 = false;
    bool placed : 1 = false;
    bool registered : 1 = false;
    ContactHearing hearing;  // the line after the walk's
    // The pose version of its transform when a standalone object was last placed.
    std::uint32_t placedPose = 0;
    std::unique_ptr<btCollisionObject> object;  // standalone collider
    std::unique_ptr<btTriangleMesh> mesh;       // storage of a static mesh shape
    CollisionOwner owner;
    btTransform local = btTransform::getIdentity();  // relative to the body
    std::uint64_t order = 0;                         // join sequence, for stable query order
    // The behaviours of its object, then (from `heardOwn` on) those of its body's, as found
    // with `hearing`: the contact hooks go to them while no component came or went since.
    std::vector<Ref<Behaviour>> heard;
    std::uint32_t heardOwn = 0;
};

struct alignas(PooledState::kAlignment) BodyState : PooledState {
    // Read by the sync's walk, the pose sync, the integration and the write-back of every body.
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    // Its object's transform, kept as the colliders keep theirs (good while transformEpoch is
    // the world's bodyEpoch_): read by the pose sync and the write-back.
    Transform* transform = nullptr;
    std::uint64_t transformEpoch = 0;
    // The collider of its own object when it is its only one and no compound, as its last
    // build found (a change of its colliders builds it again).
    const Collider* own = nullptr;
    // The pose last written to (or read from) the transform.
    Vector3 syncedPosition;
    // The pose sync found nothing to do at this pose version of the transform and this center
    // of its only collider (kept while `poseChecked`): it skips the body until either changes.
    std::uint32_t checkedPose = 0;
    bool synced : 1 = false;
    bool poseChecked : 1 = false;
    bool pushed : 1 = false;  // once any of the accumulated forces was added to
    bool hasMovePosition : 1 = false;
    bool hasMoveRotation : 1 = false;
    bool movedThisStep : 1 = false;  // by MovePosition / MoveRotation
    bool shapeDirty : 1 = true;
    bool inWorld : 1 = false;
    // Its own collider's centre is the origin, as its last build found (a new centre builds the
    // collider and so the body again): no scale puts it off the body's origin.
    bool ownAtOrigin : 1 = false;
    bool awakeInStep : 1 = false;  // awake when the step began
    bool inertiaSet = false;
    bool registered = false;
    Quaternion syncedRotation;
    Vector3 checkedCenter;
    std::uint32_t layerBits = 0;
    std::uint32_t collidesWith = 0;  // the layers that the matrix lets meet one of layerBits
    // Accumulated over the step (force modes).
    Vector3 force, acceleration, torque, angularAcceleration;
    // Velocities while the body is not in the world.
    Vector3 velocity, angularVelocity;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 inertia{1.0f, 1.0f, 1.0f};
    std::unique_ptr<btEmptyShape> empty;
    std::vector<Collider*> colliders;  // the non-trigger colliders in the body's shape
    std::vector<Collider*> attached;   // every collider this is the body of (riders too)
    CollisionOwner owner;
};

// A joint's Bullet constraint, built before a step once both its bodies are in the world.
struct JointState {
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* a = nullptr;  // the bodies it holds (b: none for a point in the world)
    btRigidBody* b = nullptr;
    bool registered = false;
    bool inWorld = false;
    bool dirty = true;            // its settings changed since the constraint was built
    bool configureAnchor = true;  // work out the connected anchor when it is built next
    // Where a kinematic body it holds stood at the last step: Bullet does not wake a sleeping
    // body when a kinematic one it is joined to moves.
    Vector3 heldAt;
};

// One point of a contact pair as `a` sees it (the record holds the colliders).
struct PairPoint {
    Vector3 point;
    Vector3 normal;  // from b towards a
    float separation = 0.0f;
};

// One contact pair as seen after a step; `a` has the lower instance id.
struct ContactRecord {
    std::uint64_t key = 0;
    Ref<Collider> a, b;
    // Their states (each good while its collider is live): the delivery reads them, not the
    // colliders.
    ColliderState* stateA = nullptr;
    ColliderState* stateB = nullptr;
    // The manifold of a pair between two whole colliders when both its objects were asleep
    // (or still) when it was collected (`still`): such a manifold is not touched by the step,
    // so the next collection can keep the points read from it when it is still then too.
    const btPersistentManifold* manifold = nullptr;
    Vector3 impulse;               // applied to a
    std::uint32_t firstPoint = 0;  // its points in the table's point list
    std::uint32_t pointCount = 0;
    bool trigger = false;
    bool stay = false;   // the pair touched after the step before as well
    bool ended = false;  // ended early (a collider left) while the table was in use
    bool still = false;
};

// The contact pairs of one step, ordered by key, with their points as a sees them. Tables are
// kept and refilled, so that a warm step allocates nothing.
struct ContactTable {
    std::vector<ContactRecord> records;
    std::vector<PairPoint> points;
    std::uint64_t collect = 0;  // the collection that filled it
    void Clear() {
        records.clear();
        points.clear();
    }
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void MarkBodyDirty(Rigidbody* rb);
    void AddJoint(ConfigurableJoint* joint);
    void RemoveJoint(ConfigurableJoint* joint);
    // Something the pose sync reads changed outside it (a shape, a mass, a pending move): the
    // next sync walks the colliders and bodies again.
    void Touch() { touched_ = true; }

    // Brings Bullet in line with the transforms; `forQueries` also refreshes the broadphase
    // bounds (a step does that itself). Whether it walked the colliders and bodies (a step's
    // walk, `dt` above zero, prepares each body for the step as it passes it).
    bool Sync(float dt, bool forQueries);
    void SyncForQueries();
    // One step with its contact hooks; or the two halves, as the frame loop runs them.
    void Step(float dt);
    void StepWithoutHooks(float dt);
    void DeliverPendingContacts();

    bool Collides(int layer1, int layer2) const {
        return (matrix_[layer1 & 31] >> (layer2 & 31)) & 1u;
    }
    // The layers that the matrix lets meet `layer`, as bits.
    std::uint32_t CollidesWith(int layer) const { return matrix_[layer & 31]; }
    // Whether two colliders may meet: the matrix allows their layers and neither excludes the
    // other's layer.
    bool Meets(const ColliderState& a, const ColliderState& b) const {
        return Meets(a.layer, a.exclude, b.layer, b.exclude);
    }
    bool Meets(const ContactFace& a, const ContactFace& b) const {
        return Meets(a.layer, a.exclude, b.layer, b.exclude);
    }
    bool Meets(int layerA, std::uint32_t excludeA, int layerB, std::uint32_t excludeB) const {
        return Collides(layerA, layerB) && ((excludeA >> (layerB & 31)) & 1u) == 0 &&
               ((excludeB >> (layerA & 31)) & 1u) == 0;
    }
    void SetCollides(int layer1, int layer2, bool collide);
    void ResetSettings();
    // Once nothing is left in it, the world is built anew: Bullet's broadphase, pair cache and
    // solver keep ids, trees and a seed from the run before, and the world its last step, so a
    // new run of the engine would step its bodies a hair apart from a new process.
    void StartAfresh();
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g) { gravity_ = g; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Queries; `maxDistance` already clamped to a finite length.
    bool RayClosest(const Vector3& from, const Vector3& dir, float maxDistance, int mask,
                    QueryTriggerInteraction q, RaycastHit* hit);
    std::vector<RaycastHit> RayAll(const Vector3& from, const Vector3& dir, float maxDistance,
                                   int mask, QueryTriggerInteraction q);
    bool Sweep(const btConvexShape& shape, const Vector3& from, const Quaternion& rotation,
               const Vector3& dir, float maxDistance, int mask, QueryTriggerInteraction q,
               RaycastHit* hit);
    std::vector<Collider*> Overlap(const btCollisionShape& shape, const Vector3& at, int mask,
                                   QueryTriggerInteraction q);

    // The collider behind a hit on `object` (child `index` of a compound body shape).
    static Collider* Resolve(const btCollisionObject* object, int index);
    // The collider behind every point on `object` when its shape is not a compound (`*whole` is
    // then set); otherwise the points say which child they are on.
    static Collider* WholeCollider(const btCollisionObject* object, bool* whole);
    // The velocity with which a body went into the last step (before the solver resolved its
    // contacts), as its contacts report it; kinematic bodies report their velocity of the
    // step, no body none.
    static Vector3 ContactVelocity(const Rigidbody* rb);
    // Whether a query with this mask and trigger rule reports `c`.
    bool Accepts(const Collider* c, int mask, QueryTriggerInteraction q) const;
    Bounds ColliderBounds(const Collider& c) const;

    btDiscreteDynamicsWorld& native() { return *world_; }
    SwarmBroadphase& broadphase() const { return *broadphase_; }

private:
    PhysicsWorld();
    Rigidbody* FindBody(const Collider& c) const;
    void ForgetBodiesBelow(const Rigidbody& rb);
    void ForgetBodiesBelow(const Transform& t);
    void BuildShape(Collider& c, bool forBody, const Vector3& scale);
    void PlaceStandalone(Collider& c);
    void Detach(Collider& c);
    void RebuildBody(Rigidbody& rb);
    void UpdateCollidesWith(BodyState& s) const;
    // The standalone colliders' broadphase proxies, after the matrix changed.
    void UpdateStandaloneLayers() const;
    // The layers of the broadphase's swarm, from the matrix.
    void UpdateSwarmLayers() const;
    // What follows from the layer matrix: the layers each body and standalone collider meets,
    // the swarm's layers, and the pairs cleaned at the next sync.
    void OnMatrixChanged();
    void UpdateMassProps(Rigidbody& rb);
    // Builds the constraints of the joints whose bodies are in the world, and takes out those
    // that no longer hold (a body gone or no longer dynamic, a setting changed).
    void SyncJoints();
    void DropJoint(JointState& s);
    void SyncBodyPose(Rigidbody& rb, float dt);
    void Integrate(Rigidbody& rb, float dt);
    // What the step does to each body before Bullet's: its forces, and what it starts with.
    void PrepareForStep(Rigidbody& rb, float dt);
    void WalkForSync(float dt);
    // Writes the body's pose to its transform when the step moved it; whether it did.
    bool WriteBack(Rigidbody& rb);
    void CollectContacts(ContactTable& out);
    void DeliverContacts();
    void EndPairsOf(const Collider* c);
    void CleanPairs(btCollisionObject* object);
    // An object that may have left its broadphase box since the step (a query's sync looks at
    // these only); one leaving the world is forgotten.
    void CheckBoxLater(btCollisionObject* object) { boxChecks_.push_back(object); }
    void ForgetBoxCheck(const btCollisionObject* object) { std::erase(boxChecks_, object); }
    void UpdateBoxesForQueries();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<SwarmBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<ConfigurableJoint*> joints_;
    std::unordered_map<const GameObject*, Rigidbody*> bodyByObject_;
    ContactTable pairs_;    // the pairs as last delivered
    ContactTable pending_;  // the pairs of the last step, not delivered yet
    bool hasPending_ = false;
    bool delivering_ = false;
    bool endedWhileDelivering_ = false;  // a hook ended a pair of pairs_ (marked `ended`)
    // A run of a manifold's points between one pair of colliders.
    struct RawContact {
        std::uint64_t key;
        const ContactFace* a;
        const ContactFace* b;
        const btPersistentManifold* manifold;
        int firstPoint;
        int pointCount;
        bool swap;
        bool still;
        bool trigger;  // either side is a trigger
    };
    bool IsStill(const btCollisionObject* object) const;
    // The face of the collider behind every point on `object`, or null (`*whole` false for a
    // compound, whose points say which child they are on).
    const ContactFace* WholeFace(const btCollisionObject* object, bool* whole);
    const ContactFace* FaceOf(Collider* c);
    void RefreshFace(CollisionOwner& owner) const;
    // Moves on whenever what a face copies may have changed (a collider or body joining,
    // leaving or built again, a layer): every face is copied again when it is next read.
    void FacesChanged() { ++faceVersion_; }
    std::uint64_t faceVersion_ = 1;
    std::vector<RawContact> rawContacts_;  // scratch of CollectContacts
    // The places of rawContacts_ in the order of their keys, worked out for the sequence of
    // keys in orderedKeys_ (runKeys_ and sortScratch_ are scratch).
    std::vector<std::uint32_t> runOrder_;
    std::vector<std::uint64_t> orderedKeys_, runKeys_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> sortScratch_[2];
    std::uint64_t collect_ = 0;           // contact collections so far
    std::vector<ContactRecord> ended_;    // scratch of DeliverContacts
    std::vector<Rigidbody*> stepBodies_;  // scratch of the write-back
    // The step gives every awake object its box: what may be outside its box since then is
    // what the step moved out of it, and what the syncs placed anew.
    std::vector<btCollisionObject*> boxChecks_;
    std::vector<Ref<Collider>> movedStatics_;  // awake until the next step is done
    std::uint32_t matrix_[32];
    bool matrixChanged_ = false;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    std::uint64_t nextOrder_ = 1;
    // Moves when any transform changes parent: the bodies that colliders belong to are looked
    // up again then (a body that joins or leaves sends only the colliders below it looking).
    std::uint64_t bodyEpoch_ = 1;
    std::vector<Collider*> scratchColliders_;  // of ForgetBodiesBelow
    std::uint64_t hierarchySeen_ = 0;
    // The sync walks the colliders and bodies only when something it reads may have changed
    // since the last walk: a touch, a transform anywhere (the change count past posesSeen_), a
    // layer. A step's own write-back of lone bodies (no children, no trigger riding on them)
    // leaves the walk's findings true, so it moves posesSeen_ along.
    bool touched_ = true;
    std::uint64_t posesSeen_ = 0;
    std::uint64_t layersSeen_ = 0;
    bool ridersOnBodies_ = false;  // a standalone collider (a trigger) moves with a body
    int lastQuerySyncFrame_ = -1;
    float lastDt_ = 0.02f;
};

}  // namespace engine::detail
