/*
 * Checks the whirlpool's pull, the damage it does to the player's ship and the quick-turn dial
 * that swings the camera. The whirlpool tests place real trigger and ship colliders and step the
 * harness, so contacts arrive through physics; the force formula is also called directly. The dial
 * test drives its component through EventManager, the toggle and the buttons, and reads the lock
 * back from PlayerPrefs. Static events are reset after each test, and the dial test deletes its
 * preference key itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/QuickTurn.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/core/WhirlPool.h"
#include "game/ships/damage/Health.h"

namespace whirl_pool_test {
namespace {

using engine::Vector3;

class WhirlPoolTest : public ::testing::Test {
protected:
    // With frames of 0.02 s the damage test can treat one Step as one physics step.
    WhirlPoolTest() : engine(0.02f) {
        ShipProfile::Set(nullptr);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        BattleLayers::Ensure();
    }
    ~WhirlPoolTest() override { engine::ResetStaticPhase(engine::StaticState::Phase::Events); }

    // A whirlpool of radius 20 at the origin.
    WhirlPool* MakeWhirlPool() {
        engine::GameObject* go = engine::GameObject::Create("WhirlPool");
        // Kept inactive while it is put together, so that WhirlPool comes alive with its collider,
        // body and visual already in place.
        go->SetActive(false);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(20.0f);
        sphere->SetIsTrigger(true);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* pool = go->AddComponent<WhirlPool>();
        pool->whirlPool = engine::GameObject::Create("Visual", go->transform());
        go->SetActive(true);
        return pool;
    }

    // A kinematic stand-in for the player's ship of Speed 30 (it does not drift while pulled),
    // set up away from the whirlpool and then put at `at`.
    Player* MakePlayer(Vector3 at, float yaw) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        // 500 units out is far beyond the radius of 20, so the step below lets the components
        // start without touching the whirlpool.
        go->transform()->SetPositionAndRotation({500, 0, 0}, engine::Quaternion::Euler(0, yaw, 0));
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 10});
        auto* h = go->AddComponent<Health>();
        h->StartHealth = 1000.0f;
        h->ResetHealth();
        auto* player = go->AddComponent<Player>();
        engine.Step();
        // Written after the first step, so nothing that runs during start-up can replace it.
        player->Speed = 30.0f;
        go->transform()->SetPosition(at);
        return player;
    }

    engine::EngineTestHarness engine;
};

// The four values fit 3 + 15 x (1 - distance / 20) + 15 x the share by which the centre lies
// abeam. At the rim, bow out: 3. A quarter out, bow in: 3 + 11.25 = 14.25. Half out and abeam: 3 +
// 7.5 + 15 = 25.5.
TEST_F(WhirlPoolTest, PullIsStrongestAbeamAndNearTheMiddle) {
    WhirlPool* pool = MakeWhirlPool();
    pool->maxDragForce = 15.0f;
    engine.Step();
    // The test does not set the size; after the first step it equals the radius of the sphere
    // collider.
    ASSERT_EQ(pool->size, 20.0f);
    struct Case {
        Vector3 position, right;
        float force;
    } cases[] = {
        {{10, 0, 0}, {1, 0, 0}, 25.5f},  // circling at half the radius
        {{20, 0, 0}, {0, 0, -1}, 3.0f},  // heading straight out at the rim
        {{0, 0, 10}, {0, 0, 1}, 25.5f},  // the centre abeam on the other side
        {{0, 0, 5}, {1, 0, 0}, 14.25f},  // heading at the centre, a quarter out
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(pool->PullForce(c.position, c.right), c.force, 1e-4f) << c.position.x;
    }
}

// The ship inside takes 0.075 x force every physics step and is pulled; a cannonball passing
// through keeps the pull; the ship leaving ends it.
TEST_F(WhirlPoolTest, ThePlayersShipIsPulledAndDamagedUntilItLeaves) {
    WhirlPool* pool = MakeWhirlPool();
    // With yaw 0 the ship's right is +x, so at x 10 the centre lies straight abeam at half the
    // radius: the 25.5 case of the formula test.
    Player* player = MakePlayer({10, 0, 0}, 0.0f);
    auto* health = player->GetComponent<Health>();
    ASSERT_TRUE(engine.StepUntil([&] { return pool->pullShip; }, 10));
    // Not set by this test: 15 is half the Speed of the ship that came in.
    EXPECT_FLOAT_EQ(pool->maxDragForce, 15.0f);
    // One more step lets the pull settle, so the two health readings enclose exactly one full step
    // of damage.
    engine.Step();
    const float before = health->CurrentHealth();
    engine.Step();
    // 0.075 x 25.5 = 1.9125.
    EXPECT_NEAR(before - health->CurrentHealth(), 1.9125f, 1e-3f);
    EXPECT_NEAR(player->pullForce, 25.5f, 1e-3f);
    EXPECT_EQ(player->whirlPoolPos, Vector3(0, 0, 0));

    engine::GameObject* ball = engine::GameObject::Create("Cannonball");
    // Five units from the centre, well inside the trigger. The two steps after each move give
    // physics time to report the ball coming in and going out.
    ball->transform()->SetPosition({-5, 0, 0});
    ball->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    engine.Step(2);
    ball->transform()->SetPosition({-100, 0, 0});
    engine.Step(2);
    EXPECT_TRUE(pool->pullShip) << "a shot leaving keeps the pull";
    EXPECT_GT(player->pullForce, 0.0f);

    player->transform()->SetPosition({100, 0, 0});
    engine.Step(2);
    EXPECT_FALSE(pool->pullShip);
    EXPECT_EQ(player->pullForce, 0.0f);
    const float after = health->CurrentHealth();
    // The health must stand still over several steps, which shows that the damage stopped along
    // with the pull.
    engine.Step(3);
    EXPECT_EQ(health->CurrentHealth(), after);
}

TEST_F(WhirlPoolTest, QuickTurnSwingsTheCameraAndKeepsItsLockOnTheDevice) {
    // The preference outlives a test run, so a value left on the device would spoil the check of
    // the first start.
    engine::PlayerPrefs::DeleteKey(QuickTurn::kRotationUnlockedKey);
    std::vector<float> yaws;
    EventManager::OnSetCameraYaw.Add([&](float yaw) { yaws.push_back(yaw); });
    const auto make = [] {
        engine::GameObject* go = engine::GameObject::Create("QuickTurn");
        // Inactive until the buttons, toggle and yaws are set, so that the component wakes with
        // everything it has to connect.
        go->SetActive(false);
        auto* turn = go->AddComponent<QuickTurn>();
        turn->Anchor = engine::GameObject::Create("Dial", go->transform())->transform();
        turn->LockToggle = go->AddComponent<engine::Toggle>();
        turn->ToggleLocked = engine::GameObject::Create("Locked", go->transform());
        turn->ToggleUnlocked = engine::GameObject::Create("Unlocked", go->transform());
        for (int i = 0; i < 2; ++i) {
            turn->DirectionButtons.push_back(
                engine::GameObject::Create("Direction", go->transform())
                    ->AddComponent<engine::Button>());
        }
        // Goes by index with the buttons above: button 0 turns to 90, button 1 to 270.
        turn->Yaw = {90.0f, 270.0f};
        go->SetActive(true);
        return turn;
    };
    QuickTurn* turn = make();
    EXPECT_FALSE(turn->rotationUnlocked) << "locked on the first start";
    EXPECT_TRUE(turn->ToggleLocked->activeSelf());
    EXPECT_FALSE(turn->ToggleUnlocked->activeSelf());
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->transform()->SetEulerAngles({0, 30, 0});
    EventManager::RegisterPlayer(ship->transform());
    EventManager::CameraYawChanged(100.0f);
    EXPECT_EQ(turn->Anchor->localEulerAngles(), Vector3()) << "a locked dial stays";

    turn->LockToggle->SetIsOn(true);
    EXPECT_TRUE(turn->ToggleUnlocked->activeSelf());
    EventManager::CameraYawChanged(100.0f);
    // The dial shows the camera's yaw relative to the ship: 100 - 30 = 70.
    EXPECT_NEAR(turn->Anchor->localEulerAngles().z, 70.0f, 1e-3f);
    turn->DirectionButtons[1]->onClick.Invoke();
    // There are just two yaws, so index 5 is passed over and the list below holds the button's
    // single entry.
    turn->SwitchCamera(5);
    EXPECT_EQ(yaws, std::vector<float>{270.0f});

    engine::Object::DestroyImmediate(turn->gameObject());
    // Read after the object is gone, with -1 as the fallback, so a key that was not written cannot
    // be taken for locked or unlocked.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(QuickTurn::kRotationUnlockedKey, -1), 1);
    // A newly built dial starts unlocked, so the choice comes from the preference and not from the
    // destroyed component.
    EXPECT_TRUE(make()->rotationUnlocked);
    engine::PlayerPrefs::DeleteKey(QuickTurn::kRotationUnlockedKey);
}

}  // namespace
}  // namespace whirl_pool_test
