// Path queries and agent planning on the "TestSea" map.

#include <benchmark/benchmark.h>

#include <vector>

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

// A point on the open sea (not on an island, not in the lagoon).
Vector3 SeaPoint() {
    for (;;) {
        const Vector3 p(Random::Range(-190.0f, 190.0f), 0.0f, Random::Range(-190.0f, 190.0f));
        NavMeshHit hit;
        if (NavMesh::SamplePosition(p, hit, 0.5f, NavMesh::AllAreas)) return hit.position;
    }
}

void BM_Bake(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMeshBuilder::Bake(content::TestSea::NavSource()));
}

void BM_ThousandPathQueries(benchmark::State& state) {
    Engine::Reset();
    auto mesh = NavMeshBuilder::Bake(content::TestSea::NavSource());
    NavMesh::AddNavMeshData(mesh);
    Random::InitState(11);
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (int i = 0; i < 1000; ++i) pairs.emplace_back(SeaPoint(), SeaPoint());
    NavMeshPath path;
    for (auto _ : state) {
        int complete = 0;
        for (const auto& [a, b] : pairs) {
            NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path);
            complete += path.status() == NavMeshPathStatus::PathComplete;
        }
        benchmark::DoNotOptimize(complete);
    }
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
BENCHMARK(BM_ThousandPathQueries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiftyAgentsPlanFor300Frames)->Unit(benchmark::kMillisecond);
