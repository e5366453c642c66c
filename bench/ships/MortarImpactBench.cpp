// One mortar strike's impact among 100 ships, each with a rotated bounds box: the search of
// every Health on the strike's layers, the nearest point of each box, the fall-off damage for
// those in range, and the ten show shells from the pool. Reports the time per impact.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/BoundsBox.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Mortar.h"
#include "game/ships/weapons/Projectile.h"
#include "game/ships/weapons/SpawnPool.h"

namespace {

constexpr int kShips = 100;

// Ten rows of ten ships 20 units apart around the strike at the centre of the grid.
void Fleet() {
    const int enemy = engine::LayerMask::NameToLayer("Enemy");
    for (int i = 0; i < kShips; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Ship");
        go->SetLayer(enemy);
        go->transform()->SetPositionAndRotation(
            {static_cast<float>(i % 10 - 5) * 20.0f, 0.0f, static_cast<float>(i / 10 - 5) * 20.0f},
            engine::Quaternion::Euler(0.0f, static_cast<float>(i * 37 % 360), 0.0f));
        auto* health = go->AddComponent<Health>();
        health->StartHealth = 1.0e9f;
        health->ResetHealth();
        auto* box = engine::GameObject::Create("Bounds", go->transform())
                        ->AddComponent<Quorvale::BoundsBox::BoundsBox>();
        box->Extents = {6.0f, 6.0f, 24.0f};
    }
}

void BM_MortarImpactAmongAHundredShips(benchmark::State& state) {
    RegisterContentTypes();
    engine::RegisterPhysicsModule();
    engine::Engine::Reset();
    BattleLayers::Ensure();
    engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kSpawnManager));
    Fleet();
    engine::GameObject* go = engine::GameObject::Create("Strike");
    auto* strike = go->AddComponent<Mortar>();
    strike->DamageFallOff = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.4f);
    engine::Engine::Frame(1.0f / 30.0f);
    SpawnPool* pool = SpawnPool::Find("Projectiles");
    if (!pool) {
        state.SkipWithError("no projectile pool");
        return;
    }
    strike->HitLayer = engine::LayerMask::GetMask({"Enemy"});
    strike->_damage = 80.0f;
    strike->AreaDamageRange = 15.0f;
    for (auto _ : state) {
        go->SetActive(true);
        strike->Impact();
        state.PauseTiming();
        // The show shells go back to the pool before the next impact.
        for (engine::Transform* child : pool->transform()->children()) {
            auto* shell = child->GetComponent<Projectile>();
            if (shell && child->gameObject()->activeSelf()) shell->SelfDestruct();
        }
        engine::Engine::Frame(1.0f / 30.0f);
        state.ResumeTiming();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_MortarImpactAmongAHundredShips)->Unit(benchmark::kMicrosecond);

}  // namespace
