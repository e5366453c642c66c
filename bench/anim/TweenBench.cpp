// 5,000 running tweens stepped for 300 frames through the whole frame loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

void BM_Tweens5000For300Frames(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        // Sized in full before any tween is made: the lambdas below keep raw pointers to its
        // elements, which a reallocation would leave dangling.
        std::vector<float> values(static_cast<std::size_t>(count));
        std::vector<GameObject*> movers;
        for (int i = 0; i < count; ++i) {
            // Half the tweens drive a plain float through a getter and a setter, the other half
            // move an object's transform: 2,500 of each for 5,000.
            if (i % 2 == 0) {
                float* v = &values[static_cast<std::size_t>(i)];
                tween::Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 20.0f)
                    .SetEase(tween::Ease::InOutSine)
                    .SetLoops(-1, tween::LoopType::Yoyo);
            } else {
                GameObject* go = GameObject::Create("Mover");
                tween::Move(go->transform(), {10.0f, 0.0f, 5.0f}, 20.0f)
                    .SetEase(tween::Ease::OutBack);
            }
        }
        state.ResumeTiming();
        // 300 frames of 1/30 s cover 10 s, half of the tweens' 20 s, so the load stays the same
        // throughout.
        for (int f = 0; f < 300; ++f) Engine::Frame(1.0f / 30.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // One item is one tween stepped for one frame: 1,500,000 per iteration.
    state.SetItemsProcessed(state.iterations() * count * 300);
    Engine::Reset();
}

}  // namespace

BENCHMARK(BM_Tweens5000For300Frames)->Arg(5000)->Unit(benchmark::kMillisecond);
