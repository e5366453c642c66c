#pragma once

#include "engine/serial/Fields.h"

// The world-map camera's modes: following the player, free, or travelling to a target.
enum class CameraTarget : int { Player = 0, Free = 1, MoveToTarget = 2 };

SALTREIGN_ENUM(CameraTarget, "CameraTarget", {CameraTarget::Player, "Player"},
               {CameraTarget::Free, "Free"}, {CameraTarget::MoveToTarget, "MoveToTarget"})
