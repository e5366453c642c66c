/*
 * Converts between world positions and the cells of a scaled grid. World input goes through the
 * transform's inverse and is then divided by Scale, so one local unit equals one cell; results go
 * back by multiplying by Scale and applying the transform. Size.y and index.y run along local Z.
 */
#include "game/foundation/core/GridBase.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace Quorvale::Grid {

engine::Vector3 GridBase::Local(const engine::Vector3& worldPosition) const {
    return transform()->InverseTransformPoint(worldPosition) / Scale;
}

// Cell centres lie at half units, so 0.5 is subtracted before rounding: with Size.x 10, a local x
// of 3.7 gives 3.2 / 9, then 3.2 again, hence cell 3.
IntVector2 GridBase::GetGridIndex(const engine::Vector3& worldPosition, bool clamp) const {
    const engine::Vector3 local = Local(worldPosition);
    const float spanX = static_cast<float>(Size.x - 1);
    const float spanZ = static_cast<float>(Size.y - 1);
    float fx = (local.x - 0.5f) / spanX;
    float fz = (local.z - 0.5f) / spanZ;
    if (clamp) {
        fx = engine::Mathf::Clamp01(fx);
        fz = engine::Mathf::Clamp01(fz);
    }
    return {engine::Mathf::RoundToInt(fx * spanX), engine::Mathf::RoundToInt(fz * spanZ)};
}

engine::Vector2 GridBase::GetLocalMidPoint() const {
    return {static_cast<float>(Size.x) * Scale / 2.0f, static_cast<float>(Size.y) * Scale / 2.0f};
}

engine::Vector2 GridBase::GetWorldMidPoint() const {
    const engine::Vector2 mid = GetLocalMidPoint();
    const engine::Vector3 world = transform()->TransformPoint({mid.x, mid.y, 0.0f});
    return {world.x, world.y};
}

bool GridBase::PointInGrid(const engine::Vector3& worldPosition) const {
    const engine::Vector3 local = Local(worldPosition);
    const float u = local.x / static_cast<float>(Size.x);
    const float v = local.z / static_cast<float>(Size.y);
    return 0.0f < u && u < 1.0f && 0.0f < v && v < 1.0f;
}

engine::Vector3 GridBase::GetWorldPoint(const engine::Vector3& worldPosition) const {
    // Unclamped, so a position outside the grid yields the centre of a cell beyond its edge.
    return GetWorldPoint(GetGridIndex(worldPosition, false));
}

engine::Vector3 GridBase::GetWorldPoint(const IntVector2& index) const {
    return transform()->TransformPoint({(static_cast<float>(index.x) + 0.5f) * Scale, 0.0f,
                                        (static_cast<float>(index.y) + 0.5f) * Scale});
}

}  // namespace Quorvale::Grid
