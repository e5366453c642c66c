// The sea-area authoring command: reads an arena's walkable mesh, generates its sea area (nodes
// with duplicates merged, water triangles, neighbours, coast edges and their chains), tracks the
// start position to its triangle and writes the area the arena and the match server load.
//
//   saltreign_seaarea --mesh MESH.json --start X Z --out AREA.json
//
// The mesh is {"ZUpExport": bool, "indices": [...], "vertices": [[x, y, z], ...]} (ZUpExport
// true when absent: the mesh lies in its x-y plane). The area is written whole or not at all.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/arena/geometry/SeaArea.h"

namespace {

int Usage() {
    std::cerr << "usage: saltreign_seaarea --mesh MESH.json --start X Z --out AREA.json\n";
    return 2;
}

bool Number(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end != text && *end == '\0' && std::isfinite(out);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Tindrel::Arena;
    std::string meshPath, outPath;
    Int2 start;
    bool hasStart = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--mesh" && i + 1 < argc) {
            meshPath = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            outPath = argv[++i];
        } else if (arg == "--start" && i + 2 < argc) {
            hasStart = Number(argv[i + 1], start.x) && Number(argv[i + 2], start.z);
            if (!hasStart) return Usage();
            i += 2;
        } else {
            return Usage();
        }
    }
    if (meshPath.empty() || outPath.empty() || !hasStart) return Usage();

    std::ifstream in(meshPath);
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!in || json.is_discarded()) {
        std::cerr << "saltreign_seaarea: cannot read " << meshPath << "\n";
        return 1;
    }
    const auto mesh = MeshFromJson(json);
    if (!mesh) return 1;
    ArenaSeaArea area;
    area.ZUpExport = json.value("ZUpExport", true);
    GenerateArea(area.Walkable, *mesh, area.ZUpExport);
    if (area.Walkable.Triangles.empty()) {
        std::cerr << "saltreign_seaarea: " << meshPath << " gives no water\n";
        return 1;
    }
    Int2 last{NAN, NAN};
    TrackPosition(area, start, last);
    if (!area.PlayerInTriangle) {
        std::cerr << "saltreign_seaarea: the start position " << start.ToString()
                  << " lies in no water triangle\n";
        return 1;
    }
    if (!engine::WriteFileAtomically(outPath, ToJson(area).dump(1) + "\n")) {
        std::cerr << "saltreign_seaarea: cannot write " << outPath << "\n";
        return 1;
    }
    engine::Log::Info("Sea area: " + std::to_string(area.Walkable.Nodes.size()) + " nodes, " +
                      std::to_string(area.Walkable.Triangles.size()) + " triangles, " +
                      std::to_string(area.Walkable.Edge.size()) + " coast edges; start triangle " +
                      std::to_string(area.TriangleContainingPlayer.Index));
    return 0;
}
