#pragma once

namespace engine {
class GameObject;
}
namespace Tindrel::Networking {
class NetworkGameManager;
}

namespace content {

// The arena's pickup templates, in type order (Health, Firebarrel, FireWall), under `match`
// (hidden) and handed to its manager: a floating crate in the kind's colour with a trigger that
// ships touch, the pickup splash on taking it and a splash sound.
void PlaceArenaPickups(engine::GameObject& match, Tindrel::Networking::NetworkGameManager& manager);

// Where the king-of-the-hill zone lies in every arena: a ring of water a little way off the
// centre, towards the second spawn place, with room for two ships and its marker on the water.
inline constexpr float kZoneX = 0.0f, kZoneZ = 12.0f, kZoneRadius = 8.0f;

// The zone under `root`, and both sides' scores as a line at the top of the match canvas.
void PlaceKingOfTheHill(engine::GameObject& root);
void PlaceObjectiveScore(engine::GameObject& canvas);

}  // namespace content
