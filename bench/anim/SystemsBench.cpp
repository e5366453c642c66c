// 200 particle systems and 200 animators stepped for 300 frames through the frame loop.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

// Builds a two-state loop: the "Go" trigger takes Idle to Run, and Run goes back to Idle by exit
// time, with no condition. Transitions name their target state by string, so the names must match.
std::shared_ptr<AnimatorController> Graph() {
    auto g = std::make_shared<AnimatorController>();
    g->parameters.push_back({"Go", AnimatorControllerParameterType::Trigger});
    AnimatorController::Layer layer;
    AnimatorController::State idle;
    idle.name = "Idle";
    idle.loop = true;
    AnimatorController::Transition toRun;
    toRun.to = "Run";
    toRun.conditions.push_back({"Go", AnimatorConditionMode::If});
    idle.transitions.push_back(toRun);
    AnimatorController::State run;
    run.name = "Run";
    // At 1/30 s a frame this is 15 frames, shorter than the 20 frames between two triggers below.
    run.length = 0.5f;
    AnimatorController::Transition back;
    back.to = "Idle";
    back.hasExitTime = true;
    run.transitions.push_back(back);
    // Copies both states, so their transitions have to be added before this line.
    layer.states = {idle, run};
    g->layers.push_back(layer);
    return g;
}

void BM_ParticlesAndAnimatorsFor300Frames(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto graph = Graph();
    for (auto _ : state) {
        // Building the scene anew stays outside the timing; the controller is made once and shared
        // by all the animators.
        state.PauseTiming();
        Engine::Reset();
        std::vector<Animator*> animators;
        for (int i = 0; i < count; ++i) {
            GameObject* fx = GameObject::Create("Fx");
            auto* ps = fx->AddComponent<ParticleSystem>();
            // 50 particles a second living 2 s settle near 100 live ones per system, after about
            // 60 frames.
            ps->emission().rateOverTime = 50.0f;
            ps->main().startLifetime = 2.0f;
            GameObject* actor = GameObject::Create("Actor");
            auto* a = actor->AddComponent<Animator>();
            a->SetRuntimeAnimatorController(graph);
            animators.push_back(a);
        }
        state.ResumeTiming();
        for (int f = 0; f < 300; ++f) {
            // Fires on frames 0, 20, ... 280: 15 times per animator.
            if (f % 20 == 0) {
                for (Animator* a : animators) a->SetTrigger("Go");
            }
            Engine::Frame(1.0f / 30.0f);
        }
    }
    // One item is one system or animator stepped for one frame: 200 * 2 * 300 = 120,000 per
    // iteration.
    state.SetItemsProcessed(state.iterations() * count * 2 * 300);
    Engine::Reset();
}

}  // namespace

BENCHMARK(BM_ParticlesAndAnimatorsFor300Frames)->Arg(200)->Unit(benchmark::kMillisecond);
