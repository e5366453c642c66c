// 200 trees of 30 tasks each, ticking for 300 frames: the load of a large battle's AI.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/bt/Action.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/bt/TaskFields.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

using engine::bt::TaskStatus;

// Compares a tree variable with a threshold, as perception checks do.
class Above : public engine::bt::Conditional {
public:
    engine::bt::SharedFloat value = 0.0f;
    float threshold = 0.0f;
    // The names listed here match the keys of the "fields" objects that Content() writes for this
    // task.
    BT_FIELDS(value, threshold)
    TaskStatus OnUpdate() override {
        // The comparison is strict, so a value equal to the threshold fails.
        return value.Value() > threshold ? TaskStatus::Success : TaskStatus::Failure;
    }
};

// Runs for a few ticks, writing a variable, as movement tasks do.
class Steer : public engine::bt::Action {
public:
    engine::bt::SharedFloat value = 0.0f;
    int ticks = 3;
    BT_FIELDS(value, ticks)
    void OnStart() override { left_ = ticks; }
    // Each call adds 0.5, so a full run with ticks = 3 raises the variable by 1.5.
    TaskStatus OnUpdate() override {
        value.SetValue(value.Value() + 0.5f);
        // The count drops before the test: with ticks = 3 the calls see 2, 1 and 0 and return
        // Running, Running, Success. A ticks of 0 or less succeeds on the first call.
        return --left_ > 0 ? TaskStatus::Running : TaskStatus::Success;
    }

private:
    // Updates still to run. OnStart refills it from ticks, so a task that is started again runs
    // its full length.
    int left_ = 0;
};

// Repeater → Selector → 4 sequences of 6 leaves (30 tasks). The first three sequences fail
// at their third check; the fourth runs its steering actions.
nlohmann::json Content() {
    using nlohmann::json;
    json selector = {{"type", "Selector"}, {"children", json::array()}};
    for (int s = 0; s < 4; ++s) {
        json sequence = {{"type", "Sequence"}, {"children", json::array()}};
        for (int leaf = 0; leaf < 6; ++leaf) {
            if (s < 3) {
                // Speed starts at 1 and only rises, so -1 always passes. 1e9 always fails however
                // long the run: adding 0.5 to a float stops having an effect at 8,388,608.
                const float threshold = leaf == 2 ? 1e9f : -1.0f;
                sequence["children"].push_back(
                    {{"type", "Above"},
                     {"fields", {{"value", {{"variable", "Speed"}}}, {"threshold", threshold}}}});
            } else if (leaf < 2) {
                sequence["children"].push_back(
                    {{"type", "Above"},
                     {"fields", {{"value", {{"variable", "Speed"}}}, {"threshold", -1.0f}}}});
            } else {
                sequence["children"].push_back(
                    {{"type", "Steer"},
                     {"fields", {{"value", {{"variable", "Speed"}}}, {"ticks", 3}}}});
            }
        }
        selector["children"].push_back(sequence);
    }
    // A braced list made up wholly of string-and-value pairs becomes a JSON object, any other list
    // an array. The extra braces around the Speed entry therefore make "variables" an array
    // holding one object.
    return {
        {"variables", {{{"name", "Speed"}, {"type", "SharedFloat"}, {"value", 1}}}},
        {"root",
         {{"type", "Repeater"}, {"fields", {{"repeatForever", true}}}, {"children", {selector}}}}};
}

// Registers the two task types under the names Content() uses, then gives every tree the same
// parsed content. The returned pointers are for use only until the next Engine::Reset.
std::vector<engine::bt::BehaviorTree*> MakeTrees(int count) {
    engine::bt::TaskRegistry::Register<Above>("Above");
    engine::bt::TaskRegistry::Register<Steer>("Steer");
    auto content = engine::bt::ExternalBehavior::FromJson(Content(), "bench");
    std::vector<engine::bt::BehaviorTree*> trees;
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Ship " + std::to_string(i));
        auto* tree = go->AddComponent<engine::bt::BehaviorTree>();
        tree->SetExternalBehavior(content);
        trees.push_back(tree);
    }
    return trees;
}

// Through the engine's frame loop (includes the loop's own per-frame cost).
void BM_TreesThroughFrameLoop(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    for (auto _ : state) {
        // Building the trees stays off the clock, and fresh trees put Speed back to 1 for each
        // iteration.
        state.PauseTiming();
        engine::Engine::Reset();
        MakeTrees(200);
        state.ResumeTiming();
        for (int frame = 0; frame < 300; ++frame) engine::Engine::Frame(1.0f / 30.0f);
    }
    // One iteration makes 60,000 ticks; the flag scales that by the iteration count and divides by
    // the time.
    state.counters["tree_ticks/s"] =
        benchmark::Counter(200.0 * 300.0, benchmark::Counter::kIsIterationInvariantRate);
    engine::Engine::Reset();
}
BENCHMARK(BM_TreesThroughFrameLoop)->Unit(benchmark::kMillisecond);

// The trees alone.
void BM_TreesTickDirect(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine::Reset();
    auto trees = MakeTrees(200);
    // One untimed frame runs before the trees are ticked by hand. Unlike the frame loop benchmark,
    // the same trees then serve every iteration, so their state carries over.
    engine::Engine::Frame(1.0f / 30.0f);
    for (auto _ : state) {
        for (int frame = 0; frame < 300; ++frame) {
            for (auto* tree : trees) tree->Tick();
        }
    }
    state.counters["tree_ticks/s"] =
        benchmark::Counter(200.0 * 300.0, benchmark::Counter::kIsIterationInvariantRate);
    engine::Engine::Reset();
}
BENCHMARK(BM_TreesTickDirect)->Unit(benchmark::kMillisecond);

}  // namespace
