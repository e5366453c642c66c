#pragma once

namespace engine {
class GameObject;
}

// Sets the behaviour trees' global "Player" to the player's ship, so AI trees find it.
void SetupPlayerForAI(engine::GameObject* player);
