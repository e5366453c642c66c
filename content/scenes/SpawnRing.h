#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Puts the spawn graph of the encounter battles on `root`: a NodeNetwork of six nodes on a
// ring of radius 600 around the origin, each connected to its two neighbours.
void AddSpawnRing(engine::GameObject& root);

}  // namespace content
