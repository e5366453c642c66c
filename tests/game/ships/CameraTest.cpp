// The battle camera: the chase of the player's ship in the test sea, the camera axes, the
// pinch zoom, the special-weapon zoom-out and the shake, driven by scripted input.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "content/scenes/TestSea.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/CameraCollisionDetection.h"
#include "game/ships/control/CameraShake.h"
#include "game/ships/control/CustomCameraDistance.h"
#include "game/ships/control/GameCamera.h"
#include "game/ships/control/InputManagerBase.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"

namespace camera_test {
namespace {

using engine::Vector3;

// Ground for the camera tests: a profile with a zoom of 12, the registered content and modules,
// and a harness that moves time on only when Step is called. Tests act through EventManager or
// scripted input and then read the rig's fields, so the number of steps in between is part of each
// expected value.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        profile = std::make_shared<CatalogueShipProfile>();
        profile->ZoomDistance = 12.0f;
        ShipProfile::Set(profile);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::RegisterNavModule();
        engine::Input::Install();
        BattleLayers::Ensure();
    }
    ~CameraTest() override {
        // Tests pass the address of a ScriptedInput on their own stack, which is gone by the time
        // this runs, so the pointer is dropped before the harness is torn down.
        engine::Input::SetSource(nullptr);
        InputManagerBase::_PressedRight = false;
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        ShipProfile::Set(nullptr);
    }

    static engine::GameObject* Spawn(const char* path, Vector3 at = {}) {
        return engine::Object::Instantiate(engine::Templates::Find(path), at,
                                           engine::Quaternion::Identity());
    }

    // A bare rig following a body that drifts forward at `speed`.
    GameCamera* Rig(float speed = 5.0f) {
        ship = engine::GameObject::Create("Ship");
        auto* body = ship->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity({0.0f, 0.0f, speed});
        auto* rig = engine::GameObject::Create("Rig")->AddComponent<GameCamera>();
        // This line returns its input unchanged from 0 to 1, so expected turns follow from the
        // axis alone: full axis gives the full 5 degrees per frame.
        rig->YawCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // The rig is given no other reference to the ship, so it has to exist before this call
        // announces the player.
        EventManager::RegisterPlayer(ship->transform());
        engine.Step();  // Start: the profile's zoom
        return rig;
    }

    static float Yaw(engine::Transform* t) { return t->eulerAngles().y; }
    // The angle from a to b in -180..180.
    static float Delta(float a, float b) { return engine::Mathf::DeltaAngle(a, b); }

    std::shared_ptr<CatalogueShipProfile> profile;
    engine::GameObject* ship = nullptr;
    // Declared last, so it is destroyed first, while the profile is still held, and it is already
    // built when the constructor body registers the modules.
    engine::EngineTestHarness engine;
};

