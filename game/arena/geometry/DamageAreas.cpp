/*
 * Measures what share of a rectangular firing cone each ship takes up. CalculateDamage turns
 * candidates into right triangles, walks the sea triangles outward from the shooter to gather
 * coast pieces, measures both lists, then lets coasts and afterwards other ships trim, split or
 * hide the target pieces before adding up what is left. The steps share DamageData, EdgeData,
 * playerForward and playerRight, so order matters: directions are set before a piece is built, and
 * pieces are measured before they are compared.
 */
#include "game/arena/geometry/DamageAreas.h"

#include <algorithm>
#include <cmath>

namespace Tindrel::Arena {

namespace {

// Non-finite input gives 0. A cone of zero length makes the width share 5 / 0, which is infinite,
// and std::clamp alone would turn that into a full share of 1.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

// Keeps the pointer without copying, so the area must outlive the calculations that use it. The
// start triangle is a hint for FindTriangle, which searches the whole area when the hint does not
// help, so -1 works too.
void DamageAreaCalculator::SetArea(const SeaArea* area, int startTriangle) {
    area_ = area;
    start_ = startTriangle;
}

// Passes the point with the smaller out distance first, so it becomes corner a and c lies level
// with it, giving the piece its near distance. On a tie b goes first.
Triangle DamageAreaCalculator::Piece(const AreaUtility::Rect& cone, Int2 a, Int2 b) const {
    return std::abs(AreaUtility::Out(cone, a)) < std::abs(AreaUtility::Out(cone, b))
               ? AreaUtility::CreateTriangle(a, b, playerForward, playerRight)
               : AreaUtility::CreateTriangle(b, a, playerForward, playerRight);
}

// Finds the side of a-b on which the right-angled corner c lies; a value of 0 counts as 1. The
// exact float comparison works because GenerateArea and SeaAreaFromJson store AccessibleSide as
// exactly 1 or -1.
bool DamageAreaCalculator::CheckValidTriangleAgainstLine(const Triangle& piece,
                                                         const Line& edge) const {
    const float side =
        AreaUtility::CheckPointAgainstLine(piece.a, piece.b, piece.c) >= 0.0f ? 1.0f : -1.0f;
    return side == edge.AccessibleSide;
}

bool DamageAreaCalculator::Target(const AreaUtility::Rect& cone, const DamageCandidate& candidate,
                                  DamageArea& out) {
    const Int2 F = playerForward, R = playerRight;
    const AreaUtility::Rect p =
        AreaUtility::GetPlayerPoints(candidate.center, candidate.heading, candidate.shipSize);
    std::array<bool, 4> in{};
    bool inside = false;
    for (std::size_t i = 0; i < 4; ++i) {
        in[i] = AreaUtility::RectangleContainsPoint(cone, p[i]);
        inside = inside || in[i];
    }
    // Picks the corner nearest in out distance, the lowest index on a tie. Its neighbours are one
    // step either way round the footprint: for qi = 0 they are 1 and 3, which leaves 2 as the far
    // corner.
    std::size_t qi = 0;
    for (std::size_t i = 1; i < 4; ++i)
        if (std::abs(AreaUtility::Out(cone, p[i])) < std::abs(AreaUtility::Out(cone, p[qi])))
            qi = i;
    const std::size_t ni = (qi + 1) % 4, vi = (qi + 3) % 4;
    const Int2 q = p[qi], n = p[ni], v = p[vi];

    if (inside && in[qi]) {  // the closest corner in the cone: two triangles
        Int2 n2 = n;
        // A neighbour outside the cone is replaced by the point where the side leaves it. The far
        // side cone[1]-cone[3] is tried first; if it is not crossed, the side is cut on the line
        // through the cone's end at cone[0], or cone[2] for the other neighbour.
        if (!in[ni] && !AreaUtility::DoLinesCross(q, n, cone[1], cone[3], n2))
            n2 = AreaUtility::GetPointOfIntersection(q, cone[0], n - q, R);
        out.triangles.push_back(AreaUtility::CreateTriangle(q, n2, -F, -R));
        Int2 v2 = v;
        if (!in[vi] && !AreaUtility::DoLinesCross(q, v, cone[1], cone[3], v2))
            v2 = AreaUtility::GetPointOfIntersection(q, cone[2], v - q, R);
        out.triangles.push_back(AreaUtility::CreateTriangle(q, v2, F, R));
        return true;
    }
    if (inside && (in[ni] || in[vi])) {  // a neighbour of the closest corner in the cone
        // The closest corner is outside, so the visible stretch of this side begins where it
        // enters through one end of the cone. That end is cone[2] for n and cone[0] for v; n wins
        // when both neighbours are inside.
        const Int2 f = in[ni] ? n : v;
        const Int2 e = in[ni] ? cone[2] : cone[0];
        const Int2 P = AreaUtility::GetPointOfIntersection(q, e, f - q, R);
        out.triangles.push_back(AreaUtility::CreateTriangle(P, f, F, R));
        return true;
    }
    if (inside) {  // only the far corner in the cone
        Int2 X;
        Int2 g = n;
        // Chooses which side of the footprint to follow: q-n if it crosses the cone's end at
        // cone[0], otherwise q-v. X and Y are where that side meets the two end lines, and the one
        // nearer the ship decides where the piece starts. The other end becomes Q, pulled back to
        // the far side if the stretch runs out of reach first.
        if (!AreaUtility::DoLinesCross(q, n, cone[0], cone[1], X)) {
            g = v;
            X = AreaUtility::GetPointOfIntersection(q, cone[0], q - g, R);
        }
        const Int2 Y = AreaUtility::GetPointOfIntersection(q, cone[2], q - g, R);
        const bool nearC0 =
            std::abs(AreaUtility::Out(cone, X)) < std::abs(AreaUtility::Out(cone, Y));
        const Int2 e = nearC0 ? cone[0] : cone[2];
        const Int2 e2 = nearC0 ? cone[2] : cone[0];
        const Int2 P = AreaUtility::GetPointOfIntersection(q, e, q - g, R);
        Int2 Q = AreaUtility::GetPointOfIntersection(P, e2, P - g, R);
        Int2 far;
        if (AreaUtility::DoLinesCross(P, Q, cone[1], cone[3], far)) Q = far;
        out.triangles.push_back(AreaUtility::CreateTriangle(P, Q, F, R));
        return true;
    }
    Int2 adjacent, other;  // no corner inside: a side through the cone's ends
    // The second side is tried only if the first does not pass through. When neither does, the
    // false result keeps the candidate out of DamageData altogether, rather than listing it with
    // zero shares.
    if (!AreaUtility::GetIntersectionPointsOfLineThroughCone(q, n, cone, F, adjacent, other) &&
        !AreaUtility::GetIntersectionPointsOfLineThroughCone(q, v, cone, F, adjacent, other))
        return false;
    out.triangles.push_back(AreaUtility::CreateTriangle(adjacent, other, F, R));
    return true;
}

const std::vector<DamageArea>& DamageAreaCalculator::CalculateDamage(
    Int2 center, float heading, Int2 coneSize, const std::vector<DamageCandidate>& candidates,
    bool rightCone) {
    DamageData.clear();
    EdgeData.clear();
    calculatedNeighbours.clear();
    if (!center.finite() || !std::isfinite(heading) || !coneSize.finite()) return DamageData;
    const AreaUtility::Rect cone = AreaUtility::GetConePoints(center, heading, coneSize, rightCone);
    AreaUtility::GetForwardAndRightDirection(heading, 1.0f, 1.0f, playerForward, playerRight);

    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const DamageCandidate& c = candidates[i];
        if (c.shooter || c.dead) continue;
        if (!c.center.finite() || !std::isfinite(c.heading) || !c.shipSize.finite()) continue;
        DamageArea entry;
        // Skipped candidates leave no entry, so positions in the two lists differ. If candidate 0
        // is the shooter and 1 misses the cone, candidate 2 becomes DamageData[0] with candidate =
        // 2.
        entry.candidate = static_cast<int>(i);
        entry.ID = c.ID;
        if (Target(cone, c, entry)) DamageData.push_back(std::move(entry));
    }

