/*
 * Gives convex trigger pairs a cheaper overlap test than Bullet's general one. findAlgorithm picks
 * it for contact queries in which at least one object takes no contact response, and passes
 * everything else to the base dispatcher. Bullet then calls processCollision on the algorithm,
 * which reports one point or none through the result object. Whether a manifold was handed in or
 * made on first use decides who empties, lists and releases it.
 */
#include "engine/physics/detail/TriggerDispatcher.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

namespace engine::detail {

namespace {

// Shapes whose pairs Bullet already tests with a cheap algorithm of its own.
bool CheapPair(int type0, int type1) {
    // Both types have to be in the set: box against sphere counts as cheap, box against capsule
    // does not and gets the distance test.
    auto simple = [](int t) { return t == SPHERE_SHAPE_PROXYTYPE || t == BOX_SHAPE_PROXYTYPE; };
    return simple(type0) && simple(type1);
}

class TriggerOverlap : public btActivatingCollisionAlgorithm {
public:
    TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                   const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1)
        : btActivatingCollisionAlgorithm(info, body0, body1), manifold_(info.m_manifold) {}

    // A shared manifold belongs to whoever passed it in, so releasing it here would free it twice.
    ~TriggerOverlap() override {
        if (ownsManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                          btManifoldResult* out) override {
        // Made on the first run rather than in the constructor, then kept for the life of the
        // pair.
        if (!manifold_) {
            manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(),
                                                     body1->getCollisionObject());
            ownsManifold_ = true;
        }
        out->setPersistentManifold(manifold_);
        // A shared manifold (a compound's) keeps the points of the other children; only an
        // own one is emptied here, the compound refreshes its own.
        if (ownsManifold_) manifold_->clearManifold();

        const auto* shape0 = static_cast<const btConvexShape*>(body0->getCollisionShape());
        const auto* shape1 = static_cast<const btConvexShape*>(body1->getCollisionShape());
        const btTransform& pose0 = body0->getWorldTransform();
        const btTransform& pose1 = body1->getWorldTransform();
        btGjkEpaSolver2::sResults result;
        btVector3 guess = pose1.getOrigin() - pose0.getOrigin();
        // The solver needs a starting direction, and shapes with the same origin would give it a
        // zero vector.
        if (guess.fuzzyZero()) guess = btVector3(1, 0, 0);
        btScalar separation = 0;
        btVector3 normal(0, 1, 0);
        btVector3 point = pose1.getOrigin();
        // The distance between the shapes' cores; their margins lie around them.
        if (btGjkEpaSolver2::Distance(shape0, pose0, shape1, pose1, guess, result)) {
            // Cores 0.09 apart with margins of 0.04 each give a separation of 0.01. Returning
            // above the threshold adds no point, which is how the pair reads as not overlapping.
            separation = result.distance - shape0->getMargin() - shape1->getMargin();
            if (separation > manifold_->getContactBreakingThreshold()) return;
            normal = result.normal;
            point = result.witnesses[1];
        } else if (result.status != btGjkEpaSolver2::sResults::Penetrating) {
            // The distance test gave no answer: the full test decides.
            if (!btGjkEpaSolver2::Penetration(shape0, pose0, shape1, pose1, guess, result)) return;
            separation = -result.distance;
            normal = result.normal;
            point = result.witnesses[1];
        } else {
            // Overlapping cores settle the question, so no depth is worked out: margins of 0.04
            // each simply give -0.08. The normal and point keep their starting values.
            separation = -shape0->getMargin() - shape1->getMargin();
        }
        // Bullet's points carry the normal on body 1, pointing towards body 0.
        out->addContactPoint(-normal, point, separation);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // 1 means the whole step is free of a hit, so this pair never shortens a motion.
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        // A shared manifold is left to its owner to list; adding it here too would make it appear
        // twice.
        if (manifold_ && ownsManifold_) manifolds.push_back(manifold_);
    }

private:
    btPersistentManifold* manifold_;
    bool ownsManifold_ = false;
};

}  // namespace

btCollisionAlgorithm* TriggerDispatcher::findAlgorithm(const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1,
                                                       btPersistentManifold* sharedManifold,
                                                       ebtDispatcherQueryType queryType) {
    const btCollisionShape* shape0 = body0->getCollisionShape();
    const btCollisionShape* shape1 = body1->getCollisionShape();
    const bool trigger = !body0->getCollisionObject()->hasContactResponse() ||
                         !body1->getCollisionObject()->hasContactResponse();
    // Closest-point queries need real distances, so they stay with Bullet's own algorithms.
    if (queryType == BT_CONTACT_POINT_ALGORITHMS && trigger && shape0->isConvex() &&
        shape1->isConvex() && !CheapPair(shape0->getShapeType(), shape1->getShapeType())) {
        btCollisionAlgorithmConstructionInfo info;
        info.m_dispatcher1 = this;
        info.m_manifold = sharedManifold;
        // The memory has to come from the dispatcher, because Bullet destroys the algorithm in
        // place and returns the block through freeCollisionAlgorithm.
        void* memory = allocateCollisionAlgorithm(sizeof(TriggerOverlap));
        return new (memory) TriggerOverlap(info, body0, body1);
    }
    return btCollisionDispatcher::findAlgorithm(body0, body1, sharedManifold, queryType);
}

}  // namespace engine::detail
