// 40 ships' looks through the frame loop: every hull from the catalogue's template with its
// sails, wake, flag cloth and effects; the ships are hit in turn (sail tweens), take a speed
// boost now and then, and a quarter of them die and sink. Reports the time per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/ShipDeath.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/damage/Health.h"

namespace {

constexpr int kShips = 40;
constexpr int kFrames = 300;

std::vector<CharacterShip*> Fleet() {
    engine::Object::Instantiate(engine::Templates::Find("Essentials/ParticlePool"));
    std::vector<CharacterShip*> ships;
    for (int i = 0; i < kShips; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Ship");
        go->transform()->SetPosition(
            {static_cast<float>(i % 8) * 30.0f, 0.0f, static_cast<float>(i / 8) * 30.0f});
        auto* health = go->AddComponent<Health>();
        auto* ship = go->AddComponent<CharacterShip>();
        ship->SpawnShip("El_Gigante");
        health->StartHealth = 1000.0f;
        ship->InitHealth(1000.0f, 100.0f);
        go->AddComponent<ShipDeath>()->CanDestroyObject = false;
        ships.push_back(ship);
    }
    return ships;
}

void BM_FortyShipsLooks(benchmark::State& state) {
    RegisterContentTypes();
    engine::RegisterPhysicsModule();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        BattleLayers::Ensure();
        std::vector<CharacterShip*> ships = Fleet();
        engine::Engine::Frame(1.0f / 30.0f);
        if (!ships.front()->ShipInfo) {
            state.SkipWithError("the hulls came without their visuals");
            break;
        }
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            CharacterShip* ship = ships[static_cast<std::size_t>(f % kShips)];
            Health* h = ship->health();
            if (h->IsAlive()) {
                // Three ships in four keep some hull; every fourth is sunk by its third hit.
                const bool doomed = f % 4 == 0;
                h->TakeDamage(doomed ? 400.0f : 60.0f, ProjectileType::Cannonball, {}, nullptr,
                              nullptr);
            }
            if (f % 50 == 0 && ship->ShipInfo) ship->ShipInfo->PlaySpeedBoostFx(3.0f);
            for (CharacterShip* s : ships) {
                engine::Transform* t = s->transform();
                if (s->health()->IsAlive())
                    t->SetPosition(t->position() + engine::Vector3(0, 0, 0.2f));
            }
            engine::Engine::Frame(1.0f / 30.0f);
        }
        state.PauseTiming();
        int sinking = 0;
        for (CharacterShip* s : ships) sinking += s->health()->IsAlive() ? 0 : 1;
        state.counters["sinking"] = sinking;
        state.ResumeTiming();
    }
    state.counters["s_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrames,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

}  // namespace

BENCHMARK(BM_FortyShipsLooks)->Unit(benchmark::kMillisecond);