// The rig trails the player's ship across the test sea; turning it a quarter round to
// starboard makes the ship fire to starboard, and back astern to port.
TEST_F(CameraTest, FollowsThePlayersShipAndItsYawChoosesTheFiringSide) {
    engine::SceneManager::LoadScene(content::TestSea::kSceneName);
    engine.Step();
    engine::GameObject* rigObject = Spawn(content::Essentials::kGameCamera);
    Spawn(content::Essentials::kSpawnManager);
    Spawn(content::Essentials::kInputManager);
    engine::GameObject* shipObject = Spawn(content::Essentials::kPlayer, {0.0f, 0.0f, -120.0f});
    engine.Step();
    auto* rig = rigObject->GetComponent<GameCamera>();
    auto* player = shipObject->GetComponent<Player>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(rig->playerCar.Get(), shipObject->transform()) << "the ship registered itself";
    EXPECT_EQ(engine::Camera::main(), rigObject->GetComponentInChildren<engine::Camera>());

    engine::ScriptedInput script;
    script.At(0).KeyPress(engine::KeyCode::UpArrow);
    script.At(2).KeyPress(engine::KeyCode::UpArrow);
    engine::Input::SetSource(&script);
    engine.Step(150);
    engine::Transform* s = shipObject->transform();
    engine::Transform* r = rigObject->transform();
    const Vector3 offset = r->position() - s->position();
    EXPECT_GT(s->position().z, -110.0f) << "the ship sailed";
    // The dot product measures the offset along the ship's bow, so a value under -30 means more
    // than 30 units astern whatever the heading.
    EXPECT_LT(Vector3::Dot(offset, s->forward()), -30.0f) << "the camera trails the ship";
    EXPECT_NEAR(std::hypot(offset.x, offset.z), rig->distance + rig->zoomDistance, 1.0f);
    EXPECT_GT(offset.y, 15.0f) << "and looks down on it";
    EXPECT_LT(std::fabs(Delta(Yaw(r), Yaw(s))), 5.0f);

    struct Turn {
        float axis;  // the horizontal camera axis for 18 frames: 90 degrees of yaw
        SlotType side;
    };
    // The turns add up, so their order matters: 0 to 90 is Right, back to 0 is Front, on to -90 is
    // Left.
    for (const Turn& turn :
         {Turn{1.0f, SlotType::Right}, Turn{-1.0f, SlotType::Front}, Turn{-1.0f, SlotType::Left}}) {
        EventManager::UpdateXAcceleration(turn.axis);
        engine.Step(18);
        // The axis keeps its value until it is set again; without this zero the yaw would go on
        // turning through the 200 frames meant for the rig to catch up.
        EventManager::UpdateXAcceleration(0.0f);
        engine.Step(200);  // the rig swings after its yaw
        EXPECT_EQ(player->curFireDirection, turn.side) << "axis " << turn.axis;
    }
    EXPECT_NEAR(Delta(Yaw(s), Yaw(r)), -90.0f, 10.0f) << "the camera looks to port";
}

TEST_F(CameraTest, HorizontalAxisTurnsTheYawPerFrameThroughTheCurve) {
    GameCamera* rig = Rig();
    struct Case {
        float axis;
        float perFrame;  // degrees of yaw per frame
    };
    for (const Case& c : {Case{0.004f, 0.0f}, Case{-0.004f, 0.0f}, Case{0.006f, 0.05f},
                          Case{0.5f, 2.5f}, Case{-0.25f, -1.25f}, Case{1.0f, 5.0f}}) {
        EventManager::UpdateXAcceleration(c.axis);
        const float before = rig->yaw;
        engine.Step(3);
        EXPECT_NEAR(rig->yaw - before, 3.0f * c.perFrame, 1e-4f) << "axis " << c.axis;
    }
}

TEST_F(CameraTest, ShipTurnTurnsTheYawInTheSameFrame) {
    GameCamera* rig = Rig();
    EventManager::UpdateXAcceleration(1.0f);
    engine.Step(6);  // the player's offset: 30 degrees
    EventManager::UpdateXAcceleration(0.0f);
    engine.Step();
    const float before = rig->yaw;
    // The rig adds the ship's change of heading to its yaw, which keeps the player's own offset.
    // From a start of 0 the yaw goes from 30 to 120; copying the heading would move it by only 60.
    ship->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    engine.Step();
    EXPECT_NEAR(rig->yaw - before, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rig->lastPlayerY, 90.0f);
    // With lastPlayerY at 90 the next difference is 0; a heading that was not remembered would add
    // another 90 in this frame.
    engine.Step();
    EXPECT_NEAR(rig->yaw - before, 90.0f, 1e-3f) << "once";
}

// Yaw announcements: every frame, but none while two fingers pinch.
TEST_F(CameraTest, YawIsAnnouncedEveryFrameButNotWhilePinching) {
    Rig();
    int announced = 0;
    EventManager::OnCameraYawChanged.Add([&](float) { ++announced; });
    engine.Step(5);
    EXPECT_EQ(announced, 5);

    engine::ScriptedInput script;
    script.At(0).TouchBegin(0, {400, 300}).TouchBegin(1, {600, 300});
    for (int f = 1; f < 6; ++f)
        script.At(f).TouchMove(0, {400.0f + f, 300}).TouchMove(1, {600.0f - f, 300});
    script.At(6).TouchEnd(0).TouchEnd(1);
    engine::Input::SetSource(&script);
    announced = 0;
    engine.Step();  // the first pinch frame: the flag is set in its late step
    EXPECT_EQ(announced, 1);
    announced = 0;
    engine.Step(5);
    EXPECT_EQ(announced, 0);
    // Plays the lift in frame 6 and two frames after it. The check asks only for more than none,
    // so it does not fix which of the three announces first.
    engine.Step(3);
    EXPECT_GT(announced, 0) << "announced again once the fingers are up";
}

