// A frame that saves the player's progress against one that does not: the same thousand
// updating components and the same change to the record each frame, and in the first a local
// save of a record of 2,000 keys. The save's bytes are made in the frame and written by the
// file writer, so that the two frames should cost the same wall time; the third case waits for
// the writer in the frame, as a save on the main thread would, to show what the disk costs.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace save_frame_bench {

struct Rower : engine::Behaviour {
    float stroke = 0;
    void Update() override { stroke += 1.0f; }
};

}  // namespace save_frame_bench

namespace {

enum class Save { None, Handed, Waited };

void SaveFrames(benchmark::State& state, Save save) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
    SecurePlayerPrefs::Load(true);
    for (int i = 0; i < 500; ++i) {
        const std::string k = "Key_" + std::to_string(i);
        SecurePlayerPrefs::SetInt(k, i * 7);
        SecurePlayerPrefs::SetFloat(k, static_cast<float>(i) * 0.25f);
        SecurePlayerPrefs::SetString(k, "value number " + std::to_string(i));
        SecurePlayerPrefs::SetLong(k, 637134302450000000LL + i);
    }
    for (int i = 0; i < 1000; ++i)
        engine::GameObject::Create("Rower")->AddComponent<save_frame_bench::Rower>();
    engine::Engine::Frame(1.0f / 30.0f);
    SecurePlayerPrefs::LocalSave();
    engine::WaitForFileWrites();
    int frame = 0;
    for (auto _ : state) {
        SecurePlayerPrefs::SetInt("Gold", ++frame);
        if (save != Save::None) SecurePlayerPrefs::LocalSave();
        if (save == Save::Waited) engine::WaitForFileWrites();
        engine::Engine::Frame(1.0f / 30.0f);
    }
    engine::WaitForFileWrites();
    state.counters["gold"] = SecurePlayerPrefs::GetInt("Gold", 0);
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
}

void BM_FrameWithoutSave(benchmark::State& state) {
    SaveFrames(state, Save::None);
}
void BM_FrameThatSaves(benchmark::State& state) {
    SaveFrames(state, Save::Handed);
}
void BM_FrameThatSavesAndWaitsForTheDisk(benchmark::State& state) {
    SaveFrames(state, Save::Waited);
}

}  // namespace

BENCHMARK(BM_FrameWithoutSave)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameThatSaves)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameThatSavesAndWaitsForTheDisk)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
