#pragma once

#include "engine/core/RecordFields.h"

namespace Quorvale::Hud {

// The screen edge an objective marker is held at.
enum class Alignment { Left = 0, Right = 1, Top = 2, Bottem = 3, None = 4 };

}  // namespace Quorvale::Hud

SALTREIGN_ENUM(Quorvale::Hud::Alignment, "Alignment", {Left, "Left"}, {Right, "Right"},
               {Top, "Top"}, {Bottem, "Bottem"}, {None, "None"})
