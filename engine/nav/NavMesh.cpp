#include "engine/nav/NavMesh.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/detail/NavWorld.h"

namespace engine {

using detail::MeshPoint;
using detail::NavWorld;

namespace {
void ToDt(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
}  // namespace

float NavMeshPath::Length() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners_.size(); ++i) {
        total += Vector3::Distance(corners_[i - 1], corners_[i]);
    }
    return total;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                            NavMeshPath& path) {
    path.ClearCorners();
    MeshPoint start;
    if (!NavWorld::Get().Nearest(source, -1.0f, areaMask, start)) return false;
    return NavWorld::Get().Path(start, target, areaMask, path);
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    hit.position = Vector3::PositiveInfinity();
    hit.distance = Mathf::Infinity;
    if (std::isnan(maxDistance) || maxDistance < 0.0f) return false;
    MeshPoint p;
    if (!NavWorld::Get().Nearest(sourcePosition, maxDistance, areaMask, p)) return false;
    const float d = Vector3::Distance(sourcePosition, p.position);
    if (d > maxDistance) return false;
    hit.position = p.position;
    hit.distance = d;
    hit.mask = 1;
    hit.hit = true;
    return true;
}

bool NavMesh::FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    MeshPoint p;
    if (!NavWorld::Get().Nearest(sourcePosition, -1.0f, areaMask, p)) return false;
    const auto& impl = p.data->impl();
    const dtQueryFilter filter = detail::MakeFilter(areaMask);
    const Vector3 size = impl.bounds.size();
    const float reach = std::sqrt(size.x * size.x + size.z * size.z) + 1.0f;
    float c[3], pos[3], normal[3];
    ToDt(p.position, c);
    float dist = 0.0f;
    if (dtStatusFailed(
            impl.query->findDistanceToWall(p.ref, c, reach, &filter, &dist, pos, normal))) {
        return false;
    }
    hit.position = {pos[0], pos[1], pos[2]};
    hit.normal = Vector3(normal[0], normal[1], normal[2]).Normalized();
    hit.distance = dist;
    hit.mask = 1;
    hit.hit = true;
    return true;
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    MeshPoint p;
    if (!NavWorld::Get().Nearest(source, -1.0f, areaMask, p)) {
        hit.position = source;
        hit.hit = true;
        return true;
    }
    const auto& impl = p.data->impl();
    const dtQueryFilter filter = detail::MakeFilter(areaMask);
    float s[3], e[3], normal[3];
    ToDt(p.position, s);
    ToDt(target, e);
    float t = 0.0f;
    dtPolyRef visited[256];
    int nvisited = 0;
    if (dtStatusFailed(
            impl.query->raycast(p.ref, s, e, &filter, &t, normal, visited, &nvisited, 256))) {
        hit.position = p.position;
        hit.hit = true;
        return true;
    }
    const Vector3 from = p.position;
    Vector3 to = target;
    to.y = from.y;
    if (t >= 1.0f) {
        // Reached: the end point, on the mesh.
        hit.position = to;
        hit.distance = Vector3::Distance(from, to);
        hit.mask = 1;
        return false;
    }
    hit.position = from + (to - from) * t;
    hit.normal = Vector3(normal[0], normal[1], normal[2]).Normalized();
    hit.distance = Vector3::Distance(from, hit.position);
    hit.mask = 1;
    hit.hit = true;
    return true;
}

void NavMesh::AddNavMeshData(const std::shared_ptr<NavMeshData>& data) {
    NavWorld::Get().AddData(data);
}
void NavMesh::RemoveNavMeshData(const std::shared_ptr<NavMeshData>& data) {
    NavWorld::Get().RemoveData(data.get());
}
void NavMesh::RemoveAllNavMeshData() {
    NavWorld::Get().RemoveAllData();
}
int NavMesh::navMeshDataCount() {
    return NavWorld::Get().dataCount();
}

namespace {
void AddNavSystems() {
    PlayerLoop::AddSystem(LoopPhase::Update, "engine.nav.agents",
                          [] { NavWorld::Get().Update(Time::deltaTime()); });
}
}  // namespace

void RegisterNavModule() {
    AddNavSystems();
    // Engine::Reset clears the loop's systems and then runs the reset hooks: plug in again.
    Engine::AddResetHook("engine.nav", [] {
        NavWorld::Get().RemoveAllData();
        AddNavSystems();
    });
}

}  // namespace engine
