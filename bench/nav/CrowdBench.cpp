// The engine's agents against DetourCrowd doing the same work: two fleets in line abreast on
// the open battle sea, sailing head-on through each other to the other's side, so that every
// agent steers around the ones coming at it. The engine's agents avoid only one another;
// DetourCrowd avoids walls as well, so the sea has no islands and the ring keeps well clear of
// its edge: no wall is within DetourCrowd's reach and both sides do the same work (plan, follow
// the corridor, sample velocities around the same neighbours with the same parameters, move).
// DetourCrowd's further steering (separation, the corridor's shortcuts and turn anticipation)
// is off. Both report "sailed", the distance all agents covered, and "arrived", the agents
// within two radii of their goal at the end: equal work shows as (nearly) equal figures.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/detail/NavWorld.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFrames = 750;
constexpr float kHalfWay = 100.0f;  // each fleet starts this far west or east of the middle
constexpr float kAbreast = 12.0f;   // between the ships of a fleet
constexpr float kRadius = 2.0f;
constexpr float kSpeed = 10.0f;
constexpr float kAcceleration = 8.0f;

// The battle sea's size, agent radius and cell size, without islands.
std::shared_ptr<NavMeshData> OpenSea() {
    NavMeshSource src;
    src.seaBounds = Rect::MinMaxRect(-300.0f, -300.0f, 300.0f, 300.0f);
    src.agentRadius = kRadius;
    src.cellSize = 2.0f;
    return NavMeshBuilder::Bake(src);
}

// Agent i's start: the even ones in the western fleet, the odd ones in the eastern, the two
// lines half a spacing apart. Its goal is the same place on the other side.
Vector3 Start(int i, int count) {
    const int rank = i / 2;
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float z = (static_cast<float>(rank) - static_cast<float>(count) / 4.0f) * kAbreast +
                    (i % 2 == 0 ? 0.0f : kAbreast * 0.5f);
    return {side * kHalfWay, 0.0f, z};
}
Vector3 Goal(int i, int count) {
    const Vector3 s = Start(i, count);
    return {-s.x, 0.0f, s.z};
}

// What the agents did: the distance sailed frame by frame and, at the end, who arrived.
struct Tally {
    double sailed = 0;
    int arrived = 0;
    std::vector<Vector3> last;  // each agent's position in the frame before

    explicit Tally(std::size_t agents = 0) : last(agents) {}
    void Saw(std::size_t agent, const Vector3& at, int frame) {
        if (frame > 0) sailed += (at - last[agent]).Magnitude();
        last[agent] = at;
    }
    void End() {
        const int count = static_cast<int>(last.size());
        for (int i = 0; i < count; ++i) {
            if ((last[static_cast<std::size_t>(i)] - Goal(i, count)).Magnitude() <= 2.0f * kRadius)
                ++arrived;
        }
    }
    void Report(benchmark::State& state, int agents) const {
        state.counters["agents"] = agents;
        state.counters["sailed"] = sailed;
        state.counters["arrived"] = arrived;
    }
};

void BM_EngineCrowd(benchmark::State& state) {
    Engine::Reset();
    RegisterNavModule();
    const int count = static_cast<int>(state.range(0));
    const auto mesh = OpenSea();
    Tally tally;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        NavMesh::AddNavMeshData(mesh);
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < count; ++i) {
            GameObject* ship = GameObject::Create("Ship");
            ship->transform()->SetPosition(Start(i, count));
            auto* agent = ship->AddComponent<NavMeshAgent>();
            agent->SetRadius(kRadius);
            agent->SetSpeed(kSpeed);
            agent->SetAcceleration(kAcceleration);
            agent->SetUpdateRotation(false);
            agents.push_back(agent);
        }
        Engine::Frame(kFrame);
        for (int i = 0; i < count; ++i) agents[i]->SetDestination(Goal(i, count));
        tally = Tally(agents.size());
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            Engine::Frame(kFrame);
            for (std::size_t i = 0; i < agents.size(); ++i)
                tally.Saw(i, agents[i]->transform()->position(), f);
        }
        tally.End();
    }
    tally.Report(state, count);
    Engine::Reset();
}

struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

void BM_DetourCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto mesh = OpenSea();
    dtNavMesh* nav = mesh->impl().mesh.get();
    const dtNavMeshQuery* query = mesh->impl().query.get();
    Tally tally;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
        crowd->init(count, kRadius, nav);
        // The engine's sampling parameters.
        const dtObstacleAvoidanceParams params = detail::NavWorld::AvoidanceParams();
        crowd->setObstacleAvoidanceParams(0, &params);
        dtCrowdAgentParams ap{};
        ap.radius = kRadius;
        ap.height = 2.0f;
        ap.maxAcceleration = kAcceleration;
        ap.maxSpeed = kSpeed;
        ap.collisionQueryRange = kRadius * 12.0f + kSpeed * 2.0f;  // the engine's reach
        ap.pathOptimizationRange = 0.0f;
        ap.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE;
        ap.obstacleAvoidanceType = 0;
        ap.separationWeight = 0.0f;
        const dtQueryFilter* filter = crowd->getFilter(0);
        const float extents[3] = {4.0f, 4.0f, 4.0f};
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            const Vector3 p = Start(i, count);
            const float pos[3] = {p.x, p.y, p.z};
            ids.push_back(crowd->addAgent(pos, &ap));
        }
        for (int i = 0; i < count; ++i) {
            const Vector3 g = Goal(i, count);
            const float goal[3] = {g.x, g.y, g.z};
            dtPolyRef ref = 0;
            float nearest[3];
            query->findNearestPoly(goal, extents, filter, &ref, nearest);
            crowd->requestMoveTarget(ids[static_cast<std::size_t>(i)], ref, nearest);
        }
        crowd->update(kFrame, nullptr);
        tally = Tally(ids.size());
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            crowd->update(kFrame, nullptr);
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const float* p = crowd->getAgent(ids[i])->npos;
                tally.Saw(i, Vector3(p[0], p[1], p[2]), f);
            }
        }
        tally.End();
    }
    tally.Report(state, count);
}

}  // namespace

BENCHMARK(BM_EngineCrowd)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetourCrowd)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
