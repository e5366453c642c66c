#pragma once

#include "engine/core/GameObject.h"

namespace content {

// The match ships' nameplates (content/scenes/MatchPlates.cpp):
//
//   template "Multiplayer/Nameplate"   a plate: on screen the player's name (plain text), the
//                          flag, the predicted and the server's health bars and the status
//                          icons; off screen a border marker with the flag and an arrow
//   template "Multiplayer/StatusIcon"  one status-effect icon with its countdown ring
//
// PlaceNameplates puts the arena's nameplate canvas under `root` with the HUD that makes a plate
// from the template for every other ship, and the local player's own fixed plate. (`match` is
// the arena's match object.)
void PlaceNameplates(engine::GameObject& match, engine::GameObject& root);

inline constexpr const char* kNameplate = "Multiplayer/Nameplate";
inline constexpr const char* kStatusIcon = "Multiplayer/StatusIcon";

}  // namespace content
