// The settlement defence and its turret batteries, the fort template, and the ruin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Structures/Structures.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/land/GroundDeath.h"
#include "game/ai/land/GroundEnemy.h"
#include "game/ai/land/GroundEnemySettlement.h"
#include "game/ai/land/GroundRotatingFireable.h"
#include "game/ai/land/GunRotating.h"
#include "game/ai/ships/EnemyFireable.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/ships/core/Ship.h"
#include "game/ships/damage/Health.h"
#include "tests/game/ai/AiTestSupport.h"

namespace shore_battery_test {
namespace {

using engine::Vector3;

// Spawns the settlement defence and the fort and checks how their guns see, turn to, lead and fire
// at a ship, and what a destroyed defence leaves behind. Several tests give the defence's battery
// its `player` directly, then either call FireCommand themselves or let OnPlayerEnterRange start
// fire that continues as the engine steps. The last two tests place a player's ship and rely on
// the structures' triggers instead. A salvo shows only as a change in LastAttackTime, so its old
// value must be read before the action under test.
class ShoreBatteryTest : public aitest::SeaTest {
protected:
    GroundEnemySettlement* Defence(Vector3 at = {}) {
        engine::GameObject* go = Spawn(content::Structures::kSettlementDefence, at);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer. The null case is handled at the return.
        EXPECT_NE(go, nullptr);
        // One step lets the structure start up, so callers find its battery and guns in place.
        engine.Step();
        return go ? go->GetComponent<GroundEnemySettlement>() : nullptr;
    }

    // A still stand-in for the player's ship (the battery reads only its place, heading and
    // speed): a ship-sized box with a Ship that does not steer.
    ::Ship* Target(Vector3 at, float heading, float speed, bool tagged = true) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        // The tag decides whether the battery leads this ship, so an untagged target can move and
        // still get no lead.
        if (tagged) go->SetTag("Player");
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles({0.0f, heading, 0.0f});
        go->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 6.0f, 10.0f});
        auto* ship = go->AddComponent<::Ship>();
        // With navigation off, the speed set below is only a number for the lead calculation.
        ship->navigationActive = false;
        ship->currentSpeed = speed;
        engine.Step();
        return ship;
    }
};

TEST_F(ShoreBatteryTest, DefenceBuildsOneBatteryOfTurretsAndRegistersOnFirstEntry) {
    std::vector<engine::Transform*> enemies;
    EventManager::OnRegisterEnemy.Add(this, [&](engine::Transform* t) { enemies.push_back(t); });
    engine::GameObject* holder = engine::GameObject::Create("Settlement");
    // Created under a holder on purpose: only an object that begins with a parent can show that it
    // detaches itself.
    engine::GameObject* go = engine::Object::Instantiate(
        engine::Templates::Find(content::Structures::kSettlementDefence), holder->transform());
    engine.Step();
    auto* defence = go->GetComponent<GroundEnemySettlement>();
    EXPECT_EQ(defence->transform()->parent(), nullptr) << "it becomes a root object";
    // Level 1's stats (the formulas count from level 2: a level bonus of 1).
    EXPECT_FLOAT_EQ(defence->EntityStats()->LevelBonusBase(), 1.0f);
    EXPECT_EQ(defence->EntityStats()->HealthBase(), 100.0f);
    EXPECT_EQ(defence->EntityStats()->DamageBase(), 10.0f);

    ASSERT_EQ(defence->groundFireables.size(), 1u);
    GroundRotatingFireable* battery = defence->groundFireables[0].Get();
    EXPECT_EQ(battery->SlotType, ::SlotType::Range);
    EXPECT_EQ(battery->ProjectileType, ::ProjectileType::Cannonball);
    ASSERT_EQ(battery->RotatingGuns.size(), 4u);
    EXPECT_EQ(battery->barrelAmount, 4);
    EXPECT_NE(battery->shell.Get(), nullptr);
    EXPECT_EQ(defence->fireables.size(), 1u);
    const GunRotating* east = battery->RotatingGuns[1].Get();
    EXPECT_EQ(east->transform()->localPosition(), Vector3(5, 2, 0));
    EXPECT_NEAR(east->RotationLimit.x, 30.0f, 1e-3f) << "-60 + its own yaw of 90";
    EXPECT_NEAR(east->RotationLimit.y, 150.0f, 1e-3f);
    EXPECT_FALSE(east->inverted);
    // At yaw 0 the window is -60..60. Its lower end wraps to 300, above the upper end of 60, and
    // `inverted` marks that case. The east gun's 30..150 has its ends in order and needs no mark.
    EXPECT_NEAR(battery->RotatingGuns[0]->RotationLimit.x, 300.0f, 1e-3f) << "-60 + 360";
    EXPECT_TRUE(battery->RotatingGuns[0]->inverted) << "the window runs through 0";

    EXPECT_TRUE(enemies.empty()) << "not announced on start";
    // Entering and leaving twice shows that only the first entry registers the defence.
    for (int i = 0; i < 2; ++i) {
        defence->OnPlayerEnterRange();
        defence->OnPlayerExitRange();
    }
    EXPECT_EQ(enemies, std::vector<engine::Transform*>{defence->transform()});
}

