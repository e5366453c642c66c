/*
 * Checks the debug text helpers, the small developer components and the interpolation demo. The
 * text and angle tests compare returned values without an engine. The others use DevSceneTest,
 * whose harness is set to 1/60 s a frame, so waits are counted in steps: components are created,
 * frames are run, and their fields are read. InterpolationTestScene adds an owner and a clone to
 * that fixture and collects error logs, because a state that arrives out of order is reported
 * there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/scenes/DevToolsScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/devtools/debug/Circus.h"
#include "game/foundation/devtools/debug/DebugTools.h"
#include "game/foundation/devtools/debug/DevComponents.h"
#include "game/foundation/devtools/debug/FpsDisplay.h"
#include "game/foundation/devtools/debug/InterpolationTest.h"
#include "game/foundation/devtools/debug/SceneSwitcher.h"
#include "game/foundation/events/EventManager.h"

namespace debug_tools_test {
namespace {

TEST(DebugToolsTest, HexDigitsClampAndRoundHalvesToEven) {
    struct Case {
        engine::Color color;
        const char* hex;
    };
    // Half of 255 is 127.5 and comes out as 7F, which is 127, not as 80. Alpha has no digits in
    // the text.
    for (const Case& c : {Case{{1, 0, 0, 1}, "FF0000"}, Case{{0.5f, 0.5f, 0.5f, 1}, "7F7F7F"},
                          Case{{0, 0, 0, 0}, "000000"}, Case{{0, 1, 1, 0.2f}, "00FFFF"}}) {
        EXPECT_EQ(DebugTools::RGBToHex(c.color), c.hex);
    }
    // One digit is returned, so values are held to 0 to 15: -3 gives 0 and 20 gives F.
    EXPECT_EQ(DebugTools::DenaryToHex(-3), "0");
    EXPECT_EQ(DebugTools::DenaryToHex(20), "F");
    EXPECT_EQ(DebugTools::DenaryToHex(10), "A");
}

TEST(DebugToolsTest, LogTextHelpersWrapTheMessage) {
    EXPECT_EQ(DebugTools::Todo("sails"), "<color=yellow>Todo</color> sails");
    EXPECT_EQ(DebugTools::Warning("leak"), "<color=red>leak</color>");
    EXPECT_EQ(DebugTools::UnsetField("UIDraggable", "Handle", "target", "None"),
              "Using <color=cyan> None </color>. target not set in component "
              "<color=yellow>UIDraggable</color> on GameObject  <color=yellow> Handle</color>.");
    std::string rainbow = DebugTools::PANIC_RAINBOW("x");
    EXPECT_EQ(rainbow.find("<b><color=#"), 0u);
    // The opening tags take 11 characters and the colour 6 digits, so position 17 is where the
    // alpha digits FF and the closing bracket follow.
    EXPECT_EQ(rainbow.substr(17, 3), "FF>");
}

class DevSceneTest : public ::testing::Test {
protected:
    engine::EngineTestHarness engine{1.0f / 60.0f};
};

TEST_F(DevSceneTest, FrameCounterShowsAboutSixtyAtMostFiveTimesASecond) {
    auto* go = engine::GameObject::Create("Fps");
    // The object is off while the counter is added and goes on once Label is set, so the counter
    // starts with a label to write to.
    go->SetActive(false);
    auto* fps = go->AddComponent<FpsDisplay>();
    auto* labelObject = engine::GameObject::Create("Label");
    labelObject->AddComponent<engine::RectTransform>();
    fps->Label = labelObject->AddComponent<engine::Text>();
    go->SetActive(true);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step();
        if (shown.empty() || shown.back() != fps->Label->text())
            shown.push_back(fps->Label->text());
    }
    EXPECT_NEAR(fps->fps, 60, 1);  // truncated: twelve frames over a float sum of 0.2 s
    EXPECT_EQ(fps->Label->text(), "FPS:" + std::to_string(fps->fps));
    EXPECT_LE(shown.size(), 11u);  // two seconds: at most five changes a second
}

TEST_F(DevSceneTest, TheCircusTrainsOnlyTheFirstAvailableAnimal) {
    auto* trainerObject = engine::GameObject::Create("Trainer");
    auto* trainer = trainerObject->AddComponent<Trainer>();
    auto* circus = engine::GameObject::Create("Circus")->AddComponent<Circus>();
    int trained = 0;
    bool wasAvailable = true;
    for (int frame = 0; frame < 60 * 11; ++frame) {
        engine.Step();
        // A training shows as Available going from true to false between two frames. Starting
        // wasAvailable at true lets one in the first frame count.
        if (wasAvailable && !trainer->Available) ++trained;
        wasAvailable = trainer->Available;
    }
    EXPECT_EQ(circus->dog->Happiness, 10);
    EXPECT_EQ(circus->cat->Happiness, 10);
    EXPECT_EQ(circus->elephant->Happiness, 10);
    EXPECT_EQ(trained, 3);  // at 0, 5 and 10 seconds

    circus->cat->Happiness = 4;
    engine.Step();
    // One frame adds 5, from 4 to 9, about a second after the trainer's third start.
    EXPECT_EQ(circus->cat->Happiness, 9);
}

TEST_F(DevSceneTest, PlaceholderShipsReportThemselves) {
    std::vector<std::string> journal;
    struct Listener {
        std::vector<std::string>* journal;
        void Player(engine::Transform* t) {
            journal->push_back("player " + t->gameObject()->name());
        }
        void Enemy(engine::Transform* t) { journal->push_back("enemy " + t->gameObject()->name()); }
        void Ally(engine::Transform* t) { journal->push_back("ally " + t->gameObject()->name()); }
    } listener{&journal};
    EventManager::OnRegisterPlayer.Add(&listener, &Listener::Player);
    EventManager::OnEnemyKilled.Add(&listener, &Listener::Enemy);
    EventManager::OnAllyKilled.Add(&listener, &Listener::Ally);

    engine::GameObject::Create("Me")->AddComponent<TestPlayer>();
    auto* enemy = engine::GameObject::Create("Foe")->AddComponent<TestEnemy>();
    auto* ally = engine::GameObject::Create("Friend")->AddComponent<TestAlly>();
    engine.Step();
    enemy->killMe = true;
    // The extra frames would add more "enemy Foe" lines if the flag were not cleared after the
    // first report.
    engine.Step(3);
    ally->killMe = true;
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"player Me", "enemy Foe", "ally Friend"}));
    EXPECT_FALSE(enemy->killMe);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_FALSE(ally->gameObject()->activeSelf());
}

TEST(DevComponentsTest, ClampAngleHoldsTheDirectionNearForward) {
    engine::Vector3 forward{0, 0, 1};
    // x is held at 0.3 and z is raised to 0.7, while y passes through. In the second call x and z
    // are already within those bounds and come back unchanged, although the angle is 0.
    engine::Vector3 out = ClampAngle::DoClampAngle(forward, {1, 0.5f, -1}, 45);
    EXPECT_FLOAT_EQ(out.x, 0.3f);
    EXPECT_FLOAT_EQ(out.y, 0.5f);
    EXPECT_FLOAT_EQ(out.z, 0.7f);
    out = ClampAngle::DoClampAngle(forward, {-0.1f, 0, 0.9f}, 0);
    EXPECT_FLOAT_EQ(out.x, -0.1f);
    EXPECT_FLOAT_EQ(out.z, 0.9f);
}

}  // namespace

namespace {

TEST_F(DevSceneTest, TheDevToolsSceneShowsTheOverlaysThroughTheToolkit) {
    engine::SceneManager::LoadScene(content::DevToolsScenes::kDevToolsTest);
    // Half a second is enough for the counter to show a measured rate and for the dog to be
    // trained.
    engine.Step(30);
    auto* fpsLabel = engine::GameObject::Find("FpsLabel")->GetComponent<engine::Text>();
    auto* hint = engine::GameObject::Find("SceneSwitcherLabel")->GetComponent<engine::Text>();
    EXPECT_EQ(fpsLabel->text().rfind("FPS:", 0), 0u);
    EXPECT_NE(fpsLabel->text(), "FPS:0");
    EXPECT_EQ(hint->text(), SceneSwitcher::Hint);
    EXPECT_EQ(engine::GameObject::Find("Circus")->GetComponent<Circus>()->dog->Happiness, 10);
}

}  // namespace

namespace {

class InterpolationTestScene : public DevSceneTest {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to remove it before the fixture is gone.
        // Stderr output is a setting of the whole log and is switched back there too.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        engine::Log::SetStderrEnabled(false);
        auto* cloneObject = engine::GameObject::Create("Clone");
        clone = cloneObject->AddComponent<InterpolationTest>();
        auto* ownerObject = engine::GameObject::Create("Owner");
        owner = ownerObject->AddComponent<InterpolationTest>();
        // The owner is the sending side and needs a pointer to the clone, so the clone is made
        // first. Both fields are set before the first frame runs.
        owner->IsOwner = true;
        owner->Clone = clone;
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::Log::SetStderrEnabled(true);
    }

    InterpolationTest* owner = nullptr;
    InterpolationTest* clone = nullptr;
    std::vector<std::string> errors;
    int sink_ = 0;
};

TEST_F(InterpolationTestScene, TheCloneFollowsTheDelayedStateStream) {
    engine.StepSeconds(0.45f);
    EXPECT_FALSE(clone->Received());  // the first state leaves at 0.2 s and takes 0.3 s
    engine.StepSeconds(0.1f);
    ASSERT_TRUE(clone->Received());
    EXPECT_EQ(clone->StateCount(), 1);
    EXPECT_TRUE(errors.empty());  // a first state has nothing to be inconsistent with

    engine.StepSeconds(4.5f);
    EXPECT_EQ(clone->StateCount(), InterpolationTest::BufferSize);
    const auto& states = clone->States();
    for (int i = 1; i < clone->StateCount(); ++i) {
        EXPECT_GT(states[i - 1].TimeStamp, states[i].TimeStamp) << i;  // newest first
    }
    EXPECT_TRUE(errors.empty());
    // The owner has sailed about 50 units; the clone extrapolates into its wake.
    float gap =
        (owner->transform()->localPosition() - clone->transform()->localPosition()).Magnitude();
    EXPECT_LT(gap, 10.0f);
    // A small gap alone would also fit two objects that had stayed at the start, so the clone must
    // be well away from it.
    EXPECT_GT(clone->transform()->localPosition().Magnitude(), 20.0f);
}

TEST_F(InterpolationTestScene, WithoutInterpolationTheCloneJumpsToEachStateAndAnOldStateIsLogged) {
    // With InterExtrapolate off, a state goes straight to the transform and is not stored, so the
    // count stays 0. After it is switched on, state 5 is the first in the buffer and has nothing
    // to be compared with; 4 then arrives after 5 and is logged as older.
    clone->InterExtrapolate = false;
    InterpolationTest::StateUpdate state;
    state.TimeStamp = 5;
    state.Position = {1, 2, 3};
    clone->OnState(state);
    EXPECT_EQ(clone->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(clone->StateCount(), 0);

    clone->InterExtrapolate = true;
    clone->OnState(state);
    EXPECT_TRUE(errors.empty());
    state.TimeStamp = 4;
    clone->OnState(state);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Timestamp inconsistent: 4 should be greater than 5", 0), 0u);
}

}  // namespace
}  // namespace debug_tools_test
