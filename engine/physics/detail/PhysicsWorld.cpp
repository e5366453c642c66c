#include "engine/physics/detail/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ContactHooks.h"
#include "engine/physics/detail/ContactSolver.h"
#include "engine/physics/detail/TriggerDispatcher.h"

namespace engine::detail {
namespace {

const CollisionOwner* OwnerOf(const btCollisionObject* o) {
    return static_cast<const CollisionOwner*>(o->getUserPointer());
}

Rigidbody* OwnerBody(const CollisionOwner* o) {
    if (o->body) return o->body;
    return o->collider ? o->collider->state()->body : nullptr;
}

std::uint32_t LayerBits(const CollisionOwner* o) {
    if (o->body) return o->body->state()->layerBits;
    return 1u << (o->collider->state()->layer & 31);
}

// The layers that the matrix lets meet the object's layers, less those it excludes.
std::uint32_t CollidesWith(const PhysicsWorld& world, const CollisionOwner* o) {
    if (o->body) return o->body->state()->collidesWith;
    const ColliderState& s = *o->collider->state();
    return world.CollidesWith(s.layer) & ~s.exclude;
}

// The broadphase proxy of an object keeps the layers it is on (its filter group) and those it
// meets (its filter mask), so that the pair filter can turn down most pairs from the proxies
// alone, which the broadphase has just read, without reaching the objects behind them.
// The broadphase sorts a proxy again by them (its swarm).
void KeepLayersOnProxy(SwarmBroadphase& tree, btCollisionObject* object, std::uint32_t layers,
                       std::uint32_t meets) {
    btBroadphaseProxy* proxy = object ? object->getBroadphaseHandle() : nullptr;
    if (!proxy) return;
    proxy->m_collisionFilterGroup = static_cast<int>(layers);
    proxy->m_collisionFilterMask = static_cast<int>(meets);
    tree.Regroup(proxy);
}

// A standalone collider's object: its own layer and those it meets.
void KeepLayersOnProxy(const PhysicsWorld& world, ColliderState& s) {
    KeepLayersOnProxy(world.broadphase(), s.object.get(), LayerBits(&s.owner),
                      CollidesWith(world, &s.owner));
}

// The order colliders joined the world in.
bool JoinedBefore(const Collider* a, const Collider* b) {
    return a->state()->order < b->state()->order;
}

bool IsTriggerObject(const CollisionOwner* o) {
    return o->collider && o->collider->isTrigger();
}

// The collider of the body's own object when it is the body's only one and no compound.
const Collider* OwnCollider(const BodyState& s, const Rigidbody& rb) {
    return !s.compound && s.colliders.size() == 1 && s.colliders[0]->gameObject() == rb.gameObject()
               ? s.colliders[0]
               : nullptr;
}

// A body whose shape needs no child places kept: no compound and no collider off its object.
bool IsSimple(const BodyState& s, const Collider* own) {
    return !s.compound && (own || s.colliders.size() != 1);
}

bool IsDynamic(const Rigidbody* rb) {
    return rb && !rb->isKinematic();
}

Vector3 AbsScale(const Vector3& s) {
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// World pose of a collider's shape: its object's pose with the scaled centre applied.
btTransform ColliderWorld(const Collider& c) {
    const Transform* t = c.transform();
    const Quaternion rot = t->rotation();
    const Vector3 scaled = Vector3::Scale(c.center(), t->lossyScale());
    return btTransform(ToBt(rot), ToBt(t->position() + rot * scaled));
}

btTransform BodyWorld(const Rigidbody& rb) {
    const Transform* t = rb.transform();
    return btTransform(ToBt(t->rotation()), ToBt(t->position()));
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// A Bullet body of ours holds the layers it is on and those it meets (as its body state does)
// in its first and second user index when its third holds this.
constexpr int kCollidesWithKept = 0x5a17;

// Places closer than this are one place to the sync.
constexpr btScalar kNearDistance = 1e-4f;

// Equal but for float rounding: a pose recomputed through the body's inverse never comes out
// bit for bit the same, and an exact test would rebuild the body every step.
bool NearTransform(const btTransform& a, const btTransform& b) {
    constexpr btScalar kBasis = 1e-5f;  // per matrix entry, well under a thousandth of a degree
    if ((a.getOrigin() - b.getOrigin()).length2() > kNearDistance * kNearDistance) return false;
    for (int r = 0; r < 3; ++r) {
        const btVector3 d = a.getBasis()[r] - b.getBasis()[r];
        if (std::fabs(d.x()) > kBasis || std::fabs(d.y()) > kBasis || std::fabs(d.z()) > kBasis)
            return false;
    }
    return true;
}

// A collider's pose in its body's frame. On the body's own object it is exact: the scaled
// centre, unturned.
btTransform LocalPose(const Collider& c, const Rigidbody& rb, const btTransform& bodyInverse) {
    if (c.gameObject() == rb.gameObject()) {
        const Vector3 scaled = Vector3::Scale(c.center(), c.transform()->lossyScale());
        return btTransform(btQuaternion::getIdentity(), ToBt(scaled));
    }
    return bodyInverse * ColliderWorld(c);
}

// The broadphase decides which pairs reach the narrow phase: never two colliders of one body,
// only layers the matrix lets collide (and neither side excludes), and only pairs that can
// give a response or a hook.
class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // The proxies hold the layers of their objects (KeepLayersOnProxy): the same rule as
        // the last line below, most often the one that turns the pair down.
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
            return false;
        const auto* o0 = OwnerOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const auto* o1 = OwnerOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!o0 || !o1) return false;
        Rigidbody* b0 = OwnerBody(o0);
        Rigidbody* b1 = OwnerBody(o1);
        if (b0 && b0 == b1) return false;
        const bool trigger = IsTriggerObject(o0) || IsTriggerObject(o1);
        const bool anyBody = b0 || b1;
        if (!(trigger && anyBody) && !(!trigger && (IsDynamic(b0) || IsDynamic(b1)))) return false;
        // Each way round: the matrix is symmetric, a collider's exclude layers are not.
        return (CollidesWith(world_, o0) & LayerBits(o1)) != 0 &&
               (CollidesWith(world_, o1) & LayerBits(o0)) != 0;
    }

private:
    const PhysicsWorld& world_;
};

// Bullet sweeps every body that moves more than its motion threshold in a step against the
// world, twice: once for its predictive contacts and once to clamp its motion. Shells are
// small and fast and spend most of their flight over open water, where the sweep finds
// nothing. Before each of the two passes, a box query of the broadphase over the swept path
// (the same bounds, at the same moment, as the sweep itself sees) looks for anything the
// sweep could hit; where there is nothing, the body is left out of that pass. Every object a
// sweep can report lies in that box and passes the same pair filter, so the hits are the same.
//
// Only solid objects on a layer that the body's layers meet can pass the filter (the matrix is
// symmetric), and in a battle those are few: the hulls a shell may hit, not the other shells
// and the triggers around it. Each pass sorts the broadphase's solid objects by layer once;
// a body whose layers meet few of them looks only at those (their boxes in the broadphase's
// tree, as the tree query sees them), the others query the tree.
class SweptWorld : public btDiscreteDynamicsWorld {
public:
    SweptWorld(btDispatcher* dispatcher, SwarmBroadphase* broadphase, btConstraintSolver* solver,
               btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), tree_(broadphase) {}

    // The pair filter whose layer rule the per-layer lists follow; without it every body
    // queries the tree.
    void SetLayerFilter(const btOverlapFilterCallback* filter) { layerFilter_ = filter; }

protected:
    // Bullet's pass works out every body's motion to find the few it sweeps: it is given only
    // those, in their order (the others it would pass over: they keep their hit fraction of 1).
    void createPredictiveContacts(btScalar dt) override {
        FindSweeps(dt, false);
        releasePredictiveContacts();
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            m_nonStaticRigidBodies[i]->setHitFraction(1.f);
        if (!sweeping_.empty())
            createPredictiveContactsInternal(sweeping_.data(), static_cast<int>(sweeping_.size()),
                                             dt);
    }
    // Bullet damps each body's velocities by its own damping before it predicts the body's
    // motion. Ours have none of it (the drags are applied with the forces, and none has Bullet's
    // additional damping), and a factor of one to the power of the step leaves a velocity as it
    // is: the two powers worked out for every body in every step are passed over.
    //
    // Bullet predicts the pose of every body, asleep or not, and a sleeping body's prediction
    // is the same in every step: its pose, its velocities (zero) and the step are those of the
    // step before. The prediction is worked out from those alone, so a sleeping body whose
    // inputs and predicted pose are, bit for bit, those of its last prediction already holds
    // what the prediction would write, and it is passed over. So is its damping: whatever a
    // body's damping, velocities that are both zero stay so.
    void predictUnconstraintMotion(btScalar dt) override {
        const int count = m_nonStaticRigidBodies.size();
        if (predictions_.size() != static_cast<std::size_t>(count))
            predictions_.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject()) continue;
            const bool active = body->isActive();
            Prediction& last = predictions_[static_cast<std::size_t>(i)];
            if (!active && last.Holds(*body, dt)) continue;
            if (body->getLinearDamping() != 0 || body->getAngularDamping() != 0)
                body->applyDamping(dt);
            btTransform& predicted = body->getInterpolationWorldTransform();
            body->predictIntegratedTransform(dt, predicted);
            if (!active && Prediction::Unmoving(*body)) last.Keep(*body, dt);
        }
    }
    // Three of Bullet's passes over every body do nothing in this world: its gravity is zero
    // (the bodies take theirs from it and Integrate applies ours to the velocities), no force
    // is ever given to a Bullet body (so none is left to clear), and no body has a motion
    // state to be told its pose.
    void applyGravity() override {}
    void clearForces() override {}
    void synchronizeMotionStates() override {}
    void integrateTransforms(btScalar dt) override {
        PauseClearSweeps(dt);
        btDiscreteDynamicsWorld::integrateTransforms(dt);
        ResumeSweeps();
    }

