#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The arena's part of the finish animation: the battle camera's spin (a VictoryEvent under the
// arena's root).
void PlaceFinishSpin(engine::GameObject& arenaRoot);

// Beside the match's menus: the holder of the in-match screen ("GameUI", a canvas group first
// among the canvas's children, where the match's own widgets hang) with the finish animation's
// fade of it, and the treasure room's gateway, through which the chest of the result opens.
void PlaceMatchEnd(engine::GameObject& essentialsRoot, engine::GameObject& canvas);

}  // namespace content
