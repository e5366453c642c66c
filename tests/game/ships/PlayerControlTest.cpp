/*
 * Drives the player's control code through the static events of EventManager and reads the results
 * back from public fields and from listeners the tests add. Input components are stepped with the
 * engine harness, so what they publish appears after a frame, while events raised directly on
 * EventManager reach the Player at once, without a step. Since events, the input source and the
 * pressed flags are static, the fixture puts them back after each test. Expected numbers are
 * worked out from the rates and limits set in the test itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/FiringSide.h"
#include "game/ships/control/InputManager.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/PlayerShip.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/weapons/Fireable.h"
#include "tests/support/RecordingScreens.h"

namespace player_control_test {
namespace {

// Each test creates the objects it needs in a fresh harness; only static state can pass from one
// test to the next, and the constructor and destructor deal with that.
class PlayerControlTest : public ::testing::Test {
protected:
    PlayerControlTest() {
        ShipProfile::Set(nullptr);
        engine::Input::Install();
    }
    // This body runs before the engine member is destroyed, so the source and the events are reset
    // while the harness still exists. Listeners added by the tests capture locals by reference,
    // and those locals are already gone here.
    ~PlayerControlTest() override {
        engine::Input::SetSource(nullptr);
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        // These flags belong to the class, not to one InputManager, so they outlive it. The sail
        // test, for one, ends with right still toggled on.
        InputManagerBase::_PressedLeft = false;
        InputManagerBase::_PressedRight = false;
    }

    // As a member it is built before the constructor body runs and torn down after the destructor
    // body, so both may rely on it.
    engine::EngineTestHarness engine;
};

// Relative camera yaws in turn, on a ship with guns on every side but astern: the side fired.
TEST_F(PlayerControlTest, FiringSideFollowsTheCameraWithDeadBands) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    player->availableDirections = {true, true, false, true, false};
    // The steps form one sequence and can't be reordered: each expected side depends on the side
    // and yaw left by the step before. 133 keeps Right because Right was current, and 131 is only
    // 2 degrees from 133, so it is passed over.
    struct Step {
        float yaw;
        SlotType side;
        const char* why;
    } steps[] = {
        {100.0f, SlotType::Right, "starboard"},
        {133.0f, SlotType::Right, "dead band between Right and Back"},
        {131.0f, SlotType::Right, "moved by 2: not evaluated"},
        {180.0f, SlotType::Right, "no guns astern"},
        {-10.0f, SlotType::Front, "-10 counts as 350"},
        {45.0f, SlotType::Front, "exactly 45 keeps the side"},
        {270.0f, SlotType::Left, "port"},
        {312.0f, SlotType::Left, "dead band between Left and Front"},
        {320.0f, SlotType::Front, "bow"},
    };
    // The yaw goes in through the event, never by a call on the player, so this also proves that
    // the player is subscribed as soon as the component is added.
    for (const Step& s : steps) {
        EventManager::CameraYawChanged(s.yaw);
        EXPECT_EQ(player->curFireDirection, s.side) << s.yaw << ": " << s.why;
    }
    EXPECT_FLOAT_EQ(player->lastYaw, 320.0f);
}

// The first shot always yells; after a yell at most three silent shots follow.
TEST_F(PlayerControlTest, YellsAreCertainAfterThreeSilentShots) {
    // The caller owns the counter and Yell changes it between calls; starting from 0 is what makes
    // the first yell certain.
    int counter = 0;
    EXPECT_TRUE(FiringSide::Yell(counter));
    int silent = 0, yells = 0;
    for (int i = 0; i < 300; ++i) {
        if (FiringSide::Yell(counter)) {
            ++yells;
            silent = 0;
        } else {
            ++silent;
        }
        EXPECT_LE(silent, 3);
    }
    // With three silent shots before every yell, 300 calls would give exactly 300 / 4 = 75 yells.
    // Asking for more than 75 therefore shows that some yells come before they are forced.
    EXPECT_GT(yells, 75);
}

// Killed or disabled ships leave the cone; an empty cone is announced again even for a ship
// that was never in it.
TEST_F(PlayerControlTest, ConeListFollowsEntriesAndKills) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    engine::Transform* a = engine::GameObject::Create("A")->transform();
    engine::Transform* b = engine::GameObject::Create("B")->transform();
    // Stands 5 units from the player at the origin (3-4-5 triangle), yet 25 is expected below: the
    // event carries the squared distance.
    b->SetPosition({3, 0, 4});
    int empty = 0;
    std::vector<float> distances;
    EventManager::OnNoShipInFiringRange.Add([&] { ++empty; });
    EventManager::OnShipInFiringRange.Add(
        [&](engine::Transform*, float d) { distances.push_back(d); });
    // A repeated entry is announced again but stored once, and a null entry is neither stored nor
    // announced: three calls leave one enemy and two distances.
    player->OnEnemyEnteredCone(b);
    player->OnEnemyEnteredCone(b);
    player->OnEnemyEnteredCone(nullptr);
    EXPECT_EQ(player->enemiesInCone.size(), 1u);
    EXPECT_EQ(distances, (std::vector<float>{25.0f, 25.0f}));
    EXPECT_TRUE(player->HasTarget());
    // Ship a was never in the cone and b still is, so the list isn't empty and nothing is
    // announced. The same call after b has left raises the count to 2.
    EventManager::EnemyKilled(a);
    EXPECT_EQ(empty, 0);
    EventManager::EntityDisabled(b);
    EXPECT_EQ(empty, 1);
    EventManager::EnemyKilled(a);
    EXPECT_EQ(empty, 2);
    EXPECT_FALSE(player->HasTarget());
}

// Both the cooldown event and the shot counter must stay untouched, so a fire press with nothing
// to fire costs the player nothing.
TEST_F(PlayerControlTest, FireInputWithoutAGroupOfTheSideDoesNothing) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    int cooldowns = 0;
    EventManager::OnCooldownChanged.Add([&](float, float) { ++cooldowns; });
    EventManager::FireInput();  // starting side Left, no groups
    EXPECT_EQ(cooldowns, 0);
    EXPECT_EQ(player->fireCounter, 0);
}

TEST_F(PlayerControlTest, InputEventsOfAFrameAddUpAndAreClearedByNavigation) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    // No frame is stepped between the events, so they add up and are held within -1 to 1: 0.7 +
    // 0.7 gives 1, not 1.4, and -3 on top of that ends at -1.
    EventManager::UpdateSteeringInputChanged(0.7f);
    EventManager::UpdateSteeringInputChanged(0.7f);
    EventManager::UpdateThrottleInputChanged(0.5f);
    EventManager::UpdateThrottleInputChanged(0.75f);
    EventManager::UpdateBrakeInputChanged(1.0f);
    EXPECT_FLOAT_EQ(player->steerInput, 1.0f);
    EXPECT_FLOAT_EQ(player->throttleInput, 1.0f);
    EXPECT_FLOAT_EQ(player->brakeInput, 1.0f);
    EventManager::UpdateSteeringInputChanged(-3.0f);
    EXPECT_FLOAT_EQ(player->steerInput, -1.0f);
}

// At the full turn rate the model heels to 10 degrees at 10 per second and rights five times
// faster.
class BankingShip : public PlayerShip {
public:
    using PlayerShip::Bank;
};

TEST_F(PlayerControlTest, BankingHeelsIntoTurns) {
    engine::GameObject* go = engine::GameObject::Create("Ship");
    engine::GameObject* model = engine::GameObject::Create("Model", go->transform());
    auto* ship = go->AddComponent<BankingShip>();
    ship->ShipObject = model->transform();
    // A flat curve with the value 1 everywhere, so the bank angle depends on speed and turn rate
    // alone.
    ship->BankCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    ship->Speed = 10.0f;
    ship->RotationSpeed = 30.0f;
    ship->navigationActive = false;
    // Stepped while speed and rotation are still unset, so the frame adds no bank and the loops
    // below start from zero.
    engine.Step();  // at rest: no banking
    ship->currentSpeed = 10.0f;
    ship->currentRotation = 30.0f;
    // Bank is called directly, so the frame time stays fixed for all loops. With a step of 1/30 s,
    // for example, 15 calls heel 5 degrees, 45 calls would give 15 but stop at 10, and three
    // righting calls at 50 degrees per second take off 5.
    const float dt = engine::Time::deltaTime();
    for (int i = 0; i < 15; ++i) ship->Bank();
    EXPECT_NEAR(ship->currentSideBank, 15 * dt * 10.0f, 1e-3f);
    for (int i = 0; i < 30; ++i) ship->Bank();
    EXPECT_NEAR(ship->currentSideBank, 10.0f, 1e-4f);
    // The heel is applied to the model child, not to the ship's root.
    EXPECT_NEAR(model->transform()->localEulerAngles().z, 10.0f, 1e-2f);
    ship->currentRotation = 0.0f;
    for (int i = 0; i < 3; ++i) ship->Bank();
    EXPECT_NEAR(ship->currentSideBank, 10.0f - 3 * dt * 50.0f, 1e-3f);
    // The pitch swings within +-1.3 x MaxForwardBank at top speed.
    for (int i = 0; i < 600; ++i) {
        ship->Bank();
        // 3.9 is 1.3 x 3, with a small margin for rounding; 600 calls give the swing time to reach
        // its extremes.
        EXPECT_LE(std::fabs(ship->currentForwardBank), 3.9f + 1e-3f);
    }
}

TEST_F(PlayerControlTest, SailTogglesSetThrottleInHalves) {
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    std::vector<float> throttle, steering;
    int released = 0;
    EventManager::OnThrottleInputChanged.Add([&](float v) { throttle.push_back(v); });
    EventManager::OnSteeringInputChanged.Add([&](float v) { steering.push_back(v); });
    EventManager::OnSteeringWheelReleased.Add([&] { ++released; });
    std::vector<std::pair<int, bool>> sails;
    EventManager::OnSailSpeed.Add([&](int s, bool on) { sails.emplace_back(s, on); });

    // A toggle reports its sail at once, but the throttle goes out with the next frame, hence a
    // step before each check. Each set sail is worth 0.5, and the four toggles give four sail
    // events.
    input->Sail1Toggle(true);
    input->Sail2Toggle(true);
    engine.Step();
    EXPECT_FLOAT_EQ(throttle.back(), 1.0f);
    input->Sail2Toggle(false);
    engine.Step();
    EXPECT_FLOAT_EQ(throttle.back(), 0.5f);
    input->Sail1Toggle(false);
    engine.Step();
    EXPECT_FLOAT_EQ(throttle.back(), 0.0f);
    EXPECT_FALSE(input->_PressedThrottle);
    EXPECT_EQ(sails.size(), 4u);

    input->ToggleRight(true);
    input->ToggleLeft(true);
    // Taken after both toggles, so only the release sent by the next frame is counted. Left and
    // right together cancel to 0 and count as letting go of the wheel.
    const int before = released;
    engine.Step();
    EXPECT_FLOAT_EQ(steering.back(), 0.0f);
    EXPECT_EQ(released, before + 1);
    input->ToggleLeft(false);
    engine.Step();
    EXPECT_FLOAT_EQ(steering.back(), 1.0f);

    // Disabling while steering sends one frame of zeros.
    input->SetEnabled(false);
    // No step comes after the disabling, so the zero that replaces the last steering value of 1 is
    // sent from within SetEnabled.
    EXPECT_FLOAT_EQ(steering.back(), 0.0f);
    EXPECT_FLOAT_EQ(throttle.back(), 0.0f);
}

TEST_F(PlayerControlTest, TiltIsNormalisedInTiltMode) {
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    float x = 0.0f, y = 0.0f;
    EventManager::OnXAccelerationChanged.Add([&](float v) { x = v; });
    EventManager::OnYAccelerationChanged.Add([&](float v) { y = v; });
    // The input source is a pointer to this local, which is why the fixture detaches it before the
    // harness is destroyed.
    engine::ScriptedInput script;
    script.At(0).Accelerate({0.9f, 0.9f, 0.0f});
    engine::Input::SetSource(&script);
    engine.Step();
    EXPECT_EQ(x, 0.0f) << "Touch mode sends no tilt";
    EventManager::SetCameraControl(static_cast<int>(ControlType::Tilt));
    engine.Step();
    // The tilt (0.9, 0.9, 0) has length 1.273, and 0.9 / 1.273 = 0.7071 on each axis.
    EXPECT_NEAR(x, 0.7071f, 1e-3f);
    EXPECT_NEAR(y, 0.7071f, 1e-3f);
    (void)input;
}

// A reload of 4 s reported 1 s after its start shows 0.75 left.
TEST_F(PlayerControlTest, ReloadDisplayShowsTheShareStillToRun) {
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    engine::GameObject* fill = engine::GameObject::Create("Cooldown");
    input->Cooldown = fill->AddComponent<engine::Image>();
    engine.Step(3);
    const float now = engine::Time::time();
    // The event takes the start time and the length of the reload, so the fill is 1 - 1/4 = 0.75.
    // Another 3.2 s brings the elapsed time to 4.2 s, past the end, where the fill must rest at 0.
    EventManager::CooldownChanged(now - 1.0f, 4.0f);
    EXPECT_NEAR(input->Cooldown->fillAmount(), 0.75f, 1e-4f);
    engine.StepSeconds(3.2f);
    EXPECT_NEAR(input->Cooldown->fillAmount(), 0.0f, 1e-4f);
}

TEST_F(PlayerControlTest, FocusLossOpensThePauseMenuOnlyWhileTimeRuns) {
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    input->PauseMenu = "PauseMenu";
    // Installed before the events are raised, so that it records every screen opened by them.
    RecordingScreens& screens = RecordingScreens::Install();
    EventManager::ApplicationPause();
    EXPECT_EQ(screens.opened, std::vector<std::string>{"PauseMenu"});
    // Stopped time stands for a game already paused: the second event must not open another menu,
    // so the count stays at 1.
    engine::Time::SetTimeScale(0.0f);
    EventManager::ApplicationLostFocus();
    EXPECT_EQ(screens.opened.size(), 1u);
}

}  // namespace
}  // namespace player_control_test
