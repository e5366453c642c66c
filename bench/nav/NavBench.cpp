// Baking and agent planning on the "TestSea" map; path queries on a battle sea with islands.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/TestSea.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"

using namespace engine;

namespace {

// A point on the open sea within `half` of the centre (not on an island, not in a lagoon).
Vector3 SeaPoint(float half = 190.0f) {
    for (;;) {
        const Vector3 p(Random::Range(-half, half), 0.0f, Random::Range(-half, half));
        NavMeshHit hit;
        if (NavMesh::SamplePosition(p, hit, 0.5f, NavMesh::AllAreas)) return hit.position;
    }
}

// The battle sea (its size, agent radius and cell size) with `count` islands scattered on a
// jittered grid, each an irregular polygon of 7 to 11 corners and 6 to 18 units across.
NavMeshSource BattleSeaWithIslands(int count) {
    NavMeshSource src = content::Battle::NavSource();
    Random::InitState(static_cast<std::uint32_t>(97 + count));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float span = 2.0f * (content::Battle::kSeaHalfSize - 30.0f);
    const float step = span / static_cast<float>(side);
    for (int i = 0; i < count; ++i) {
        const float cx = -span / 2.0f + (static_cast<float>(i % side) + 0.5f) * step +
                         Random::Range(-0.25f, 0.25f) * step;
        const float cz = -span / 2.0f + (static_cast<float>(i / side) + 0.5f) * step +
                         Random::Range(-0.25f, 0.25f) * step;
        const float radius = Random::Range(3.0f, 9.0f);
        const int corners = Random::Range(7, 12);
        std::vector<Vector2> outline;
        for (int k = 0; k < corners; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(corners);
            const float r = radius * Random::Range(0.6f, 1.0f);
            outline.emplace_back(cx + r * std::cos(a), cz + r * std::sin(a));
        }
        src.islands.push_back(std::move(outline));
    }
    return src;
}

void BM_Bake(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMeshBuilder::Bake(content::TestSea::NavSource()));
}

// A thousand path queries between open-sea points; the argument is the number of islands, so
// that the growth with the mesh's polygon count shows.
void BM_ThousandPathQueries(benchmark::State& state) {
    Engine::Reset();
    auto mesh = NavMeshBuilder::Bake(BattleSeaWithIslands(static_cast<int>(state.range(0))));
    NavMesh::AddNavMeshData(mesh);
    Random::InitState(11);
    const float half = content::Battle::kSeaHalfSize - 10.0f;
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (int i = 0; i < 1000; ++i) pairs.emplace_back(SeaPoint(half), SeaPoint(half));
    NavMeshPath path;
    int complete = 0;
    for (auto _ : state) {
        complete = 0;
        for (const auto& [a, b] : pairs) {
            NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path);
            complete += path.status() == NavMeshPathStatus::PathComplete;
        }
        benchmark::DoNotOptimize(complete);
    }
    state.counters["polygons"] = mesh->polygonCount();
    state.counters["complete"] = complete;
    NavMesh::RemoveAllNavMeshData();
}

void BM_FiftyAgentsPlanFor300Frames(benchmark::State& state) {
    Engine::Reset();
    RegisterNavModule();
    auto mesh = NavMeshBuilder::Bake(content::TestSea::NavSource());
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        NavMesh::AddNavMeshData(mesh);
        Random::InitState(5);
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 50; ++i) {
            GameObject* ship = GameObject::Create("Ship");
            ship->transform()->SetPosition(SeaPoint());
            GameObject* child = GameObject::Create("Agent", ship->transform());
            auto* agent = child->AddComponent<NavMeshAgent>();
            agent->SetRadius(content::TestSea::kShipRadius);
            agent->SetSpeed(10.0f);
            agent->SetAvoidancePriority(i % 100);
            agent->SetUpdatePosition(false);
            agent->SetUpdateRotation(false);
            agents.push_back(agent);
        }
        Engine::Frame(1.0f / 30.0f);
        for (NavMeshAgent* a : agents) a->SetDestination(SeaPoint());
        state.ResumeTiming();
        // The ships sail by their agents' desired velocity; the agents only plan.
        for (int f = 0; f < 300; ++f) {
            for (NavMeshAgent* a : agents) {
                Transform* ship = a->transform()->parent();
                ship->SetPosition(ship->position() + a->desiredVelocity() * (1.0f / 30.0f));
                a->transform()->SetLocalPosition({});
            }
            Engine::Frame(1.0f / 30.0f);
        }
    }
    Engine::Reset();
}

}  // namespace

BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandPathQueries)->Arg(40)->Arg(120)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiftyAgentsPlanFor300Frames)->Unit(benchmark::kMillisecond);
