#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::detail {

// The constraint solver of the physics world. Bullet hands the solver every body of the islands
// it solves together, and in a battle most of them are shells in free flight: no contact, no
// joint, nothing pushing them. The solver would read each into its pool and write it back as it
// was. Such bodies are left out of the group; a body that a contact or joint of the group
// reaches is still read in by the solver when it meets it, as Bullet does for bodies outside
// the group.
class ContactSolver : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;

private:
    std::vector<const btCollisionObject*> reached_;  // scratch: the bodies the group's links reach
    std::vector<btCollisionObject*> kept_;           // scratch: the bodies handed on
};

}  // namespace engine::detail
