#pragma once

#include "engine/core/Vector3.h"

// The world map's navigation query, read by the map's places and by the battles that place
// ships around a point.
namespace MapNavigation {

// How far a point on the circle may lie off it, units.
inline constexpr float kBorderTolerance = 8.0f;

// A navigation-mesh point within `radius` of `source` (on the circle of that radius, give or
// take kBorderTolerance, when `onBorder`): up to 50 random tries, then the mesh edge nearest the
// source, else the source itself.
engine::Vector3 GetRandomNavMeshLocation(engine::Vector3 source, float radius, bool onBorder);

}  // namespace MapNavigation
