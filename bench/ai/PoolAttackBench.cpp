// One sudden-death pool attack holding 200 grown pools in a band towards a distant target: a
// spreading step (the pool nearest the target among those near the last one, a new pool 50 from
// it, taken away again outside the timing) and a damage step (every pool measured against the
// target, none reaching it). Frames of 0.05 s with the step due in every frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/ai/bosses/BossSuddenDeathPoolAttack.h"
#include "game/ships/damage/Health.h"

namespace {

using Quorvale::Saltreign::Bosses::BossSuddenDeathPoolAttack;

constexpr int kPools = 200;

BossSuddenDeathPoolAttack* MakeField(float spreadInterval, float damageInterval) {
    engine::Engine::Reset();
    engine::Random::InitState(11);
    engine::Templates::Register("Bench/Pool", [](engine::GameObject&) {});
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* health = target->AddComponent<Health>();
    health->StartHealth = 1e9f;
    health->ResetHealth();
    target->transform()->SetPosition({5000.0f, 0.0f, 0.0f});
    auto* go = engine::GameObject::Create("Pools");
    go->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* attack = go->AddComponent<BossSuddenDeathPoolAttack>();
    attack->PoolTemplate = engine::Templates::Find("Bench/Pool");
    attack->Damage = 1e-6f;
    attack->PoolTime = 0.0f;
    for (int i = 0; i < kPools; ++i) {
        engine::GameObject* pool =
            engine::Object::Instantiate(attack->PoolTemplate, go->transform());
        const engine::Vector3 at{static_cast<float>(i % 100) * 10.0f, 1.0f,
                                 static_cast<float>(i / 100) * 30.0f};
        pool->transform()->SetPosition(at);
        pool->transform()->SetLocalScale({40.0f, 40.0f, 0.0f});
        attack->Pools.Add(pool, at);
    }
    attack->SpeadInterval = spreadInterval;
    attack->DamageInterval = damageInterval;
    attack->AttackTarget(target, 0, 0.0f, nullptr);
    engine::Engine::Frame(0.05f);
    return attack;
}

void BM_PoolSpreadStep(benchmark::State& state) {
    BossSuddenDeathPoolAttack* attack = MakeField(0.05f, 1000.0f);
    for (auto _ : state) {
        engine::Engine::Frame(0.05f);
        state.PauseTiming();
        // Back to 200: the pool just placed goes again.
        if (attack->Pools.Count() > kPools) {
            for (engine::GameObject* pool :
                 attack->Pools.GetNearby(attack->LastClosestLocation, 0.01f)) {
                attack->Pools.Remove(pool);
                engine::Object::DestroyImmediate(pool);
            }
        }
        state.ResumeTiming();
    }
    state.counters["pools"] = static_cast<double>(attack->Pools.Count());
    engine::Engine::Reset();
}

void BM_PoolDamageStep(benchmark::State& state) {
    BossSuddenDeathPoolAttack* attack = MakeField(1e6f, 0.05f);
    for (auto _ : state) engine::Engine::Frame(0.05f);
    state.counters["pools"] = static_cast<double>(attack->Pools.Count());
    engine::Engine::Reset();
}

BENCHMARK(BM_PoolSpreadStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolDamageStep)->Unit(benchmark::kMicrosecond);

}  // namespace