    // The coast search starts from the sea triangle that holds the firing ship.
    if (area_) {
        // A centre outside every sea triangle gives -1; the coast search is then skipped and
        // EdgeData stays empty, so no coast shelters anyone.
        searchStart_ = FindTriangle(*area_, start_, center);
        if (searchStart_ >= 0) HandleIntersectionsWithNeighbours(cone, searchStart_, -1);
    }

    // Fills in the along and out values that the blocking tests read. Until then they hold -1 and
    // IsALeftOfC is false, so left and right would mean nothing.
    for (auto& group : EdgeData) SortTrianglePoints(group, cone);
    for (auto& entry : DamageData) SortTrianglePoints(entry, cone);

    for (std::size_t e = 0; e < DamageData.size(); ++e) {
        // The count is taken first because a split appends pieces to this same list and checks
        // them itself. The ship pass below takes a new count, so it also covers pieces split off
        // by a coast.
        const std::size_t count = DamageData[e].triangles.size();
        for (std::size_t t = 0; t < count; ++t)
            if (!DamageData[e].triangles[t].Blocked)
                CheckIfTriangleIsBlockedByEdge(cone, e, t, EdgeData, false);
    }
    for (std::size_t e = 0; e < DamageData.size(); ++e) {
        const std::size_t count = DamageData[e].triangles.size();
        for (std::size_t t = 0; t < count; ++t)
            if (!DamageData[e].triangles[t].Blocked)
                CheckIfTriangleIsBlockedByEdge(cone, e, t, DamageData, true);
    }

