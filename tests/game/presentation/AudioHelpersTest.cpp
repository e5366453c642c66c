/*
 * Runs the audio components through enabling, disabling, slider changes and raised events, then
 * steps the engine's clock and checks volumes, clips and play counts. Each test creates the
 * manager before it switches on the object under test, and that object is set up while inactive so
 * that its fields are filled in before it wakes. Playlists are started and faded by static events
 * that the tests share, so the fixture clears them after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/audio/AudioContainer.h"
#include "game/presentation/audio/AudioSequencePlayer.h"
#include "game/presentation/audio/AudioSettingsUI.h"
#include "game/presentation/audio/PlayAudioAnimation.h"
#include "game/presentation/audio/PlayOnAwake.h"
#include "game/presentation/audio/PlaySoundOnEnable.h"
#include "game/presentation/audio/StackFader.h"
#include "tests/game/presentation/AudioTestScene.h"

namespace audio_helpers_test {

using namespace Quorvale::Audio;

namespace {

class AudioHelpersTest : public AudioTest {
protected:
    void TearDown() override {
        // These events are static, so a handler left here could be called in the next test and
        // would upset its Count() check.
        LoadInScenes::OnSceneLoaded.Clear();
        MissionEvents::OnMissionFail.Clear();
        MissionEvents::OnMissionComplete.Clear();
        AudioTest::TearDown();
    }

    // An inactive object with a container for `clip`, to switch on and off.
    engine::GameObject* Container(const std::shared_ptr<engine::AudioClip>& clip) {
        engine::GameObject* go = engine::GameObject::Create(clip->name());
        go->SetActive(false);
        go->AddComponent<AudioContainer>()->clip = clip;
        return go;
    }
    // The fader channel that holds `clip`.
    engine::AudioSource* ChannelOf(const std::shared_ptr<engine::AudioClip>& clip) {
        // Matches the clip object itself, not its name; empty channels are skipped. The fader
        // keeps ownership of the result.
        for (auto& channel : StackFader::Instance()->channels)
            if (channel && channel->clip() == clip) return channel.Get();
        return nullptr;
    }
};

TEST_F(AudioHelpersTest, TheStackFaderFadesTheTopClipInAndTheOtherOut) {
    Manager();
    auto a = Clip("A", 60);
    auto b = Clip("B", 60);
    engine::GameObject* first = Container(a);
    engine::GameObject* second = Container(b);

    first->SetActive(true);
    engine.StepSeconds(1.1f);
    engine::AudioSource* channelA = ChannelOf(a);
    ASSERT_NE(channelA, nullptr);
    EXPECT_GT(channelA->volume(), 0.9f);  // ends just below full volume
    EXPECT_LT(channelA->volume(), 1.0f);

    second->SetActive(true);
    engine.StepSeconds(0.5f);
    engine::AudioSource* channelB = ChannelOf(b);
    ASSERT_NE(channelB, nullptr);
    EXPECT_NE(channelA, channelB);
    EXPECT_NEAR(channelB->volume(), 0.25f, 0.08f);  // quadratic: t² at t = 0.5
    // The other channel mirrors the rise: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(channelA->volume(), 0.75f, 0.08f);
    engine.StepSeconds(0.6f);
    EXPECT_LT(channelA->volume(), 0.1f);
    EXPECT_TRUE(channelA->isPlaying());  // faded down, not stopped

    // Disabling B brings A back from its start.
    engine.StepSeconds(3.0f);
    second->SetActive(false);
    // Channel A has played for about 5.2 s of its 60 s clip by now, so a time near zero can only
    // come from a restart, and it is read before the next step.
    EXPECT_LT(channelA->time(), 0.01f);
    engine.StepSeconds(1.1f);
    EXPECT_GT(channelA->volume(), 0.9f);
    EXPECT_LT(channelB->volume(), 0.1f);

    // Disabling A leaves only a fade-down.
    first->SetActive(false);
    engine.StepSeconds(1.1f);
    EXPECT_LT(channelA->volume(), 0.1f);
    // A disabled container must take its clip off the stack, even when no other clip is left to
    // replace it.
    EXPECT_TRUE(StackFader::Instance()->clips.empty());
}

TEST_F(AudioHelpersTest, TheSettingsScreenSetsVolumesPreviewsOnceAndSavesOnClose) {
    AudioManager* audio = Manager();
    engine::GameObject* screen = engine::GameObject::Create("AudioSettings");
    screen->SetActive(false);
    auto* fxSlider =
        engine::GameObject::Create("FX", screen->transform())->AddComponent<engine::Slider>();
    auto* musicSlider =
        engine::GameObject::Create("Music", screen->transform())->AddComponent<engine::Slider>();
    auto* ui = screen->AddComponent<UI::AudioSettingsUI>();
    // The 0.1 is the shortest gap between previews, in seconds; music has no clip, so its slider
    // only sets the volume.
    ui->AudioSliders = {{SoundType::FX, fxSlider, Clip("Splash"), 0.1f, 0.0f},
                        {SoundType::Music, musicSlider, nullptr, 0.1f, 0.0f}};
    audio->SetVolume(SoundType::Music, 0.4f);
    engine.StepSeconds(1.0f);
    screen->SetActive(true);
    EXPECT_FLOAT_EQ(musicSlider->value(), 0.4f);

    fxSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::FX), 0.3f);
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::Voice), 0.3f);  // voices follow the effects
    engine.Step();
    fxSlider->SetValue(0.5f);  // within 0.1 s: no second preview
    engine::AudioSource* fx = audio->GetAudioSources(SoundType::FX);
    EXPECT_EQ(fx->oneShotCount(), 1);
    engine.StepSeconds(0.2f);
    fxSlider->SetValue(0.6f);
    EXPECT_EQ(fx->oneShotCount(), 2);
    musicSlider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::Music), 0.9f);
    // Voice keeps the 0.6 from the effects slider: moving the music slider must not touch it.
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::Voice), 0.6f);

    // Closing the screen writes the volumes to the preferences; 0.9 is the music slider's value.
    screen->SetActive(false);
    EXPECT_NE(engine::PlayerPrefs::GetString("AudioVolumes").find("<Volume>0.9</Volume>"),
              std::string::npos);
    // Shown again, the sliders are bound once, not twice.
    screen->SetActive(true);
    engine.StepSeconds(0.2f);
    fxSlider->SetValue(0.7f);
    // From 2 to 3: one slider move adds one preview, and reopening the screen adds none of its
    // own.
    EXPECT_EQ(fx->oneShotCount(), 3);
}

TEST_F(AudioHelpersTest, PlaySoundOnEnableWalksItsClipsInOrderAndCanSwitchItselfOff) {
    AudioManager* audio = Manager();
    engine::GameObject* go = engine::GameObject::Create("Horn");
    go->SetActive(false);
    auto* source = go->AddComponent<engine::AudioSource>();
    auto* play = go->AddComponent<PlaySoundOnEnable>();
    play->SoundType = SoundType::UI;
    auto one = Clip("1", 0.5f), two = Clip("2", 0.5f), three = Clip("3", 0.5f);
    play->AudioClips = {one, two, three};
    // Equal ends of the range make the random pitch predictable.
    play->RandomPitch = {true, 1.2f, 1.2f};
    go->SetActive(true);
    EXPECT_EQ(source->outputAudioMixerGroup(), audio->GetAudioMixerGroup(SoundType::UI));
    EXPECT_FLOAT_EQ(source->pitch(), 1.2f);
    // _orderCount is the index of the next clip, so it is already 1 after the first enable and
    // wraps from 2 to 0 once the third clip has played.
    std::vector<int> order = {play->_orderCount};
    for (int i = 0; i < 4; ++i) {
        go->SetActive(false);
        go->SetActive(true);
        order.push_back(play->_orderCount);
    }
    // After each enable the next clip is the following one: 1, 2, 3, 1, 2 were played.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1, 2}));

    // Both settings take effect at the next enable. The sound is due at 0.2 s, so the counter
    // still reads 2 at 0.1 s and has wrapped to 0 at 0.3 s. The half-second clip then ends before
    // 0.9 s, when the object must be off.
    play->DisableOnComplete = true;
    play->Delay = 0.2f;
    go->SetActive(false);
    go->SetActive(true);
    engine.StepSeconds(0.1f);
    EXPECT_EQ(play->_orderCount, 2);  // not played yet
    engine.StepSeconds(0.2f);
    EXPECT_EQ(play->_orderCount, 0);
    EXPECT_TRUE(go->activeSelf());
    engine.StepSeconds(0.6f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(AudioHelpersTest, PlayOnAwakeAndAnimatorStatesPlayThroughTheManager) {
    AudioManager* audio = Manager();
    engine::GameObject* go = engine::GameObject::Create("Chest");
    go->SetActive(false);
    auto* once = go->AddComponent<PlayOnAwake>();
    once->Clip = Clip("Open");
    once->Type = SoundType::UI;
    once->Pitch = 0.8f;
    go->SetActive(true);
    // Counted on the manager's UI source: the component plays through it and leaves its pitch
    // there.
    EXPECT_EQ(audio->GetAudioSources(SoundType::UI)->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(audio->GetAudioSources(SoundType::UI)->pitch(), 0.8f);

    PlayAudioAnimation state;
    state.Clips = {Clip("Creak")};
    state.Type = SoundType::FX;
    auto* animator = go->AddComponent<engine::Animator>();
    state.OnStateEnter(*animator, engine::AnimatorStateInfo{}, 0);
    EXPECT_EQ(audio->GetAudioSources(SoundType::FX)->oneShotCount(), 1);
}

class PlaylistTest : public AudioHelpersTest {
protected:
    // The returned player is only listening; it stays silent until OnSceneLoaded is raised or
    // OnStart is called.
    AudioSequencePlayer* MakePlayer(std::vector<AudioData> list) {
        Manager();
        engine::GameObject* go = engine::GameObject::Create("Playlist");
        go->SetActive(false);
        auto* player = go->AddComponent<AudioSequencePlayer>();
        player->PlayList = std::move(list);
        go->SetActive(true);
        return player;
    }
    // Initialised with the fixture, so before MakePlayer calls Manager(). The lengths, in seconds,
    // decide when an entry without an end value finishes.
    std::shared_ptr<engine::AudioClip> first = Clip("First", 10), second = Clip("Second", 3),
                                       last = Clip("Last", 5);
};

TEST_F(PlaylistTest, EntriesEndAtTheirEndFrameOrWithTheirClip) {
    // The third value cuts the clip off after that many seconds and -1 lets it run out: the 10 s
    // clip ends at 4 s, the 3 s one at about 7 s, checked at 7.2 s. The last entry loops, so it
    // still plays 20 s later, four times its length.
    AudioSequencePlayer* player =
        MakePlayer({{first, false, 4}, {second, false, -1}, {last, true}});
    LoadInScenes::OnSceneLoaded.Raise();
    EXPECT_EQ(player->source->clip(), first);
    engine.StepSeconds(3.9f);
    EXPECT_EQ(player->source->clip(), first);
    engine.StepSeconds(0.2f);
    EXPECT_EQ(player->source->clip(), second);
    EXPECT_FALSE(player->source->loop());
    engine.StepSeconds(3.1f);
    EXPECT_EQ(player->source->clip(), last);
    EXPECT_TRUE(player->source->loop());
    engine.StepSeconds(20.0f);
    EXPECT_EQ(player->source->clip(), last);
    EXPECT_TRUE(player->source->isPlaying());

    // After a scene load it starts over.
    LoadInScenes::OnSceneLoaded.Raise();
    EXPECT_EQ(player->PlayIndex, 0);
    EXPECT_EQ(player->source->clip(), first);
}

TEST_F(PlaylistTest, PastTheLastEntryThePlayerStops) {
    AudioSequencePlayer* player = MakePlayer({{first, false, 1}, {second, false, 1}});
    LoadInScenes::OnSceneLoaded.Raise();
    engine.StepSeconds(2.1f);
    EXPECT_FALSE(player->source->isPlaying());
    player->OnStart();
    player->Next();
    player->Next();  // past the end
    EXPECT_FALSE(player->source->isPlaying());
    // Longer than an entry's one-second limit, so a timer left over from the skipped entries would
    // show up here.
    engine.StepSeconds(2.0f);
    EXPECT_FALSE(player->source->isPlaying());
}

TEST_F(PlaylistTest, ItListensAgainAfterBeingSwitchedOffAndOn) {
    AudioSequencePlayer* player = MakePlayer({{first, true}});
    player->gameObject()->SetActive(false);
    // Raised while the player is off: it must not react, so the source still has no clip.
    LoadInScenes::OnSceneLoaded.Raise();
    EXPECT_EQ(player->source->clip(), nullptr);
    player->gameObject()->SetActive(true);
    LoadInScenes::OnSceneLoaded.Raise();
    EXPECT_TRUE(player->source->isPlaying());
    // Switching on again must replace the earlier subscription, not add a second.
    EXPECT_EQ(LoadInScenes::OnSceneLoaded.Count(), 1);

    // A mission's end fades it out over half a second of game time.
    MissionEvents::OnMissionComplete.Raise();
    engine.StepSeconds(0.25f);
    const float partly = player->source->volume();
    EXPECT_GT(partly, 0.0f);
    EXPECT_LT(partly, 1.0f);
    // At scale 0 a whole second passes without moving the fade; back at 1, 0.25 + 0.3 s carries it
    // past its half second.
    engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(player->source->volume(), partly);
    engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(player->source->volume(), 0.0f);
}

}  // namespace
}  // namespace audio_helpers_test
