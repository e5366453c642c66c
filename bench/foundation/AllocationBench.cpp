// Heap allocations of the hot paths that run many times a frame: switching an object on and
// off, a pool's pop and push, and raising events with text and callback arguments. This
// program counts every operator new; each benchmark reports "allocs_per_op", which must be 0
// once the paths are warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/foundation/core/ComponentPool.h"
#include "game/foundation/core/PoolableItem.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"

#include "bench/HeapCounter.h"

namespace {

using namespace engine;

struct Rigging : Behaviour {
    int enables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { --enables; }
    void Update() override {}
};

// Runs `op` a few times to warm it, then counts the allocations of the measured runs.
template <class Op>
void CountAllocations(benchmark::State& state, Op&& op) {
    for (int i = 0; i < 8; ++i) op();
    const long long before = allocations.load();
    for (auto _ : state) op();
    const long long made = allocations.load() - before;
    state.counters["allocs_per_op"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

void BM_SetActiveOffAndOn(benchmark::State& state) {
    Engine::Reset();
    GameObject* ship = GameObject::Create("Ship");
    ship->AddComponent<Rigging>();
    ship->AddComponent<Rigging>();
    GameObject* mast = GameObject::Create("Mast", ship->transform());
    mast->AddComponent<Rigging>();
    Engine::Frame(1.0f / 30.0f);  // Start
    CountAllocations(state, [ship] {
        ship->SetActive(false);
        ship->SetActive(true);
    });
    Engine::Reset();
}
BENCHMARK(BM_SetActiveOffAndOn);

void BM_PoolPopAndPush(benchmark::State& state) {
    using Quorvale::Pool::Impl::ComponentPool;
    using Quorvale::Pool::Impl::PoolableItem;
    Engine::Reset();
    GameObject* prefab = GameObject::Create("Ball");
    auto* item = prefab->AddComponent<PoolableItem>();
    prefab->SetActive(false);
    auto* pool = GameObject::Create("Pool")->AddComponent<ComponentPool>();
    pool->Instantiation(item, 4, false, true, false);
    CountAllocations(state, [pool] { pool->Push(pool->Pop(Vector3{1, 0, 2})); });
    Engine::Reset();
}
BENCHMARK(BM_PoolPopAndPush);

struct Listener {
    std::size_t heard = 0;
    void OnText(const std::string& text) { heard += text.size(); }
    void OnCallback(const std::function<void()>& done) {
        if (done) ++heard;
    }
};

void BM_RaiseWithText(benchmark::State& state) {
    Listener a, b;
    GenericDelegate<std::string> onText;
    onText.Add(&a, &Listener::OnText);
    onText.Add(&b, &Listener::OnText);
    onText.Add(&a, [&a](const std::string& text) { a.heard += text.empty() ? 0 : 1; });
    const std::string text = "The frigate has struck her colours to the squadron";
    CountAllocations(state, [&] { onText.Invoke(text); });
    benchmark::DoNotOptimize(a.heard);
}
BENCHMARK(BM_RaiseWithText);

void BM_RaiseWithCallback(benchmark::State& state) {
    Listener a, b;
    GenericDelegate<std::function<void()>> onDone;
    onDone.Add(&a, &Listener::OnCallback);
    onDone.Add(&b, &Listener::OnCallback);
    long long big[6] = {1, 2, 3, 4, 5, 6};  // too big for the function's own buffer
    const std::function<void()> done = [big] { benchmark::DoNotOptimize(big[0]); };
    CountAllocations(state, [&] { onDone.Invoke(done); });
    benchmark::DoNotOptimize(a.heard);
}
BENCHMARK(BM_RaiseWithCallback);

void BM_HubRaiseWithText(benchmark::State& state) {
    Listener a;
    static EventSlot<GenericDelegate<std::string>> slot;
    slot.Add(&a, &Listener::OnText);
    const std::string text = "A merchant convoy was sighted off the northern cape";
    CountAllocations(state, [&] { slot.Raise(text); });
    slot.Clear();
    benchmark::DoNotOptimize(a.heard);
}
BENCHMARK(BM_HubRaiseWithText);

}  // namespace
