#pragma once

// A plain Bullet world for the raw side of a benchmark, either with Bullet's defaults or set
// up as the engine sets up its own (engine/physics/detail/PhysicsWorld.cpp), so that the raw
// side pays for the same settings: the tree broadphase looking at every pair in each step and
// finding the pairs in the step's pass only, bounds refreshed for awake objects only, and
// every convex body sweeping by its smallest half extent. What stays apart is the engine's own
// code on top: its solver that leaves free bodies out, its broadphase's third tree for shells,
// the passes over every body it trims (no damping worked out for bodies without it, no motion
// predicted again for a sleeping body that holds its last one), and its glue.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace bench {

enum class RawSettings { BulletDefaults, LikeTheEngine };

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    RawSettings settings;

    explicit RawWorld(RawSettings s) : settings(s) {
        if (settings != RawSettings::LikeTheEngine) return;
        broadphase.m_cupdates = 100;
        broadphase.m_deferedcollide = true;
        world.setForceUpdateAllAabbs(false);
    }

    // The engine's sleeping thresholds and, set up like the engine, its sweep of a convex
    // body (with Bullet's defaults, `sweep` is the body's own: 0 for none).
    void Prepare(btRigidBody& body, float sweep = 0.0f) const {
        body.setSleepingThresholds(0.1f, 0.1f);
        const btCollisionShape* shape = body.getCollisionShape();
        if (settings == RawSettings::LikeTheEngine) {
            if (!shape->isConvex()) {
                sweep = 0.0f;
            } else {
                btVector3 lo, hi;
                shape->getAabb(btTransform::getIdentity(), lo, hi);
                const btVector3 half = (hi - lo) * 0.5f;
                sweep = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
            }
        }
        body.setCcdMotionThreshold(sweep);
        body.setCcdSweptSphereRadius(sweep * 0.8f);
    }
};

}  // namespace bench
