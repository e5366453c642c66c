#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/CameraBrain.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "tests/engine/anim/ShotTestSupport.h"

namespace cutscene_camera_test {

using namespace engine;

namespace {

// A main camera with a brain blending linearly over four frames, a wide shot that wins on
// priority, and two low-priority shots that only a cut-scene shows.
class CutsceneCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* main = GameObject::Create("Main Camera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        brain->m_DefaultBlend = {BlendDefinition::Style::Linear, 1.0f};
        wide = Shot("Wide", {0, 10, 0}, 10);
        shotA = Shot("ShotA", {4, 0, 0}, 0);
        shotB = Shot("ShotB", {8, 0, 0}, 0);

        asset = std::make_shared<TimelineAsset>();
        asset->duration = 3.0f;
        TimelineAsset::Track cameras;
        cameras.name = "Cameras";
        cameras.kind = "Camera";
        asset->tracks.push_back(cameras);
        GameObject* go = GameObject::Create("Cutscene");
        director = go->AddComponent<PlayableDirector>();
        director->SetPlayOnAwake(false);
        director->SetPlayableAsset(asset);
    }
    VirtualCamera* Shot(const char* name, Vector3 at, int priority) {
        return testing_support::MakeShot(name, at, priority);
    }
    TimelineAsset::Clip Clip(const char* name, float start, float duration,
                             const char* camera = "") {
        TimelineAsset::Clip c;
        c.name = name;
        c.start = start;
        c.duration = duration;
        c.virtualCamera = camera;
        return c;
    }
    std::vector<TimelineAsset::Clip>& clips() { return asset->tracks[0].clips; }
    Vector3 at() const { return camera->transform()->position(); }

    EngineTestHarness engine{0.25f};
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* wide = nullptr;
    VirtualCamera* shotA = nullptr;
    VirtualCamera* shotB = nullptr;
    std::shared_ptr<TimelineAsset> asset;
    PlayableDirector* director = nullptr;
};

TEST_F(CutsceneCameraTest, ClipsShowTheirShotsForTheirTimeAndTheBrainBlends) {
    // One shot found by its object's name, one through a director reference.
    clips() = {Clip("ShotA", 0.5f, 1.0f), Clip("Second", 1.5f, 1.0f, "Close")};
    director->SetReferenceValue("Close", shotB->gameObject());
    director->SetGenericBinding(asset->GetOutputTrack(0), brain);
    director->Play();
    engine.Step();  // 0.25 s: no clip yet
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);

    engine.Step();  // 0.5 s: ShotA outranks the wide shot and the brain blends to it
    EXPECT_EQ(brain->ActiveVirtualCamera(), shotA);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(at() == Vector3(1, 7.5f, 0));
    engine.Step(3);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(at() == Vector3(4, 0, 0));

    engine.Step();  // 1.5 s: the next clip's shot
    EXPECT_EQ(brain->ActiveVirtualCamera(), shotB);
    engine.Step(3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), shotB);
    engine.Step();  // 2.5 s: released, back to the priority winner
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
    EXPECT_TRUE(brain->IsBlending());
    engine.Step(4);  // the timeline has stopped; nothing is held
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_TRUE(at() == Vector3(0, 10, 0));
}

TEST_F(CutsceneCameraTest, HoldKeepsTheLastShotUntilStoppedOrSwitchedOff) {
    brain->m_DefaultBlend.m_Style = BlendDefinition::Style::Cut;
    clips() = {Clip("ShotA", 1.0f, 2.0f)};
    director->SetExtrapolationMode(DirectorWrapMode::Hold);
    director->SetTime(1.0);
    director->Play();
    engine.Step(20);
    EXPECT_DOUBLE_EQ(director->time(), 3.0);
    EXPECT_EQ(brain->ActiveVirtualCamera(), shotA);
    director->Stop();
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);

    director->SetTime(1.5);
    director->Play();
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), shotA);
    director->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);

    // A paused timeline keeps its shot; a muted track shows nothing.
    director->SetEnabled(true);
    director->SetTime(1.5);
    director->Play();
    director->Pause();
    engine.Step(4);
    EXPECT_EQ(brain->ActiveVirtualCamera(), shotA);
    asset->tracks[0].muted = true;
    director->Evaluate();
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
}

TEST_F(CutsceneCameraTest, AnUnboundTrackUsesTheLiveBrainAndMissingShotsAreLoggedOnce) {
    brain->m_DefaultBlend.m_Style = BlendDefinition::Style::Cut;
    // Overlapping clips: the one that starts later is shown.
    clips() = {Clip("Nowhere", 0.0f, 1.0f), Clip("ShotA", 1.0f, 1.0f), Clip("ShotB", 1.5f, 0.5f)};
    LogCapture log;
    director->Play();
    engine.Step(3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
    EXPECT_TRUE(log.Contains("the camera clip 'Nowhere' of track 'Cameras'"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    engine.Step();  // 1 s
    EXPECT_EQ(brain->ActiveVirtualCamera(), shotA);
    engine.Step(2);  // 1.5 s
    EXPECT_EQ(brain->ActiveVirtualCamera(), shotB);
    // A shot switched off mid-clip gives the view back to the priorities.
    shotB->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
}

}  // namespace
}  // namespace cutscene_camera_test
