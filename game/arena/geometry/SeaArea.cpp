/*
 * Turns a walkable mesh into a sea area of merged nodes, triangles linked across shared sides, and
 * coast edges chained along the shore, and finds which triangle holds a point. An area comes
 * either from GenerateArea or from JSON through LoadSeaArea and SeaAreaFromJson, which rejects one
 * whose indices do not fit. Triangles and coast edges share one neighbour field: zero and up is a
 * triangle, and a negative entry is a coast edge stored as -(index + 1). FindTriangle keeps no
 * state, while TrackPosition updates the triangle remembered in the ArenaSeaArea.
 */
#include "game/arena/geometry/SeaArea.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/arena/geometry/AreaUtility.h"

namespace Tindrel::Arena {

std::string Line::ToString() const {
    return "(" + std::to_string(A()) + ", " + std::to_string(B()) + ")";
}

// Checks every stored index against the list it points into, because the damage calculation uses
// them as subscripts without checks of its own.
bool SeaArea::Valid() const {
    const int nodes = static_cast<int>(Nodes.size());
    const int triangles = static_cast<int>(Triangles.size());
    const int edges = static_cast<int>(Edge.size());
    for (int t = 0; t < triangles; ++t) {
        const auto& tri = Triangles[static_cast<std::size_t>(t)];
        // A triangle's Index has to equal its position, since TrackPosition uses the stored Index
        // to look the triangle up again.
        if (tri.Index != t) return false;
        for (int i = 0; i < 3; ++i) {
            const int node = tri.Nodes[static_cast<std::size_t>(i)];
            const int entry = tri.LinedNeighbours[static_cast<std::size_t>(i)];
            if (node < 0 || node >= nodes) return false;
            // With 4 edges, -4 decodes to edge 3 and passes, while -5 decodes to 4 and fails.
            if (entry >= triangles || (entry < 0 && -entry - 1 >= edges)) return false;
        }
    }
    for (const auto& edge : Edge) {
        for (int i = 0; i < 2; ++i) {
            const int node = edge.Nodes[static_cast<std::size_t>(i)];
            // -1 is allowed here: it marks an end of a chain for which GenerateArea found no
            // matching edge.
            const int next = edge.Neighbours[static_cast<std::size_t>(i)];
            if (node < 0 || node >= nodes || next < -1 || next >= edges) return false;
        }
        if (edge.Triangle < 0 || edge.Triangle >= triangles) return false;
        if (!std::isfinite(edge.AccessibleSide)) return false;
    }
    for (const auto& node : Nodes)
        if (!std::isfinite(node.x) || !std::isfinite(node.z)) return false;
    return true;
}

void GenerateArea(SeaArea& area, const WalkableMesh& mesh, bool zUpExport) {
    // Clears the area first, so a mesh with a bad index leaves it empty, not half built or holding
    // old data. All indices are checked before any is used, as the code below relies on them.
    area = SeaArea();
    const std::size_t vertexCount = mesh.vertices.size();
    for (int index : mesh.indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) {
            engine::Log::Error("Sea area: the walkable mesh names vertex " + std::to_string(index) +
                               " of " + std::to_string(vertexCount) + "; no area is made");
            return;
        }
    }
    // Rounding to two decimals lets the merge below compare coordinates exactly: 1.001 and 0.999
    // both become 1.
    auto hundredths = [](float v) { return std::nearbyint(v * 100.0f) / 100.0f; };
    std::vector<AreaNode> nodes(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const auto& v = mesh.vertices[i];
        // For a z-up mesh the plane's second axis is the negated y; otherwise it is z. The
        // remaining coordinate, height, is dropped.
        nodes[i] = {hundredths(v[0]), hundredths(zUpExport ? -v[1] : v[2])};
    }
    // Integer division ignores one or two leftover indices at the end of the list.
    const std::size_t triangleCount = mesh.indices.size() / 3;
    std::vector<TriangleArea> triangles(triangleCount);
    for (std::size_t j = 0; j < triangleCount; ++j) {
        triangles[j].Index = static_cast<int>(j);
        for (std::size_t k = 0; k < 3; ++k) triangles[j].Nodes[k] = mesh.indices[3 * j + k];
    }

