#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Puts the spawn graph of the encounter battles on `root`: a NodeNetwork of six nodes on a
// ring of radius 150 around the origin, each connected to its two neighbours. The ring lies
// well inside the battle's sea, so escorts spawned up to 100 units from a node are on it too.
void AddSpawnRing(engine::GameObject& root);

}  // namespace content
