#pragma once

// The battle's physics layers ("Player", "PlayerFire", "EnemyFire", "Enemy", "Ally", "Ground",
// "Guns", "PlayerTriggers", "EnemyDetection", "Boss" for a boss's own parts)
// and which of them pass through each other: no side's shots hit the ships or shots of their
// own side. Ensure names any layer that has no number yet and applies the collision settings;
// it may be called any number of times.
struct BattleLayers {
    static void Ensure();
};
