// Costs of the object model: one frame of many updating components, instantiating and
// destroying a template, and a handle check.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

using namespace engine;

// Two kinds of updating component and their plain counterparts, with external linkage and
// both used, so that the compiler cannot turn the virtual calls of the baseline into direct
// ones (with a single implementation in an anonymous namespace it does).
namespace object_bench {

struct Spinner : Behaviour {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};
struct Counter : Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct RawUpdatable {
    virtual ~RawUpdatable() = default;
    virtual void Update() = 0;
};
struct RawSpinner : RawUpdatable {
    float angle = 0;
    void Update() override;
};
struct RawCounter : RawUpdatable {
    int ticks = 0;
    void Update() override;
};
void RawSpinner::Update() {
    angle += 1.0f;
}
void RawCounter::Update() {
    ++ticks;
}

}  // namespace object_bench

namespace {

using object_bench::Counter;
using object_bench::RawCounter;
using object_bench::RawSpinner;
using object_bench::RawUpdatable;
using object_bench::Spinner;

// Every other object a spinner, the rest counters.
void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("S");
        if (i % 2 == 0)
            go->AddComponent<Spinner>();
        else
            go->AddComponent<Counter>();
    }
    Engine::Frame(1.0f / 30.0f);  // Start runs in the first frame
    for (auto _ : state) Engine::Frame(1.0f / 30.0f);
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Reset();
}
BENCHMARK(BM_FrameWithUpdatingComponents)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN);

// The baseline for the frame above: the same updates through a plain loop of virtual calls,
// each object its own heap block, made in the same order.
void BM_RawVirtualUpdateLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<RawUpdatable>> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0)
            items.push_back(std::make_unique<RawSpinner>());
        else
            items.push_back(std::make_unique<RawCounter>());
    }
    for (auto _ : state) {
        for (auto& item : items) item->Update();
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RawVirtualUpdateLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);

// Tearing down many root objects at once (a scene unload); must grow linearly.
void BM_DestroyManyRoots(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<GameObject*> made;
    made.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        state.PauseTiming();
        made.clear();
        for (int i = 0; i < count; ++i) made.push_back(GameObject::Create("Root"));
        state.ResumeTiming();
        for (GameObject* go : made) Object::Destroy(go);
        Engine::Frame(1.0f / 30.0f);
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Reset();
}
BENCHMARK(BM_DestroyManyRoots)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
    Engine::Reset();
    Templates::Register("Bench/Twenty", [](GameObject& root) {
        Transform* parent = root.transform();
        for (int i = 0; i < 19; ++i) {
            GameObject* child = GameObject::Create("Part", parent);
            child->AddComponent<Spinner>();
            if (i % 4 == 3) parent = child->transform();
        }
    });
    const Template t = Templates::Find("Bench/Twenty");
    for (auto _ : state) {
        GameObject* go = Object::Instantiate(t, Vector3(1, 2, 3), Quaternion::Identity());
        Object::Destroy(go);
        Engine::Frame(1.0f / 30.0f);  // the destruction happens at the end of the frame
    }
    Templates::Unregister("Bench/Twenty");
    Engine::Reset();
}
BENCHMARK(BM_InstantiateAndDestroyTemplate);

void BM_HandleCheck(benchmark::State& state) {
    Engine::Reset();
    Ref<Spinner> live = GameObject::Create("Live")->AddComponent<Spinner>();
    GameObject* gone = GameObject::Create("Gone");
    Ref<GameObject> stale = gone;
    Object::DestroyImmediate(gone);
    for (auto _ : state) {
        benchmark::DoNotOptimize(static_cast<bool>(live));
        benchmark::DoNotOptimize(static_cast<bool>(stale));
    }
    Engine::Reset();
}
BENCHMARK(BM_HandleCheck);

}  // namespace
