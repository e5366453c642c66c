/*
 * Loads a scene's stored sea area into a generator on the match object, links that generator to
 * the area manager if there is one, and draws the islands from the same data. The islands aren't
 * stored as such: they are recovered by following the coast edges around each closed loop and
 * boxing its nodes. Loading therefore has to come before drawing.
 */
#include "content/scenes/ArenaSeaArea.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "game/arena/AreaManager.h"

namespace content {
namespace {

namespace net = Tindrel::Networking;
using Tindrel::Arena::SeaArea;

// Each closed chain of coast edges other than the outer border is an island; it is drawn as a
// block over the box of its nodes.
void DrawIslands(const SeaArea& area, engine::GameObject& root) {
    const std::size_t edges = area.Edge.size();
    // Shared by all the walks, so each edge ends up in exactly one loop. With edges 0, 1 and 2
    // forming a ring, the walk from 0 marks all three and the outer loop then skips 1 and 2.
    std::vector<bool> seen(edges, false);
    struct Box {
        float x0, z0, x1, z1;
    };
    std::vector<Box> loops;
    for (std::size_t first = 0; first < edges; ++first) {
        if (seen[first]) continue;
        // Starts inside out, so the first node replaces all four limits.
        Box box{1e30f, 1e30f, -1e30f, -1e30f};
        int e = static_cast<int>(first);
        // The walk ends at a negative neighbour, at an edge already seen or after as many steps as
        // there are edges. It only goes forward and takes each edge's A node, which covers the
        // whole outline because the chains are closed.
        for (std::size_t steps = 0; e >= 0 && !seen[static_cast<std::size_t>(e)] && steps < edges;
             ++steps) {
            seen[static_cast<std::size_t>(e)] = true;
            const auto p = area.NodeAt(area.Edge[static_cast<std::size_t>(e)].A());
            box = {std::min(box.x0, p.x), std::min(box.z0, p.z), std::max(box.x1, p.x),
                   std::max(box.z1, p.z)};
            e = area.Edge[static_cast<std::size_t>(e)].Neighbours[1];
        }
        loops.push_back(box);
    }
    // A lone loop is the border itself, so there is nothing to draw.
    if (loops.size() < 2) return;
    // The border is the loop with the widest box.
    const auto border =
        std::max_element(loops.begin(), loops.end(), [](const Box& a, const Box& b) {
            // The measure is the box's area, not its width: 100 by 10 gives 1000 and loses to 40
            // by 40 with 1600.
            return (a.x1 - a.x0) * (a.z1 - a.z0) < (b.x1 - b.x0) * (b.z1 - b.z0);
        });
    // The arena's islands are sand, as the battle's are.
    const auto sand = std::make_shared<engine::Material>("IslandSand");
    int n = 0;
    for (auto it = loops.begin(); it != loops.end(); ++it) {
        if (it == border) continue;
        engine::GameObject* island =
            engine::GameObject::Create("Island" + std::to_string(++n), root.transform());
        // The mesh is one unit square around its middle, so centre and size restore the box: x
        // from 10 to 30 gives position 20 and scale 20.
        island->transform()->SetLocalPosition(
            {(it->x0 + it->x1) / 2, -1.0f, (it->z0 + it->z1) / 2});
        island->transform()->SetLocalScale({it->x1 - it->x0, 1.0f, it->z1 - it->z0});
        island->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ShapeMeshes::Prism(
            {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 4.0f));
        island->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(sand);
    }
}

}  // namespace

void PlaceSeaArea(engine::GameObject& match, engine::GameObject& root, const std::string& scene) {
    auto* generator = match.AddComponent<net::AreaGenerator>();
    generator->Load(
        (engine::Paths::ContentDir() / "data" / "arena" / (scene + ".area.json")).string());
    // The manager must already be on `match` at this point; without one the generator stays
    // unlinked, but the islands are still drawn.
    if (auto* areas = match.GetComponent<net::AreaManager>())
        areas->AreaGenerator = engine::Ref<net::AreaGenerator>(generator);
    DrawIslands(generator->area.Walkable, root);
}

}  // namespace content