    // Merge duplicates: each corner refers to the first node of its coordinates, and the list
    // keeps only first occurrences.
    std::vector<int> firstOf(vertexCount);
    // For points P, Q, P, S this gives firstOf 0, 1, 0, 3 and position 0, 1, -1, 2. Corner 3
    // therefore becomes node 2, and corner 2 becomes node 0 by way of firstOf, so the -1 of a
    // duplicate is not read.
    for (std::size_t j = 0; j < vertexCount; ++j) {
        firstOf[j] = static_cast<int>(j);
        for (std::size_t k = 0; k < j; ++k) {
            if (nodes[k].x == nodes[j].x && nodes[k].z == nodes[j].z) {
                firstOf[j] = static_cast<int>(k);
                break;
            }
        }
    }
    std::vector<int> position(vertexCount, -1);
    for (std::size_t j = 0; j < vertexCount; ++j) {
        if (firstOf[j] != static_cast<int>(j)) continue;
        position[j] = static_cast<int>(area.Nodes.size());
        area.Nodes.push_back(nodes[j]);
    }
    for (auto& tri : triangles)
        for (int& corner : tri.Nodes)
            corner = position[static_cast<std::size_t>(firstOf[static_cast<std::size_t>(corner)])];

    // Neighbours: a later triangle sharing a side overwrites an earlier one.
    for (auto& tri : triangles) {
        for (const auto& other : triangles) {
            if (other.Index == tri.Index) continue;
            std::array<bool, 3> shared{};
            for (std::size_t c = 0; c < 3; ++c)
                for (int n : other.Nodes) shared[c] = shared[c] || n == tri.Nodes[c];
            // Side l runs from corner l to the next one, wrapping round. For nodes 4, 7, 9 against
            // a triangle 9, 7, 2, corners 1 and 2 are shared, so side 1 gets the link.
            for (std::size_t l = 0; l < 3; ++l)
                if (shared[l] && shared[(l + 1) % 3]) tri.LinedNeighbours[l] = other.Index;
        }
    }

    // Coast edges: every side without a neighbour, the water on its triangle's side.
    for (auto& tri : triangles) {
        for (std::size_t l = 0; l < 3; ++l) {
            if (tri.LinedNeighbours[l] >= 0) continue;
            // The edge keeps the triangle's corner order. Chains are linked end to start, so they
            // join up only where adjoining triangles list their corners the same way round.
            Line edge(tri.Nodes[l], tri.Nodes[(l + 1) % 3]);
            // The third corner lies on the water side, so its sign tells which side of A-B is
            // open; 0 counts as 1.
            const float side = AreaUtility::CheckPointAgainstLine(
                area.NodeAt(edge.A()), area.NodeAt(edge.B()), area.NodeAt(tri.Nodes[(l + 2) % 3]));
            edge.AccessibleSide = side >= 0.0f ? 1.0f : -1.0f;
            edge.Triangle = tri.Index;
            area.Edge.push_back(edge);
            // Must follow the push_back: the first edge makes the size 1 and is stored as -1,
            // which decodes back to index 0.
            tri.LinedNeighbours[l] = -static_cast<int>(area.Edge.size());
        }
    }
    area.Triangles = std::move(triangles);

    // Chains: the edge that ends where this one starts, and the one that starts where it ends.
    for (std::size_t i = 0; i < area.Edge.size(); ++i) {
        // Slot 0 holds the predecessor, which the damage calculation follows, and slot 1 the
        // successor. For edges (0, 1), (1, 2), (2, 0), edge 1 gets 0 and 2. A missing link is
        // logged and stays -1.
        Line& edge = area.Edge[i];
        edge.Neighbours = {-1, -1};
        for (std::size_t j = 0; j < area.Edge.size(); ++j) {
            if (j == i) continue;
            if (edge.A() == area.Edge[j].B()) {
                edge.Neighbours[0] = static_cast<int>(j);
            } else if (edge.B() == area.Edge[j].A()) {
                edge.Neighbours[1] = static_cast<int>(j);
            }
            if (edge.Neighbours[0] != -1 && edge.Neighbours[1] != -1) break;
        }
        if (edge.Neighbours[0] == -1 || edge.Neighbours[1] == -1)
            engine::Log::Warning("Something went terrible wrong with line: " + std::to_string(i));
    }
}

