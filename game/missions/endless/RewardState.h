#pragma once

#include "engine/serial/Fields.h"

namespace Quorvale::Endless {

// The state of one wave on the endless reward track.
enum class RewardState : int { None = 0, Locked = 1, Current = 2, UnLocked = 3, Collected = 4 };

// How a repair bar is paid; only Ad and Gems are handled.
enum class PayWith : int { Money = 0, Ad = 1, Gems = 2, FirstBorn = 3 };

}  // namespace Quorvale::Endless

SALTREIGN_ENUM(Quorvale::Endless::RewardState, "Quorvale.Endless.RewardState", {None, "None"},
               {Locked, "Locked"}, {Current, "Current"}, {UnLocked, "UnLocked"},
               {Collected, "Collected"})
SALTREIGN_ENUM(Quorvale::Endless::PayWith, "Quorvale.Endless.PayWith", {Money, "Money"}, {Ad, "Ad"},
               {Gems, "Gems"}, {FirstBorn, "FirstBorn"})