    const float bLen = AreaUtility::Along(cone, cone[2]);
    const float cLen = AreaUtility::Out(cone, cone[1]);
    for (auto& entry : DamageData) {
        float width = 0.0f;
        // Adds the along lengths of the surviving pieces: 5 to 15 and 20 to 26 on a cone 40 long
        // give 16 / 40 = 0.4.
        for (const auto& t : entry.triangles)
            if (!t.Blocked) width += t.RightA() - t.LeftA();
        entry.WidthPercentage = Clamp01(width / std::abs(bLen));
        // The share falls with the square of the near distance: with a reach of 100, a first piece
        // at 50 gives 1 - 2500 / 10000 = 0.75. Trimming leaves cD as it was, so it does not change
        // this value.
        const float near = entry.triangles.empty() ? cLen : entry.triangles.front().cD;
        entry.HeightPercentage = Clamp01(1.0f - near * near / (cLen * cLen));
    }
    return DamageData;
}

void DamageAreaCalculator::SortTrianglePoints(DamageArea& data, const AreaUtility::Rect& cone) {
    // Here -1 means not set yet, which cannot clash with a measured value because those are
    // magnitudes. Pieces 5 to 15 and 12 to 20 give extremes 5 and 20. A group without pieces keeps
    // its default points.
    float minimum = -1.0f, maximum = -1.0f;
    for (auto& t : data.triangles) {
        t.bD = std::abs(AreaUtility::Out(cone, t.b));
        t.cD = std::abs(AreaUtility::Out(cone, t.c));
        t.aA = std::abs(AreaUtility::Along(cone, t.a));
        t.cA = std::abs(AreaUtility::Along(cone, t.c));
        t.IsALeftOfC = t.aA < t.cA;
        if (minimum == -1.0f || t.LeftA() < minimum) {
            minimum = t.LeftA();
            data.LeftMostPoint = t.LeftPoint();
        }
        if (maximum == -1.0f || t.LeftA() > maximum) {
            maximum = t.LeftA();
            data.RightMostPoint = t.LeftPoint();
        }
        if (t.RightA() < minimum) {
            minimum = t.RightA();
            data.LeftMostPoint = t.RightPoint();
        }
        if (maximum == -1.0f || t.RightA() > maximum) {
            maximum = t.RightA();
            data.RightMostPoint = t.RightPoint();
        }
    }
}

void DamageAreaCalculator::HandleIntersectionsWithNeighbours(const AreaUtility::Rect& cone,
                                                             int triangle, int prevTriangle) {
    if (prevTriangle != -1 && (triangle == searchStart_ ||
                               std::find(calculatedNeighbours.begin(), calculatedNeighbours.end(),
                                         triangle) != calculatedNeighbours.end()))
        return;
    // Recorded before the sides are followed, so a route that loops back to this triangle stops at
    // the check above instead of recursing forever.
    calculatedNeighbours.push_back(triangle);
    const auto& tri = area_->Triangles[static_cast<std::size_t>(triangle)];
    for (int l = 0; l < 3; ++l) {
        const int entry = tri.LinedNeighbours[static_cast<std::size_t>(l)];
        if (prevTriangle != -1 && entry == prevTriangle) continue;
        std::vector<Int2> crossings;
        if (AreaUtility::GetIntersectionsOfConeWithTriangle(*area_, cone, triangle, l, crossings)) {
            // A negative entry names a coast edge as -(index + 1): -1 is edge 0 and -3 is edge 2.
            // One crossing means the edge ends inside the cone or just touches it; the other
            // branch reads two crossings.
            if (entry < 0) {
                if (crossings.size() == 1) {
                    HandleEdgeIntersect(cone, crossings[0], -entry - 1);
                } else {
                    HandleEdgeIntersect(cone, crossings[0], crossings[1]);
                }
                continue;
            }
            HandleIntersectionsWithNeighbours(cone, entry, triangle);
            continue;
        }
        // A side that is neither crossed nor wholly inside the cone ends the search in that
        // direction.
        if (!AreaUtility::DoesConeAbsorbLineOfTriangle(*area_, cone, triangle, l)) continue;
        if (entry < 0) {
            DamageArea group;
            group.triangles = HandleEdgeAbsorb(cone, -entry - 1);
            EdgeData.push_back(std::move(group));
            continue;
        }
        HandleIntersectionsWithNeighbours(cone, entry, triangle);
    }
}

void DamageAreaCalculator::HandleEdgeIntersect(const AreaUtility::Rect& cone, Int2 intersect,
                                               int line) {
    const Line& edge = area_->Edge[static_cast<std::size_t>(line)];
    const Int2 a = area_->NodeAt(edge.A()), b = area_->NodeAt(edge.B());
    const bool aIn = AreaUtility::RectangleContainsPoint(cone, a),
               bIn = AreaUtility::RectangleContainsPoint(cone, b);
    if (!aIn && !bIn) return;
    DamageArea group;
    for (const auto& [end, in] : {std::pair{a, aIn}, std::pair{b, bIn}}) {
        if (!in) continue;
        const Triangle piece = Piece(cone, end, intersect);
        if (CheckValidTriangleAgainstLine(piece, edge)) group.triangles.push_back(piece);
    }
    // Adds the coast that leads up to this edge. If the edge's start node A is outside the cone,
    // its predecessor ends at that same node, so the walk stops at once and adds nothing.
    for (auto& piece : HandleEdgeAbsorb(cone, line)) group.triangles.push_back(piece);
    EdgeData.push_back(std::move(group));
}

void DamageAreaCalculator::HandleEdgeIntersect(const AreaUtility::Rect& cone, Int2 a, Int2 b) {
    DamageArea group;
    group.triangles.push_back(Piece(cone, a, b));
    EdgeData.push_back(std::move(group));
}

std::vector<Triangle> DamageAreaCalculator::HandleEdgeAbsorb(const AreaUtility::Rect& cone,
                                                             int line) {
    std::vector<Triangle> pieces;
    const int edges = static_cast<int>(area_->Edge.size());
    // Starts at the predecessor, so the given edge yields no piece here. From edge 3 of a chain 0,
    // 1, 2, 3, with 1 and 2 wholly inside and 0 partly outside, the walk looks at 2 and 1 and
    // stops at 0.
    int current = area_->Edge[static_cast<std::size_t>(line)].Neighbours[0];
    // The walk ends at the starting edge, at an edge without a predecessor, or once every edge
    // has been passed (a chain that misses its start edge).
    for (int steps = 0; current != line && current >= 0 && current < edges && steps < edges;
         ++steps) {
        const Line& edge = area_->Edge[static_cast<std::size_t>(current)];
        const Int2 a = area_->NodeAt(edge.A()), b = area_->NodeAt(edge.B());
        if (!AreaUtility::RectangleContainsPoint(cone, a) ||
            !AreaUtility::RectangleContainsPoint(cone, b))
            break;
        const Triangle piece = Piece(cone, a, b);
        if (CheckValidTriangleAgainstLine(piece, edge)) pieces.push_back(piece);
        current = edge.Neighbours[0];
    }
    return pieces;
}

void DamageAreaCalculator::CheckIfTriangleIsBlockedByEdge(const AreaUtility::Rect& cone,
                                                          std::size_t player, std::size_t triangle,
                                                          std::vector<DamageArea>& groups,
                                                          bool comparingPlayers) {
    const Int2 R = playerRight;
    // Looks the piece up afresh on each use, because the push_back further down can reallocate the
    // list and would leave a stored reference dangling.
    auto T = [&]() -> Triangle& { return DamageData[player].triangles[triangle]; };
    // Projects `through` along R onto the target's left-right line and succeeds only if the result
    // lies between its two ends; otherwise the target keeps its shape.
    auto cut = [&](Int2 through, Int2& at) {
        const Int2 dir = T().LeftPoint() - T().RightPoint();
        return AreaUtility::LinesMeet(T().LeftPoint(), through, dir, R, at) &&
               AreaUtility::IsPointOnLine(T().LeftPoint(), T().RightPoint(), at);
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // In the ship pass a target is compared only with entries before it in DamageData, so the
        // order of the candidates affects the result.
        if ((comparingPlayers && g == player) || T().Blocked) return;
        const std::size_t count = groups[g].triangles.size();
        for (std::size_t o = 0; o < count; ++o) {
            // This reference survives the push_back below, since in the ship pass g differs from
            // player and the pieces are held in separate vectors.
            Triangle& O = groups[g].triangles[o];
            // A piece farther out than the target cannot hide it; one at an equal distance still
            // can.
            if (T().cD < O.cD) continue;
            if ((T().LeftA() < O.LeftA() && T().RightA() < O.LeftA()) ||
                (T().RightA() > O.RightA() && T().LeftA() > O.RightA()))
                continue;
            if (AreaUtility::TriangleContainsPoint(O, T().b) ||
                AreaUtility::TriangleContainsPoint(O, T().a)) {
                // A coast piece that contains one of these corners leaves the target as it is. In
                // the ship pass this branch moves an end of O as well, so the earlier target's
                // entry changes too.
                if (!comparingPlayers) continue;
                const DamageArea& P = DamageData[player];
                const Int2 dir = O.LeftPoint() - O.RightPoint();
                if (AreaUtility::TriangleContainsPoint(O, P.LeftMostPoint) ||
                    !AreaUtility::TriangleContainsPoint(O, P.RightMostPoint)) {
                    O.SetRightPoint(AreaUtility::GetPointOfIntersection(O.RightPoint(),
                                                                        P.LeftMostPoint, dir, -R));
                    T().SetLeftA(std::abs(AreaUtility::Along(cone, O.RightPoint())));
                } else {
                    O.SetLeftPoint(AreaUtility::GetPointOfIntersection(O.LeftPoint(),
                                                                       P.RightMostPoint, dir, -R));
                    T().SetLeftA(std::abs(AreaUtility::Along(cone, O.LeftPoint())));
                }
                continue;
            }
            // Ends within Tolerance count as covered: a target from 10 to 20 behind a piece from
            // 10.005 to 25 is blocked outright, not left with a sliver.
            const bool leftCovered =
                T().LeftA() > O.LeftA() || std::abs(T().LeftA() - O.LeftA()) < Tolerance;
            const bool rightCovered =
                T().RightA() < O.RightA() || std::abs(T().RightA() - O.RightA()) < Tolerance;
            if (leftCovered && rightCovered) {
                T().Blocked = true;
                break;
            }
            Int2 at;
            // The left end is hidden, so it moves to the blocker's right end: a target 10 to 30
            // behind 5 to 18 becomes 18 to 30. The next branch mirrors this, and a blocker 22 to
            // 40 leaves 10 to 22.
            if (std::abs(T().LeftA() - O.LeftA()) < Tolerance || O.LeftA() < T().LeftA()) {
                if (cut(O.RightPoint(), at)) {
                    T().SetLeftPoint(at);
                    T().SetLeftA(std::abs(AreaUtility::Along(cone, at)));
                }
            } else if (std::abs(T().RightA() - O.RightA()) < Tolerance ||
                       O.RightA() > T().RightA()) {
                if (cut(O.LeftPoint(), at)) {
                    T().SetRightPoint(at);
                    T().SetRightA(std::abs(AreaUtility::Along(cone, at)));
                }
            } else {
                // The blocker sits in the middle, so the target splits: 0 to 30 behind 10 to 15
                // becomes a new piece 0 to 10, while this one shrinks to 15 to 30. The new piece
                // is tested from the first group again; against this same blocker it merely
                // touches at 10 and is not split a second time.
                if (cut(O.LeftPoint(), at)) {
                    Triangle left = T();
                    left.SetRightPoint(at);
                    left.SetRightA(std::abs(AreaUtility::Along(cone, at)));
                    DamageData[player].triangles.push_back(left);
                    CheckIfTriangleIsBlockedByEdge(cone, player,
                                                   DamageData[player].triangles.size() - 1, groups,
                                                   comparingPlayers);
                }
                if (cut(O.RightPoint(), at)) {
                    T().SetLeftPoint(at);
                    T().SetLeftA(std::abs(AreaUtility::Along(cone, at)));
                }
            }
        }
    }
}

}  // namespace Tindrel::Arena
