/*
 * Turns a flat sea with islands into a Detour mesh that can be queried. Bake rasterises one
 * rectangle, blanks the cells under land, shrinks the rest by the agent radius, then derives
 * regions, contours, polygons and a detail mesh, and packs them for Detour. The stages hand their
 * results on through one RecastScratch, so their order is fixed; a stage that fails ends the bake
 * through Fail, which logs and gives nullptr. The NavMeshData members at the end read back what
 * Bake stored in the impl.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/detail/NavWorld.h"

namespace engine {
namespace {

// Voxels per side at most when the cell size is picked automatically.
constexpr float kMaxCellsPerSide = 1024.0f;
constexpr float kAgentHeight = 2.0f;

// Even-odd test: follows a ray from the point towards +x and flips `inside` at each edge it
// crosses, so winding does not matter. The y of a point holds world z. Comparing both ends with
// the same strict `>` counts a shared corner once and skips edges of constant z, which also keeps
// the division away from zero.
bool InsidePolygon(const std::vector<Vector2>& poly, float x, float z) {
    bool inside = false;
    const std::size_t n = poly.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[j];
        if ((a.y > z) != (b.y > z) && x < (b.x - a.x) * (z - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Points exactly on a circle's rim count as land. Polygons with fewer than three points enclose
// nothing and are skipped.
bool OnLand(const NavMeshSource& src, float x, float z) {
    for (const auto& c : src.circleIslands) {
        const float dx = x - c.center.x, dz = z - c.center.y;
        if (dx * dx + dz * dz <= c.radius * c.radius) return true;
    }
    for (const auto& poly : src.islands) {
        if (poly.size() >= 3 && InsidePolygon(poly, x, z)) return true;
    }
    return false;
}

// Owns the intermediate Recast objects, so each early return in Bake frees whatever was built so
// far; the free functions accept null for stages not reached.
struct RecastScratch {
    rcContext ctx{false};
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastScratch() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

std::shared_ptr<NavMeshData> Fail(const std::string& why) {
    Log::Error("NavMeshBuilder: " + why);
    return nullptr;
}

}  // namespace

std::shared_ptr<NavMeshData> NavMeshBuilder::Bake(const NavMeshSource& src) {
    const float minX = src.seaBounds.xMin(), maxX = src.seaBounds.xMax();
    const float minZ = src.seaBounds.yMin(), maxZ = src.seaBounds.yMax();
    const float sizeX = maxX - minX, sizeZ = maxZ - minZ;
    // Written as a negated comparison so that NaN sizes fail as well.
    if (!(sizeX > 0.0f && sizeZ > 0.0f) || !std::isfinite(sizeX) || !std::isfinite(sizeZ)) {
        return Fail("the sea bounds are empty");
    }
    const float radius = std::max(0.0f, src.agentRadius);
    float cs = src.cellSize;
    if (!(cs > 0.0f)) {
        // The largest candidate wins, which keeps the grid within the side limit. With a radius of
        // 0.5 and a sea of 2048 by 1024 the candidates are 0.25, 2.0, 1.0 and 0.05, giving cells
        // of 2.0 and a grid of 1024 by 512. A cell size set in the source bypasses this limit.
        cs = std::max({radius * 0.5f, sizeX / kMaxCellsPerSide, sizeZ / kMaxCellsPerSide, 0.05f});
    }
    const float ch = 0.2f;
    const float y = src.seaLevel;

    RecastScratch r;
    const float bmin[3] = {minX, y - 1.0f, minZ};
    const float bmax[3] = {maxX, y + kAgentHeight + 1.0f, maxZ};
    int w = 0, h = 0;
    rcCalcGridSize(bmin, bmax, cs, &w, &h);
    r.hf = rcAllocHeightfield();
    if (!r.hf || !rcCreateHeightfield(&r.ctx, *r.hf, w, h, bmin, bmax, cs, ch)) {
        return Fail("cannot allocate the height field");
    }
    // The sea: two triangles over the bounds, wound so that they face up.
    const float verts[] = {minX, y, minZ, minX, y, maxZ, maxX, y, maxZ, maxX, y, minZ};
    const int tris[] = {0, 1, 2, 0, 2, 3};
    // The triangles are marked walkable directly; no slope test runs.
    const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    if (!rcRasterizeTriangles(&r.ctx, verts, 4, tris, areas, 2, *r.hf, 1)) {
        return Fail("cannot rasterise the sea");
    }
    const int walkableHeight = static_cast<int>(std::ceil(kAgentHeight / ch));
    r.chf = rcAllocCompactHeightfield();
    if (!r.chf || !rcBuildCompactHeightfield(&r.ctx, walkableHeight, 0, *r.hf, *r.chf)) {
        return Fail("cannot build the compact height field");
    }
    // Land: every sea cell whose centre lies on an island.
    for (int z = 0; z < r.chf->height; ++z) {
        for (int x = 0; x < r.chf->width; ++x) {
            const rcCompactCell& cell = r.chf->cells[x + z * r.chf->width];
            const float wx = minX + (static_cast<float>(x) + 0.5f) * cs;
            const float wz = minZ + (static_cast<float>(z) + 0.5f) * cs;
            if (!OnLand(src, wx, wz)) continue;
            // A column's spans lie next to each other in the span arrays, `count` of them from
            // `index` on.
            for (unsigned i = cell.index, n = cell.index + cell.count; i < n; ++i) {
                r.chf->areas[i] = RC_NULL_AREA;
            }
        }
    }
    // Must come after the land is blanked, so that the margin is taken from island shores as well
    // as from the outer edge. Rounds up: a radius of 0.5 with cells of 0.2 removes 3 cells, not 2.
    const int erode = static_cast<int>(std::ceil(radius / cs));
    if (erode > 0 && !rcErodeWalkableArea(&r.ctx, erode, *r.chf)) {
        return Fail("cannot keep the agent radius off the shores");
    }
    // The regions are flooded along the distance field, so that has to be built first.
    if (!rcBuildDistanceField(&r.ctx, *r.chf) || !rcBuildRegions(&r.ctx, *r.chf, 0, 8, 20)) {
        return Fail("cannot build the sea regions");
    }
    r.cset = rcAllocContourSet();
    if (!r.cset || !rcBuildContours(&r.ctx, *r.chf, cs * 1.3f, 0, *r.cset)) {
        return Fail("cannot trace the shores");
    }
    r.pmesh = rcAllocPolyMesh();
    // Uses Detour's own limit of vertices per polygon, since dtCreateNavMeshData refuses more.
    if (!r.pmesh || !rcBuildPolyMesh(&r.ctx, *r.cset, DT_VERTS_PER_POLYGON, *r.pmesh)) {
        return Fail("cannot build the polygons (too many vertices?)");
    }
    r.dmesh = rcAllocPolyMeshDetail();
    if (!r.dmesh || !rcBuildPolyMeshDetail(&r.ctx, *r.pmesh, *r.chf, cs * 6.0f, ch, *r.dmesh)) {
        return Fail("cannot build the detail mesh");
    }
    if (r.pmesh->npolys == 0) return Fail("no sailable area is left");
    // The sea is area 0 ("Walkable"); the flags carry the area's mask bit.
    for (int i = 0; i < r.pmesh->npolys; ++i) {
        r.pmesh->areas[i] = 0;
        // MakeFilter matches this bit against the area mask: a mask of -1 includes the sea, one
        // without bit 0 finds no polygon.
        r.pmesh->flags[i] = 1;
    }

    dtNavMeshCreateParams p;
    // Fields not set below stay zero, which means no off-mesh connections and a tile at 0, 0.
    std::memset(&p, 0, sizeof(p));
    p.verts = r.pmesh->verts;
    p.vertCount = r.pmesh->nverts;
    p.polys = r.pmesh->polys;
    p.polyAreas = r.pmesh->areas;
    p.polyFlags = r.pmesh->flags;
    p.polyCount = r.pmesh->npolys;
    p.nvp = r.pmesh->nvp;
    p.detailMeshes = r.dmesh->meshes;
    p.detailVerts = r.dmesh->verts;
    p.detailVertsCount = r.dmesh->nverts;
    p.detailTris = r.dmesh->tris;
    p.detailTriCount = r.dmesh->ntris;
    p.walkableHeight = kAgentHeight;
    p.walkableRadius = radius;
    p.walkableClimb = 0.0f;
    rcVcopy(p.bmin, r.pmesh->bmin);
    rcVcopy(p.bmax, r.pmesh->bmax);
    p.cs = cs;
    p.ch = ch;
    p.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&p, &navData, &navDataSize)) {
        return Fail("cannot pack the mesh");
    }
    auto impl = std::make_unique<detail::NavMeshDataImpl>();
    impl->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns navData once init succeeds, so it is freed by hand only
    // on this failure path.
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        return Fail("cannot load the packed mesh");
    }
    impl->query.reset(dtAllocNavMeshQuery());
    // The query keeps a plain pointer to the mesh, so the impl holds both. 4096 caps the nodes of
    // one search.
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), 4096))) {
        return Fail("cannot set up mesh queries");
    }
    impl->bounds.SetMinMax({minX, y, minZ}, {maxX, y, maxZ});
    impl->agentRadius = radius;
    impl->cellSize = cs;
    impl->polygons = r.pmesh->npolys;
    return std::make_shared<NavMeshData>(std::move(impl));
}

NavMeshData::NavMeshData(std::unique_ptr<detail::NavMeshDataImpl> impl) : impl_(std::move(impl)) {}
// Defaulted here because unique_ptr needs the complete NavMeshDataImpl to delete it.
NavMeshData::~NavMeshData() = default;
Bounds NavMeshData::sourceBounds() const {
    return impl_->bounds;
}
float NavMeshData::agentRadius() const {
    return impl_->agentRadius;
}
int NavMeshData::polygonCount() const {
    return impl_->polygons;
}

}  // namespace engine
