// The world-anchored interface pass with 200 elements over ships scattered in front of and
// behind the camera: one frame (placement, visibility and the draw-order sort) as the camera
// turns a little each frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/screen/WorldItemsUIDrawer.h"
#include "game/presentation/screen/WorldUIObject.h"

namespace {

// Sets up a camera, a canvas with the drawer, and ships that each ask for one panel from a shared
// template, then times whole engine frames. The drawer is given its camera and activated before
// the first ship exists. The camera turns before each frame, so the placements change from one
// frame to the next. Items are counted as 200 per frame, which makes the rate read per element.
constexpr int kElements = 200;

void BM_WorldItemsPass(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Templates::Register("Bench/WorldPanel", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
    });
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* drawerObject = engine::GameObject::Create("Drawer", canvas->transform());
    drawerObject->SetActive(false);
    drawerObject->AddComponent<Quorvale::UI::WorldItemsUIDrawer>()->MainCamera = camera;
    drawerObject->SetActive(true);
    // A fixed seed gives the same scatter of ships in every run, so timings compare.
    engine::Random::InitState(7);
    const engine::Template panel = engine::Templates::Find("Bench/WorldPanel");
    for (int i = 0; i < kElements; ++i) {
        engine::GameObject* ship = engine::GameObject::Create("Ship");
        // Inactive until its template is set, so activation already finds the panel to use.
        ship->SetActive(false);
        ship->transform()->SetPosition(
            {engine::Random::Range(-200.0f, 200.0f), 0.0f, engine::Random::Range(-200.0f, 200.0f)});
        ship->AddComponent<Quorvale::UI::WorldUIObject>()->_UITemplate = panel;
        ship->SetActive(true);
    }
    float yaw = 0.0f;
    for (auto _ : state) {
        // One degree per frame brings the view round full circle in 360 iterations.
        yaw += 1.0f;
        cameraObject->transform()->SetEulerAngles({20.0f, yaw, 0.0f});
        engine::Engine::Frame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
    engine::Engine::Reset();
    engine::Templates::Unregister("Bench/WorldPanel");
}
BENCHMARK(BM_WorldItemsPass);

}  // namespace
