// The sea battle of the window tests drawn off-screen at 1280 x 720 by the OpenGL backend (with
// Mesa's software renderer; a display is not needed).
// Counters: GL draw calls and interface items per frame. With SALTREIGN_BENCH_SCREENSHOT set to
// a file name, the last frame is written there as a PNG.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/app/WindowBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "tests/fixtures/window/SeaBattleScene.h"

namespace {

using namespace engine;

void BM_SeaBattleFrame(benchmark::State& state) {
    Engine::Reset();
    testing::SeaBattleScene scene;
    scene.Build();
    WindowOptions options;
    options.visible = false;
    options.frameTime = 1.0f / 30.0f;
    std::unique_ptr<WindowBackend> window = WindowBackend::Create(options);
    if (!window) {
        state.SkipWithError("no OpenGL 3.3 context");
        Engine::Reset();
        return;
    }
    for (auto _ : state) {
        float dt = 0.0f;
        window->BeginFrame(dt);
        Engine::Frame(dt);  // the backend waits for the picture at the end of the frame
        window->EndFrame();
    }
    state.counters["draw_calls"] = static_cast<double>(window->renderer()->drawCallsLastFrame());
    state.counters["interface_items"] =
        static_cast<double>(window->renderer()->interfaceItemsLastFrame());
    state.counters["interface_elements"] = static_cast<double>(scene.interfaceElements);
    if (const char* shot = std::getenv("SALTREIGN_BENCH_SCREENSHOT")) window->WriteScreenshot(shot);
    window.reset();
    Engine::Reset();
}
BENCHMARK(BM_SeaBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
