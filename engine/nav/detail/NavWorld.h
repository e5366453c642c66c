#pragma once

// Private to engine/nav: the Detour meshes, queries and agent simulation.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>

#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {
class NavMeshAgent;
class NavMeshData;
}  // namespace engine

namespace engine::detail {

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

struct NavMeshDataImpl {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query;
    Bounds bounds;
    float agentRadius = 0.5f;
    float cellSize = 0.5f;
    int polygons = 0;
};

// A point on one mesh.
struct MeshPoint {
    NavMeshData* data = nullptr;
    dtPolyRef ref = 0;
    Vector3 position;
    float distance = 0.0f;
};

struct AgentState {
    dtPathCorridor corridor;
    std::shared_ptr<NavMeshData> mesh;  // the mesh the agent is on
    bool registered = false;
    bool onMesh = false;
    bool hasPath = false;
    bool pending = false;
    dtPolyRef targetRef = 0;
    Vector3 target;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    Vector3 position;  // on the mesh
    Vector3 written;   // transform position the agent last wrote or read
    Vector3 velocity;
    Vector3 desiredVelocity;
    Vector3 wantedVelocity;  // before avoidance
    std::vector<Vector3> corners;
    float remaining = 0.0f;
};

class NavWorld {
public:
    static NavWorld& Get();

    // How an agent samples its velocity around its neighbours.
    static dtObstacleAvoidanceParams AvoidanceParams() {
        dtObstacleAvoidanceParams params;
        params.velBias = 0.4f;
        params.weightDesVel = 2.0f;
        params.weightCurVel = 0.75f;
        params.weightSide = 0.75f;
        params.weightToi = 2.5f;
        params.horizTime = 2.5f;
        params.gridSize = 33;
        params.adaptiveDivs = 7;
        params.adaptiveRings = 2;
        params.adaptiveDepth = 3;
        return params;
    }

    void AddData(const std::shared_ptr<NavMeshData>& data);
    void RemoveData(const NavMeshData* data);
    void RemoveAllData();
    int dataCount() const { return static_cast<int>(meshes_.size()); }
    // The mesh and point nearest `p` within the horizontal reach `reach` (each mesh's own
    // default when negative).
    bool Nearest(const Vector3& p, float reach, int areaMask, MeshPoint& out) const;
    std::shared_ptr<NavMeshData> Shared(const NavMeshData* data) const;

    bool Path(const MeshPoint& start, const Vector3& target, int areaMask, NavMeshPath& out) const;
    // Straight corners along a polygon corridor (the start point first).
    static std::vector<Vector3> Corners(const NavMeshData& data, const Vector3& start,
                                        const Vector3& end, const dtPolyRef* polys, int count,
                                        int areaMask);

    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    bool PlaceAgent(NavMeshAgent& agent, const Vector3& at);
    bool PlanPath(NavMeshAgent& agent);
    void Update(float dt);

private:
    void Follow(NavMeshAgent& agent);
    void RefreshCorners(NavMeshAgent& agent);
    void Steer(NavMeshAgent& agent);
    void Avoid(NavMeshAgent& agent);
    void Move(NavMeshAgent& agent, float dt);

    std::vector<std::shared_ptr<NavMeshData>> meshes_;
    std::vector<NavMeshAgent*> agents_;
    std::unique_ptr<dtObstacleAvoidanceQuery, void (*)(dtObstacleAvoidanceQuery*)> avoidance_{
        nullptr, dtFreeObstacleAvoidanceQuery};
};

dtQueryFilter MakeFilter(int areaMask);

}  // namespace engine::detail