// The battery fires only guns whose barrel sees the target within 300 units (a battery that
// sees nothing keeps its throttle), and leads a ship tagged "Player" by speed x (distance /
// 350) x 1.5 along its heading; any other target leaves the lead point at zero.
TEST_F(ShoreBatteryTest, BatteryFiresSeeingGunsAtTheLeadPoint) {
    struct Case {
        const char* name;
        Vector3 at;
        float heading, speed;
        bool tagged;
        std::vector<bool> seeing;  // north, east, south, west
        Vector3 lead;              // expected lead point; zero: none
    };
    // For the sailing ship the lead is 14 x 120 / 350 x 1.5 = 7.2 units along +z. The ship
    // "between the barrels" is about 113 units away, well within sight range, but at 45 degrees it
    // lies on no barrel's line. The lead point is expected even in the rows where nothing fires.
    // The last ship moves at speed 10, yet its lead stays zero because it has no tag.
    const Case cases[] = {
        {"north, still", {0, 0, 100}, 0, 0, true, {true, false, false, false}, {0, 0, 100}},
        {"east, sailing north",
         {120, 0, 0},
         0,
         14,
         true,
         {false, true, false, false},
         {120, 0, 14.0f * (120.0f / 350.0f) * 1.5f}},
        {"between the barrels", {80, 0, 80}, 0, 0, true, {false, false, false, false}, {80, 0, 80}},
        {"beyond the sight range",
         {0, 0, 400},
         0,
         0,
         true,
         {false, false, false, false},
         {0, 0, 400}},
        {"not the player's ship", {0, 0, 100}, 90, 10, false, {true, false, false, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new defence, so neither the throttle nor the lead point of the row
        // before carries over.
        GroundEnemySettlement* defence = Defence();
        GroundRotatingFireable* battery = defence->groundFireables[0].Get();
        ::Ship* target = Target(c.at, c.heading, c.speed, c.tagged);
        battery->player = target;
        // Sight is checked gun by gun before firing, in the order of RotatingGuns: north, east,
        // south, west.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(battery->CanAttack(battery->RotatingGuns[i].Get()), c.seeing[i]) << i;
        const float before = battery->LastAttackTime();
        battery->FireCommand();
        const bool any = c.seeing[0] || c.seeing[1] || c.seeing[2] || c.seeing[3];
        EXPECT_EQ(battery->LastAttackTime() != before, any) << "the throttle advances on a salvo";
        EXPECT_NEAR((battery->projectedPosition - c.lead).Magnitude(), 0.0f, 1e-3f);
        // Both objects go at once, so the next row does not start with an old hull or old turrets
        // in the sea.
        engine::Object::DestroyImmediate(defence->gameObject());
        engine::Object::DestroyImmediate(target->gameObject());
    }
}

// One salvo per four seconds for four guns; the first is free.
TEST_F(ShoreBatteryTest, DefenceInRangeFiresOncePerGunCountSeconds) {
    GroundEnemySettlement* defence = Defence();
    GroundRotatingFireable* battery = defence->groundFireables[0].Get();
    // The target is set before the range is entered, so the first salvo has something to aim at.
    battery->player = Target({0, 0, 100}, 0, 0);
    defence->OnPlayerEnterRange();
    std::vector<float> salvos;
    float last = battery->LastAttackTime();
    // Nine seconds hold salvos at about 0, 4 and 8 seconds, which gives the three expected below.
    for (int i = 0; i < static_cast<int>(9.0f / engine.FrameTime()); ++i) {
        engine.Step();
        // The assignment inside push_back also moves `last` on, so each salvo is recorded once.
        if (battery->LastAttackTime() != last) salvos.push_back(last = battery->LastAttackTime());
    }
    ASSERT_EQ(salvos.size(), 3u);
    EXPECT_NEAR(salvos[1] - salvos[0], 4.0f, 0.05f);
    EXPECT_NEAR(salvos[2] - salvos[1], 4.0f, 0.05f);
    defence->OnPlayerExitRange();
    // Five seconds is longer than the four-second interval, so a battery still in action would
    // have fired again.
    engine.Step(static_cast<int>(5.0f / engine.FrameTime()));
    EXPECT_EQ(battery->LastAttackTime(), last) << "out of range, silent";
}

// A turret asked to aim outside its barrels' line turns on its mount toward the aim at its
// turning speed, no further than its window, and fires once its barrel sees the ship.
TEST_F(ShoreBatteryTest, TurretsTurnTowardTheirTargetAtTheirSpeedWithinTheirWindow) {
    GroundEnemySettlement* defence = Defence();
    GroundRotatingFireable* battery = defence->groundFireables[0].Get();
    GunRotating* east = battery->RotatingGuns[1].Get();   // yaw 90, window 30..150
    GunRotating* south = battery->RotatingGuns[2].Get();  // yaw 180, window 120..240
    // Headings run from +z toward +x, so sine gives x and cosine gives z. The ship stands 100
    // units away at 0.9 radians.
    battery->player = Target({100.0f * std::sin(0.9f), 0, 100.0f * std::cos(0.9f)}, 0, 0);
    const float bearing = 0.9f * engine::Mathf::Rad2Deg;  // about 51.6 degrees
    // The barrel points along 90 degrees and the ship bears 51.6, so it is about 38 degrees off
    // the line.
    EXPECT_FALSE(battery->CanAttack(east));
    const float before = battery->LastAttackTime();
    // The command sets the aim point even when no gun can fire, and the turrets turn toward it
    // during the steps below.
    battery->FireCommand();
    EXPECT_EQ(battery->LastAttackTime(), before) << "no barrel sees the ship yet";

    // Half a second is too short for either gun to arrive, so the angle covered shows the turning
    // speed itself. The tolerance leaves room for whole frames.
    const float step = 0.5f;
    engine.StepSeconds(step);
    EXPECT_NEAR(east->transform()->localEulerAngles().y, 90.0f - GunRotating::kTurnSpeed * step,
                1.5f);
    EXPECT_NEAR(south->transform()->localEulerAngles().y, 180.0f - GunRotating::kTurnSpeed * step,
                1.5f);
    // By now the east gun has reached 51.6, which lies inside its 30..150 window. The south gun
    // wants the same bearing but stops at 120, about 68 degrees short, so it still cannot see the
    // ship.
    engine.StepSeconds(2.0f);
    EXPECT_NEAR(east->transform()->localEulerAngles().y, bearing, 0.5f) << "on the ship";
    EXPECT_NEAR(south->transform()->localEulerAngles().y, 120.0f, 0.5f) << "at its window's edge";
    EXPECT_TRUE(battery->CanAttack(east));
    EXPECT_FALSE(battery->CanAttack(south));
    battery->FireCommand();
    EXPECT_NE(battery->LastAttackTime(), before) << "the turned barrel fires";
}

// A destroyed defence fires no more and leaves the default ruin in its place.
TEST_F(ShoreBatteryTest, DestroyedDefenceFallsSilentAndLeavesItsRuin) {
    GroundEnemySettlement* defence = Defence({30, 0, 40});
    GroundRotatingFireable* battery = defence->groundFireables[0].Get();
    battery->player = Target({30, 0, 140}, 0, 0);
    // The defence is in action when it is killed, so the silence checked below comes from its
    // death.
    defence->OnPlayerEnterRange();
    engine.Step();
    static_cast<EnemyHealth*>(defence->health())->SetKill();
    // No step runs between the kill and these checks: the battery and its guns must be switched
    // off within the SetKill call.
    EXPECT_FALSE(battery->enabled());
    for (const auto& gun : battery->RotatingGuns) EXPECT_FALSE(gun->gameObject()->activeSelf());
    // The structure is not expected to vanish at once, so six seconds pass before looking for the
    // ruin.
    engine.Step(static_cast<int>(6.0f / engine.FrameTime()));
    EXPECT_TRUE(engine::GameObject::Find("Tower") == nullptr) << "the structure is gone";
    engine::GameObject* rubble = engine::GameObject::Find("Rubble");
    ASSERT_NE(rubble, nullptr) << "the ruin \"Building_Destroyed\" took its place";
    // The position is read from the parent, because "Rubble" is a child within the ruin.
    EXPECT_EQ(rubble->transform()->parent()->position(), Vector3(30, 0, 40));
}

// The defence's range hears the player's ship, but not the shots flying through it nor the
// enemy ships sailing in it.
TEST_F(ShoreBatteryTest, RangeHearsThePlayersShipButNotShotsOrEnemyShips) {
    std::vector<engine::Transform*> enemies;
    EventManager::OnRegisterEnemy.Add(this, [&](engine::Transform* t) { enemies.push_back(t); });
    GroundEnemySettlement* defence = Defence();
    // The probe sits on the "Range" child itself, where the trigger is, and is added before any
    // visitor is placed so that no entry is missed.
    auto* heard =
        defence->transform()->Find("Range")->gameObject()->AddComponent<aitest::EnteredRoots>();
    // These three stand 120, 60 and 60 units away, nearer than the player's ship at 150 later on,
    // so distance cannot explain why they go unheard.
    Enemy* ship = Wanderer({0, 0, 120});
    engine::GameObject* playerShot = aitest::Floater("PlayerFire", {60, 0, 0});
    engine::GameObject* enemyShot = aitest::Floater("EnemyFire", {-60, 0, 0});
    engine.Step(2);
    EXPECT_FALSE(heard->Saw(ship->gameObject()));
    EXPECT_FALSE(heard->Saw(playerShot));
    EXPECT_FALSE(heard->Saw(enemyShot));
    // Only the defence's own transform is counted, so the registration of any other enemy does not
    // disturb the check.
    EXPECT_EQ(std::count(enemies.begin(), enemies.end(), defence->transform()), 0);

    Player* player = PlayerShip({0, 0, -150});
    engine.Step(2);
    EXPECT_TRUE(heard->Saw(player->gameObject()));
    EXPECT_EQ(std::count(enemies.begin(), enemies.end(), defence->transform()), 1)
        << "the player's entry announces the defence";
}

// The fort template's cone triggers reach the structure's cone operations.
TEST_F(ShoreBatteryTest, FortFiresWhileThePlayerIsInItsCone) {
    engine::GameObject* go = Spawn(content::Structures::kFort, {0, 0, 0});
    engine.Step();
    auto* fort = go->GetComponent<GroundEnemy>();
    ASSERT_EQ(fort->enemyFireables.size(), 2u);
    for (const auto& g : fort->enemyFireables) EXPECT_EQ(g->GunCount(), 3);
    // The unrotated fort faces +z, so a ship at +x is on its right side.
    PlayerShip({60, 0, 0});
    engine.Step(3);
    // The group is looked up by its side, so the test does not depend on the order of the list.
    const auto right = std::find_if(fort->enemyFireables.begin(), fort->enemyFireables.end(),
                                    [](const auto& g) { return g->SlotType == ::SlotType::Right; });
    EXPECT_GT((*right)->LastAttackTime(), 0.0f) << "the right cone fired at once";
    EXPECT_NE((*right)->curTarget.Get(), nullptr);
}

}  // namespace
}  // namespace shore_battery_test