private:
    struct PathProbe : btBroadphaseAabbCallback {
        PathProbe(btBroadphaseProxy* self, btOverlapFilterCallback* filter)
            : self(self), filter(filter) {}
        bool process(const btBroadphaseProxy* proxy) override {
            if (found || proxy == self) return true;
            // The sweep passes through what takes no contact response (triggers), as Bullet's
            // own sweep callback does, so only solid things count.
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object && !object->hasContactResponse()) return true;
            auto* other = const_cast<btBroadphaseProxy*>(proxy);
            if (!filter || filter->needBroadphaseCollision(other, self)) found = true;
            return true;
        }
        btBroadphaseProxy* self;
        btOverlapFilterCallback* filter;
        bool found = false;
    };

    // The bodies that the coming pass would sweep in vain get no sweep in it. Between the two
    // passes of a step only the solver changes a body's motion, and it leaves most bodies as
    // they were: a body found then with the same place and velocity has the same path, which
    // is looked at again among the boxes as they stand now.
    void PauseClearSweeps(btScalar dt) {
        FindSweeps(dt, true);
        for (const Paused& p : paused_) p.body->setCcdMotionThreshold(0);
    }

    // Whether Bullet sweeps a body in a pass, kept apart from the path itself: every pass
    // looks at every body's, few bodies have a path.
    struct PathHead {
        const btRigidBody* body = nullptr;
        bool sweeps = false;
        bool unlisted = false;  // not in the broadphase (Bullet sweeps it all the same)
    };
    // A swept body's path in a pass: the box it sweeps through and what the box was worked
    // out from.
    struct Path {
        btVector3 from, velocity;
        btVector3 lo, hi;
        btScalar threshold = 0;
        bool byList = false;  // its layers are known: the per-layer lists may be looked at
        std::uint32_t meets = 0;
    };

    // Works out whether Bullet sweeps the body in the coming pass, and where (`path` is set
    // only for a body it sweeps).
    void FindPath(btRigidBody* body, btScalar dt, PathHead& head, Path& path) const {
        head.body = body;
        head.sweeps = false;
        head.unlisted = false;
        // Asleep first: most bodies are, and that is read where the body's flags are.
        if (!body->isActive() || body->isStaticOrKinematicObject()) return;
        // Only a convex shape gets a threshold (RebuildBody): Bullet sweeps no other.
        const btScalar threshold2 = body->getCcdSquareMotionThreshold();
        if (threshold2 == 0) return;
        if (!body->getBroadphaseHandle()) {
            head.unlisted = true;
            return;
        }
        // The step moves the body's centre by its velocity times the step, as Bullet
        // integrates it (the turn leaves the centre where it is). Whether the motion is over
        // the threshold only saves work: a body left in the pass is swept as before.
        const btVector3& from = body->getWorldTransform().getOrigin();
        const btVector3& velocity = body->getLinearVelocity();
        const btVector3 motion = velocity * dt;
        if (motion.length2() < threshold2 * kSureBelow) return;  // no sweep anyway
        const btVector3 to = from + motion;
        if (!(threshold2 < (to - from).length2())) return;
        head.sweeps = true;
        path.from = from;
        path.velocity = velocity;
        // The swept sphere's path, with room for rounding.
        const btScalar r = body->getCcdSweptSphereRadius() + kSlack;
        path.lo = from;
        path.hi = from;
        path.lo.setMin(to);
        path.hi.setMax(to);
        path.lo -= btVector3(r, r, r);
        path.hi += btVector3(r, r, r);
        path.threshold = body->getCcdMotionThreshold();
        path.byList = body->getUserIndex3() == kCollidesWithKept;
        path.meets = static_cast<std::uint32_t>(body->getUserIndex2());
    }

    // The bodies of the coming pass that Bullet would sweep: those with something in the
    // swept path (`sweeping_`) and those with nothing (`paused_`). `again`: the second pass of
    // the step, after the first one's paths were found.
    void FindSweeps(btScalar dt, bool again) {
        paused_.clear();
        sweeping_.clear();
        layersSorted_ = false;
        btOverlapFilterCallback* filter = getPairCache()->getOverlapFilterCallback();
        const bool byLayer = filter && filter == layerFilter_;
        const auto count = static_cast<std::size_t>(m_nonStaticRigidBodies.size());
        if (!again || heads_.size() != count) {
            again = false;
            heads_.resize(count);  // each found below
            paths_.resize(count);
        }
        // The paths first, and the layers those to look for by list meet; the bodies swept or
        // out of the broadphase, in their order, are the only ones the pass looks at further.
        std::uint32_t wanted = 0;
        looked_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[static_cast<int>(i)];
            PathHead& head = heads_[i];
            Path& path = paths_[i];
            if (!again || head.body != body) {
                FindPath(body, dt, head, path);
            } else if (head.sweeps && (!(body->getWorldTransform().getOrigin() == path.from) ||
                                       !(body->getLinearVelocity() == path.velocity))) {
                FindPath(body, dt, head, path);  // the solver moved it
            }
            if (!head.sweeps && !head.unlisted) continue;
            looked_.push_back(i);
            if (head.sweeps && path.byList) wanted |= path.meets;
        }
        for (const std::size_t i : looked_) {
            btRigidBody* body = m_nonStaticRigidBodies[static_cast<int>(i)];
            const Path& path = paths_[i];
            if (heads_[i].unlisted) {
                if (!again) sweeping_.push_back(body);  // as Bullet would take it: no look
                continue;
            }
            // A body found not swept in the first pass keeps no pause in the second: Bullet
            // looks at it as it would have (it is not among those looked at).
            PathProbe probe(body->getBroadphaseHandle(), filter);
            if (byLayer && path.byList) {
                if (!layersSorted_) SortSolidsByLayer(wanted);
                // Most of the layers a body meets hold no solid object at all.
                const std::uint32_t meets = path.meets & solidLayers_;
                if (SolidsOn(meets) <= kListLimit)
                    ProbeLists(meets, path.lo, path.hi, probe);
                else
                    ProbeTrees(*tree_, path.lo, path.hi, probe);
            } else {
                ProbeTrees(*tree_, path.lo, path.hi, probe);
            }
            if (probe.found) {
                if (!again) sweeping_.push_back(body);
                continue;
            }
            paused_.push_back({body, path.threshold});
        }
    }

    // The broadphase's box query over its trees, stopped at the first solid thing found. A body
    // of the swarm meets nothing in the swarm's tree.
    void ProbeTrees(SwarmBroadphase& tree, const btVector3& lo, const btVector3& hi,
                    PathProbe& probe) {
        const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
        const btDbvt* sets[] = {&tree.m_sets[0], &tree.m_sets[1],
                                SwarmBroadphase::InSwarm(probe.self) ? nullptr : &tree.swarm()};
        for (const btDbvt* set : sets) {
            if (!set || !set->m_root) continue;
            stack_.clear();
            stack_.push_back(set->m_root);
            while (!stack_.empty()) {
                const btDbvtNode* n = stack_.back();
                stack_.pop_back();
                if (!Intersect(n->volume, box)) continue;
                if (n->isinternal()) {
                    stack_.push_back(n->childs[0]);
                    stack_.push_back(n->childs[1]);
                    continue;
                }
                probe.process(static_cast<btDbvtProxy*>(n->data));
                if (probe.found) return;
            }
        }
    }

    // The solid objects in the broadphase by the layers they are on (an object on several
    // layers in each of their lists).
    // Only the layers in `wanted` (those the bodies to look for meet) are listed.
    void SortSolidsByLayer(std::uint32_t wanted) {
        layersSorted_ = true;
        for (auto& list : solids_) list.clear();
        solidLayers_ = 0;
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            const btCollisionObject* object = m_collisionObjects[i];
            if (!object->hasContactResponse()) continue;
            std::uint32_t layers = 0;
            if (object->getUserIndex3() == kCollidesWithKept) {
                layers = static_cast<std::uint32_t>(object->getUserIndex());  // a body's
            } else {
                const CollisionOwner* owner = OwnerOf(object);
                if (!owner || (!owner->body && !owner->collider)) continue;  // the filter's no
                layers = LayerBits(owner);
            }
            layers &= wanted;
            if (layers == 0) continue;
            const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
            if (!proxy || !proxy->leaf) continue;
            solidLayers_ |= layers;
            for (std::uint32_t bits = layers; bits != 0; bits &= bits - 1)
                solids_[std::countr_zero(bits)].push_back({proxy->leaf->volume, proxy});
        }
    }

    std::size_t SolidsOn(std::uint32_t layers) const {
        std::size_t n = 0;
        for (std::uint32_t bits = layers; bits != 0; bits &= bits - 1)
            n += solids_[std::countr_zero(bits)].size();
        return n;
    }

    // The box query over the solid objects on the given layers, as their tree boxes stand.
    void ProbeLists(std::uint32_t layers, const btVector3& lo, const btVector3& hi,
                    PathProbe& probe) {
        const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
        for (std::uint32_t bits = layers; bits != 0; bits &= bits - 1) {
            for (const Solid& solid : solids_[std::countr_zero(bits)]) {
                if (!Intersect(solid.volume, box)) continue;
                probe.process(solid.proxy);
                if (probe.found) return;
            }
        }
    }

    void ResumeSweeps() {
        for (const Paused& p : paused_) p.body->setCcdMotionThreshold(p.threshold);
        paused_.clear();
    }

    // A sleeping body's last prediction, made with both its velocities zero: the pose and
    // the step it was worked out from, and the pose it wrote.
    struct Prediction {
        const btRigidBody* body = nullptr;
        btScalar dt = 0;
        btTransform from, to;
        static bool Same(const void* a, const void* b, std::size_t size) {
            return std::memcmp(a, b, size) == 0;
        }
        static bool Zero(const btVector3& v) {
            static constexpr unsigned char zero[sizeof v] = {};
            return Same(&v, zero, sizeof v);
        }
        static bool Unmoving(const btRigidBody& b) {
            return Zero(b.getLinearVelocity()) && Zero(b.getAngularVelocity());
        }
        bool Holds(const btRigidBody& b, btScalar step) const {
            return body == &b && Same(&dt, &step, sizeof dt) &&
                   Same(&from, &b.getWorldTransform(), sizeof from) &&
                   Same(&to, &b.getInterpolationWorldTransform(), sizeof to) && Unmoving(b);
        }
        void Keep(const btRigidBody& b, btScalar step) {
            body = &b;
            dt = step;
            from = b.getWorldTransform();
            to = b.getInterpolationWorldTransform();
        }
    };
    std::vector<Prediction> predictions_;  // by place in the list of bodies

    static constexpr btScalar kSlack = 0.05f;
    // Squared motions under this share of the threshold's are below it whatever the rounding.
    static constexpr btScalar kSureBelow = 0.98f;
    // Up to this many solid objects on a body's layers are looked at one by one; more take the
    // tree query.
    static constexpr std::size_t kListLimit = 48;
    struct Paused {
        btRigidBody* body;
        btScalar threshold;
    };
    std::vector<Paused> paused_;
    // Of the step's first pass, by place in the list (a path only where its head sweeps).
    std::vector<PathHead> heads_;
    std::vector<Path> paths_;
    std::vector<std::size_t> looked_;       // scratch of FindSweeps
    std::vector<btRigidBody*> sweeping_;    // of this pass: the bodies its sweep may stop
    SwarmBroadphase* tree_;                 // the broadphase
    std::vector<const btDbvtNode*> stack_;  // scratch of ProbeTrees
    const btOverlapFilterCallback* layerFilter_ = nullptr;
    // A solid object's box in the tree, copied beside it so that the lists are read in order.
    struct Solid {
        btDbvtVolume volume;
        const btDbvtProxy* proxy;
    };
    std::array<std::vector<Solid>, 32> solids_;  // of this pass, by layer
    std::uint32_t solidLayers_ = 0;              // the layers with a list of this pass
    bool layersSorted_ = false;
};

