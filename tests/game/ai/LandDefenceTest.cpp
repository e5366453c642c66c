// Armed structures of the coast: cone firing, death, and the allied fort.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/land/FortBehaviour.h"
#include "game/ai/land/GroundEnemy.h"
#include "game/ai/land/GroundFireable.h"
#include "game/ai/ships/EnemyFireable.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipObject.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Gun.h"
#include "tests/game/ai/AiTestSupport.h"

namespace land_defence_test {
namespace {

using engine::Vector3;

class LevelProfile : public CatalogueShipProfile {
public:
    int Level() override { return 9; }
};

// Stats with a set reload cooldown (seconds per gun).
class CooldownStats : public StatsModifierData {
public:
    explicit CooldownStats(float cooldown)
        : StatsModifierData(10.0f, 100.0f, 0.0f, 0.0f, 0.0f, 4), cooldown_(cooldown) {}
    float Cooldown() const override { return cooldown_; }

private:
    float cooldown_;
};

class LandDefenceTest : public aitest::SeaTest {
protected:
    ~LandDefenceTest() override { ShipProfile::Set(nullptr); }

    // A structure with three guns on its right and one on its left, not yet started.
    // `cooldown` < 0 leaves it without stats of its own (they come from its data at start).
    GroundEnemy* Structure(Vector3 at, float cooldown, bool fort = false) {
        engine::GameObject* go = engine::GameObject::Create("Tower");
        go->transform()->SetPosition(at);
        go->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        go->AddComponent<Health>();
        if (fort) go->AddComponent<FortBehaviour>();
        auto data = std::make_shared<PlayerShipData>();
        ShipDataObject::GunSlot right;
        right.SlotType = ::SlotType::Right;
        right.Locations = {{2, 1, -2}, {2, 1, 0}, {2, 1, 2}};
        right.YRotation = {90, 90, 90};
        ShipDataObject::GunSlot left;
        left.SlotType = ::SlotType::Left;
        left.Locations = {{-2, 1, 0}};
        left.YRotation = {-90};
        data->GunSlots = {right, left};
        auto* holder = go->AddComponent<ShipObject>();
        holder->ShipData = data;
        auto* structure = go->AddComponent<GroundEnemy>();
        structure->shipData = holder;
        structure->FireLayer = engine::LayerMask::GetMask({"Player", "Ally"});
        if (cooldown >= 0.0f) {
            structure->SetEntityStatsValue(std::make_shared<CooldownStats>(cooldown));
        }
        return structure;
    }

    static EnemyFireable* Group(GroundEnemy* s, ::SlotType side) {
        for (const auto& g : s->enemyFireables) {
            if (g && g->SlotType == side) return g.Get();
        }
        return nullptr;
    }

