// One frame of the match screen's nameplates: seven other players' ships on a ring around the
// camera's view, each hull with its four sight points casting rays to the camera past two
// islands, and each with its plate from the content's template placing itself on the canvas.
// Reports the time per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/MatchPlates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/arena/ui/NetworkPlayerStatus.h"
#include "game/arena/ui/NetworkShipInfo.h"
#include "game/foundation/events/EventManager.h"

namespace {

constexpr int kShips = 7;

void BM_SevenRemoteNameplatesWithTheirSightRays(benchmark::State& state) {
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
    engine::RegisterPhysicsModule();
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject* view = engine::GameObject::Create("MainCamera");
    view->SetTag("MainCamera");
    view->AddComponent<engine::Camera>()->SetFarClipPlane(5000.0f);
    view->transform()->SetPosition({0.0f, 60.0f, -60.0f});
    view->transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
    // Two islands between the camera and some of the ships.
    for (float x : {-40.0f, 40.0f}) {
        engine::GameObject* island = engine::GameObject::Create("Island");
        island->transform()->SetPosition({x, 5.0f, 40.0f});
        island->AddComponent<engine::BoxCollider>()->SetSize({30.0f, 20.0f, 30.0f});
    }
    engine::GameObject* canvas = engine::GameObject::Create("MatchNameplates");
    std::vector<int> sight(kShips, 0);
    for (int i = 0; i < kShips; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kShips;
        engine::GameObject* ship = engine::GameObject::Create("Ship");
        ship->transform()->SetPosition({120.0f * std::sin(angle), 0.0f, 120.0f * std::cos(angle)});
        auto* info = ship->AddComponent<Tindrel::Networking::NetworkShipInfo>();
        info->NetworkAwake(false);
        info->OnVisibilityChanged.Add(&sight, [&sight, i](int seen) { sight[i] = seen; });
        engine::GameObject* plate = engine::Object::Instantiate(
            engine::Templates::Find(content::kNameplate), canvas->transform(), false);
        if (!plate) {
            state.SkipWithError("no nameplate template");
            return;
        }
        if (auto* status = plate->GetComponent<Tindrel::Networking::NetworkPlayerStatus>())
            status->Initialize(ship->transform(), false, "player" + std::to_string(i));
    }
    engine::Engine::Frame(1.0f / 30.0f);
    for (auto _ : state) engine::Engine::Frame(1.0f / 30.0f);
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_SevenRemoteNameplatesWithTheirSightRays)->Unit(benchmark::kMicrosecond);

}  // namespace
