// The telegraph cone while its opening angle tweens: one frame (the tween step and the rewrite
// of the kept mesh arrays) at the default resolution and at a fine one.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/effects/AttackCone.h"

namespace {

void BM_AttackConeAngleTween(benchmark::State& state) {
    engine::Engine::Reset();
    engine::GameObject* go = engine::GameObject::Create("Cone");
    go->SetActive(false);
    auto* cone = go->AddComponent<Quorvale::FX::AttackCone>();
    cone->VerticesX = static_cast<int>(state.range(0));
    cone->VerticesY = static_cast<int>(state.range(1));
    go->SetActive(true);
    engine::tween::Tweens::Float(10.0f, 170.0f, 2.0f, [cone](float angle) {
        cone->SetAngle(angle);
        cone->UpdateCone();
    }).SetLoops(-1, engine::tween::LoopType::Yoyo);
    for (auto _ : state) engine::Engine::Frame(1.0f / 60.0f);
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
    engine::Engine::Reset();
}
BENCHMARK(BM_AttackConeAngleTween)->Args({10, 1})->Args({64, 8})->Unit(benchmark::kMicrosecond);

}  // namespace