// Tries the last known triangle, then its direct neighbours, and only then all of them in index
// order, since a ship usually moves little between calls. fromScratch reports whether the full
// search ran, even if it found nothing; an empty area or a non-finite point returns -1 with it
// false.
int FindTriangle(const SeaArea& area, int last, Int2 p, bool* fromScratch) {
    if (fromScratch) *fromScratch = false;
    const int count = static_cast<int>(area.Triangles.size());
    if (!p.finite() || count == 0) return -1;
    if (last >= 0 && last < count) {
        if (AreaUtility::ContainsPoint(area, last, p)) return last;
        for (int entry : area.Triangles[static_cast<std::size_t>(last)].LinedNeighbours)
            if (entry >= 0 && entry < count && AreaUtility::ContainsPoint(area, entry, p))
                return entry;
    }
    if (fromScratch) *fromScratch = true;
    for (int t = 0; t < count; ++t)
        if (AreaUtility::ContainsPoint(area, t, p)) return t;
    return -1;
}

void TrackPosition(ArenaSeaArea& area, Int2 p, Int2& lastPos) {
    // Every path below stores p in lastPos, so a failed search is not repeated until the position
    // changes.
    if (p == lastPos) return;
    const auto& triangles = area.Walkable.Triangles;
    const int count = static_cast<int>(triangles.size());
    const int tracked = area.TriangleContainingPlayer.Index;
    if (area.PlayerInTriangle && tracked >= 0 && tracked < count) {
        if (AreaUtility::ContainsPoint(area.Walkable, tracked, p)) {
            lastPos = p;
            return;
        }
        // Cleared before the neighbours are tried, so the flag stays false if the full search
        // fails as well. TriangleContainingPlayer then still holds the last triangle found, so
        // read it together with the flag.
        area.PlayerInTriangle = false;
        for (int entry : triangles[static_cast<std::size_t>(tracked)].LinedNeighbours) {
            if (entry >= 0 && entry < count &&
                AreaUtility::ContainsPoint(area.Walkable, entry, p)) {
                area.TriangleContainingPlayer = triangles[static_cast<std::size_t>(entry)];
                area.PlayerInTriangle = true;
                lastPos = p;
                return;
            }
        }
    }
    engine::Log::Info("Trying to find triangle from <color=red>scratch!</color>");
    for (int t = 0; t < count; ++t) {
        if (AreaUtility::ContainsPoint(area.Walkable, t, p)) {
            area.TriangleContainingPlayer = triangles[static_cast<std::size_t>(t)];
            area.PlayerInTriangle = true;
            break;
        }
    }
    lastPos = p;
}

namespace {

nlohmann::json TriangleJson(const TriangleArea& t) {
    return {{"Index", t.Index}, {"Nodes", t.Nodes}, {"LinedNeighbours", t.LinedNeighbours}};
}

// Missing keys and short arrays throw; SeaAreaFromJson calls this inside its try block and turns
// that into a logged failure.
TriangleArea TriangleFrom(const nlohmann::json& j) {
    TriangleArea t;
    t.Index = j.at("Index").get<int>();
    t.Nodes = j.at("Nodes").get<std::array<int, 3>>();
    t.LinedNeighbours = j.at("LinedNeighbours").get<std::array<int, 3>>();
    return t;
}

}  // namespace

