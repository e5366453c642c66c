#pragma once

#include "engine/core/GameObject.h"

namespace content {

// The match's controls and widgets on their own canvas under `root` (below the match's menu
// pages): the sails, the two steering layouts and their switch, the starboard and port fire
// buttons (the splitter "FiringButtons") with their reload overlays, the mortar's fire button,
// the four special-power buttons, the kill feed, the match clock with its big countdown and the
// quit button; and the countdown to the next match on the score screen's page of `menuCanvas`.
void PlaceMatchHud(engine::GameObject& root, engine::GameObject& menuCanvas);

}  // namespace content
