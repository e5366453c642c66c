#pragma once

// The special powers' parts of an arena match:
//
//   PlaceMortar            on the match ship: its mortar with the blast-zone marker (a red disc
//                          of the server's blast radius), the curved aim line and the hidden shell
//                          the projectile pool copies, aimed by touches on the sea's layer
//   PlaceArenaPowers       in an arena: the sea's ray target on the "Water" layer and the pools the
//                          shells are taken from

namespace engine {
class GameObject;
}

namespace content::MatchPowers {

inline constexpr float kBlastRadius = 30.0f;  // the match server's mortar radius

void PlaceMortar(engine::GameObject& ship);
void PlaceArenaPowers(engine::GameObject& root);

}  // namespace content::MatchPowers
