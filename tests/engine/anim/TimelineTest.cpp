/*
 * Plays a short timeline with a PlayableDirector and checks its clock, the signals it sends and
 * how it ends. The fixture builds a 2 s asset with one signal track bound to an object that
 * records the calls it gets, and counts the director's stop events. The director's object starts
 * inactive, so a test can still choose its settings before activating it begins play on awake.
 * After that, each step moves the timeline by one frame of 0.25 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace timeline_test {

using namespace engine;

namespace {

class Bars : public Behaviour {
public:
    std::vector<std::string> calls;
    void ShowBars() { calls.push_back("show"); }
    // The cast keeps the recorded text at "delay 3", without the decimals std::to_string adds to a
    // float.
    void SetDelay(float d) { calls.push_back("delay " + std::to_string(static_cast<int>(d))); }
};

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Messages::Register<Bars>("ShowBars", &Bars::ShowBars);
        Messages::Register<Bars>("SetDelay", &Bars::SetDelay);
        asset = std::make_shared<TimelineAsset>();
        asset->duration = 2.0f;
        TimelineAsset::Track signals;
        signals.name = "Signals";
        signals.kind = "Signal";
        TimelineAsset::Marker show;
        show.time = 0.5f;
        show.operation = "ShowBars";
        TimelineAsset::Marker delay;
        delay.time = 0.0f;
        delay.operation = "SetDelay";
        delay.argument = AnimationEventArgument::Float;
        delay.floatParameter = 3.0f;
        // Listed out of time order on purpose of the check below: the calls must still arrive by
        // marker time, the one at 0 before the one at 0.5.
        signals.markers = {show, delay};
        signals.clips = {{"Shot", 1.0f, 0.5f}};
        asset->tracks.push_back(signals);

        GameObject* barsGo = GameObject::Create("Bars");
        bars = barsGo->AddComponent<Bars>();
        GameObject* go = GameObject::Create("Cutscene");
        // Inactive while the asset, the binding and the stop handler are set, so play on awake
        // cannot start without them.
        go->SetActive(false);
        director = go->AddComponent<PlayableDirector>();
        director->SetPlayableAsset(asset);
        director->SetGenericBinding(asset->GetOutputTrack(0), barsGo);
        director->stopped.Add(this, [this](PlayableDirector&) { ++stops; });
    }
    EngineTestHarness engine{0.25f};
    std::shared_ptr<TimelineAsset> asset;
    PlayableDirector* director = nullptr;
    Bars* bars = nullptr;
    int stops = 0;
};

TEST_F(TimelineTest, PlaysOnAwakeFiresSignalsAndStopsAfterItsDuration) {
    director->gameObject()->SetActive(true);  // play on awake
    EXPECT_EQ(director->state(), PlayState::Playing);
    engine.Step(2);
    EXPECT_EQ(bars->calls, (std::vector<std::string>{"delay 3", "show"}));
    engine.Step(2);
    EXPECT_TRUE(director->IsClipActive("Signals", 0));
    // At 1 s the clip has just begun. It is active from its very start, and its time counts from
    // there.
    EXPECT_DOUBLE_EQ(director->ClipTime("Signals", 0), 0.0);
    engine.Step(3);  // 1.75 s
    EXPECT_EQ(stops, 0);
    engine.Step();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    // Another full duration passes with no second stop and no repeated signal.
    engine.Step(8);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(bars->calls.size(), 2u);
}

TEST_F(TimelineTest, LoopAndHoldWrapModes) {
    // Has to come before activation, which would otherwise start playback on its own.
    director->SetPlayOnAwake(false);
    director->gameObject()->SetActive(true);
    director->SetExtrapolationMode(DirectorWrapMode::Loop);
    director->Play();
    engine.Step(18);  // 4.5 s: two loops done
    EXPECT_EQ(director->loopCount(), 2);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    // The marker at 0.5 s is met at 0.5, 2.5 and 4.5 s, and the last of these is the very frame
    // the test ends on. Wrapping round does not count as a stop.
    EXPECT_EQ(std::count(bars->calls.begin(), bars->calls.end(), "show"), 3);
    EXPECT_EQ(stops, 0);

    director->Stop();
    EXPECT_EQ(stops, 1);
    director->SetExtrapolationMode(DirectorWrapMode::Hold);
    director->Play();
    engine.Step(20);
    EXPECT_EQ(director->state(), PlayState::Playing);
    // Twenty frames are 5 s, but the time stays at the duration of 2 s. The director still counts
    // as playing, so no further stop is raised.
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelineTest, PauseHoldsTimeAndGameTimeFollowsTheTimeScale) {
    director->gameObject()->SetActive(true);
    engine.Step(2);
    director->Pause();
    engine.Step(4);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    director->Resume();
    Time::SetTimeScale(0.0f);
    engine.Step(4);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    // The time scale is still 0 here, so the two frames that follow move the timeline by unscaled
    // time, from 0.5 to 1.
    director->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    engine.Step(2);
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    // The scale is set through a static call and not on the fixture, so it is put back for
    // whatever runs next.
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace timeline_test