TEST_F(CameraTest, PinchZoomsBetweenTheProfilesSettingAndSeventy) {
    GameCamera* rig = Rig();
    EXPECT_FLOAT_EQ(rig->FOV_MIN, 12.0f) << "the profile's zoom setting";
    rig->zoomDistance = 30.0f;

    struct Case {
        const char* what;
        bool steering;  // a finger on a steering button
        float from;     // the fingers' half spread, pixels, before and after
        float to;
        float expected;  // the zoom after; < 0: above 30 and below 70
    };
    // Closing the fingers raises the zoom and spreading them lowers it. Positions are 500 plus or
    // minus the half spread, so 100 to 95 closes the gap from 200 to 190 pixels, and 10 to 400
    // opens it from 20 to 800. The last two cases swing far enough for the limits to decide the
    // result.
    for (const Case& c : {Case{"steering held: no zoom", true, 100, 50, 30},
                          Case{"together: out", false, 100, 95, -1},
                          Case{"far together: at most 70", false, 300, 10, 70},
                          Case{"far apart: at least the setting", false, 10, 400, 12}}) {
        rig->zoomDistance = 30.0f;
        InputManagerBase::_PressedRight = c.steering;
        engine::ScriptedInput script;
        script.At(0).TouchBegin(0, {500 - c.from, 300}).TouchBegin(1, {500 + c.from, 300});
        script.At(1).TouchMove(0, {500 - c.to, 300}).TouchMove(1, {500 + c.to, 300});
        script.At(2).TouchEnd(0).TouchEnd(1);
        engine::Input::SetSource(&script);
        engine.Step(4);
        // The script dies with this pass of the loop, so the input must let go of it first.
        engine::Input::SetSource(nullptr);
        if (c.expected < 0) {
            EXPECT_GT(rig->zoomDistance, 30.0f) << c.what;
            EXPECT_LT(rig->zoomDistance, 70.0f) << c.what;
        } else {
            EXPECT_FLOAT_EQ(rig->zoomDistance, c.expected) << c.what;
        }
    }
}

// The vertical axis moves the look-at point per frame through the curve: dragging directly,
// tilting around a device held at -0.6; never more than offsetRange from where it started.
TEST_F(CameraTest, VerticalAxisMovesTheLookAtHeightWithinItsRange) {
    GameCamera* rig = Rig();
    const float base = rig->baseHeighOffset;
    struct Case {
        ControlType type;
        float axis;
        float perFrame;
    };
    for (const Case& c :
         {Case{ControlType::Touch, 0.5f, 1.5f}, Case{ControlType::Touch, -0.25f, -0.75f},
          Case{ControlType::Tilt, -0.6f, 0.0f}, Case{ControlType::Tilt, -0.64f, 0.3f},
          Case{ControlType::Tilt, 0.5f, -1.2f}}) {
        // Starting from the base again keeps the cases from adding up towards the limit. A touch
        // axis of 0.5 gives 3.0 over the two frames; with tilt, -0.64 lifts the point and 0.5
        // lowers it.
        rig->heightOffset = base;
        EventManager::SetCameraControl(static_cast<int>(c.type));
        EventManager::UpdateYAcceleration(c.axis);
        engine.Step(2);
        EXPECT_NEAR(rig->heightOffset - base, 2.0f * c.perFrame, 1e-4f)
            << static_cast<int>(c.type) << " " << c.axis;
    }
    EventManager::SetCameraControl(static_cast<int>(ControlType::Touch));
    // The last case left the offset 2.4 below the base. Half this axis already gave 1.5 per frame,
    // so 30 frames push hard against the limit, and the offset must stop exactly on it.
    EventManager::UpdateYAcceleration(1.0f);
    engine.Step(30);
    EXPECT_FLOAT_EQ(rig->heightOffset, base + rig->offsetRange);
}