    // Game times of the salvos of one side during `seconds`.
    std::vector<float> Salvos(EnemyFireable* group, float seconds) {
        std::vector<float> out;
        float last = group->LastAttackTime();
        const int frames = static_cast<int>(seconds / engine.FrameTime() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            if (group->LastAttackTime() != last) {
                last = group->LastAttackTime();
                out.push_back(last);
            }
        }
        return out;
    }
};

TEST_F(LandDefenceTest, StartArmsTheStructureAndRegistersItAsAnEnemy) {
    std::vector<engine::Transform*> enemies;
    EventManager::OnRegisterEnemy.Add(this, [&](engine::Transform* t) { enemies.push_back(t); });
    GroundEnemy* placed = Structure({0, 0, 0}, 2.0f);
    GroundEnemy* waiting = Structure({50, 0, 0}, 2.0f);
    waiting->registerOnStart = false;
    engine.Step();
    EXPECT_EQ(enemies, std::vector<engine::Transform*>{placed->transform()});
    waiting->ManuallyRegisterEnemy();
    EXPECT_EQ(enemies.back(), waiting->transform());

    ASSERT_EQ(placed->enemyFireables.size(), 2u);
    EXPECT_EQ(Group(placed, ::SlotType::Right)->GunCount(), 3);
    EXPECT_EQ(Group(placed, ::SlotType::Left)->GunCount(), 1);
    EXPECT_EQ(Group(placed, ::SlotType::Right)->ProjectileType, ::ProjectileType::Cannonball);
    EXPECT_EQ(placed->transform()->childCount(), 4) << "guns only: the structure is its model";
    for (int level : {0, -3}) {
        placed->SetLevel(level);
        EXPECT_EQ(placed->Level(), 1);
    }
}

// The interval is Cooldown x the guns of the side: 2 x 3 = 6 s after the first salvo. A
// second entry fires at once and runs a second routine beside the first; one exit stops both.
TEST_F(LandDefenceTest, ConeFiresTheSideEveryCooldownTimesGuns) {
    PlayerShip({40, 0, 0});
    GroundEnemy* tower = Structure({0, 0, 0}, 2.0f);
    engine.Step();
    // A quick reload, so that every shot the routine offers becomes a salvo.
    for (const auto& g : tower->enemyFireables) g->_reloadSpeed = 0.1f;
    EnemyFireable* right = Group(tower, ::SlotType::Right);
    tower->OnPlayerEnteredCone(static_cast<int>(::SlotType::Right));
    const float first = right->LastAttackTime();
    EXPECT_EQ(first, engine::Time::time()) << "the first salvo comes at once";
    EXPECT_NE(right->curTarget.Get(), nullptr) << "the groups aim at the player";
    std::vector<float> salvos = Salvos(right, 12.5f);
    ASSERT_EQ(salvos.size(), 2u);
    EXPECT_NEAR(salvos[0] - first, 6.0f, 0.05f);
    EXPECT_NEAR(salvos[1] - salvos[0], 6.0f, 0.05f);
    EXPECT_EQ(Group(tower, ::SlotType::Left)->LastAttackTime(), engine::Mathf::NegativeInfinity);

    Salvos(right, 1.0f);
    tower->OnPlayerEnteredCone(static_cast<int>(::SlotType::Right));
    const float second = right->LastAttackTime();
    EXPECT_EQ(second, engine::Time::time());
    salvos = Salvos(right, 6.5f);
    // The first routine's next salvo (at 18 s after `first`) and the second's at second + 6.
    ASSERT_EQ(salvos.size(), 2u);
    EXPECT_NEAR(salvos[0] - first, 18.0f, 0.05f);
    EXPECT_NEAR(salvos[1] - second, 6.0f, 0.05f);
    tower->OnPlayerExitedCone();
    EXPECT_EQ(right->curTarget.Get(), nullptr);
    EXPECT_TRUE(Salvos(right, 13.0f).empty()) << "one exit stops both routines";
}

// A side without a weapon group counts as one gun: the routine still runs every Cooldown.
TEST_F(LandDefenceTest, SideWithoutAGroupCountsAsOneGun) {
    PlayerShip({40, 0, 0});
    GroundEnemy* tower = Structure({0, 0, 0}, 2.0f);
    engine.Step();
    tower->OnPlayerEnteredCone(static_cast<int>(::SlotType::Front));
    // The routine runs every 2 s; a group that now takes the front is fired by it.
    EnemyFireable* left = Group(tower, ::SlotType::Left);
    left->_reloadSpeed = 0.1f;
    left->SlotType = ::SlotType::Front;
    EXPECT_EQ(Salvos(left, 4.1f).size(), 2u);
}

TEST_F(LandDefenceTest, DeadStructureIsSilencedForGood) {
    PlayerShip({40, 0, 0});
    GroundEnemy* tower = Structure({0, 0, 0}, 0.5f);
    auto* circle = engine::GameObject::Create("Circle", tower->transform());
    tower->SelectedCircle = circle;
    engine.Step();
    EnemyFireable* right = Group(tower, ::SlotType::Right);
    tower->OnPlayerEnteredCone(static_cast<int>(::SlotType::Right));
    engine.Step();
    tower->health()->TakeDamage(100000.0f, ::ProjectileType::Cannonball, {}, nullptr, nullptr);
    ASSERT_FALSE(tower->health()->IsAlive());
    EXPECT_FALSE(circle->activeSelf());
    for (const auto& g : tower->fireables) {
        EXPECT_FALSE(g->enabled());
        for (const auto& gun : g->Guns) EXPECT_FALSE(gun->gameObject()->activeSelf());
    }
    EXPECT_TRUE(Salvos(right, 4.0f).empty());
    tower->OnPlayerEnteredCone(static_cast<int>(::SlotType::Right));
    EXPECT_TRUE(Salvos(right, 4.0f).empty()) << "a dead structure does not start again";
}

TEST_F(LandDefenceTest, FortIsAnInvulnerableAllyAtThePlayersLevel) {
    ShipProfile::Set(std::make_shared<LevelProfile>());
    std::vector<engine::Transform*> allies, enemies;
    EventManager::OnRegisterAlly.Add(this, [&](engine::Transform* t) { allies.push_back(t); });
    EventManager::OnRegisterEnemy.Add(this, [&](engine::Transform* t) { enemies.push_back(t); });
    GroundEnemy* fort = Structure({0, 0, 0}, -1.0f, true);
    fort->registerOnStart = false;
    engine.Step();
    auto* behaviour = fort->GetComponent<FortBehaviour>();
    EXPECT_TRUE(behaviour->iskilled);
    EXPECT_EQ(fort->Level(), 9);
    // The stats of a combat level carry a level bonus of the level less one.
    ASSERT_NE(fort->EntityStats(), nullptr);
    EXPECT_FLOAT_EQ(fort->EntityStats()->LevelBonusBase(), 8.0f)
        << "the stats come for the player's level";
    EXPECT_EQ(allies, std::vector<engine::Transform*>{fort->transform()});
    EXPECT_TRUE(enemies.empty());
    const int ally = engine::LayerMask::NameToLayer("Ally");
    EXPECT_EQ(fort->gameObject()->layer(), ally);

    Health* h = behaviour->Health();
    ASSERT_EQ(h, fort->health());
    const float full = h->CurrentHealth();
    EXPECT_GT(full, 0.0f);
    for (int i = 0; i < 5; ++i)
        h->TakeDamage(full, ::ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(h->CurrentHealth(), full);
    EXPECT_TRUE(h->IsAlive());
}

// A self-firing group makes its own detection sphere and fires while a ship is inside it.
TEST_F(LandDefenceTest, GroundFireableFiresAtWhatEntersItsSphere) {
    engine::GameObject* go = engine::GameObject::Create("Battery");
    auto* group = go->AddComponent<GroundFireable>();
    group->SlotType = ::SlotType::Range;
    group->range = 50.0f;
    group->_reloadSpeed = 0.1f;
    engine.Step();
    engine::GameObject* sphere = engine::GameObject::Find("EnemyDetectionRange");
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->transform()->parent(), go->transform());
    EXPECT_EQ(sphere->layer(), engine::LayerMask::NameToLayer("PlayerTriggers"));
    auto* collider = sphere->GetComponent<engine::SphereCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
    EXPECT_EQ(collider->radius(), 50.0f);

    EXPECT_EQ(group->LastAttackTime(), engine::Mathf::NegativeInfinity);
    PlayerShip({0, 0, 20});
    engine.Step(static_cast<int>(1.0f / engine.FrameTime()));
    const float fired = group->LastAttackTime();
    EXPECT_GT(fired, 0.0f) << "the ship in the sphere was fired at";
    group->SetEnabled(false);
    group->_lastAttackTime = engine::Mathf::NegativeInfinity;
    engine.Step(static_cast<int>(1.0f / engine.FrameTime()));
    EXPECT_EQ(group->LastAttackTime(), engine::Mathf::NegativeInfinity) << "no longer listening";
}

}  // namespace
}  // namespace land_defence_test
