#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::detail {

// The collision dispatcher of the physics world. A pair where one side is a trigger (it takes
// no contact response) needs only whether the two overlap: no contact point of it is ever read,
// only that its manifold holds one. For two convex shapes that Bullet would otherwise hand to its
// general convex algorithm, which works out the penetration depth of every deep overlap (a ship
// inside a defence's range, a hull inside a firing cone) in every step, the pair gets a distance
// test instead that stops as soon as it knows: overlapping, or apart by more than the manifold's
// contact breaking threshold (the same rule the general algorithm's points are kept by). The
// manifold then holds one point or none.
class TriggerDispatcher : public btCollisionDispatcher {
public:
    explicit TriggerDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {}

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0,
                                        const btCollisionObjectWrapper* body1,
                                        btPersistentManifold* sharedManifold,
                                        ebtDispatcherQueryType queryType) override;
};

}  // namespace engine::detail