// Children of a body's compound shape may sit on other layers than their siblings (and
// exclude other layers): the rule is checked again per child pair.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    const auto* c0 = static_cast<const Collider*>(s0->getUserPointer());
    const auto* c1 = static_cast<const Collider*>(s1->getUserPointer());
    if (!c0 || !c1) return true;
    return PhysicsWorld::Get().Meets(*c0->state(), *c1->state());
}

// Before a query every object's box in the broadphase must hold the object where it stands.
// After a step, the box of a body the step moved already spans the path it was to take, which
// for most (shells in free flight) ends where the body is now: only an object found outside
// its box gets a new one. The query itself tests the shapes, so a box a little larger than
// its object changes no result. The step looks at what it moved, the syncs keep what they
// placed, and a query's sync looks at those only.
bool OutsideItsBox(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return false;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3& boxLo = proxy->m_aabbMin;
    const btVector3& boxHi = proxy->m_aabbMax;
    return !(boxLo.x() <= lo.x() && boxLo.y() <= lo.y() && boxLo.z() <= lo.z() &&
             hi.x() <= boxHi.x() && hi.y() <= boxHi.y() && hi.z() <= boxHi.z());
}

enum class Phase { Enter, Stay, Exit };

// The body a collider belongs to, as Collider::attachedRigidbody() answers, read from its state
// while it is in the world.
Rigidbody* AttachedBody(const Collider& c, const ColliderState& s) {
    return s.registered ? s.body : c.attachedRigidbody();
}

// Whether anyone on the collider's object or on its body's could hear its contacts: found by a
// look at their components, kept until a component comes or goes anywhere or the body changes.
// Most colliders in a contact have nobody: they are passed over before anything else.
void FindReceivers(Collider& c, ColliderState& s, Rigidbody* rb) {
    ContactHearing& h = s.hearing;
    h.seen = ChangeCounts::components();
    h.body = rb;
    s.heard.clear();
    static std::vector<Behaviour*> found;
    GameObject* own = c.gameObject();
    GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
    own->GetComponents(found);
    s.heard.assign(found.begin(), found.end());
    s.heardOwn = static_cast<std::uint32_t>(s.heard.size());
    if (bodyObject && bodyObject != own) {
        bodyObject->GetComponents(found);
        s.heard.insert(s.heard.end(), found.begin(), found.end());
    }
    h.any = !s.heard.empty();
    const bool one = s.heard.size() == 1;
    h.only = one ? s.heard.front() : Ref<Behaviour>();
    h.onlyObject = one ? (s.heardOwn == 1 ? own : bodyObject) : nullptr;
}

const ContactHearing& HearingOf(Collider& c, ColliderState& s, Rigidbody* rb) {
    if (s.hearing.seen != ChangeCounts::components() || s.hearing.body != rb)
        FindReceivers(c, s, rb);
    return s.hearing;
}

// Whether a hook was called (which may have changed anything). `prepare(rb)` is given the
// receiver's body.
template <class P, class F>
bool ForReceivers(Collider& receiver, ColliderState& s, P&& prepare, F&& call) {
    Rigidbody* rb = AttachedBody(receiver, s);
    const ContactHearing& h = HearingOf(receiver, s, rb);
    if (!h.any) return false;
    if (h.only.Raw()) {
        // Most often one behaviour hears it, on its own object or on its body's (only ever
        // another object): the walk below would call it alone, without a snapshot.
        Behaviour* b = h.only.Get();
        if (!b || !h.onlyObject.IsAlive() || !h.onlyObject.Raw()->activeInHierarchy()) return false;
        prepare(rb);
        call(*b);
        return true;
    }
    // The behaviours found by that look, while no component came or went since (a hook may
    // have added one): each object's as its components hold them now.
    const auto gather = [&s](int side, const GameObject& go,
                             std::vector<Behaviour*>& out) -> Behaviour* {
        if (s.hearing.seen != ChangeCounts::components()) {
            go.GetComponents(out);
            return nullptr;
        }
        out.clear();
        const std::size_t from = side == 0 ? 0 : s.heardOwn;
        const std::size_t to = side == 0 ? s.heardOwn : s.heard.size();
        if (to - from == 1) return s.heard[from].Get();
        for (std::size_t i = from; i < to; ++i) {
            if (Behaviour* b = s.heard[i].Get()) out.push_back(b);
        }
        return nullptr;
    };
    return ForGatheredReceivers(
        receiver.gameObject(), rb ? rb->gameObject() : nullptr, gather, [&] { prepare(rb); }, call);
}

template <class F>
bool ForReceivers(Collider& receiver, F&& call) {
    return ForReceivers(
        receiver, *receiver.state(), [](Rigidbody*) {}, call);
}

void DeliverTrigger(Phase phase, Collider& receiver, Collider& other) {
    ForReceivers(receiver, [&](Behaviour& b) {
        switch (phase) {
            case Phase::Enter:
                GuardHook("OnTriggerEnter", [&] { b.OnTriggerEnter(other); });
                break;
            case Phase::Stay:
                GuardHook("OnTriggerStay", [&] { b.OnTriggerStay(other); });
                break;
            case Phase::Exit:
                GuardHook("OnTriggerExit", [&] { b.OnTriggerExit(other); });
                break;
        }
    });
}

// The collisions handed to hooks, one per nesting level of delivery (a hook that ends a
// pair delivers its exit inside the outer delivery), reused so that a warm step allocates
// nothing.
ScratchStack<Collision>& CollisionScratch() {
    static ScratchStack<Collision> scratch;
    return scratch;
}

// `fill(collision, body)` builds the collision (the receiver's body given) once someone is
// found to hear it: a side with nobody to hear it takes no collision at all. Whether a hook
// was called.
template <class P>
bool DeliverCollision(Phase phase, Collider& receiver, ColliderState& state, P&& fill) {
    std::optional<ScratchStack<Collision>::Lease> lease;
    const auto prepare = [&](Rigidbody* rb) {
        lease.emplace(CollisionScratch());
        fill(**lease, rb);
    };
    return ForReceivers(receiver, state, prepare, [&](Behaviour& b) {
        const Collision& collision = **lease;
        switch (phase) {
            case Phase::Enter:
                GuardHook("OnCollisionEnter", [&] { b.OnCollisionEnter(collision); });
                break;
            case Phase::Stay:
                GuardHook("OnCollisionStay", [&] { b.OnCollisionStay(collision); });
                break;
            case Phase::Exit:
                GuardHook("OnCollisionExit", [&] { b.OnCollisionExit(collision); });
                break;
        }
    });
}

// The collision as seen from `self` (a or b of the record, both live, with their bodies); no
// contacts when `points` is null. The table holds the points as a sees them: b's side turns
// them round.
void FillCollision(Collision& c, const ContactRecord& r, const PairPoint* points, bool fromA,
                   Collider& self, const Rigidbody* selfBody, Collider& other,
                   const Rigidbody* otherBody) {
    c.collider = &other;
    c.impulse = Vector3::Zero();
    if (points) {
        c.contacts.resize(r.pointCount);
        ContactPoint* to = c.contacts.data();
        for (const PairPoint* from = points; from != points + r.pointCount; ++from, ++to) {
            to->point = from->point;
            to->normal = fromA ? from->normal : -from->normal;
            to->separation = from->separation;
            to->thisCollider = &self;
            to->otherCollider = &other;
        }
        c.impulse = fromA ? r.impulse : -r.impulse;
    } else {
        c.contacts.clear();
    }
    c.relativeVelocity =
        PhysicsWorld::ContactVelocity(selfBody) - PhysicsWorld::ContactVelocity(otherBody);
}

void Deliver(Phase phase, const ContactRecord& r, const PairPoint* points) {
    Collider* a = r.a.Get();
    Collider* b = r.b.Get();
    if (!a || !b) return;
    if (r.trigger) {
        DeliverTrigger(phase, *a, *b);
        if (r.a.Get() && r.b.Get()) DeliverTrigger(phase, *b, *a);
        return;
    }
    if (phase == Phase::Exit) points = nullptr;
    // Both sides are live here, and stay so until a hook runs.
    ColliderState& sa = *r.stateA;
    ColliderState& sb = *r.stateB;
    if (DeliverCollision(phase, *a, sa, [&](Collision& c, const Rigidbody* rb) {
            FillCollision(c, r, points, true, *a, rb, *b, AttachedBody(*b, sb));
        })) {
        a = r.a.Get();
        b = r.b.Get();
        if (!a || !b) return;
    }
    DeliverCollision(phase, *b, sb, [&](Collision& c, const Rigidbody* rb) {
        FillCollision(c, r, points, false, *b, rb, *a, AttachedBody(*a, sa));
    });
}
// The places of `keys` in the order of the keys, equal keys in the order they were found (a
// stable byte-wise radix sort over the bytes in which the keys differ; small or ordered lists
// as they are). `scratch` is the sort's.
void OrderByKey(const std::vector<std::uint64_t>& keys, std::vector<std::uint32_t>& order,
                std::vector<std::pair<std::uint64_t, std::uint32_t>> (&scratch)[2]) {
    const std::size_t n = keys.size();
    order.resize(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
    if (n < 2) return;
    std::uint64_t differ = 0;
    bool ordered = true;
    for (std::size_t i = 1; i < n; ++i) {
        differ |= keys[i] ^ keys[0];
        ordered = ordered && keys[i - 1] <= keys[i];
    }
    if (ordered) return;
    if (n < 64) {
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::uint32_t x, std::uint32_t y) { return keys[x] < keys[y]; });
        return;
    }
    auto& sorted = scratch[0];
    auto& moved = scratch[1];
    sorted.resize(n);
    moved.resize(n);
    for (std::size_t i = 0; i < n; ++i) sorted[i] = {keys[i], static_cast<std::uint32_t>(i)};
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xFFu) == 0) continue;
        std::uint32_t start[257] = {};
        for (const auto& k : sorted) ++start[((k.first >> shift) & 0xFFu) + 1];
        for (int d = 0; d < 256; ++d) start[d + 1] += start[d];
        for (const auto& k : sorted) moved[start[(k.first >> shift) & 0xFFu]++] = k;
        sorted.swap(moved);
    }
    for (std::size_t i = 0; i < n; ++i) order[i] = sorted[i].second;
}

