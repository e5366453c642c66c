#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"

namespace engine {

// Simple procedural shapes for the window backend, in local space (y up, z forward).
namespace ShapeMeshes {

// A ship's hull: a deck `beam` wide and `length` long, pointed at the bow (+z) and squared at
// the stern, its sides narrowing down to the keel `depth` below the deck (the origin sits on
// the waterline, a third of the depth below the deck).
std::shared_ptr<Mesh> Hull(float length, float beam, float depth);
// A sail: a sheet `width` across (x) and `height` up from its foot, bellied forward (+z).
std::shared_ptr<Mesh> Sail(float width, float height);
// An upright pole of a square section `thickness` across, `height` tall from the origin.
std::shared_ptr<Mesh> Pole(float height, float thickness);
// A prism over a footprint (x, z points, counter-clockwise seen from above), `height` tall
// from y = 0, its top a touch smaller than its foot.
std::shared_ptr<Mesh> Prism(const std::vector<Vector2>& footprint, float height);
// A flat disc of `radius` at y = 0, facing up.
std::shared_ptr<Mesh> Disc(float radius, int segments = 40);
// A flat square of `size` at y = 0, facing up.
std::shared_ptr<Mesh> Plane(float size);
// A round tower: a cylinder of `radius` and `height` from y = 0.
std::shared_ptr<Mesh> Tower(float radius, float height, int segments = 16);

}  // namespace ShapeMeshes

}  // namespace engine
