#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/arena/geometry/Int2.h"

namespace Tindrel::Arena {

struct AreaNode {
    float x = 0.0f;
    float z = 0.0f;
    Int2 Vector() const { return {x, z}; }
};

// One water triangle. Side l joins corner l and corner (l + 1) mod 3. A neighbour entry of 0 or
// more names the triangle across that side; -(k + 1) marks an open side, the coast edge k.
struct TriangleArea {
    int Index = -1;
    std::array<int, 3> Nodes{0, 0, 0};
    std::array<int, 3> LinedNeighbours{-1, -1, -1};
};

// One coast edge, from node A to node B, with the water on side `AccessibleSide` (+1 or -1, the
// sign of the side value of the owning triangle's third corner). Neighbours[0] is the edge that
// ends at A, Neighbours[1] the edge that starts at B (-1 when there is none).
struct Line {
    std::array<int, 2> Nodes{0, 0};
    std::array<int, 2> Neighbours{-1, -1};
    float AccessibleSide = 1.0f;
    int Triangle = -1;
    Line() = default;
    Line(int a, int b) : Nodes{a, b} {}
    int A() const { return Nodes[0]; }
    int B() const { return Nodes[1]; }
    std::string ToString() const;
};

// An authored walkable mesh: a triangle index list over raw vertices (x, y, z).
struct WalkableMesh {
    std::vector<int> indices;
    std::vector<std::array<float, 3>> vertices;
};

// An arena's open water: its nodes (duplicates merged), water triangles in mesh order and
// coast edges in order of creation.
struct SeaArea {
    std::vector<AreaNode> Nodes;
    std::vector<TriangleArea> Triangles;
    std::vector<Line> Edge;

    Int2 NodeAt(int index) const { return Nodes[static_cast<std::size_t>(index)].Vector(); }
    // Every corner names a node and every neighbour entry a triangle or an edge.
    bool Valid() const;
};

// The stored sea area of an arena and the triangle its tracked start position lay in.
struct ArenaSeaArea {
    SeaArea Walkable;
    TriangleArea TriangleContainingPlayer;
    bool PlayerInTriangle = false;
    bool ZUpExport = true;
};

// Fills the area from the mesh. With `zUpExport` the mesh lies in its x-y plane and a vertex's
// plane z is minus its y; otherwise the vertex's z. Coordinates are rounded to hundredths.
// An edge whose chain has no predecessor or successor logs "Something went terrible wrong with
// line: " and its position.
void GenerateArea(SeaArea& area, const WalkableMesh& mesh, bool zUpExport);

// The tracking walk: the triangle `last` (when it holds p), else its neighbours across sides
// 0, 1, 2, else every triangle in list order. -1 when none holds p.
int FindTriangle(const SeaArea& area, int last, Int2 p, bool* fromScratch = nullptr);

// The authoring view's tracking of a position p: the tracked triangle while it holds p, else a
// neighbour of it that does, else (logging "Trying to find triangle from <color=red>scratch!
// </color>") the first triangle that does. Nothing happens when p equals `lastPos`.
void TrackPosition(ArenaSeaArea& area, Int2 p, Int2& lastPos);

// The text forms stored with the content. Reading checks every index: a bad document gives a
// log line and nothing.
nlohmann::json ToJson(const ArenaSeaArea& area);
std::optional<ArenaSeaArea> SeaAreaFromJson(const nlohmann::json& json);
std::optional<WalkableMesh> MeshFromJson(const nlohmann::json& json);
// The stored area in a file; nothing (logged) when it is missing or bad.
std::optional<ArenaSeaArea> LoadSeaArea(const std::string& path);

}  // namespace Tindrel::Arena