// A blocked line of sight raises the camera by 1 per physics step; once free and above 29.5
// it comes down again.
TEST_F(CameraTest, BlockedViewRaisesTheCameraAndAFreeOneLowersIt) {
    engine::SceneManager::LoadScene(content::TestSea::kSceneName);
    engine.Step();
    ship = engine::GameObject::Create("Ship");
    ship->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* rig = engine::GameObject::Create("Rig")->AddComponent<CameraCollisionDetection>();
    rig->layerMask = engine::LayerMask::GetMask({"Ground"});
    rig->distance = 20.0f;
    rig->height = 10.0f;
    EventManager::RegisterPlayer(ship->transform());
    engine.Step();
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    rock->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    // The wall stands between the ship at the origin and a camera 20 behind it, and reaches 200
    // up, so climbing for ten frames cannot clear the view.
    rock->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 400.0f, 2.0f});
    rock->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    engine.Step(10);
    // The height starts at 10 and gains 1 per physics step, so passing 25 takes at least 16
    // physics steps within these ten frames. Steps of the harness and of physics are not the same
    // count.
    EXPECT_GT(rig->height, 25.0f) << "rose while the rock was in the way";
    rock->SetActive(false);
    // Starts above the threshold so that there is something to lower. In steps of 1 the height
    // goes 32, 31, 30, 29, which ends inside the window checked below.
    rig->height = 32.0f;
    engine.Step(10);
    EXPECT_LE(rig->height, 29.5f) << "came down once the view was free";
    EXPECT_GE(rig->height, 28.5f) << "and stopped below 29.5";
}

TEST_F(CameraTest, SpecialWeaponZoomsOutOnGameTimeUntilSeventy) {
    GameCamera* rig = Rig();
    EventManager::SetZoom(40.0f);
    EventManager::UseSpecialWeapon(ProjectileType::MortarBall);
    engine.Step(10);
    EXPECT_NEAR(rig->zoomDistance, 50.0f, 1e-3f) << "30 per second";
    // The ten frames above added 10, so a frame adds 1 and the remaining 20 need about 20 frames.
    // The cap of 60 ends the test if the flag does not clear.
    ASSERT_TRUE(engine.StepUntil([&] { return !rig->firableZoom; }, 60));
    const float stopped = rig->zoomDistance;
    EXPECT_GE(stopped, 70.0f);
    EXPECT_LT(stopped, 71.0f) << "the first frame at 70 or more";
    engine.Step(10);
    EXPECT_FLOAT_EQ(rig->zoomDistance, stopped);
    EXPECT_NEAR(rig->newDistance, rig->distance + stopped, 1e-3f) << "the rig moved out";
}

TEST_F(CameraTest, RepeatedShakesCarryHalfThePreviousIntensity) {
    auto* shake = engine::GameObject::Create("Shake")->AddComponent<CameraShake>();
    std::vector<float> strengths;
    for (int i = 0; i < 3; ++i) {
        EventManager::GunsFired(1.0f);
        // Read straight after the shot, before a step can change it. The strengths run 5, then 5 +
        // 5/2 = 7.5, then 5 + 7.5/2 = 8.75, so further shots at this rate would approach 10
        // without passing it.
        strengths.push_back(shake->prevIntensity * shake->Intensity);
        engine.Step(30);  // the shake has ended; the carried half stays
    }
    EXPECT_FLOAT_EQ(strengths[0], 5.0f);
    EXPECT_FLOAT_EQ(strengths[1], 7.5f);
    EXPECT_FLOAT_EQ(strengths[2], 8.75f);
    EXPECT_EQ(shake->transform()->localPosition(), Vector3::Zero());
}

TEST_F(CameraTest, CustomFarDistanceAppliesOnlyWhenSet) {
    engine::GameObject* view = engine::GameObject::Create("View");
    view->SetTag("MainCamera");
    auto* camera = view->AddComponent<engine::Camera>();
    camera->SetFarClipPlane(1000.0f);
    auto* custom = engine::GameObject::Create("Far")->AddComponent<CustomCameraDistance>();
    // Registration serves only as the trigger here, so a null player will do. The distance is
    // applied during the call, which is why no step follows.
    EventManager::RegisterPlayer(nullptr);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000.0f);
    custom->CustomFarDistance = 400.0f;
    EventManager::RegisterPlayer(nullptr);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 400.0f);
}

}  // namespace
}  // namespace camera_test
