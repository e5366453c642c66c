/*
 * Checks sound playback by stepping the engine a known number of frames and reading a source's
 * state back. The fixture builds one speaker object and two clips; its tests start, pause, delay
 * or disable the source, step, then compare isPlaying, time, one-shot count or gain. The mixer
 * test reads groups and parameters from JSON and needs no engine. The backend tests switch the
 * output by name and check which one is in use afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace audio_test {

using namespace engine;

namespace {

// A power of two is exact in binary, so stepped times add up without drift: 16 frames are exactly
// 0.5 seconds.
constexpr float kFrame = 1.0f / 32.0f;

class AudioTest : public ::testing::Test {
protected:
    EngineTestHarness engine{kFrame};
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> shot = AudioClip::Create("Cannon", 0.5f);
    std::shared_ptr<AudioClip> song = AudioClip::Create("Shanty", 1.0f);

    void SetUp() override {
        GameObject* go = GameObject::Create("Speaker");
        source = go->AddComponent<AudioSource>();
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, where a bare cast would cut
    // down. Seconds(0.75f) steps 24 frames.
    void Seconds(float s) { engine.Step(static_cast<int>(s / kFrame + 0.5f)); }
};

TEST_F(AudioTest, AOneShotEndsAfterItsClipsLengthOnRealTime) {
    Time::SetTimeScale(0.0f);  // sources ignore the time scale
    source->PlayOneShot(shot, 1.5f);
    EXPECT_TRUE(source->isPlaying());
    // 15 frames, one short of the clip's 16; the two frames below go past its end at 17.
    Seconds(0.46875f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.0625f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, PlayEndsOrLoopsAndPitchSpeedsItUp) {
    struct Case {
        bool loop;
        float pitch;
        // Real seconds stepped after Play; the time field below is the position in the clip, which
        // pitch scales and looping wraps.
        float after;
        bool playing;
        float time;
    };
    // The clip lasts 1 second. Looping for 1.25 seconds wraps to 0.25, pitch 2 reaches 0.5 after
    // 0.25 seconds and the end after 0.5, and a finished source reads time 0.
    for (const Case& c :
         {Case{false, 1.0f, 0.75f, true, 0.75f}, Case{false, 1.0f, 1.0f, false, 0.0f},
          Case{true, 1.0f, 1.25f, true, 0.25f}, Case{false, 2.0f, 0.5f, false, 0.0f},
          Case{false, 2.0f, 0.25f, true, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.loop) + " " + std::to_string(c.pitch) + " " +
                     std::to_string(c.after));
        // One source serves all the cases and some leave it playing, so it is stopped before the
        // next setup.
        source->Stop();
        source->SetClip(song);
        source->SetLoop(c.loop);
        source->SetPitch(c.pitch);
        source->Play();
        Seconds(c.after);
        EXPECT_EQ(source->isPlaying(), c.playing);
        EXPECT_NEAR(source->time(), c.time, 1e-4f);
    }
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesAndPauseStopsTheClock) {
    source->SetClip(song);
    source->Play();
    AudioListener::SetPause(true);
    Seconds(2.0f);
    // A listener pause freezes the position but the source still counts as playing, unlike its own
    // Pause below.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    AudioListener::SetPause(false);
    Seconds(0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->UnPause();
    // 0.25 seconds were played before the pause, so 0.75 more reach the end of the 1 second clip.
    Seconds(0.75f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayDelayedWaitsThenPlaysForTheClipsLength) {
    source->SetClip(song);
    source->PlayDelayed(0.5f);
    // A source waiting out its delay already counts as playing, with its position held at 0.
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    Seconds(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DisablingStopsAndEnablingPlaysOnAwake) {
    source->SetClip(song);
    source->SetLoop(true);
    source->PlayOneShot(shot);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);  // playOnAwake is on by default
    EXPECT_TRUE(source->isPlaying());
    // Enabling started the clip again but did not bring back the one-shot that disabling dropped.
    EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioTest, GainFollowsVolumeMuteGroupAndListener) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->groups = {{"Master", "", "MasterVolume"}, {"Music", "Master", "MusicVolume"}};
    mixer->exposedParameters = {{"MasterVolume", 0.0f}, {"MusicVolume", -6.0f}};
    source->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Music").at(0));
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // Source volume, the call's own scale and listener volume give 0.5 * 2 * 0.5 = 0.5; Music then
    // applies -6 dB and its parent Master, at 0 dB, changes nothing.
    EXPECT_NEAR(source->EffectiveGain(2.0f), 0.5f * 2.0f * 0.5f * AudioMixer::DbToGain(-6.0f),
                1e-5f);
    // Silencing the parent silences Music too. At -80 dB the gain must be zero, not merely small.
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.0f);
    // Master goes back to its authored 0 dB first, so the zero below can only come from the mute.
    EXPECT_TRUE(mixer->ClearFloat("MasterVolume"));
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.0f);
}

TEST(AudioMixerTest, ReadsItsRecordAndOnlyExposedParametersChange) {
    const auto json = nlohmann::json::parse(R"({
        "groups": [{"name": "Master", "volumeParameter": "Master"},
                   {"name": "FX", "parent": "Master", "volumeParameter": "FX"},
                   {"name": "UI", "parent": "Master"},
                   {"name": "Loop", "parent": "Loop"}],
        "exposedParameters": [{"name": "Master", "value": 0}, {"name": "FX", "value": -10}]})");
    AudioMixer mixer;
    JsonReader reader("mixer.json");
    reader.Read(json, mixer);
    mixer.OnLoaded();
    float v = 0.0f;
    EXPECT_TRUE(mixer.GetFloat("FX", v));
    EXPECT_FLOAT_EQ(v, -10.0f);
    // Setting a name that is not exposed fails and does not create it, as the read below confirms.
    EXPECT_FALSE(mixer.SetFloat("Music", -5.0f));
    EXPECT_FALSE(mixer.GetFloat("Music", v));
    EXPECT_TRUE(mixer.SetFloat("FX", -20.0f));
    EXPECT_TRUE(mixer.GetFloat("FX", v));
    EXPECT_FLOAT_EQ(v, -20.0f);
    // Clearing drops the value set at run time, and the authored -10 shows again.
    EXPECT_TRUE(mixer.ClearFloat("FX"));
    EXPECT_TRUE(mixer.GetFloat("FX", v));
    EXPECT_FLOAT_EQ(v, -10.0f);
    EXPECT_EQ(mixer.FindMatchingGroups("Master").size(), 3u);  // Master, FX and UI by path
    ASSERT_NE(mixer.FindGroup("Loop"), nullptr);
    EXPECT_EQ(mixer.FindGroup("Loop")->parent(), nullptr);  // its own parent is refused
    EXPECT_NEAR(mixer.FindGroup("FX")->Gain(), AudioMixer::DbToGain(-10.0f), 1e-6f);
}

TEST(AudioBackendTest, NullByDefaultUnknownNamesAreRefused) {
    EngineTestHarness engine;
    LogCapture log;
    EXPECT_EQ(Audio::BackendName(), "null");
    EXPECT_FALSE(Audio::SelectBackend("speakers"));
    EXPECT_TRUE(log.Contains("unknown sound backend"));
    EXPECT_EQ(Audio::BackendName(), "null");
}

TEST(AudioBackendTest, SdlBackendPlaysThroughTheDummyDevice) {
    EngineTestHarness engine;
    // SDL reads this variable when its audio starts, so it must be set before the backend is
    // selected. The dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Audio::SelectBackend("sdl")) GTEST_SKIP() << "no SDL audio driver here";
    EXPECT_EQ(Audio::BackendName(), "sdl");
    GameObject* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->PlayOneShot(AudioClip::Create("Bell", 0.2f, 660.0f));
    source->SetClip(AudioClip::Create("Sea", 10.0f));
    source->Play();
    engine.Step(10);
    // The one-shot and the clip started by Play are counted alike.
    EXPECT_EQ(Audio::Backend().PlayCount(), 2);
    source->Stop();
    engine.Reset();
    EXPECT_EQ(Audio::BackendName(), "null");
}

}  // namespace
}  // namespace audio_test