std::uint64_t PairKey(const ContactFace& a, const ContactFace& b) {
    return (static_cast<std::uint64_t>(a.id) << 32) | b.id;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<TriggerDispatcher>(config_.get());
    auto broadphase = std::make_unique<SwarmBroadphase>();
    // Pairs whose boxes no longer meet are dropped in the step that parts them. By default only
    // a tenth of the pairs is looked at per step, and only in steps where something moved, so a
    // body teleported out of a trigger could keep its pair (and the contact point Bullet keeps
    // refreshing as a deep overlap) for ever once nothing moves any more.
    broadphase->m_cupdates = 100;
    broadphase->m_deferedcollide = true;
    broadphase_ = std::move(broadphase);
    solver_ = std::make_unique<ContactSolver>();
    auto world = std::make_unique<SweptWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                              config_.get());
    SweptWorld* swept = world.get();
    world_ = std::move(world);
    world_->setGravity(btVector3(0, 0, 0));  // gravity is applied by Integrate
    // Bounds are refreshed for awake objects only: whatever is placed anew is woken (bodies,
    // moved solid colliders) or always awake (triggers, kinematic bodies), and a sleeping
    // body's compound refreshes its own when a child moves.
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<LayerFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    swept->SetLayerFilter(filter_.get());
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    ResetSettings();
}

PhysicsWorld::~PhysicsWorld() {
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
}

void PhysicsWorld::StartAfresh() {
    // Something outlived its scene.
    if (!colliders_.empty() || !bodies_.empty() || !joints_.empty()) return;
    this->~PhysicsWorld();
    new (this) PhysicsWorld();
}

void PhysicsWorld::ResetSettings() {
    for (auto& row : matrix_) row = ~0u;
    OnMatrixChanged();
    gravity_ = {0.0f, -9.81f, 0.0f};
    queriesHitTriggers_ = true;
}

void PhysicsWorld::SetCollides(int layer1, int layer2, bool collide) {
    const std::uint32_t b1 = 1u << layer2, b2 = 1u << layer1;
    if (collide) {
        matrix_[layer1] |= b1;
        matrix_[layer2] |= b2;
    } else {
        matrix_[layer1] &= ~b1;
        matrix_[layer2] &= ~b2;
    }
    OnMatrixChanged();
}

void PhysicsWorld::OnMatrixChanged() {
    for (Rigidbody* rb : bodies_) UpdateCollidesWith(*rb->state());
    UpdateStandaloneLayers();
    UpdateSwarmLayers();
    matrixChanged_ = true;
}

// ---- membership ----

void PhysicsWorld::AddCollider(Collider* c) {
    ColliderState& s = *c->state();
    if (s.registered) return;
    touched_ = true;
    s.registered = true;
    s.shapeDirty = true;
    s.order = nextOrder_++;
    s.foundEpoch = 0;  // its body is looked for again
    s.owner.collider = c;
    colliders_.push_back(c);
    FacesChanged();
    lastQuerySyncFrame_ = -1;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    ColliderState& s = *c->state();
    if (!s.registered) return;
    touched_ = true;
    EndPairsOf(c);
    Detach(*c);
    s.registered = false;
    FacesChanged();
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    BodyState& s = *rb->state();
    if (s.registered) return;
    touched_ = true;
    s.registered = true;
    s.owner.body = rb;
    if (!s.body) {
        s.empty = std::make_unique<btEmptyShape>();
        btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, s.empty.get());
        s.body = std::make_unique<btRigidBody>(info);
        s.body->setUserPointer(&s.owner);
        s.body->setSleepingThresholds(0.1f, 0.1f);
    }
    s.body->setLinearVelocity(ToBt(s.velocity));
    s.body->setAngularVelocity(ToBt(s.angularVelocity));
    s.synced = false;
    s.shapeDirty = true;
    s.transformEpoch = 0;
    bodies_.push_back(rb);
    FacesChanged();
    bodyByObject_[rb->gameObject()] = rb;
    ForgetBodiesBelow(*rb);
    lastQuerySyncFrame_ = -1;
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    BodyState& s = *rb->state();
    if (!s.registered) return;
    touched_ = true;
    // In the order they joined the world, as the list of every collider holds them.
    std::vector<Collider*> attached = s.attached;
    std::sort(attached.begin(), attached.end(), JoinedBefore);
    for (Collider* c : attached) {
        if (c->state()->body == rb) {
            EndPairsOf(c);
            Detach(*c);
        }
    }
    s.colliders.clear();
    s.attached.clear();
    s.own = nullptr;
    s.velocity = FromBt(s.body->getLinearVelocity());
    s.angularVelocity = FromBt(s.body->getAngularVelocity());
    // Its joints go with it: a constraint must not outlive a body it holds.
    for (ConfigurableJoint* joint : joints_) {
        JointState& js = *joint->state();
        if (js.inWorld && (js.a == s.body.get() || js.b == s.body.get())) DropJoint(js);
    }
    if (s.inWorld) {
        ForgetBoxCheck(s.body.get());
        world_->removeRigidBody(s.body.get());
        s.inWorld = false;
    }
    s.registered = false;
    FacesChanged();
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
    auto it = bodyByObject_.find(rb->gameObject());
    if (it != bodyByObject_.end() && it->second == rb) bodyByObject_.erase(it);
    ForgetBodiesBelow(*rb);
    lastQuerySyncFrame_ = -1;
}

void PhysicsWorld::AddJoint(ConfigurableJoint* joint) {
    JointState& s = *joint->state();
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    joints_.push_back(joint);
}

void PhysicsWorld::RemoveJoint(ConfigurableJoint* joint) {
    JointState& s = *joint->state();
    if (!s.registered) return;
    if (s.inWorld) DropJoint(s);
    s.registered = false;
    std::erase(joints_, joint);
}

void PhysicsWorld::DropJoint(JointState& s) {
    world_->removeConstraint(s.constraint.get());
    s.constraint.reset();
    // What it held moves freely from now on, asleep or not.
    if (s.a) s.a->activate(true);
    if (s.b) s.b->activate(true);
    s.a = s.b = nullptr;
    s.inWorld = false;
}

void PhysicsWorld::SyncJoints() {
    for (ConfigurableJoint* joint : joints_) {
        JointState& s = *joint->state();
        Rigidbody* own = joint->gameObject()->GetComponent<Rigidbody>();
        Rigidbody* other = joint->connectedBody();
        const bool ownIn = own && own->state()->registered && own->state()->inWorld;
        const bool otherIn = other && other->state()->registered && other->state()->inWorld;
        const bool holds = ownIn && (!other || otherIn) && !joint->ConnectedBodyLost() &&
                           (IsDynamic(own) || IsDynamic(other));
        btRigidBody* a = holds ? own->state()->body.get() : nullptr;
        btRigidBody* b = holds && other ? other->state()->body.get() : nullptr;
        if (s.inWorld && (s.dirty || !holds || a != s.a || b != s.b)) DropJoint(s);
        if (!holds) continue;
        Rigidbody* still = !IsDynamic(own) ? own : (other && !IsDynamic(other) ? other : nullptr);
        if (s.inWorld) {
            if (still && still->transform()->position() != s.heldAt) {
                s.heldAt = still->transform()->position();
                (still == own ? other : own)->state()->body->activate(true);
            }
            continue;
        }
        if (still) s.heldAt = still->transform()->position();
        const Vector3 point = own->transform()->TransformPoint(joint->anchor_);
        if (s.configureAnchor) {
            joint->connectedAnchor_ =
                other ? other->transform()->InverseTransformPoint(point) : point;
            s.configureAnchor = false;
        }
        btRigidBody& bodyA = *own->state()->body;
        const btVector3 pivotA = BodyWorld(*own).inverse() * ToBt(point);
        std::unique_ptr<btPoint2PointConstraint> constraint;
        if (other) {
            const Vector3 held = other->transform()->TransformPoint(joint->connectedAnchor_);
            btRigidBody& bodyB = *other->state()->body;
            constraint = std::make_unique<btPoint2PointConstraint>(
                bodyA, bodyB, pivotA, BodyWorld(*other).inverse() * ToBt(held));
            bodyB.activate(true);
        } else {
            constraint = std::make_unique<btPoint2PointConstraint>(bodyA, pivotA);
            constraint->setPivotB(ToBt(joint->connectedAnchor_));
        }
        bodyA.activate(true);
        // The two bodies it holds do not collide with each other.
        world_->addConstraint(constraint.get(), true);
        s.constraint = std::move(constraint);
        s.a = a;
        s.b = b;
        s.inWorld = true;
        s.dirty = false;
    }
}

void PhysicsWorld::MarkBodyDirty(Rigidbody* rb) {
    rb->state()->shapeDirty = true;
    touched_ = true;
}

// A body that comes or goes changes the body only of the colliders on its object and below
// it: they look for theirs again at the next walk (the others keep what they found).
void PhysicsWorld::ForgetBodiesBelow(const Rigidbody& rb) {
    ForgetBodiesBelow(*rb.transform());
}

void PhysicsWorld::ForgetBodiesBelow(const Transform& t) {
    t.gameObject()->GetComponents(scratchColliders_);
    for (Collider* c : scratchColliders_) c->state()->foundEpoch = 0;
    for (const Transform* child : t.children()) ForgetBodiesBelow(*child);
}

Rigidbody* PhysicsWorld::FindBody(const Collider& c) const {
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        auto it = bodyByObject_.find(t->gameObject());
        if (it != bodyByObject_.end()) return it->second;
    }
    return nullptr;
}

// Takes a collider out of the world: out of its body's shape, or its own object removed.
void PhysicsWorld::Detach(Collider& c) {
    ColliderState& s = *c.state();
    FacesChanged();
    if (s.body) {
        BodyState& bs = *s.body->state();
        auto it = std::find(bs.colliders.begin(), bs.colliders.end(), &c);
        if (it != bs.colliders.end()) {
            bs.colliders.erase(it);
            bs.shapeDirty = true;
            if (bs.own == &c) bs.own = nullptr;
        }
        std::erase(bs.attached, &c);
        s.body = nullptr;
    }
    if (s.standaloneInWorld) {
        ForgetBoxCheck(s.object.get());
        world_->removeCollisionObject(s.object.get());
        s.standaloneInWorld = false;
    }
}

