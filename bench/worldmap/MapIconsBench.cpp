// The map overlay's frame: 40 place icons placed over their places and faded near the player's
// ship as it sails past them, headless. The time is per frame; "allocs_per_frame" counts every
// operator new of the placement and must stay 0.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/view/MapIconManager.h"
#include "game/worldmap/mapscene/view/MapIconUI.h"
#include "game/worldmap/mapscene/view/MissionMapIcons.h"

#include "bench/HeapCounter.h"

namespace {

constexpr int kIcons = 40;
constexpr const char* kLook = "Bench/MapIconLook";

// Being a namespace-scope object, this registers the look when the program starts, so the key is
// known by the time the benchmark body asks Templates::Find for it.
const engine::RegisterTemplate kLookTemplate(kLook, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* look = root.AddComponent<MapIconLook>();
    look->Picture =
        engine::GameObject::Create("Picture", root.transform())->AddComponent<engine::Image>();
});

// Builds the scene once, outside the timed loop. Each iteration then moves the ship and calls
// PlaceIcons directly instead of running a whole Engine::Frame, which keeps the rest of the
// engine's work out of the time.
void BM_MapIconsFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    MissionMapEvents::ClearAll();
    RegisterContentTypes();
    engine::SceneManager::CreateScene("Overlay");
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({0, 300, 0});
    // Pitched 90 degrees, the camera at height 300 looks straight down on the places, which lie at
    // height 0.
    eye->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* holder = engine::GameObject::Create("Templates");
    // Switched off before the icon is built under it, so the icon stays inactive in the scene and
    // serves as the template the records point to.
    holder->SetActive(false);
    engine::GameObject* iconObject = engine::GameObject::Create("Icon", holder->transform());
    iconObject->AddComponent<engine::RectTransform>();
    auto* icon = iconObject->AddComponent<DefaultMapIconUI>();
    icon->Look = engine::Templates::Find(kLook);
    engine::GameObject* layer = engine::GameObject::Create("MapIcons", canvas->transform());
    layer->AddComponent<engine::RectTransform>();
    auto* overlay = layer->AddComponent<MissionMapIcons>();
    for (int i = 0; i < kIcons; ++i) {
        engine::GameObject* place = engine::GameObject::Create("Place");
        // Eight columns and five rows, 60 units apart: i = 0 lands at x -210, z 0, and i = 39 at x
        // 210 (39 % 8 = 7), z 240 (39 / 8 = 4).
        place->transform()->SetPosition(
            {static_cast<float>(i % 8) * 60.0f - 210.0f, 0.0f, static_cast<float>(i / 8) * 60.0f});
        auto record = std::make_shared<DatabaseFields::Location>();
        record->MapIconTemplate = engine::Ref<MapIconUI>(icon);
        MapIconManager::RegisterMapIcon(place->transform(), record, {0.0f, 80.0f});
    }
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    MissionMapEvents::RegisterPlayerShip(ship->transform());
    // One full frame before the loop keeps first-frame work out of both the time and the
    // allocation count.
    engine::Engine::Frame(1.0f / 30.0f);

    long long allocs = 0;
    float x = -300.0f;
    for (auto _ : state) {
        // The ship sails along the middle row (z 120) in steps of 2. At x 300 it still advances to
        // 302, and the next iteration puts it back to -300, so a pass has 302 positions.
        x = x > 300.0f ? -300.0f : x + 2.0f;
        ship->transform()->SetPosition({x, 0.0f, 120.0f});
        // Read right before and after PlaceIcons, so allocations made by moving the ship or by the
        // benchmark library are not counted.
        const long long before = allocations.load(std::memory_order_relaxed);
        overlay->PlaceIcons();
        allocs += allocations.load(std::memory_order_relaxed) - before;
    }
    // kAvgIterations divides the sum by the iterations: 5 allocations in 1000 frames show as
    // 0.005, so even a rare one is visible.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    // Has to be read before Engine::Reset below, which tears down the scene that owns the overlay.
    state.counters["icons"] = static_cast<double>(overlay->Icons().size());
    MissionMapEvents::ClearAll();
    engine::Engine::Reset();
}
BENCHMARK(BM_MapIconsFrame);

}  // namespace
