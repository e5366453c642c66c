#pragma once

// The battle's physics layers ("Player", "PlayerFire", "EnemyFire", "Enemy", "Ally", "Ground",
// "Guns", "PlayerTriggers", "EnemyDetection", "Boss" for a boss's own parts, "FiringCone" for
// the volumes of the player's firing cones) and which of them pass through each other: no
// side's shots hit the ships or shots of their own side, and the cones meet only "Enemy" and
// "Boss", and the defended territories' zones on "EnemyDetection" meet only "Enemy". Ensure names
// any layer that has no number yet and applies the collision settings; it may be called any number
// of times.
struct BattleLayers {
    static void Ensure();
};
