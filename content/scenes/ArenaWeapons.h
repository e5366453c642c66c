#pragma once

// The match ship's weapons:
//   template "Multiplayer/NetworkFiringCone"  the firing cone of the ship this device controls:
//                          a left and a right cone (each a translucent box ten units square
//                          turned abeam, with the trigger volume "Trigger" on the layer
//                          "FiringCone") sharing the material "NetworkFiringCone" with its
//                          "_Color"; the ship stretches them to its length and cone length
//   template "Projectiles/NetworkCannonball"  the match broadside's shell (the ammunition record
//                          data/ammo/NetworkCannonball.json names it)

namespace content::ArenaWeapons {

inline constexpr const char* kFiringCone = "Multiplayer/NetworkFiringCone";
inline constexpr const char* kShell = "Projectiles/NetworkCannonball";

}  // namespace content::ArenaWeapons
