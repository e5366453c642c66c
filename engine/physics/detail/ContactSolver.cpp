#include "engine/physics/detail/ContactSolver.h"

#include <algorithm>

namespace engine::detail {

namespace {

// Whether solving leaves the body as it was when nothing in the group touches it: no force or
// torque to apply and no gyroscopic term to add. Anything else (static or kinematic objects
// included) is handed on as Bullet would.
bool Quiet(const btCollisionObject* object) {
    const btRigidBody* body = btRigidBody::upcast(object);
    if (!body || body->isStaticOrKinematicObject()) return false;
    constexpr int kGyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT |
                                BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                                BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    if (body->getFlags() & kGyroscopic) return false;
    const btVector3 zero(0, 0, 0);
    return body->getTotalForce() == zero && body->getTotalTorque() == zero;
}

}  // namespace

btScalar ContactSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                   btPersistentManifold** manifolds, int numManifolds,
                                   btTypedConstraint** constraints, int numConstraints,
                                   const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                   btDispatcher* dispatcher) {
    reached_.clear();
    for (int i = 0; i < numManifolds; ++i) {
        reached_.push_back(manifolds[i]->getBody0());
        reached_.push_back(manifolds[i]->getBody1());
    }
    for (int i = 0; i < numConstraints; ++i) {
        reached_.push_back(&constraints[i]->getRigidBodyA());
        reached_.push_back(&constraints[i]->getRigidBodyB());
    }
    std::sort(reached_.begin(), reached_.end());
    kept_.clear();
    for (int i = 0; i < numBodies; ++i) {
        btCollisionObject* body = bodies[i];
        if (Quiet(body) && !std::binary_search(reached_.begin(), reached_.end(), body)) continue;
        kept_.push_back(body);
    }
    return btSequentialImpulseConstraintSolver::solveGroup(
        kept_.data(), static_cast<int>(kept_.size()), manifolds, numManifolds, constraints,
        numConstraints, info, debugDrawer, dispatcher);
}

}  // namespace engine::detail
