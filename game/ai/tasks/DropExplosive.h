#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ai/tasks/NavMeshMovement.h"

// Drops `amountDropped` floating mines (`ExplosiveCrate`) at the ship's position, 0.5 s apart
// after a first wait of 0.5 s + `dropDelay`, each with a fuse of `activeTime` seconds; with
// `useOffset` they alternate along world x (+`xOffset` for even drops, -`xOffset` for odd ones).
// Succeeds once every mine of the run has gone off (a spent mine deactivates itself). The mines
// belong to the task and are reused, slot by slot, on later runs. With `levelDependent` the
// count follows the ship's level on the first start (LevelRules::Count).
class DropExplosive : public NavMeshMovement {
public:
    std::string explosiveTemplate;  // template path; its root carries an ExplosiveCrate
    float activeTime = 0.0f;        // fuse, seconds
    float dropDelay = 0.0f;         // seconds
    int amountDropped = 0;
    bool levelDependent = false;
    int maxAmountToDrop = 0;
    engine::bt::SharedInt maxLevel = 0;
    bool useOffset = false;
    float xOffset = 0.0f;  // units along world x
    BT_FIELDS_DERIVED(NavMeshMovement, explosiveTemplate, activeTime, dropDelay, amountDropped,
                      levelDependent, maxAmountToDrop, maxLevel, useOffset, xOffset)

    std::vector<engine::Ref<engine::GameObject>> currentExplosives;
    int level = 0;
    bool runOnce = false;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    // Where drop `k` lands for a ship at `at`.
    engine::Vector3 DropPoint(engine::Vector3 at, int k) const;

private:
    void SetUp();
    void Drop(int k);
};