void PhysicsWorld::BuildShape(Collider& c, bool forBody, const Vector3& scale) {
    ColliderState& s = *c.state();
    const ColliderShape d = c.Shape();
    FacesChanged();
    const Vector3 sc = AbsScale(scale);
    const float maxScale = std::max({sc.x, sc.y, sc.z});
    s.mesh.reset();
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            const Vector3 half = Vector3::Scale(AbsScale(d.size), sc) * 0.5f;
            s.shape = std::make_unique<btBoxShape>(ToBt(half));
            break;
        }
        case ColliderShape::Kind::Sphere:
            s.shape = std::make_unique<btSphereShape>(std::max(0.0f, d.radius * maxScale));
            break;
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(d.direction, 0, 2);
            const float axisScale = sc[axis];
            const float sideScale = std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
            const float r = std::max(0.0f, d.radius * sideScale);
            const float cyl = std::max(0.0f, d.height * axisScale - 2.0f * r);
            if (axis == 0)
                s.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
            else if (axis == 1)
                s.shape = std::make_unique<btCapsuleShape>(r, cyl);
            else
                s.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            const auto& verts = *d.vertices;
            const auto& tris = *d.triangles;
            if (forBody) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (const Vector3& v : verts)
                    hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
                hull->recalcLocalAabb();
                s.shape = std::move(hull);
            } else if (tris.size() >= 3) {
                s.mesh = std::make_unique<btTriangleMesh>();
                for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
                    s.mesh->addTriangle(ToBt(Vector3::Scale(verts[tris[i]], scale)),
                                        ToBt(Vector3::Scale(verts[tris[i + 1]], scale)),
                                        ToBt(Vector3::Scale(verts[tris[i + 2]], scale)));
                }
                s.shape = std::make_unique<btBvhTriangleMeshShape>(s.mesh.get(), true);
            } else {
                s.shape = std::make_unique<btEmptyShape>();
            }
            break;
        }
    }
    s.shape->setUserPointer(&c);
    s.builtScale = scale;
    s.builtForBody = forBody;
    s.builtTrigger = c.isTrigger();
    s.shapeDirty = false;
}

void PhysicsWorld::PlaceStandalone(Collider& c) {
    ColliderState& s = *c.state();
    if (!s.object) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setUserPointer(&s.owner);
    }
    s.object->setCollisionShape(s.shape.get());
    s.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                (c.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    s.object->setWorldTransform(ColliderWorld(c));
    s.placedPose = c.transform()->poseVersion();
    s.placed = true;
    // A still solid collider sleeps, as a static body does in Bullet, so that the bodies
    // resting on it can sleep too; triggers stay awake to report what rests inside them.
    s.object->forceActivationState(c.isTrigger() ? ACTIVE_TAG : ISLAND_SLEEPING);
    world_->addCollisionObject(s.object.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter);
    KeepLayersOnProxy(*this, s);
    s.standaloneInWorld = true;
}

void PhysicsWorld::CleanPairs(btCollisionObject* object) {
    if (object && object->getBroadphaseHandle()) {
        world_->getPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(),
                                                    dispatcher_.get());
    }
}

void PhysicsWorld::UpdateMassProps(Rigidbody& rb) {
    BodyState& s = *rb.state();
    btRigidBody& body = *s.body;
    if (rb.isKinematic()) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        if (!s.inertiaSet) {
            btVector3 inertia(0, 0, 0);
            if (!s.colliders.empty())
                body.getCollisionShape()->calculateLocalInertia(rb.mass(), inertia);
            // A body without colliders turns like a unit sphere.
            if (inertia.x() <= 0 || inertia.y() <= 0 || inertia.z() <= 0) {
                inertia = btVector3(0.4f, 0.4f, 0.4f) * rb.mass();
            }
            s.inertia = FromBt(inertia);
        }
        body.setMassProps(rb.mass(), ToBt(s.inertia));
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        if (body.getActivationState() == DISABLE_DEACTIVATION)
            body.forceActivationState(ACTIVE_TAG);
    }
    const auto c = rb.constraints();
    body.setLinearFactor(
        btVector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                  HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                  HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    body.setAngularFactor(
        btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                  HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                  HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    body.updateInertiaTensor();
    // A body that turns alike about every axis (a shell) feels no gyroscopic torque: the
    // solver's term for it would come out zero in every step, so it is left out.
    const bool even = s.inertia.x == s.inertia.y && s.inertia.y == s.inertia.z;
    const int flags = body.getFlags();
    body.setFlags(even ? flags & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                       : flags | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
}

// Gives a body the shape of its colliders (one shape as it is, several as a compound) and
// puts it back into the world so that its broadphase pairs are made afresh.
void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    BodyState& s = *rb.state();
    FacesChanged();
    if (s.inWorld) {
        world_->removeRigidBody(s.body.get());
        s.inWorld = false;
    }
    std::sort(s.colliders.begin(), s.colliders.end(), JoinedBefore);
    s.compound.reset();
    s.layerBits = 0;
    const btTransform bodyWorld = BodyWorld(rb);
    const btTransform inv = bodyWorld.inverse();
    for (Collider* c : s.colliders) {
        c->state()->local = LocalPose(*c, rb, inv);
        s.layerBits |= 1u << (c->state()->layer & 31);
    }
    UpdateCollidesWith(s);
    if (s.colliders.empty()) {
        s.body->setCollisionShape(s.empty.get());
    } else if (s.colliders.size() == 1 &&
               NearTransform(s.colliders[0]->state()->local, btTransform::getIdentity())) {
        s.body->setCollisionShape(s.colliders[0]->state()->shape.get());
    } else {
        s.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.colliders.size()));
        for (Collider* c : s.colliders)
            s.compound->addChildShape(c->state()->local, c->state()->shape.get());
        s.body->setCollisionShape(s.compound.get());
    }
    s.own = OwnCollider(s, rb);
    if (s.own) {
        const Vector3 center = s.own->center();
        s.ownAtOrigin = center.x == 0.0f && center.y == 0.0f && center.z == 0.0f;
    }
    UpdateMassProps(rb);
    s.body->setCenterOfMassTransform(bodyWorld);
    s.syncedPosition = rb.transform()->position();
    s.syncedRotation = rb.transform()->rotation();
    s.synced = true;
    s.poseChecked = false;
    // Fast small bodies (shells) sweep so that they do not pass through hulls. Bullet sweeps
    // only convex shapes: the others get no threshold, which the sweeps' look relies on.
    btVector3 mn, mx;
    s.body->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 ext = (mx - mn) * 0.5f;
    const float minHalf = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
    if (!rb.isKinematic() && !s.colliders.empty() && s.body->getCollisionShape()->isConvex()) {
        s.body->setCcdMotionThreshold(minHalf);
        s.body->setCcdSweptSphereRadius(minHalf * 0.8f);
    } else {
        s.body->setCcdMotionThreshold(0.0f);
    }
    world_->addRigidBody(s.body.get(), static_cast<int>(s.layerBits),
                         static_cast<int>(s.collidesWith));
    s.inWorld = true;
    s.shapeDirty = false;
}

void PhysicsWorld::UpdateCollidesWith(BodyState& s) const {
    s.collidesWith = 0;
    for (const Collider* c : s.colliders) {
        const ColliderState& cs = *c->state();
        s.collidesWith |= matrix_[cs.layer & 31] & ~cs.exclude;
    }
    // Beside the Bullet body as well, for the step's passes over every body: the layers it is
    // on (as its last build found them) and those it meets.
    if (s.body) {
        s.body->setUserIndex(static_cast<int>(s.layerBits));
        s.body->setUserIndex2(static_cast<int>(s.collidesWith));
        s.body->setUserIndex3(kCollidesWithKept);
        KeepLayersOnProxy(*broadphase_, s.body.get(), s.layerBits, s.collidesWith);
    }
}

void PhysicsWorld::UpdateStandaloneLayers() const {
    for (const Collider* c : colliders_) {
        if (c->state()->standaloneInWorld) KeepLayersOnProxy(*this, *c->state());
    }
}

// The swarm's layers: each layer, in order, that meets neither itself nor one taken before it.
// In a battle those are the shells' (no shell meets another) and the firing cones'.
void PhysicsWorld::UpdateSwarmLayers() const {
    std::uint32_t swarm = 0;
    for (int layer = 0; layer < 32; ++layer) {
        const std::uint32_t bit = 1u << layer;
        if ((matrix_[layer] & (swarm | bit)) == 0) swarm |= bit;
    }
    broadphase_->SetSwarmLayers(swarm);
}

// ---- the step ----

bool PhysicsWorld::Sync(float dt, bool forQueries) {
    const bool walks =
        touched_ || posesSeen_ != ChangeCounts::poses() || layersSeen_ != ChangeCounts::layers();
    if (walks) WalkForSync(dt);
    if (matrixChanged_) {
        for (int i = 0; i < world_->getNumCollisionObjects(); ++i) {
            CleanPairs(world_->getCollisionObjectArray()[i]);
        }
        matrixChanged_ = false;
    }
    if (forQueries) UpdateBoxesForQueries();
    return walks;
}

void PhysicsWorld::UpdateBoxesForQueries() {
    // In the order of the world's objects, as a look at every object would give them boxes.
    std::sort(boxChecks_.begin(), boxChecks_.end(),
              [](const btCollisionObject* a, const btCollisionObject* b) {
                  return a->getWorldArrayIndex() < b->getWorldArrayIndex();
              });
    boxChecks_.erase(std::unique(boxChecks_.begin(), boxChecks_.end()), boxChecks_.end());
    for (btCollisionObject* object : boxChecks_) {
        if (OutsideItsBox(*object)) world_->updateSingleAabb(object);
    }
    boxChecks_.clear();
}

