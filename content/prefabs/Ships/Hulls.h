#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

class ShipInfo;

namespace content {

// The builder of the hull template of the catalogue's ship `id` (content/prefabs/Ships/Ships.cpp).
// `addInfo` adds the hull's visuals component to the root (a ShipInfo, or a kind of it); without
// it the plain ShipInfo.
engine::Template::Builder HullBuilder(std::string id,
                                      std::function<ShipInfo*(engine::GameObject&)> addInfo = {});

// The folder of the match variants of the hulls: "<folder><ship id>", the same hull with the
// match ship info, its two sail animators and the burning sail texture
// (content/prefabs/Ships/MatchHulls.cpp).
inline constexpr const char* kMatchHullFolder = "Multiplayer/Hulls/";
// The wreck a sunk match ship leaves where it sank (same file).
inline constexpr const char* kMatchWreck = "Effects/MatchWreck";

}  // namespace content
