#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace content {

// The arena's sea area on its match object: the generator with the area stored for `scene`
// (data/arena/<scene>.area.json, written by the sea-area tool from the arena's walkable mesh),
// given to the object's damage-area calculator, and the islands its coasts outline drawn under
// `root`.
void PlaceSeaArea(engine::GameObject& match, engine::GameObject& root, const std::string& scene);

}  // namespace content