void PhysicsWorld::WalkForSync(float dt) {
    // Whatever changes from here on (hooks of the pairs ended below included) is seen by the
    // next sync.
    touched_ = false;
    posesSeen_ = ChangeCounts::poses();
    // Only a step syncs with a time: its walk prepares each body for the step as it passes it,
    // while what the walk read of it is at hand.
    const bool prepare = dt > 0.0f;
    // A collider's layer is read again only when some object's layer changed since the last
    // walk, or when its shape is built again.
    const bool layersMoved = layersSeen_ != ChangeCounts::layers();
    layersSeen_ = ChangeCounts::layers();
    ridersOnBodies_ = false;
    // Colliders: which body they belong to, their shape (scale, parameters, trigger flag),
    // and their layer.
    if (hierarchySeen_ != Transform::hierarchyVersion()) {
        hierarchySeen_ = Transform::hierarchyVersion();
        ++bodyEpoch_;
    }
    for (Collider* c : colliders_) {
        ColliderState& s = *c->state();
        if (s.foundEpoch != bodyEpoch_) {
            s.foundBody = FindBody(*c);
            s.foundEpoch = bodyEpoch_;
            s.transform = c->transform();
        }
        Rigidbody* body = s.foundBody;
        const bool inBody = body && !c->isTrigger();
        if (body && !inBody) ridersOnBodies_ = true;
        const Transform* t = s.transform;
        const std::uint32_t pose = t->poseVersion();
        // The scale is read again only when the pose moved since it was last found built.
        const bool scaleKept = s.scaleChecked && s.scalePose == pose;
        const Vector3 scale = scaleKept ? s.builtScale : t->lossyScale();
        const auto exclude = static_cast<std::uint32_t>(c->excludeLayers());
        const bool rebuild = s.shapeDirty || !s.shape || s.builtForBody != inBody ||
                             s.builtTrigger != c->isTrigger() || !(s.builtScale == scale) ||
                             (inBody ? s.body != body || s.standaloneInWorld
                                     : !s.standaloneInWorld || s.body != body);
        const int layer = rebuild || layersMoved ? c->gameObject()->layer() : s.layer;
        s.scaleChecked = !rebuild;
        s.scalePose = pose;
        if (rebuild) {
            EndPairsOf(c);
            Detach(*c);
            BuildShape(*c, inBody, scale);
            s.layer = layer;
            s.exclude = exclude;
            if (body) {
                s.body = body;
                body->state()->attached.push_back(c);
            }
            if (inBody) {
                body->state()->colliders.push_back(c);
                body->state()->shapeDirty = true;
            } else {
                PlaceStandalone(*c);
            }
            continue;
        }
        if (s.layer != layer || s.exclude != exclude) {
            s.layer = layer;
            s.exclude = exclude;
            FacesChanged();
            if (inBody) {
                body->state()->shapeDirty = true;
            } else {
                KeepLayersOnProxy(*this, s);
                CleanPairs(s.object.get());
            }
        }
        if (!inBody && !(s.placed && s.placedPose == pose)) {
            s.placedPose = pose;
            s.placed = true;
            const btTransform world = ColliderWorld(*c);
            if (!SameTransform(world, s.object->getWorldTransform())) {
                s.object->setWorldTransform(world);
                CheckBoxLater(s.object.get());
                // Awake for the next step, so that it meets the sleeping bodies it moved into.
                if (!c->isTrigger()) {
                    s.object->forceActivationState(ACTIVE_TAG);
                    movedStatics_.emplace_back(c);
                    s.owner.movedCollect = collect_ + 1;
                }
            }
        }
    }
    for (Rigidbody* rb : bodies_) {
        BodyState& s = *rb->state();
        if (s.transformEpoch != bodyEpoch_) {
            s.transform = rb->transform();
            s.transformEpoch = bodyEpoch_;
        }
        if (s.shapeDirty || !s.inWorld) RebuildBody(*rb);
        SyncBodyPose(*rb, dt);
        // Left for the next sync: a rebuild it asked for, a move a query's sync does not make.
        if (s.shapeDirty || s.hasMovePosition || s.hasMoveRotation) touched_ = true;
        // Nothing later in the walk reads or moves this body.
        if (prepare) PrepareForStep(*rb, dt);
    }
}

void PhysicsWorld::SyncForQueries() {
    const int frame = Time::frameCount();
    if (frame == lastQuerySyncFrame_) return;
    lastQuerySyncFrame_ = frame;
    Sync(0.0f, true);
}

// Reads a body's pose from its transform (teleport when someone wrote it) or from a pending
// MovePosition / MoveRotation, and keeps its children's places in its compound shape current.
void PhysicsWorld::SyncBodyPose(Rigidbody& rb, float dt) {
    BodyState& s = *rb.state();
    btRigidBody& body = *s.body;
    const Transform* t = s.transform;
    const bool pendingMove = dt > 0.0f && (s.hasMovePosition || s.hasMoveRotation);
    // A body alone with the collider of its own object, unmoved since it was last found in
    // place (most of a scene, asleep), has nothing to sync.
    const Collider* own = s.own;
    const bool simple = IsSimple(s, own);
    if (s.poseChecked && s.synced && simple && !pendingMove && s.checkedPose == t->poseVersion() &&
        (!own || own->center() == s.checkedCenter))
        return;
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    const bool moved = !s.synced || !(pos == s.syncedPosition) || !(rot == s.syncedRotation);
    // Kept only for a pose found in place as it is (not one just written).
    s.poseChecked = !moved && !pendingMove && simple;
    s.checkedPose = t->poseVersion();
    if (own) s.checkedCenter = own->center();
    if (moved) {
        body.setCenterOfMassTransform(btTransform(ToBt(rot), ToBt(pos)));
        body.activate(true);
        if (s.inWorld) CheckBoxLater(&body);
        s.syncedPosition = pos;
        s.syncedRotation = rot;
        s.synced = true;
    }
    if (dt > 0.0f && (s.hasMovePosition || s.hasMoveRotation)) {
        // A kinematic body keeps its previous pose as the start of the step, so Bullet gives
        // it the velocity that sweeps it to the new one (and pushes what is in the way).
        btTransform to = body.getWorldTransform();
        if (s.hasMovePosition) to.setOrigin(ToBt(s.movePosition));
        if (s.hasMoveRotation) to.setRotation(ToBt(s.moveRotation));
        body.setCenterOfMassTransform(to);
        body.activate(true);
        s.hasMovePosition = s.hasMoveRotation = false;
        s.movedThisStep = true;
    }
    // Children that moved relative to the body (animated parts, re-placed models).
    if (s.compound) {
        const btTransform inv = body.getWorldTransform().inverse();
        bool changed = false;
        for (int i = 0; i < static_cast<int>(s.colliders.size()); ++i) {
            Collider* c = s.colliders[i];
            const btTransform local = LocalPose(*c, rb, inv);
            if (!NearTransform(local, c->state()->local)) {
                c->state()->local = local;
                s.compound->updateChildTransform(i, local, false);
                changed = true;
            }
        }
        if (changed) {
            s.compound->recalculateLocalAabb();
            if (s.inWorld) world_->updateSingleAabb(&body);
        }
    } else if (own) {
        // The body's own collider, unturned at its scaled centre: off the body's origin, it
        // needs a compound.
        if (s.ownAtOrigin) return;
        const Vector3 scaled = Vector3::Scale(own->center(), t->lossyScale());
        if (ToBt(scaled).length2() > kNearDistance * kNearDistance) s.shapeDirty = true;
    } else if (s.colliders.size() == 1) {
        const btTransform local =
            body.getWorldTransform().inverse() * ColliderWorld(*s.colliders[0]);
        if (!NearTransform(local, btTransform::getIdentity())) s.shapeDirty = true;
    }
}

void PhysicsWorld::Integrate(Rigidbody& rb, float dt) {
    BodyState& s = *rb.state();
    btRigidBody& body = *s.body;
    if (rb.isKinematic()) return;
    if (!s.pushed && !body.isActive()) return;  // asleep, and nothing applied to it
    // The forces are only ever added to with `pushed` set: without it they are all zero.
    const bool pushed =
        s.pushed && (s.force.SqrMagnitude() > 0 || s.acceleration.SqrMagnitude() > 0 ||
                     s.torque.SqrMagnitude() > 0 || s.angularAcceleration.SqrMagnitude() > 0);
    if (pushed) body.activate(true);
    if (!body.isActive()) return;
    btVector3 v = body.getLinearVelocity();
    btVector3 w = body.getAngularVelocity();
    btVector3 a(0.0f, 0.0f, 0.0f);
    if (s.pushed) {
        a = ToBt(s.force) * body.getInvMass() + ToBt(s.acceleration);
        w += (body.getInvInertiaTensorWorld() * ToBt(s.torque) + ToBt(s.angularAcceleration)) * dt;
        s.force = s.acceleration = s.torque = s.angularAcceleration = Vector3::Zero();
        s.pushed = false;
    }
    if (rb.useGravity()) a += ToBt(gravity_);
    v = (v + a * dt) * (1.0f / (1.0f + rb.drag() * dt));
    w *= 1.0f / (1.0f + rb.angularDrag() * dt);
    const float wMax = rb.maxAngularVelocity();
    if (w.length2() > wMax * wMax) w *= wMax / w.length();
    body.setLinearVelocity(v * body.getLinearFactor());
    body.setAngularVelocity(w * body.getAngularFactor());
}

void PhysicsWorld::PrepareForStep(Rigidbody& rb, float dt) {
    BodyState& s = *rb.state();
    // Integrate leaves a kinematic body, and one asleep with nothing applied, as they are.
    if (!rb.isKinematic() && (s.pushed || s.body->isActive())) Integrate(rb, dt);
    s.awakeInStep = s.body->isActive();
    // A kinematic body's velocity for this step is known only once Bullet derived it.
    rb.stepVelocity_ = rb.isKinematic() ? Vector3::Zero() : FromBt(s.body->getLinearVelocity());
}

Vector3 PhysicsWorld::ContactVelocity(const Rigidbody* rb) {
    if (!rb) return Vector3::Zero();
    return rb->isKinematic() ? rb->velocity() : rb->stepVelocity_;
}

bool PhysicsWorld::WriteBack(Rigidbody& rb) {
    BodyState& s = *rb.state();
    const bool moved = s.movedThisStep;
    s.movedThisStep = false;
    if (rb.isKinematic() ? !moved : !s.body->isActive()) return false;
    const btTransform& w = s.body->getWorldTransform();
    const Vector3 pos = FromBt(w.getOrigin());
    const Quaternion rot = FromBt(w.getRotation());
    Transform* t = s.transform;
    t->SetPositionAndRotation(pos, rot);
    // Read back what the transform holds, so that its rounding does not count as a move.
    if (!t->parent()) {
        // A root's world pose is its local one: read as it is, and its matrix waits for whoever
        // needs it. The next walk, if there is one, finds the pose in place by comparing it.
        s.syncedPosition = t->localPosition();
        s.syncedRotation = t->localRotation();
        s.poseChecked = false;
        return true;
    }
    s.syncedPosition = t->position();
    s.syncedRotation = t->rotation();
    // The pose just written is in place: the next sync skips the body until it changes.
    const Collider* own = s.own;
    s.poseChecked = s.synced && IsSimple(s, own);
    s.checkedPose = t->poseVersion();
    if (own) s.checkedCenter = own->center();
    return true;
}

void PhysicsWorld::Step(float dt) {
    StepWithoutHooks(dt);
    DeliverPendingContacts();
}

void PhysicsWorld::DeliverPendingContacts() {
    // A step made from a contact hook keeps its contacts for the next delivery.
    if (!hasPending_ || delivering_) return;
    hasPending_ = false;
    DeliverContacts();
}

