#pragma once

#include <string>
#include <vector>

#include "game/arena/geometry/AreaUtility.h"
#include "game/arena/geometry/SeaArea.h"

namespace Tindrel::Arena {

// One ship a firing cone may cover: its place, heading (degrees), footprint (x half-width,
// z half-length) and whether it is dead (dead ships and the shooter are not measured).
struct DamageCandidate {
    std::string ID;
    Int2 center;
    float heading = 0.0f;
    Int2 shipSize;
    bool dead = false;
    bool shooter = false;
};

// The result for one target (or one group of coast pieces): the covered pieces, the end points
// with the smallest and largest along value, and the shares of the cone's width W and height H
// (both 0 to 1). `candidate` is the target's position in the candidate list (-1 for coast).
struct DamageArea {
    int candidate = -1;
    std::string ID;
    std::vector<Triangle> triangles;
    Int2 LeftMostPoint;
    Int2 RightMostPoint;
    float WidthPercentage = 0.0f;
    float HeightPercentage = 0.0f;
};

// The firing-cone computation over an arena's sea area: every candidate whose footprint reaches
// the cone gets one or two right triangles, coasts inside the cone and nearer ships hide, trim or
// split them, and each target's shares follow. The lists are reused from call to call: a call's
// result holds until the next call.
class DamageAreaCalculator {
public:
    static constexpr float Tolerance = 0.01f;

    // The sea area (may be null: open water, nothing shelters) and its stored start triangle.
    void SetArea(const SeaArea* area, int startTriangle);

    // The cone of a ship at `center` with `heading`, `coneSize` (x half-length along the ship,
    // z reach), on the starboard side when `rightCone`.
    const std::vector<DamageArea>& CalculateDamage(Int2 center, float heading, Int2 coneSize,
                                                   const std::vector<DamageCandidate>& candidates,
                                                   bool rightCone);

    // The measured fields of every triangle of `data` and its extreme points.
    static void SortTrianglePoints(DamageArea& data, const AreaUtility::Rect& cone);

    std::vector<DamageArea> DamageData;
    std::vector<DamageArea> EdgeData;
    std::vector<int> calculatedNeighbours;
    Int2 playerForward, playerRight;

private:
    bool Target(const AreaUtility::Rect& cone, const DamageCandidate& candidate, DamageArea& out);
    void HandleIntersectionsWithNeighbours(const AreaUtility::Rect& cone, int triangle,
                                           int prevTriangle);
    void HandleEdgeIntersect(const AreaUtility::Rect& cone, Int2 intersect, int line);
    void HandleEdgeIntersect(const AreaUtility::Rect& cone, Int2 a, Int2 b);
    Triangle Piece(const AreaUtility::Rect& cone, Int2 a, Int2 b) const;
    std::vector<Triangle> HandleEdgeAbsorb(const AreaUtility::Rect& cone, int line);
    bool CheckValidTriangleAgainstLine(const Triangle& piece, const Line& edge) const;
    void CheckIfTriangleIsBlockedByEdge(const AreaUtility::Rect& cone, std::size_t player,
                                        std::size_t triangle, std::vector<DamageArea>& groups,
                                        bool comparingPlayers);

    const SeaArea* area_ = nullptr;
    int start_ = -1;
    int searchStart_ = -1;
};

}  // namespace Tindrel::Arena
