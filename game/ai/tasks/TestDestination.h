#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// A probe of the navigation: every 5 s of its run it sends the ship to the point 500 units
// ahead of `target` and logs the offset ("EnemyPos: "), that point ("Derp: ") and the position
// of the target's root ("Transform: ") at the debug level. Always answers Running.
class TestDestination : public NavMeshMovement {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    void Probe();
};