void PhysicsWorld::StepWithoutHooks(float dt) {
    if (!(dt > 0.0f)) return;
    // Contacts of an earlier step whose hooks never ran are settled first.
    DeliverPendingContacts();
    lastDt_ = dt;
    if (!Sync(dt, false)) {
        for (Rigidbody* rb : bodies_) PrepareForStep(*rb, dt);
    }
    if (!joints_.empty()) SyncJoints();
    boxChecks_.clear();  // the step gives each of them its box
    world_->stepSimulation(dt, 0, dt);
    for (const Ref<Collider>& moved : movedStatics_) {
        Collider* c = moved.Get();
        if (c && c->state()->object && !c->isTrigger())
            c->state()->object->forceActivationState(ISLAND_SLEEPING);
    }
    movedStatics_.clear();
    // Nothing changed since the sync's walk but for what the write-back does itself: when that
    // only moves lone bodies, the walk's findings stand.
    const bool walkStands = !touched_ && posesSeen_ == ChangeCounts::poses() && !ridersOnBodies_;
    bool lone = true;
    stepBodies_.assign(bodies_.begin(), bodies_.end());  // write-backs may add or remove bodies
    for (Rigidbody* rb : stepBodies_) {
        BodyState& s = *rb->state();
        if (!s.inWorld) continue;
        // A body the step left asleep, unless kinematic or moved, has nothing to write back.
        if ((rb->isKinematic() || s.movedThisStep || s.body->isActive()) && WriteBack(*rb))
            lone = lone && s.transform->childCount() == 0;
        // What the step moved (awake at its start or its end) and left outside its box.
        if ((s.awakeInStep || s.body->isActive()) && OutsideItsBox(*s.body))
            CheckBoxLater(s.body.get());
    }
    if (walkStands && lone) posesSeen_ = ChangeCounts::poses();
    CollectContacts(pending_);
    hasPending_ = true;
    lastQuerySyncFrame_ = -1;
}

Collider* PhysicsWorld::Resolve(const btCollisionObject* object, int index) {
    bool whole = true;
    Collider* collider = WholeCollider(object, &whole);
    if (whole) return collider;
    const btCompoundShape& compound = *OwnerOf(object)->body->state()->compound;
    if (index < 0 || index >= compound.getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound.getChildShape(index)->getUserPointer());
}

namespace {

// The collider behind every point on the owner's object when its shape is not a compound
// (`*whole` is then set); otherwise the points say which child they are on.
Collider* WholeColliderOf(const CollisionOwner* owner, bool* whole) {
    *whole = true;
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    if (!owner->body) return nullptr;
    const BodyState& s = *owner->body->state();
    if (s.compound) {
        *whole = false;
        return nullptr;
    }
    return s.colliders.empty() ? nullptr : s.colliders.front();
}

}  // namespace

Collider* PhysicsWorld::WholeCollider(const btCollisionObject* object, bool* whole) {
    return WholeColliderOf(OwnerOf(object), whole);
}

// Asleep or still, and not moved in the step just made: the step left its manifolds alone.
bool PhysicsWorld::IsStill(const btCollisionObject* object) const {
    if (object->isActive()) return false;
    const CollisionOwner* owner = OwnerOf(object);
    return !(owner && owner->collider && owner->movedCollect == collect_);
}

void PhysicsWorld::RefreshFace(CollisionOwner& owner) const {
    owner.faceVersion = faceVersion_;
    bool whole = true;
    Collider* c = WholeColliderOf(&owner, &whole);
    if (!c) {
        owner.face = ContactFace{};
        return;
    }
    const ColliderState& cs = *c->state();
    owner.face.collider = c;
    owner.face.id = static_cast<std::uint32_t>(c->GetInstanceID());
    owner.face.layer = cs.layer;
    owner.face.exclude = cs.exclude;
    owner.face.trigger = c->isTrigger();
}

const ContactFace* PhysicsWorld::FaceOf(Collider* c) {
    if (!c) return nullptr;
    CollisionOwner& owner = c->state()->owner;
    if (owner.faceVersion != faceVersion_) RefreshFace(owner);
    return &owner.face;
}

const ContactFace* PhysicsWorld::WholeFace(const btCollisionObject* object, bool* whole) {
    auto* owner = static_cast<CollisionOwner*>(object->getUserPointer());
    *whole = true;
    if (!owner) return nullptr;
    if (owner->faceVersion != faceVersion_) RefreshFace(*owner);
    if (owner->face.collider.Raw()) return &owner->face;
    // No face: a compound (its points say which child they are on) or nobody behind it.
    WholeColliderOf(owner, whole);
    return nullptr;
}

