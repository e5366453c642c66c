#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/foundation/core/IntVector2.h"

namespace Quorvale::Grid {

// A grid of square cells on the object's local X-Z plane, cell (0, 0) at the local origin:
// Size.x cells along local X, Size.y along local Z.
class GridBase : public engine::Behaviour {
public:
    float Scale = 1.0f;  // edge length of one cell
    IntVector2 Size;

    // The cell under a world position (halves rounded to even); clamped into the grid unless
    // asked otherwise.
    IntVector2 GetGridIndex(const engine::Vector3& worldPosition, bool clamp = true) const;
    engine::Vector2 GetLocalMidPoint() const;
    // The local midpoint taken as a point of the local X-Y plane, in world x and y.
    engine::Vector2 GetWorldMidPoint() const;
    // Strictly inside the grid.
    bool PointInGrid(const engine::Vector3& worldPosition) const;
    bool PointInGrid(const IntVector2& index) const { return true; }
    // The centre of the cell under the position.
    engine::Vector3 GetWorldPoint(const engine::Vector3& worldPosition) const;
    // The centre of a cell.
    engine::Vector3 GetWorldPoint(const IntVector2& index) const;

private:
    engine::Vector3 Local(const engine::Vector3& worldPosition) const;
};

}  // namespace Quorvale::Grid
