/*
 * Tests the player's strike mortar, the arc mortar that draws its path, the two curve helpers and
 * the shell that flies along a list of points. The fixture plays the rest of the game: it answers
 * ammunition requests, counts units used and installs a profile that counts mortar uses. The
 * weapon tests select the mortar through an event, place or touch a target, step a frame so the
 * aim is worked out, and then raise FireSpecial. Groups are assembled on an inactive ship that the
 * caller activates once its parts are in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/CurvedLine.h"
#include "game/ships/weapons/Curver.h"
#include "game/ships/weapons/Gun.h"
#include "game/ships/weapons/Mortar.h"
#include "game/ships/weapons/MortarFireable.h"
#include "game/ships/weapons/MortarPathFireable.h"
#include "game/ships/weapons/MortarShell.h"
#include "game/ships/weapons/PathShell.h"
#include "game/ships/weapons/SpawnPool.h"
#include "game/ships/weapons/TemplateRoots.h"

namespace mortar_weapons_test {
namespace {

using engine::Vector3;

// A profile that counts the statistics reported to it.
class StatProfile : public CatalogueShipProfile {
public:
    // Statistics under other names are dropped, so the counter shows mortar uses alone.
    void IncrementStat(const std::string& name, std::int64_t amount) override {
        if (name == "mortar_used") mortarUsed += amount;
    }
    std::int64_t mortarUsed = 0;
};

class MortarWeaponsTest : public ::testing::Test {
protected:
    MortarWeaponsTest() {
        ShipProfile::Set(profile);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        BattleLayers::Ensure();
        // Requests get the current value of ammo, which is not lowered on use. A falling curAmmo
        // is therefore the weapon's own count.
        EventManager::OnRequestAmmoAmount.Add([this](ProjectileType) { return ammo; });
        EventManager::OnAmmoUsed.Add([this](ProjectileType type, int count) {
            EXPECT_EQ(type, ProjectileType::MortarBall);
            used += count;
        });
        // Shells and splashes are later looked up in this manager's Projectiles pool; its template
        // is looked up after the content types are registered.
        engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kSpawnManager));
    }
    ~MortarWeaponsTest() override { ShipProfile::Set(nullptr); }

    // A ship at the origin facing +z, with one gun of one muzzle, damage 10 per shot.
    template <class T>
    T* MakeGroup(engine::GameObject*& shipObject) {
        shipObject = engine::GameObject::Create("Ship");
        // The ship stays inactive on return, so a caller can add a strike, a line or a zone before
        // activation starts the weapon.
        shipObject->SetActive(false);
        auto* ship = shipObject->AddComponent<CharacterShip>();
        ship->SetEntityStatsValue(
            std::make_shared<StatsModifierData>(10.0f, 100.0f, 5.0f, 0.0f, 0.0f, 1));
        auto* group = shipObject->AddComponent<T>();
        group->SlotType = SlotType::Mortar;
        group->Controller = ship;
        group->SetGunValues(10.0f, 1.0f, 400.0f, 1.0f);
        engine::GameObject* model = engine::GameObject::Create("Gun", shipObject->transform());
        // The gun sits 2 units up and its muzzle adds no offset, which is the start height the arc
        // test expects.
        model->transform()->SetLocalPosition({0, 2, 0});
        auto* gun = model->AddComponent<Gun>();
        gun->FirePositions.push_back(
            engine::GameObject::Create("Muzzle", model->transform())->transform());
        group->Guns.push_back(gun);
        return group;
    }

    // The player's mortar with its strike as a child of the ship.
    MortarFireable* MakeMortar() {
        engine::GameObject* ship = nullptr;
        auto* group = MakeGroup<MortarFireable>(ship);
        engine::GameObject* strike = engine::GameObject::Create("Strike", ship->transform());
        engine::GameObject* ring = engine::GameObject::Create("Ring", strike->transform());
        ring->AddComponent<engine::SpriteRenderer>();
        auto* mortar = strike->AddComponent<Mortar>();
        mortar->MortarTarget = ring;
        mortar->DamageFallOff = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
        // Green at the start of the gradient marks a reachable place, red at its end an
        // unreachable one.
        mortar->TargetCircleColor.SetColorKeys(
            {{engine::Color::Green(), 0.0f}, {engine::Color::Red(), 1.0f}});
        group->_mortar = strike;
        group->hittableMask = engine::LayerMask::GetMask({"Enemy"});
        group->layerMask = engine::LayerMask::GetMask({"Enemy", "Ground"});
        // Activation and one step come after the wiring, because the tests then read the strike's
        // script and transform from the group.
        ship->SetActive(true);
        engine.Step();
        return group;
    }

    static Health* MakeEnemy(Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->SetTag("Enemy");
        go->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        go->transform()->SetPosition(at);
        // The collider gives a touch on the enemy something to hit; Health alone has no shape.
        go->AddComponent<engine::BoxCollider>()->SetSize({6, 6, 12});
        auto* h = go->AddComponent<Health>();
        h->StartHealth = 1000.0f;
        h->ResetHealth();
        return h;
    }

    // Reads through the script reference that the group holds after its start, so it needs a group
    // from MakeMortar.
    static engine::Color RingColor(MortarFireable* group) {
        return group->_mortarScript->_mortarTargetSprite->color();
    }

    std::shared_ptr<StatProfile> profile = std::make_shared<StatProfile>();
    // The weapon takes its first curAmmo from this value, so a test that wants another amount sets
    // it before the ship is activated.
    int ammo = 3;
    int used = 0;
    engine::EngineTestHarness engine;
};

// The marker counts as reachable from 50 to 500 units of the ship; outside the ring shows the
// unreachable colour and the fire command does nothing.
TEST_F(MortarWeaponsTest, PlayerMortarReachesFromFiftyToFiveHundred) {
    MortarFireable* group = MakeMortar();
    EXPECT_FALSE(group->_mortar->activeSelf()) << "hidden until mortar ammunition is picked";
    // The strike is parked 30 units ahead and half a unit up, which is closer than the minimum
    // range.
    EXPECT_EQ(group->_mortarTransform->localPosition(), Vector3(0, 0.5f, 30));
    EXPECT_EQ(group->curAmmo, 3);
    EventManager::AmmoTypeChanged(ProjectileType::MortarBall);
    EXPECT_TRUE(group->IsActive());
    EXPECT_TRUE(group->_mortar->activeSelf());
    // Both limits belong to the range: 50 and 500 are reachable, 49.9 and 500.1 are not.
    struct Case {
        float z;
        bool reach;
    } cases[] = {{30, false}, {49.9f, false}, {50, true}, {500, true}, {500.1f, false}};
    for (const Case& c : cases) {
        // The target is written directly in place of a touch; AimSpecial and a step then update
        // the reach flag and the ring colour.
        group->target = Vector3(0, 0, c.z);
        group->isGround = true;
        group->AimSpecial();
        engine.Step();
        EXPECT_EQ(group->canReachLocation, c.reach) << c.z;
        EXPECT_EQ(RingColor(group), c.reach ? engine::Color::Green() : engine::Color::Red());
    }
    // At 30 units the weapon is selected and has ammunition, so the distance is what stops the
    // shot.
    group->target = Vector3(0, 0, 30);
    group->AimSpecial();
    engine.Step();
    EventManager::FireSpecial();
    EXPECT_EQ(used, 0);
    EXPECT_FALSE(group->fireing);
    // Choosing another ammunition type switches the weapon off and hides its strike again.
    EventManager::AmmoTypeChanged(ProjectileType::Cannonball);
    EXPECT_FALSE(group->IsActive());
    EXPECT_FALSE(group->_mortar->activeSelf());
}

// A touch on an enemy aims there and records the ship; the strike deals 8 x (damage + bonus)
// 0.6 s after the press, uses one unit, reports the statistic and starts the 5 s reload.
TEST_F(MortarWeaponsTest, PlayerStrikeLandsAfterPointSixSecondsWithEightTimesTheDamage) {
    engine::GameObject* view = engine::GameObject::Create("MainCamera");
    view->SetTag("MainCamera");
    // The camera hangs 200 units above z = 100 and looks straight down, so a touch at the enemy's
    // screen point comes down on it from above.
    view->transform()->SetPositionAndRotation({0, 200, 100}, engine::Quaternion::Euler(90, 0, 0));
    view->AddComponent<engine::Camera>()->SetFarClipPlane(2000.0f);
    MortarFireable* group = MakeMortar();
    Health* enemy = MakeEnemy({0, 0, 100});
    // The bonus is added before the factor: 8 * (10 + 2) = 96.
    group->damageIncrease = 2.0f;
    EventManager::UseSpecialWeapon(ProjectileType::MortarBall);
    engine.Step();
    // The touch looks for a collider, so the physics scene must know the enemy's position before
    // the input is raised.
    engine::Physics::SyncTransforms();

    // The world point is turned into screen coordinates, and the weapon has to find the way back
    // to the enemy from them.
    EventManager::TouchPanelInput(engine::Camera::main()->WorldToScreenPoint({0, 0, 100}));
    EXPECT_TRUE(group->hasShipTarget);
    EXPECT_EQ(group->targetedShip.Get(), enemy->transform());
    EXPECT_NEAR(group->_mortarTransform->position().z, 100.0f, 0.1f);
    engine.Step();
    ASSERT_TRUE(group->CanAttack());

    EventManager::FireSpecial();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(group->curAmmo, 2);
    EXPECT_EQ(profile->mortarUsed, 1);
    // The reload counts from the press and not from the impact 0.6 s later.
    EXPECT_EQ(group->LastAttackTime(), engine::Time::time());
    EXPECT_TRUE(group->fireing);
    EXPECT_FLOAT_EQ(group->_mortarScript->Damage(), 96.0f);
    // 17 frames of 1/30 s make 0.567 s, just before the impact; two more make 0.633 s, just after
    // it.
    engine.Step(17);
    EXPECT_EQ(enemy->CurrentHealth(), 1000.0f);
    engine.Step(2);
    // The strike sits at sea height (0.5) over the enemy's centre.
    const float d = Vector3::Distance(group->_mortarTransform->position(), {0, 0, 100});
    // d is about 0.5, so the factor is 1 - 0.5 * 0.5 / 15 = 0.983 and the enemy loses about 94.4
    // of the 96.
    EXPECT_NEAR(enemy->CurrentHealth(), 1000.0f - 96.0f * (1.0f - 0.5f * d / 15.0f), 1e-2f);
    EventManager::FireSpecial();
    EXPECT_EQ(used, 1) << "reloading";
    // 21 frames since the press are 0.7 s, past the 0.65 s block but far short of the 5 s reload.
    engine.Step(2);
    EXPECT_FALSE(group->fireing) << "re-aiming is blocked for 0.65 s only";
}

TEST_F(MortarWeaponsTest, ArcElevationIsTheHighArcWithinTheFlatRange) {
    engine::GameObject* ship = nullptr;
    auto* group = MakeGroup<MortarPathFireable>(ship);
    ship->SetActive(true);
    engine.Step();
    // The expected angles hold for this gravity, so a different value ends the test here.
    ASSERT_NEAR(group->Gravity, 9.81f, 1e-3f);
    // The angles fit sin(2 * theta) = x / 124.9 with the steeper solution: 50 / 124.9 = 0.400
    // gives 2 * theta = 156.4 and so 78.2 degrees, where the flat arc would be 11.8. At 125 the
    // sine would pass 1, so no angle exists.
    struct Case {
        float x;
        bool reach;
        float degrees;
    } cases[] = {{50, true, 78.2f}, {124, true, 48.4f}, {125, false, 0}};
    for (const Case& c : cases) {
        // The call returns radians and also sets useableAngle, so the flag is read after it. Out
        // of range it returns 0.
        const float theta = group->ElevationAngle({c.x, 0, 0});
        EXPECT_EQ(group->useableAngle, c.reach) << c.x;
        EXPECT_NEAR(theta * 180.0f / 3.14159265f, c.degrees, 0.05f) << c.x;
    }
}

// The arc has Minimal + ceil(distance / 10) + 2 points; a reachable one is drawn green and
// starts at the muzzle's height; a shot needs the weapon ready and a unit of ammunition.
TEST_F(MortarWeaponsTest, ArcMortarDrawsItsPathAndFiresOnlyWhenReadyAndArmed) {
    engine::GameObject* ship = nullptr;
    auto* group = MakeGroup<MortarPathFireable>(ship);
    // The line goes on the gun's object before activation, so that the group can pick it up as lr.
    group->Guns.front()->gameObject()->AddComponent<engine::LineRenderer>();
    engine::GameObject* zone = engine::GameObject::Create("FireZone");
    group->MortarFireZone = zone;
    group->SpecialCannonGun = group->Guns.front();
    // Set before activation, so the weapon starts with a count of 0.
    ammo = 0;
    ship->SetActive(true);
    engine.Step();
    ASSERT_TRUE(group->lr);
    EXPECT_FALSE(zone->activeSelf());
    EventManager::AmmoTypeChanged(ProjectileType::MortarBall);
    EXPECT_TRUE(zone->activeSelf());

    // 200 units are beyond the range. The array still gets its 10 + 20 + 2 = 32 points, but the
    // line draws none of them and turns red.
    group->target = Vector3(200, 0, 0);
    engine.Step();
    EXPECT_EQ(group->ArcArray.size(), 32u);
    EXPECT_FALSE(group->canReachLocation);
    EXPECT_EQ(group->lr->positionCount(), 0);
    EXPECT_EQ(group->lr->startColor(), engine::Color::Red());

    group->target = Vector3(100, 0, 7);
    engine.Step();
    ASSERT_TRUE(group->canReachLocation);
    EXPECT_EQ(group->ArcArray.size(), 23u) << "10 + ceil(100.24 / 10) + 2";
    EXPECT_EQ(group->lr->positionCount(), 23);
    EXPECT_EQ(group->lr->startColor(), engine::Color::Green());
    EXPECT_NEAR(group->ArcArray.front().y, 2.0f, 1e-4f) << "the muzzle's world height";
    // Index 21 is 10 + 11, the step at which the flight is complete; one more point follows it in
    // the array.
    EXPECT_NEAR(group->ArcArray[21].x, group->maxDistance, 1e-2f) << "lands after the flight";
    EXPECT_NEAR(group->ArcArray[21].z, 7.0f, 1e-4f);

    // Counts active shells, since the pool may also hold hidden ones waiting for reuse.
    const auto shells = [] {
        int n = 0;
        for (engine::Transform* child : SpawnPool::Find("Projectiles")->transform()->children()) {
            if (child->GetComponent<PathShell>() && child->gameObject()->activeSelf()) ++n;
        }
        return n;
    };
    // The target is in reach and no shot has been fired yet, so the empty count is the one thing
    // in the way.
    EventManager::FireSpecial();
    EXPECT_EQ(shells(), 0) << "no ammunition";
    // The weapon's own count is raised directly; the fixture's ammo stays at 0.
    group->curAmmo = 2;
    EventManager::FireSpecial();
    EXPECT_EQ(shells(), 1);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(group->curAmmo, 1);
    EXPECT_EQ(profile->mortarUsed, 1);
    EXPECT_EQ(group->LastAttackTime(), engine::Time::time());
    // One unit is left and the target has not moved, so the refusal comes from the reload.
    EventManager::FireSpecial();
    EXPECT_EQ(shells(), 1) << "reloading";
}

TEST_F(MortarWeaponsTest, CurvedLineAndCurverShapeTheirPoints) {
    engine::GameObject* go = engine::GameObject::Create("Line");
    auto* line = go->AddComponent<CurvedLine>();
    line->Line = go->AddComponent<engine::LineRenderer>();
    // Four segments need five points, 2 units apart along x over the length of 8.
    line->SegmentCount = 4;
    line->curveXZ = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The height comes from this curve alone: both ends are given at y = 5, yet the points come
    // out at 0.
    line->curveY = engine::AnimationCurve::Constant(0, 1, 0);
    line->SetLine({0, 5, 0}, {8, 5, 4});
    const std::vector<Vector3> expected = {{0, 0, 0}, {2, 0, 1}, {4, 0, 2}, {6, 0, 3}, {8, 0, 4}};
    EXPECT_EQ(line->GetPoints(), expected);
    EXPECT_EQ(line->Line->positionCount(), 5);
    line->Clear();
    EXPECT_EQ(line->Line->positionCount(), 0);
    EXPECT_EQ(line->GetPoints(), expected) << "the points stay readable";

    // The count is the number of points times the smoothness, rounded to a whole number with
    // halves going to the even one and raised to at least 1. So 2.5 becomes 2 and gives 4 points,
    // 3.5 becomes 4 and gives 8, and 0.2 becomes 1 and gives 2.
    struct Case {
        float smoothness;
        std::size_t count;
    } cases[] = {{3, 6}, {2.5f, 4}, {3.5f, 8}, {0.2f, 2}};
    for (const Case& c : cases) {
        // The curve is built in place, so a fresh pair of points is needed for each case.
        std::vector<Vector3> points = {{0, 0, 0}, {10, 0, 0}};
        Curver::MakeSmoothCurve(points, c.smoothness);
        ASSERT_EQ(points.size(), c.count) << c.smoothness;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x,
                        10.0f * static_cast<float>(i) / static_cast<float>(points.size() - 1),
                        1e-4f);
        }
    }
    // At the middle the weights are 1/4, 1/2 and 1/4, so the height is 10 / 2 = 5: the curve is
    // drawn towards the middle point without reaching it.
    std::vector<Vector3> bend = {{0, 0, 0}, {5, 10, 0}, {10, 0, 0}};
    Curver::MakeSmoothCurve(bend, 1);
    EXPECT_EQ(bend[1], Vector3(5, 5, 0)) << "the Bezier midpoint of three points";
}

// The shell follows its points, hides at the end, leaves its effect and calls back once.
TEST_F(MortarWeaponsTest, MortarShellFliesItsPointsAndCallsBackOnLanding) {
    engine::GameObject* go = engine::GameObject::Create("Shell");
    auto* shell = go->AddComponent<MortarShell>();
    shell->HitFX = TemplateRoot(engine::Templates::Find("Projectiles/HitSplash"));
    // With a linear ease, half the time is half the way, which puts the shell at the middle point,
    // 10 units up, after 0.5 s.
    shell->CustomEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    const auto splashes = [] {
        int n = 0;
        for (engine::Transform* child : SpawnPool::Find("Projectiles")->transform()->children()) {
            if (child->name() == "HitSplash" && child->gameObject()->activeSelf()) ++n;
        }
        return n;
    };
    engine.Step();
    // Taken before the flight, so the check at the end sees just the splash this landing adds.
    const int before = splashes();
    int landed = 0;
    shell->SetProjectile({{0, 0, 0}, {0, 10, 10}, {0, 0, 20}}, 1.0f, [&] { ++landed; });
    EXPECT_TRUE(go->activeSelf());
    engine.StepSeconds(0.5f);
    EXPECT_EQ(landed, 0);
    EXPECT_NEAR(go->transform()->position().y, 10.0f, 0.5f);
    engine.StepSeconds(0.6f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(go->activeSelf());
    // The shell ends exactly on its last point even though the frame steps run past the flight
    // time.
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 20));
    EXPECT_EQ(splashes(), before + 1);
}

// A shell flying inside a moved parent leaves its effect where it lands in the world.
TEST_F(MortarWeaponsTest, MortarShellLeavesItsEffectWhereItLandsInTheWorld) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // If the points were taken as local to this holder, the splash would end up at (100, 0, 70)
    // and not at (0, 0, 20).
    holder->transform()->SetPosition({100, 0, 50});
    engine::GameObject* go = engine::GameObject::Create("Shell");
    go->transform()->SetParent(holder->transform());
    auto* shell = go->AddComponent<MortarShell>();
    shell->HitFX = TemplateRoot(engine::Templates::Find("Projectiles/HitSplash"));
    engine.Step();
    // Hidden children are left out on purpose: the pool may reuse one for the new splash, and it
    // must then still count as new.
    std::vector<engine::Transform*> before;
    for (engine::Transform* child : SpawnPool::Find("Projectiles")->transform()->children()) {
        if (child->gameObject()->activeSelf()) before.push_back(child);
    }
    // A null callback is accepted; the shell lands and leaves its effect without one.
    shell->SetProjectile({{0, 0, 0}, {0, 10, 10}, {0, 0, 20}}, 1.0f, nullptr);
    engine.StepSeconds(1.1f);
    engine::Transform* splash = nullptr;
    for (engine::Transform* child : SpawnPool::Find("Projectiles")->transform()->children()) {
        if (child->name() == "HitSplash" && child->gameObject()->activeSelf() &&
            std::find(before.begin(), before.end(), child) == before.end())
            splash = child;
    }
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->position(), Vector3(0, 0, 20));
}

}  // namespace
}  // namespace mortar_weapons_test