void PhysicsWorld::CollectContacts(ContactTable& out) {
    out.Clear();
    rawContacts_.clear();
    out.collect = ++collect_;
    const int n = dispatcher_->getNumManifolds();
    for (int m = 0; m < n; ++m) {
        const btPersistentManifold* man = dispatcher_->getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        const int count = man->getNumContacts();
        if (count == 0) continue;
        // Without a compound on either side every point is between the same two colliders:
        // the manifold is one run, resolved once.
        bool whole0 = false, whole1 = false;
        const ContactFace* c0 = WholeFace(o0, &whole0);
        const ContactFace* c1 = WholeFace(o1, &whole1);
        if (whole0 && whole1) {
            if (!c0 || !c1 || c0->id == c1->id) continue;
            if (!Meets(*c0, *c1)) continue;
            const bool swap = c0->id > c1->id;
            const ContactFace* a = swap ? c1 : c0;
            const ContactFace* b = swap ? c0 : c1;
            const bool still = IsStill(o0) && IsStill(o1);
            rawContacts_.push_back(
                {PairKey(*a, *b), a, b, man, 0, count, swap, still, a->trigger || b->trigger});
            continue;
        }
        for (int p = 0; p < count; ++p) {
            const btManifoldPoint& pt = man->getContactPoint(p);
            const ContactFace* p0 = whole0 ? c0 : FaceOf(Resolve(o0, pt.m_index0));
            const ContactFace* p1 = whole1 ? c1 : FaceOf(Resolve(o1, pt.m_index1));
            if (!p0 || !p1 || p0->id == p1->id) continue;
            if (!Meets(*p0, *p1)) continue;
            const bool swap = p0->id > p1->id;
            const ContactFace* a = swap ? p1 : p0;
            const ContactFace* b = swap ? p0 : p1;
            // Points of one manifold between the same colliders stay one run (sorted once).
            if (!rawContacts_.empty()) {
                RawContact& last = rawContacts_.back();
                if (last.manifold == man && last.a == a && last.b == b &&
                    last.firstPoint + last.pointCount == p) {
                    ++last.pointCount;
                    continue;
                }
            }
            rawContacts_.push_back(
                {PairKey(*a, *b), a, b, man, p, 1, swap, false, a->trigger || b->trigger});
        }
    }
    // The manifolds mostly come in the order of the step before, and the runs' keys then in
    // the same sequence: their order is the one found then.
    runKeys_.clear();
    for (const RawContact& raw : rawContacts_) runKeys_.push_back(raw.key);
    if (runKeys_ != orderedKeys_) {
        OrderByKey(runKeys_, runOrder_, sortScratch_);
        orderedKeys_.swap(runKeys_);
    }
    // The pairs collected right before, walked along (both are ordered by key): a still
    // manifold that was still then too keeps the record and the points read from it. Such
    // records one after another then, their points side by side, are copied as one span
    // (their `stay` is found again by the delivery).
    const bool previous = pairs_.collect + 1 == out.collect;
    const std::vector<ContactRecord>& before = pairs_.records;
    const std::size_t beforeCount = before.size();
    std::size_t j = 0;
    std::size_t spanFrom = 0, spanTo = 0;  // before[spanFrom, spanTo), not yet copied
    const auto copySpan = [&] {
        if (spanFrom == spanTo) return;
        const std::uint32_t from = before[spanFrom].firstPoint;
        const std::uint32_t to = before[spanTo - 1].firstPoint + before[spanTo - 1].pointCount;
        const auto shift = static_cast<std::uint32_t>(out.points.size()) - from;
        const std::size_t at = out.records.size();
        out.records.insert(out.records.end(),
                           before.begin() + static_cast<std::ptrdiff_t>(spanFrom),
                           before.begin() + static_cast<std::ptrdiff_t>(spanTo));
        if (shift != 0) {
            for (std::size_t k = at; k < out.records.size(); ++k)
                out.records[k].firstPoint += shift;
        }
        out.points.insert(out.points.end(), pairs_.points.begin() + from,
                          pairs_.points.begin() + to);
        spanFrom = spanTo = 0;
    };
    bool any = false;
    std::uint64_t lastKey = 0;
    for (const std::uint32_t place : runOrder_) {
        const RawContact& raw = rawContacts_[place];
        const bool sameKey = any && lastKey == raw.key;
        any = true;
        lastKey = raw.key;
        if (!sameKey) {
            const bool trigger = raw.trigger;
            if (raw.still && previous && !trigger) {
                while (j < beforeCount && before[j].key < raw.key) ++j;
                if (j < beforeCount) {
                    const ContactRecord& kept = before[j];
                    if (kept.key == raw.key && kept.still && !kept.ended &&
                        kept.manifold == raw.manifold &&
                        kept.pointCount == static_cast<std::uint32_t>(raw.pointCount)) {
                        const bool follows =
                            spanTo == j && spanTo != spanFrom &&
                            before[j - 1].firstPoint + before[j - 1].pointCount == kept.firstPoint;
                        if (!follows) {
                            copySpan();
                            spanFrom = j;
                        }
                        spanTo = j + 1;
                        continue;
                    }
                }
            }
            copySpan();
            ContactRecord& r = out.records.emplace_back();
            r.key = raw.key;
            r.a = raw.a->collider;
            r.b = raw.b->collider;
            r.stateA = r.a.Raw()->state();
            r.stateB = r.b.Raw()->state();
            r.trigger = trigger;
            r.firstPoint = static_cast<std::uint32_t>(out.points.size());
            r.still = raw.still;
            if (raw.still) r.manifold = raw.manifold;
        } else {
            copySpan();  // the record it adds to is the last one
        }
        ContactRecord& r = out.records.back();
        if (r.trigger) continue;
        for (int p = raw.firstPoint; p < raw.firstPoint + raw.pointCount; ++p) {
            const btManifoldPoint& pt = raw.manifold->getContactPoint(p);
            // Bullet's normal points from body 1 towards body 0.
            const Vector3 normal = FromBt(pt.m_normalWorldOnB) * (raw.swap ? -1.0f : 1.0f);
            PairPoint& cp = out.points.emplace_back();
            cp.point = FromBt(raw.swap ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
            cp.normal = normal;
            cp.separation = pt.getDistance();
            ++r.pointCount;
            r.impulse += normal * pt.getAppliedImpulse();
        }
    }
    copySpan();
}

// Enter for new pairs, stay for kept ones, exit for those that ended. The tables are settled
// first; a hook that ends a pair (a collider disabled) marks it, and its exit is delivered
// then, so the walk is never disturbed.
void PhysicsWorld::DeliverContacts() {
    ended_.clear();
    const ContactRecord* before = pairs_.records.data();
    const ContactRecord* beforeEnd = before + pairs_.records.size();
    for (ContactRecord& r : pending_.records) {
        while (before != beforeEnd && before->key < r.key) {
            if (!before->ended) ended_.push_back(*before);
            ++before;
        }
        const bool same = before != beforeEnd && before->key == r.key;
        r.stay = same && !before->ended;
        if (same) ++before;
    }
    for (; before != beforeEnd; ++before) {
        if (!before->ended) ended_.push_back(*before);
    }
    std::swap(pairs_, pending_);
    pending_.Clear();
    delivering_ = true;
    // Hooks only mark records (a pair they end), so the tables stay where they are meanwhile.
    for (const ContactRecord& r : ended_) Deliver(Phase::Exit, r, nullptr);
    for (std::size_t k = 0; k < pairs_.records.size(); ++k) {
        const ContactRecord& r = pairs_.records[k];
        if (r.ended) continue;
        Deliver(r.stay ? Phase::Stay : Phase::Enter, r, pairs_.points.data() + r.firstPoint);
    }
    delivering_ = false;
    if (endedWhileDelivering_) {
        endedWhileDelivering_ = false;
        std::erase_if(pairs_.records, [](const ContactRecord& r) { return r.ended; });
    }
}

// Ends every contact of `c` now, delivering the exit hooks on both sides.
void PhysicsWorld::EndPairsOf(const Collider* c) {
    std::vector<ContactRecord> ended;
    for (ContactRecord& r : pairs_.records) {
        if (!r.ended && (r.a.Raw() == c || r.b.Raw() == c)) {
            r.ended = true;
            ended.push_back(r);
        }
    }
    if (ended.empty()) return;
    if (delivering_) {
        endedWhileDelivering_ = true;  // taken out once the delivery is done
    } else {
        std::erase_if(pairs_.records, [](const ContactRecord& r) { return r.ended; });
    }
    for (const ContactRecord& r : ended) Deliver(Phase::Exit, r, nullptr);
}

// ---- queries ----

bool PhysicsWorld::Accepts(const Collider* c, int mask, QueryTriggerInteraction q) const {
    if (!c || !c->state()->registered) return false;
    if (!((static_cast<std::uint32_t>(mask) >> (c->state()->layer & 31)) & 1u)) return false;
    if (c->isTrigger()) {
        if (q == QueryTriggerInteraction::Ignore) return false;
        if (q == QueryTriggerInteraction::UseGlobal && !queriesHitTriggers_) return false;
    }
    return true;
}

namespace {

bool ObjectMayPass(const btCollisionObject* o, int mask) {
    const CollisionOwner* owner = OwnerOf(o);
    return owner && (LayerBits(owner) & static_cast<std::uint32_t>(mask)) != 0;
}

// A ray on a sphere or a box, worked out from the shape itself: Bullet casts a ray on a convex
// shape by an iterative search that costs thousands of instructions a shape, for each object
// whose box (grown ahead, for what moves) the ray crosses, and that now and then reports a hit
// on a box well wide of where the ray passes. Whether the shape is one answered here; if so,
// `*fraction` is where along the segment it enters the shape (none, 2, when it misses, and for
// a segment that starts inside, as Bullet's cast has it) and `*normal` the face's in the world.
bool CastOnShape(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                 btScalar* fraction, btVector3* normal) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& world = object.getWorldTransform();
    const btVector3 along = to - from;
    const btScalar length = along.length();
    if (!(length > SIMD_EPSILON)) return false;
    *fraction = 2;
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar radius = static_cast<const btSphereShape*>(shape)->getRadius();
        const btVector3 start = from - world.getOrigin();
        if (start.length2() <= radius * radius) return true;
        // From the ray's nearest approach to the centre back to where it enters.
        const btVector3 dir = along / length;
        const btScalar nearest = -start.dot(dir);
        const btVector3 across = start + dir * nearest;
        const btScalar half2 = radius * radius - across.length2();
        if (half2 < 0) return true;
        const btScalar enter = nearest - btSqrt(half2);
        if (enter < 0 || enter > length) return true;
        *fraction = enter / length;
        *normal = (across - dir * btSqrt(half2)).normalized();
        return true;
    }
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    // The segment in the box's frame, against each pair of its faces in turn.
    const btVector3 a = world.invXform(from);
    const btVector3 d = world.invXform(to) - a;
    if (btFabs(a.x()) <= half.x() && btFabs(a.y()) <= half.y() && btFabs(a.z()) <= half.z())
        return true;
    btScalar enter = 0;
    btScalar leave = 1;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0) {
            if (btFabs(a[axis]) > half[axis]) return true;
            continue;
        }
        btScalar t0 = (-half[axis] - a[axis]) / d[axis];
        btScalar t1 = (half[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter || face < 0) {
            if (t0 > enter) enter = t0;
            face = axis;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return true;
    }
    btVector3 n(0, 0, 0);
    n[face] = d[face] > 0 ? -1 : 1;
    *fraction = enter;
    *normal = world.getBasis() * n;
    return true;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const PhysicsWorld& w, const btVector3& from, const btVector3& to, int mask,
                QueryTriggerInteraction q, bool all)
        : world(w), from(from), to(to), mask(mask), q(q), all(all) {}
    // Asked once for each object whose box the ray crosses: a sphere or a box is answered here
    // (and so turned down for Bullet's cast), any other shape is left to Bullet.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!ObjectMayPass(object, mask)) return false;
        btScalar fraction;
        btVector3 normal;
        if (!CastOnShape(*object, from, to, &fraction, &normal)) return true;
        // Bullet asks through a const callback; the callback itself is never const.
        if (fraction < m_closestHitFraction)
            const_cast<RayCallback*>(this)->Add(object, -1, fraction, normal);
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() *
                                                r.m_hitNormalLocal;
        return Add(r.m_collisionObject, index, r.m_hitFraction, n);
    }
    btScalar Add(const btCollisionObject* object, int index, btScalar fraction,
                 const btVector3& normal) {
        Collider* c = PhysicsWorld::Resolve(object, index);
        if (!world.Accepts(c, mask, q)) return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = c;
        hit.point = FromBt(from.lerp(to, fraction));
        hit.normal = FromBt(normal.normalized());
        hit.distance = (to - from).length() * fraction;
        m_collisionObject = object;
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = fraction;
        hits.assign(1, hit);
        return fraction;
    }
    const PhysicsWorld& world;
    btVector3 from, to;
    int mask;
    QueryTriggerInteraction q;
    bool all;
    std::vector<RaycastHit> hits;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const PhysicsWorld& w, int mask, QueryTriggerInteraction q, float length)
        : world(w), mask(mask), q(q), length(length) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayPass(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::Resolve(r.m_hitCollisionObject, index);
        if (!world.Accepts(c, mask, q)) return m_closestHitFraction;
        // Shapes overlapping at the start are not hits of the sweep.
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        hit.collider = c;
        hit.point = FromBt(r.m_hitPointLocal);
        hit.normal = FromBt(n.normalized());
        hit.distance = length * r.m_hitFraction;
        found = true;
        return r.m_hitFraction;
    }
    const PhysicsWorld& world;
    int mask;
    QueryTriggerInteraction q;
    float length;
    RaycastHit hit;
    bool found = false;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const PhysicsWorld& w, int mask, QueryTriggerInteraction q)
        : world(w), mask(mask), q(q) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayPass(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        if (cp.getDistance() > 1e-4f) return 0;
        // The wrapper of a compound child carries the child's shape, whose user pointer is
        // its collider; triangles of a mesh do not, so fall back to the object.
        const bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
        auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (!c)
            c = PhysicsWorld::Resolve(other->getCollisionObject(), firstIsProbe ? index1 : index0);
        if (world.Accepts(c, mask, q) && std::find(found.begin(), found.end(), c) == found.end()) {
            found.push_back(c);
        }
        return 0;
    }
    const PhysicsWorld& world;
    int mask;
    QueryTriggerInteraction q;
    const btCollisionObject* probe = nullptr;
    std::vector<Collider*> found;
};

}  // namespace

bool PhysicsWorld::RayClosest(const Vector3& from, const Vector3& dir, float maxDistance, int mask,
                              QueryTriggerInteraction q, RaycastHit* hit) {
    SyncForQueries();
    const btVector3 a = ToBt(from);
    const btVector3 b = ToBt(from + dir * maxDistance);
    RayCallback cb(*this, a, b, mask, q, false);
    world_->rayTest(a, b, cb);
    if (cb.hits.empty()) return false;
    if (hit) *hit = cb.hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RayAll(const Vector3& from, const Vector3& dir,
                                             float maxDistance, int mask,
                                             QueryTriggerInteraction q) {
    SyncForQueries();
    const btVector3 a = ToBt(from);
    const btVector3 b = ToBt(from + dir * maxDistance);
    RayCallback cb(*this, a, b, mask, q, true);
    world_->rayTest(a, b, cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        return x.distance < y.distance;
    });
    return cb.hits;
}

bool PhysicsWorld::Sweep(const btConvexShape& shape, const Vector3& from,
                         const Quaternion& rotation, const Vector3& dir, float maxDistance,
                         int mask, QueryTriggerInteraction q, RaycastHit* hit) {
    SyncForQueries();
    const btTransform a(ToBt(rotation), ToBt(from));
    const btTransform b(ToBt(rotation), ToBt(from + dir * maxDistance));
    SweepCallback cb(*this, mask, q, maxDistance);
    world_->convexSweepTest(&shape, a, b, cb);
    if (!cb.found) return false;
    if (hit) *hit = cb.hit;
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(const btCollisionShape& shape, const Vector3& at,
                                             int mask, QueryTriggerInteraction q) {
    SyncForQueries();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
    OverlapCallback cb(*this, mask, q);
    cb.probe = &probe;
    world_->contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(), JoinedBefore);
    return cb.found;
}

Bounds PhysicsWorld::ColliderBounds(const Collider& c) const {
    const ColliderState& s = *c.state();
    btTransform world;
    if (s.body && s.body->state()->inWorld && !c.isTrigger()) {
        world = s.body->state()->body->getWorldTransform() * s.local;
    } else if (s.standaloneInWorld) {
        world = s.object->getWorldTransform();
    } else {
        return Bounds(c.transform()->position(), Vector3::Zero());
    }
    btVector3 mn, mx;
    s.shape->getAabb(world, mn, mx);
    Bounds b;
    b.SetMinMax(FromBt(mn), FromBt(mx));
    return b;
}

}  // namespace engine::detail