nlohmann::json ToJson(const ArenaSeaArea& area) {
    nlohmann::json nodes = nlohmann::json::array(), triangles = nlohmann::json::array(),
                   edges = nlohmann::json::array();
    // Two numbers in braces become a JSON array [x, z], which SeaAreaFromJson reads back by
    // position. The keys written below must match the ones it looks up.
    for (const auto& n : area.Walkable.Nodes) nodes.push_back({n.x, n.z});
    for (const auto& t : area.Walkable.Triangles) triangles.push_back(TriangleJson(t));
    for (const auto& e : area.Walkable.Edge) {
        edges.push_back({{"Nodes", e.Nodes},
                         {"Neighbours", e.Neighbours},
                         {"AccessibleSide", e.AccessibleSide},
                         {"Triangle", e.Triangle}});
    }
    return {{"Walkable", {{"Nodes", nodes}, {"Triangles", triangles}, {"Edge", edges}}},
            {"TriangleContainingPlayer", TriangleJson(area.TriangleContainingPlayer)},
            {"PlayerInTriangle", area.PlayerInTriangle},
            {"ZUpExport", area.ZUpExport}};
}

std::optional<ArenaSeaArea> SeaAreaFromJson(const nlohmann::json& json) {
    ArenaSeaArea out;
    try {
        const auto& walkable = json.at("Walkable");
        for (const auto& n : walkable.at("Nodes"))
            out.Walkable.Nodes.push_back({n.at(0).get<float>(), n.at(1).get<float>()});
        for (const auto& t : walkable.at("Triangles"))
            out.Walkable.Triangles.push_back(TriangleFrom(t));
        for (const auto& e : walkable.at("Edge")) {
            Line line;
            line.Nodes = e.at("Nodes").get<std::array<int, 2>>();
            line.Neighbours = e.at("Neighbours").get<std::array<int, 2>>();
            // Reduced to exactly 1 or -1, because the damage calculation compares this value for
            // equality.
            line.AccessibleSide = e.at("AccessibleSide").get<float>() >= 0.0f ? 1.0f : -1.0f;
            line.Triangle = e.at("Triangle").get<int>();
            out.Walkable.Edge.push_back(line);
        }
        out.TriangleContainingPlayer = TriangleFrom(json.at("TriangleContainingPlayer"));
        // These two may be absent and then take the given defaults; a missing key among the others
        // rejects the whole area.
        out.PlayerInTriangle = json.value("PlayerInTriangle", false);
        out.ZUpExport = json.value("ZUpExport", true);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Sea area: unreadable area (") + e.what() + ")");
        return std::nullopt;
    }
    // Valid covers only Walkable, so the tracked triangle's index is checked here. -1 is accepted
    // and stands for no triangle.
    const int start = out.TriangleContainingPlayer.Index;
    if (!out.Walkable.Valid() || start < -1 ||
        start >= static_cast<int>(out.Walkable.Triangles.size())) {
        engine::Log::Error("Sea area: the area names nodes, triangles or edges it does not have");
        return std::nullopt;
    }
    return out;
}

// Checks only the shape of the data: a vertex with fewer than three numbers fails here, while
// indices out of range are left for GenerateArea to refuse.
std::optional<WalkableMesh> MeshFromJson(const nlohmann::json& json) {
    WalkableMesh mesh;
    try {
        mesh.indices = json.at("indices").get<std::vector<int>>();
        mesh.vertices = json.at("vertices").get<std::vector<std::array<float, 3>>>();
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Sea area: unreadable walkable mesh (") + e.what() + ")");
        return std::nullopt;
    }
    return mesh;
}

std::optional<ArenaSeaArea> LoadSeaArea(const std::string& path) {
    std::string unread;
    const std::optional<std::string> text = engine::ReadWholeFile(path, &unread);
    if (!text) {
        engine::Log::Error("Sea area: no area at " + path + (unread.empty() ? "" : ": " + unread));
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text yields a discarded value, which
    // has to be tested before use.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("Sea area: " + path + " is not JSON");
        return std::nullopt;
    }
    return SeaAreaFromJson(json);
}

}  // namespace Tindrel::Arena
