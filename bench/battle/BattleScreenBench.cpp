// The battle screen with 30 ships around the player's: one floating status bar, one radar
// blip and one objective marker per ship, the ships sailing in circles. Time per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "content/prefabs/Battle/BattleScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/screen/HudObjective.h"
#include "game/ships/damage/GameRadar.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/StatusUISpawner.h"

namespace {

constexpr int kShips = 30;

// Owns the whole scene for one benchmark run: the constructor builds it from a cleared engine and
// the destructor clears the engine again. The ship pointers are valid only in between.
struct Battle {
    std::vector<engine::GameObject*> ships;

    Battle() {
        engine::Engine::Reset();
        engine::StaticState::ResetAll();
        engine::RegisterPhysicsModule();
        engine::Screen::SetResolution(1920, 1080);
        engine::GameObject* view = engine::GameObject::Create("MainCamera");
        view->SetTag("MainCamera");
        view->AddComponent<engine::Camera>()->SetFarClipPlane(5000.0f);
        view->transform()->SetPosition({0.0f, 40.0f, -60.0f});
        // The screen is instantiated before the player and the ships are registered with
        // EventManager, so it already exists when they are.
        engine::Object::Instantiate(engine::Templates::Find(content::BattleScreen::kBattleScreen),
                                    {}, engine::Quaternion::Identity());
        engine::GameObject* player = engine::GameObject::Create("Player");
        EventManager::RegisterPlayer(player->transform());
        for (int i = 0; i < kShips; ++i) {
            // The ships are instances of the objective template given a Health, not full warships,
            // so no sailing or firing of theirs enters the figure.
            engine::GameObject* ship = engine::Object::Instantiate(
                engine::Templates::Find(content::BattleScreen::kObjective), {},
                engine::Quaternion::Identity());
            auto* health = ship->AddComponent<Health>();
            health->StartHealth = 100.0f;
            health->ResetHealth();
            ships.push_back(ship);
            EventManager::RegisterEnemy(ship->transform());
        }
        // All the ships were instantiated at one point; this spreads them out before the first
        // frame sees them.
        Move(0.0f);
        // One frame runs here, outside the timing, so that first-frame work is not measured.
        engine::Engine::Frame(1.0f / 30.0f);
    }
    ~Battle() {
        engine::Engine::Reset();
        engine::StaticState::ResetAll();
    }

    // Places each ship from the absolute time t, so positions do not drift over a long run. Ship i
    // circles at radius 100 + 25 * i, from 100 to 825, and starts 12 degrees on from the one
    // before. At 0.2 radians a second a circle takes about 31 s. At t = 0, ship 15 is half a turn
    // round at radius 475, near (0, 0, -475).
    void Move(float t) {
        for (int i = 0; i < kShips; ++i) {
            const float a = t * 0.2f + static_cast<float>(i) * 6.2831853f / kShips;
            const float r = 100.0f + 25.0f * static_cast<float>(i);
            ships[static_cast<std::size_t>(i)]->transform()->SetPosition(
                {r * std::sin(a), 0.0f, r * std::cos(a)});
        }
    }
};

void BM_BattleScreenFrame(benchmark::State& state) {
    Battle battle;
    float t = 0.0f;
    for (auto _ : state) {
        // Advances by the same step as the frame below, keeping the ships' motion in time with the
        // engine's clock. Moving the ships is part of the measured time.
        t += 1.0f / 30.0f;
        battle.Move(t);
        engine::Engine::Frame(1.0f / 30.0f);
    }
    // What each frame drew: the bars, blips and markers of the 30 ships.
    state.counters["bars"] = static_cast<double>(
        engine::Object::FindObjectOfType<StatusUISpawner>()->spawnedEnemies.size());
    // Read once after the loop, so the counters show the final state; battle must still be alive
    // here, as its destructor resets the engine.
    state.counters["blips"] =
        static_cast<double>(engine::Object::FindObjectOfType<GameRadar>()->Blips.size());
    state.counters["markers"] =
        static_cast<double>(Quorvale::Hud::HudObjective::Instance()->Icons().size());
}
BENCHMARK(BM_BattleScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
