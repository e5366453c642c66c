#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/Physics.h"
#include "game/ai/bosses/IBossAttackObjects.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/PlayerHealth.h"

namespace bosstest {

// An attack object that only records how it was raised and sunk.
class Marker : public engine::Behaviour, public Quorvale::Saltreign::Bosses::IBossAttackObjects {
public:
    std::vector<float> lifeTimes;
    int despawns = 0;
    void Spawn(float lifeTime) override { lifeTimes.push_back(lifeTime); }
    void Despawn() override { ++despawns; }
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

constexpr const char* kMarker = "Test/Bosses/Marker";
constexpr const char* kPool = "Test/Bosses/Pool";

// A headless battle without a sea: frames of 0.05 s, the event hub cleared, the test
// templates registered, time scale back to 1 at the end.
class BossTest : public ::testing::Test {
protected:
    BossTest() {
        engine::RegisterPhysicsModule();
        PlayerData::CurrentEnemy = nullptr;
        engine::Templates::Register(kMarker,
                                    [](engine::GameObject& root) { root.AddComponent<Marker>(); });
        engine::Templates::Register(kPool, [](engine::GameObject&) {});
    }
    ~BossTest() override {
        engine::Time::SetTimeScale(1.0f);
        PlayerData::CurrentEnemy = nullptr;
    }

    // The player's ship as the fights see it: an object with the player's health.
    PlayerHealth* Player(engine::Vector3 at = {}, float hull = 1000.0f) {
        auto* go = engine::GameObject::Create("Player");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* health = go->AddComponent<PlayerHealth>();
        health->StartHealth = hull;
        go->SetActive(true);
        health->ResetHealth();
        return health;
    }
    // A plain target with a hull.
    Health* Ship(engine::Vector3 at, float hull = 1000.0f) {
        auto* go = engine::GameObject::Create("Ship");
        go->transform()->SetPosition(at);
        auto* health = go->AddComponent<Health>();
        health->StartHealth = hull;
        health->ResetHealth();
        return health;
    }

    engine::EngineTestHarness engine{0.05f};
};

}  // namespace bosstest
