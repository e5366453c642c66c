/*
 * Keeps the registered meshes and agents, answers nearest-point and path queries through Detour,
 * and moves the agents. Update works in passes over the live agents: each first catches up with
 * its transform, plans if a path is pending and sets wantedVelocity; then Avoid turns that into
 * desiredVelocity; then Move applies it. Because the passes are separate, avoidance sees positions
 * from before any agent has moved. Everything about one agent sits in its AgentState, where the
 * corridor and polygon references have meaning only for the mesh held beside them.
 */
#include "engine/nav/detail/NavWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"

namespace engine::detail {
namespace {

// A route through more polygons is cut off here; its last polygon is then not the target's, so it
// is reported as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxNeighbours = 6;

void ToDt(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromDt(const float* v) {
    return {v[0], v[1], v[2]};
}

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

float PolylineLength(const std::vector<Vector3>& corners) {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

// Default reach of "near the mesh": a little more than the shore gap the agent radius leaves.
float DefaultReach(const NavMeshDataImpl& m) {
    // A radius of 0.5 with cells of 0.25 gives 1.0 + 0.5 + 1.0 = 2.5 units.
    return m.agentRadius * 2.0f + m.cellSize * 2.0f + 1.0f;
}

}  // namespace

dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter f;
    // Detour polygon flags are 16 bits wide, so only the low half of the mask counts; -1 becomes
    // 0xffff and a mask of 0 lets nothing through.
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    return f;
}

NavWorld& NavWorld::Get() {
    static NavWorld world;
    return world;
}

void NavWorld::AddData(const std::shared_ptr<NavMeshData>& data) {
    if (!data) return;
    // Adding the same mesh twice has no effect, so one RemoveData is enough to take it out.
    if (std::find(meshes_.begin(), meshes_.end(), data) == meshes_.end()) meshes_.push_back(data);
}

void NavWorld::RemoveData(const NavMeshData* data) {
    meshes_.erase(std::remove_if(meshes_.begin(), meshes_.end(),
                                 [&](const auto& m) { return m.get() == data; }),
                  meshes_.end());
    // Agents hold their own reference to the mesh and have to let go of it too. `data` is only
    // compared here, not read, because the erase may have destroyed the mesh. The next Update
    // tries to place these agents again through Follow, but their paths are gone.
    for (NavMeshAgent* a : agents_) {
        AgentState& s = a->state();
        if (s.mesh.get() == data) {
            s.mesh.reset();
            s.onMesh = s.hasPath = s.pending = false;
        }
    }
}

void NavWorld::RemoveAllData() {
    while (!meshes_.empty()) RemoveData(meshes_.back().get());
}

// Turns the plain pointer of a MeshPoint back into a shared one, so that an agent can keep its
// mesh alive.
std::shared_ptr<NavMeshData> NavWorld::Shared(const NavMeshData* data) const {
    for (const auto& m : meshes_) {
        if (m.get() == data) return m;
    }
    return nullptr;
}

// Asks each mesh for its nearest point and keeps the closest by horizontal distance; on a tie the
// mesh added first wins. A negative reach selects each mesh's own default. `out` is left untouched
// when nothing is found.
bool NavWorld::Nearest(const Vector3& p, float reach, int areaMask, MeshPoint& out) const {
    bool found = false;
    const dtQueryFilter filter = MakeFilter(areaMask);
    for (const auto& m : meshes_) {
        NavMeshDataImpl& impl = m->impl();
        const float r = reach < 0.0f ? DefaultReach(impl) : std::min(reach, 1.0e6f);
        // Looks at least 4 units up and down even for a small reach, so that points somewhat above
        // or below the sea still find it.
        const float ext[3] = {r, std::max(r, 4.0f), r};
        float pos[3], nearest[3];
        ToDt(p, pos);
        dtPolyRef ref = 0;
        // Detour reports success with a zero reference when the box holds no polygon, so both have
        // to be checked.
        if (dtStatusFailed(impl.query->findNearestPoly(pos, ext, &filter, &ref, nearest)) || !ref) {
            continue;
        }
        const Vector3 q = FromDt(nearest);
        const float d = Vector3::Distance(Flat(p), Flat(q));
        // Trims the box to a circle: with a reach of 2.5, a mesh point 2 away in x and 2 in z fits
        // the box but is 2.83 away.
        if (d > r) continue;
        if (!found || d < out.distance) {
            out = {m.get(), ref, q, d};
            found = true;
        }
    }
    return found;
}

// Pulls a straight line through the polygon sequence, leaving points only where the route has to
// bend. The polygons must run from the one holding `start` to the one holding `end`.
std::vector<Vector3> NavWorld::Corners(const NavMeshData& data, const Vector3& start,
                                       const Vector3& end, const dtPolyRef* polys, int count,
                                       int areaMask) {
    std::vector<Vector3> out;
    if (count <= 0) return out;
    float s[3], e[3];
    ToDt(start, s);
    ToDt(end, e);
    float straight[kMaxCorners * 3];
    int n = 0;
    data.impl().query->findStraightPath(s, e, polys, count, straight, nullptr, nullptr, &n,
                                        kMaxCorners, 0);
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(FromDt(straight + i * 3));
    (void)areaMask;
    return out;
}

bool NavWorld::Path(const MeshPoint& start, const Vector3& target, int areaMask,
                    NavMeshPath& out) const {
    // Cleared first, so that each false return leaves an empty path with status PathInvalid.
    out.ClearCorners();
    MeshPoint end;
    // Polygon references belong to one mesh, so a route between two meshes is refused.
    if (!Nearest(target, -1.0f, areaMask, end) || end.data != start.data) return false;
    NavMeshDataImpl& impl = start.data->impl();
    const dtQueryFilter filter = MakeFilter(areaMask);
    float s[3], e[3];
    ToDt(start.position, s);
    ToDt(end.position, e);
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus st =
        impl.query->findPath(start.ref, end.ref, s, e, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(st) || count == 0) return false;
    Vector3 last = end.position;
    // When the target cannot be reached, findPath still succeeds and ends at the polygon that came
    // nearest. The end point is then moved onto that polygon.
    const bool partial = polys[count - 1] != end.ref;
    if (partial) {
        float closest[3];
        impl.query->closestPointOnPoly(polys[count - 1], e, closest, nullptr);
        last = FromDt(closest);
    }
    out.Set(Corners(*start.data, start.position, last, polys, count, areaMask),
            partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
    return true;
}

// ---- agents ----

void NavWorld::AddAgent(NavMeshAgent* agent) {
    AgentState& s = agent->state();
    if (s.registered) return;
    s.registered = true;
    agents_.push_back(agent);
    // If no mesh is near yet, the agent stays registered and Follow tries again on each Update.
    PlaceAgent(*agent, agent->transform()->position());
}

void NavWorld::RemoveAgent(NavMeshAgent* agent) {
    AgentState& s = agent->state();
    if (!s.registered) return;
    s.registered = false;
    s.onMesh = s.hasPath = s.pending = false;
    s.mesh.reset();
    s.corners.clear();
    s.velocity = s.desiredVelocity = s.wantedVelocity = Vector3::Zero();
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

bool NavWorld::PlaceAgent(NavMeshAgent& agent, const Vector3& at) {
    AgentState& s = agent.state();
    MeshPoint p;
    // Searches close by first: a radius of 0.5 gives max(1.0, 1.0) + 1.0 = 2 units, a radius of 2
    // gives 5. The second search falls back to the mesh's default, which can be wider when the
    // mesh was baked for larger agents.
    if (!Nearest(at, std::max(agent.radius() * 2.0f, 1.0f) + 1.0f, agent.areaMask(), p) &&
        !Nearest(at, -1.0f, agent.areaMask(), p)) {
        s.onMesh = false;
        s.mesh.reset();
        return false;
    }
    float pos[3];
    ToDt(p.position, pos);
    s.mesh = Shared(p.data);
    // Leaves the corridor with just this polygon and its target at the agent, so an earlier path
    // has to be planned again.
    s.corridor.reset(p.ref, pos);
    s.position = p.position;
    // Records the transform's position, not the mesh point, so that a gap between the two does not
    // look like an outside move to Follow.
    s.written = at;
    s.onMesh = true;
    return true;
}

bool NavWorld::PlanPath(NavMeshAgent& agent) {
    AgentState& s = agent.state();
    // Cleared before the attempt, so a failed plan is not repeated every frame.
    s.pending = false;
    if (!s.onMesh || !s.mesh) return false;
    NavMeshDataImpl& impl = s.mesh->impl();
    const dtQueryFilter filter = MakeFilter(agent.areaMask());
    float start[3], end[3];
    ToDt(s.position, start);
    ToDt(s.target, end);
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus st = impl.query->findPath(s.corridor.getFirstPoly(), s.targetRef, start, end,
                                             &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(st) || count == 0) {
        s.hasPath = false;
        s.status = NavMeshPathStatus::PathInvalid;
        return false;
    }
    Vector3 goal = s.target;
    const bool partial = polys[count - 1] != s.targetRef;
    if (partial) {
        float closest[3];
        impl.query->closestPointOnPoly(polys[count - 1], end, closest, nullptr);
        goal = FromDt(closest);
    }
    float g[3];
    ToDt(goal, g);
    // The corridor expects its target to lie in the last polygon, which is why a partial path's
    // goal was moved there above.
    s.corridor.setCorridor(g, polys, count);
    s.hasPath = true;
    s.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    RefreshCorners(agent);
    return true;
}

// The agent starts from its transform: a transform moved by someone else moves the agent
// along the mesh (or places it again when the mesh does not lead there).
void NavWorld::Follow(NavMeshAgent& agent) {
    AgentState& s = agent.state();
    const Vector3 at = agent.transform()->position();
    if (!s.onMesh) {
        if (!PlaceAgent(agent, at)) return;
    }
    // Compares squared distances, so moves up to 0.0001 units are ignored, as are changes in
    // height alone. An agent placed just above also leaves here, since PlaceAgent set `written` to
    // the same position.
    if ((Flat(at) - Flat(s.written)).SqrMagnitude() <= 1e-8f) return;
    s.written = at;
    NavMeshDataImpl& impl = s.mesh->impl();
    const dtQueryFilter filter = MakeFilter(agent.areaMask());
    float p[3];
    ToDt(at, p);
    // Slides along the mesh surface and stops at its edges, so the result can fall short of the
    // transform.
    s.corridor.movePosition(p, impl.query.get(), &filter);
    s.position = FromDt(s.corridor.getPos());
    // The allowed gap for a radius of 0.5 and cells of 0.25 is 1.0 unit.
    if ((Flat(s.position) - Flat(at)).Magnitude() > agent.radius() + impl.cellSize * 2.0f) {
        // Too far for the corridor to follow: place the agent again and plan anew.
        const bool hadPath = s.hasPath;
        if (PlaceAgent(agent, at) && hadPath) s.pending = true;
    }
}

// Corners and remaining distance are derived from the position and corridor, so this has to run
// after either changes.
void NavWorld::RefreshCorners(NavMeshAgent& agent) {
    AgentState& s = agent.state();
    if (!s.hasPath || !s.mesh) {
        s.corners.clear();
        s.remaining = 0.0f;
        return;
    }
    s.corners = Corners(*s.mesh, s.position, FromDt(s.corridor.getTarget()), s.corridor.getPath(),
                        s.corridor.getPathCount(), agent.areaMask());
    s.remaining = PolylineLength(s.corners);
}

void NavWorld::Steer(NavMeshAgent& agent) {
    AgentState& s = agent.state();
    s.wantedVelocity = Vector3::Zero();
    // The first corner is the agent's own position; with fewer than two there is no direction to
    // steer in.
    if (!s.onMesh || !s.hasPath || agent.isStopped() || s.corners.size() < 2) return;
    const float left = s.remaining - agent.stoppingDistance();
    if (left <= 0.0f) return;
    Vector3 dir = Flat(s.corners[1] - s.position);
    dir = dir.Normalized();
    float speed = agent.speed();
    if (agent.autoBraking()) {
        // Slow down so that the agent could stop at the end under its acceleration.
        const float a = std::max(agent.acceleration(), 1e-3f);
        // Stopping distance is v² / 2a: a speed of 3.5 and an acceleration of 8 give about 0.77.
        // With 0.38 left the factor is then about 0.5 and the speed about 1.74.
        const float brake = std::max(speed * speed / (2.0f * a), agent.radius());
        // A crawl at the end makes sure the agent does get within the stopping distance.
        if (left < brake) speed *= std::max(left / brake, 0.05f);
    }
    s.wantedVelocity = dir * speed;
}

// Steers around the neighbours that this agent has to give way to: those whose avoidance
// priority is lower than or equal to its own.
void NavWorld::Avoid(NavMeshAgent& agent) {
    AgentState& s = agent.state();
    // Default result: the early returns below leave the wanted velocity unchanged.
    s.desiredVelocity = s.wantedVelocity;
    if (s.wantedVelocity.SqrMagnitude() <= 0.0f) return;
    // A radius of 0.5 and a speed of 3.5 look 6 + 7 = 13 units ahead, plus the other agent's
    // radius.
    const float range = agent.radius() * 12.0f + agent.speed() * 2.0f;
    struct Near {
        NavMeshAgent* agent;
        float d2;
    };
    Near near[kMaxNeighbours];
    int count = 0;
    for (NavMeshAgent* other : agents_) {
        if (other == &agent) continue;
        const AgentState& o = other->state();
        if (!o.onMesh || o.mesh != s.mesh) continue;
        if (other->avoidancePriority() > agent.avoidancePriority()) continue;
        const float d2 = (Flat(o.position) - Flat(s.position)).SqrMagnitude();
        const float reach = range + other->radius();
        if (d2 > reach * reach) continue;
        // Keep the nearest few.
        int slot = count < kMaxNeighbours ? count++ : -1;
        // The list is full: the new agent replaces the farthest one kept, unless it is no nearer
        // than that.
        if (slot < 0) {
            int far = 0;
            for (int i = 1; i < count; ++i)
                if (near[i].d2 > near[far].d2) far = i;
            if (near[far].d2 <= d2) continue;
            slot = far;
        }
        near[slot] = {other, d2};
    }
    if (count == 0) return;
    if (!avoidance_) {
        avoidance_.reset(dtAllocObstacleAvoidanceQuery());
        avoidance_->init(kMaxNeighbours, 8);
    }
    // The query object is shared by all agents, so the circles of the previous one have to be
    // cleared.
    avoidance_->reset();
    for (int i = 0; i < count; ++i) {
        const AgentState& o = near[i].agent->state();
        float p[3], v[3], dv[3];
        ToDt(o.position, p);
        ToDt(o.velocity, v);
        // Agents earlier in this pass already hold this frame's desired velocity; later ones still
        // hold the one from their last pass.
        ToDt(o.desiredVelocity, dv);
        avoidance_->addCircle(p, near[i].agent->radius(), v, dv);
    }
    const dtObstacleAvoidanceParams params = AvoidanceParams();
    float pos[3], vel[3], dvel[3], nvel[3];
    ToDt(s.position, pos);
    ToDt(s.velocity, vel);
    ToDt(s.wantedVelocity, dvel);
    avoidance_->sampleVelocityAdaptive(pos, agent.radius(), agent.speed(), vel, dvel, nvel, &params,
                                       nullptr);
    s.desiredVelocity = Flat(FromDt(nvel));
}

void NavWorld::Move(NavMeshAgent& agent, float dt) {
    AgentState& s = agent.state();
    if (!s.onMesh) return;
    // Limits the change per step: an acceleration of 8 at 0.02 s allows 0.16, so going from rest
    // to 3.5 takes 22 steps. A stopped agent slows down the same way, as its desired velocity is
    // zero.
    s.velocity = Vector3::MoveTowards(s.velocity, s.desiredVelocity, agent.acceleration() * dt);
    Transform* t = agent.transform();
    if (agent.updatePosition() && s.velocity.SqrMagnitude() > 0.0f) {
        const dtQueryFilter filter = MakeFilter(agent.areaMask());
        float p[3];
        ToDt(s.position + s.velocity * dt, p);
        // Moving through the corridor holds the agent on the mesh even when avoidance pushes it
        // towards a shore.
        s.corridor.movePosition(p, s.mesh->impl().query.get(), &filter);
        s.position = FromDt(s.corridor.getPos());
        t->SetPosition(s.position);
        // Read back from the transform, so that the next Follow compares like with like and sees
        // no outside move.
        s.written = t->position();
    }
    // Almost no velocity gives no usable heading, so the rotation is kept.
    if (agent.updateRotation() && s.velocity.SqrMagnitude() > 1e-6f) {
        const Quaternion want = Quaternion::LookRotation(Flat(s.velocity));
        t->SetRotation(Quaternion::RotateTowards(t->rotation(), want, agent.angularSpeed() * dt));
    }
}

void NavWorld::Update(float dt) {
    // Agents on objects that are not active take no part.
    std::vector<NavMeshAgent*> live;
    live.reserve(agents_.size());
    for (NavMeshAgent* a : agents_) {
        if (a->isActiveAndEnabled()) live.push_back(a);
    }
    for (NavMeshAgent* a : live) {
        // This order matters: Follow may ask for a new plan, planning needs the position it sets,
        // and Steer reads the refreshed corners.
        Follow(*a);
        if (a->state().pending) PlanPath(*a);
        RefreshCorners(*a);
        Steer(*a);
    }
    for (NavMeshAgent* a : live) Avoid(*a);
    // With a zero time step agents still plan and steer, but velocities and transforms stay as
    // they are.
    if (dt > 0.0f) {
        for (NavMeshAgent* a : live) {
            Move(*a, dt);
            RefreshCorners(*a);
        }
    }
}

}  // namespace engine::detail
