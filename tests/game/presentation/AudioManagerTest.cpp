/*
 * Checks the audio manager's volumes, saved preferences, channel sources, one-shots, music and
 * cross-fades, and the button sounds that play through it. The tests use the AudioTest fixture,
 * whose Manager() clears the mixer parameters and steps one frame, in which the volumes load; a
 * preference that a test wants loaded must be written before that call. Results are read back from
 * the channel's AudioSource, from the mixer parameter in decibels and from PlayerPrefs. The
 * manager is a singleton, so a test that needs a second one resets the engine and clears the
 * instance first.
 */
#include "game/presentation/audio/AudioManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/audio/ButtonSound.h"
#include "game/presentation/widgets/Sound.h"
#include "game/presentation/widgets/UIButton.h"
#include "tests/game/presentation/AudioTestScene.h"

namespace audio_manager_test {

using Quorvale::Audio::SoundClipSettings;
using Quorvale::Audio::SoundIdSettings;

namespace {

// The saved form of the four default channels, as the platform's XML serialiser writes it.
const char* const kSavedVolumes =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<ArrayOfAudioVolume xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <AudioVolume>\n    <Name>Music</Name>\n    <Volume>0.3</Volume>\n  </AudioVolume>\n"
    "  <AudioVolume>\n    <Name>FX</Name>\n    <Volume>1</Volume>\n  </AudioVolume>\n"
    "  <AudioVolume>\n    <Name>UI</Name>\n    <Volume>0.75</Volume>\n  </AudioVolume>\n"
    "  <AudioVolume>\n    <Name>Voice</Name>\n    <Volume>0</Volume>\n  </AudioVolume>\n"
    "</ArrayOfAudioVolume>";

}  // namespace

TEST_F(AudioTest, VolumesMapToDecibelsOnTheChannelsMixerParameter) {
    AudioManager* audio = Manager();
    struct Case {
        float volume;
        float db;
    };
    // The five points lie on -80 * (1 - v)^4. For v = 0.25 that is 0.75^4 = 0.31640625, times -80
    // = -25.3125; for v = 0.5 it is 0.0625 * -80 = -5. Silence is therefore a finite -80 dB, not
    // minus infinity.
    for (Case c : {Case{0.0f, -80.0f}, Case{0.25f, -25.3125f}, Case{0.5f, -5.0f},
                   Case{0.75f, -0.3125f}, Case{1.0f, 0.0f}}) {
        EXPECT_NEAR(AudioManager::VolumeToDecibels(c.volume), c.db, 1e-4f) << c.volume;
        audio->SetVolume(SoundType::UI, c.volume);
        EXPECT_NEAR(MixerDb(audio, "UI"), c.db, 1e-4f) << c.volume;
        // The entry keeps the linear volume; only the mixer parameter holds decibels.
        EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::UI), c.volume);
    }
    // Clamped to 0..1; a name without an entry changes nothing.
    audio->SetVolume("Music", 1.7f);
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::Music), 1.0f);
    audio->SetVolume("Ambience", 0.2f);
    // Still the four default channels: setting an unknown name must not append an entry, or it
    // would end up in the saved list.
    EXPECT_EQ(audio->AudioVolumes.size(), 4u);
}

TEST_F(AudioTest, VolumesSaveInTheirXmlFormAndLoadBack) {
    AudioManager* audio = Manager();
    ASSERT_EQ(audio->AudioVolumes.size(), 4u);  // the defaults, in channel order
    // FX is left alone on purpose: its saved value of 1 shows the default volume being written out
    // too.
    audio->SetVolume(SoundType::Music, 0.3f);
    audio->SetVolume(SoundType::UI, 0.75f);
    audio->SetVolume(SoundType::Voice, 0.0f);
    audio->SetMasterVolume(0.6f);
    audio->Save();
    // The comparison is exact, so indentation, number format and channel order are all part of the
    // saved form.
    EXPECT_EQ(engine::PlayerPrefs::GetString("AudioVolumes"), kSavedVolumes);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MasterVolumes"), 0.6f);

    // Read back tolerantly: line ends and indentation do not matter.
    std::string loose = kSavedVolumes;
    // The search resumes two characters on because the newline now sits at at + 1, behind the
    // inserted carriage return. Resuming at at + 1 would find the same newline again and never
    // end.
    for (std::size_t at = loose.find('\n'); at != std::string::npos; at = loose.find('\n', at + 2))
        loose.replace(at, 1, "\r\n");
    engine::PlayerPrefs::SetString("AudioVolumes", loose);
    // The listener volume and the list are both put out of step with the preferences, so the
    // values checked below have to come from Load().
    engine::AudioListener::SetVolume(1.0f);
    audio->AudioVolumes.clear();
    audio->Load();
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::Music), 0.3f);
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::UI), 0.75f);
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::Voice), 0.0f);
    EXPECT_FLOAT_EQ(audio->GetMasterVolume(), 0.6f);
    // Loading also has to apply the master volume to the listener, not just remember it.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.6f);
    EXPECT_NEAR(MixerDb(audio, "Music"), AudioManager::VolumeToDecibels(0.3f), 1e-4f);
    EXPECT_NEAR(MixerDb(audio, "Voice"), -80.0f, 1e-4f);
}

TEST_F(AudioTest, ASavedListWithoutSomeChannelsGetsThemBackSettable) {
    engine::PlayerPrefs::SetString(
        "AudioVolumes",
        "<?xml version=\"1.0\" encoding=\"utf-16\"?><ArrayOfAudioVolume><AudioVolume>"
        "<Name>FX</Name><Volume>0.5</Volume></AudioVolume></ArrayOfAudioVolume>");
    // The shortened list is already in the preferences here, because the first frame inside
    // Manager() is what reads it.
    AudioManager* audio = Manager();
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::FX), 0.5f);
    EXPECT_NEAR(MixerDb(audio, "FX"), -5.0f, 1e-4f);
    // SetVolume ignores a name without an entry, so a channel absent from the list must get an
    // entry again on load. Otherwise the 0.25 would be dropped and the player could not change
    // that channel.
    for (SoundType missing : {SoundType::Music, SoundType::UI, SoundType::Voice}) {
        EXPECT_FLOAT_EQ(audio->GetVolume(missing), 1.0f);
        audio->SetVolume(missing, 0.25f);
        EXPECT_FLOAT_EQ(audio->GetVolume(missing), 0.25f);
        EXPECT_NEAR(MixerDb(audio, Quorvale::Audio::SoundTypeName(missing)), -25.3125f, 1e-4f);
    }
}

TEST_F(AudioTest, UnreadableOrEmptySavedListsGiveTheDefaults) {
    for (const char* saved :
         {"not xml at all", "<ArrayOfAudioVolume></ArrayOfAudioVolume>", "<Other/>"}) {
        engine::PlayerPrefs::SetString("AudioVolumes", saved);
        AudioManager* audio = Manager();
        // Text that is not XML, a list with no entries and a foreign root element all end the same
        // way: four channels at volume 1. The assertion stops the test before the volumes are read
        // from a list of the wrong size.
        ASSERT_EQ(audio->AudioVolumes.size(), 4u) << saved;
        for (SoundType type : Quorvale::Audio::kSoundTypes)
            EXPECT_FLOAT_EQ(audio->GetVolume(type), 1.0f) << saved;
        // Both steps are needed before the next round: the reset clears the engine, and clearing
        // the instance makes Manager() build a new manager that loads the next saved text.
        engine.Reset();
        AudioManager::SetUnSafeInstance(nullptr);
    }
}

TEST_F(AudioTest, WithoutAMixerNothingIsLoadedAndTheWarningSaysSo) {
    engine::LogCapture log;
    engine::PlayerPrefs::SetString("AudioVolumes", kSavedVolumes);
    // Adding the component by hand instead of going through Instance() leaves MasterMixer unset,
    // which the template would have filled.
    engine::GameObject* go = engine::GameObject::Create("AudioManager");
    AudioManager* audio = go->AddComponent<AudioManager>();
    engine.Step();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "--------Unable To Load MasterMixer-----------"));
    // The preferences hold a readable list, so an empty result comes from the missing mixer and
    // not from missing data. Not even the defaults are filled in.
    EXPECT_TRUE(audio->AudioVolumes.empty());
    EXPECT_EQ(audio->GetAudioMixerGroup(SoundType::FX), nullptr);
    // The channel source is still created and usable; it just has no mixer group to feed.
    EXPECT_EQ(audio->GetAudioSources(SoundType::FX)->outputAudioMixerGroup(), nullptr);
}

TEST_F(AudioTest, ChannelSourcesAreMadePerChannelAndEndWithTheirScene) {
    AudioManager* audio = Manager();
    engine::AudioSource* ui = audio->GetAudioSources(SoundType::UI);
    EXPECT_EQ(ui->gameObject()->name(), "UI_Audio");
    ASSERT_NE(ui->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(ui->outputAudioMixerGroup()->name(), "UI");
    // A spatial blend of 0 makes the source fully 2D, so its loudness does not depend on where the
    // listener stands.
    EXPECT_EQ(ui->spatialBlend(), 0.0f);
    // A second request returns the source made by the first one instead of adding another to the
    // scene.
    EXPECT_EQ(audio->GetAudioSources(SoundType::UI), ui);

    // The Ref turns false once its object is destroyed, so it can be tested after the scene
    // change, when the raw pointer ui must no longer be used.
    engine::Ref<engine::AudioSource> old = ui;
    engine::SceneBuilders::Register("AudioTestNext", [](engine::Scene) {});
    engine::SceneManager::LoadScene("AudioTestNext");
    engine.Step();
    // The builder is registered globally, so it is removed again, but only after the step in which
    // the scene is loaded.
    engine::SceneBuilders::Unregister("AudioTestNext");
    EXPECT_FALSE(old);
    // The manager outlives the scene while its sources do not, so a cached source has to be
    // checked for destruction and made anew on request.
    engine::AudioSource* fresh = audio->GetAudioSources(SoundType::UI);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name(), "UI_Audio");
}

TEST_F(AudioTest, OneShotsSetTheChannelPitchWhichEntryOneShotsKeep) {
    AudioManager* audio = Manager();
    auto cannon = Clip("Cannon");
    // The pitch belongs to the shared channel source, not to the single shot, so it stays at 1.3
    // until another call sets it.
    audio->PlayOneShot(cannon, 1.0f, SoundType::FX, 1.3f);
    engine::AudioSource* fx = audio->GetAudioSources(SoundType::FX);
    EXPECT_FLOAT_EQ(fx->pitch(), 1.3f);
    EXPECT_EQ(fx->oneShotCount(), 1);

    SoundIdSettings entry;
    entry.AudioClip = Clip("Hit");
    entry.volume = 0.5f;
    // This overload takes clip and volume from the entry and leaves the pitch alone, so the 1.3 of
    // the previous shot is still there.
    audio->PlayOneShot(entry, SoundType::FX);
    EXPECT_EQ(fx->oneShotCount(), 2);
    EXPECT_FLOAT_EQ(fx->pitch(), 1.3f);

    // Named entries from "Quorvale/Audio"; an unknown id, an empty list or a missing clip
    // plays nothing.
    audio->PlayOneShot("Hit", SoundType::FX);
    // The id "Hit" has two FX entries in the record, yet the count rises by one only: a single
    // entry is played per call.
    EXPECT_EQ(fx->oneShotCount(), 3);
    audio->PlayOneShot("Nothing", SoundType::FX);
    // The null clip is rejected before the pitch is touched; otherwise the channel would be left
    // at 2.0 with nothing played.
    audio->PlayOneShot(nullptr, 1.0f, SoundType::FX, 2.0f);
    audio->PlayRandomOneShot({}, 1.0f, SoundType::FX);
    EXPECT_EQ(fx->oneShotCount(), 3);
    EXPECT_FLOAT_EQ(fx->pitch(), 1.3f);
    // One clip in the list makes the random choice certain. With no pitch given the channel goes
    // back to 1.0, unlike the entry overload above.
    audio->PlayRandomOneShot({Clip("Yell")}, 1.0f, SoundType::FX);
    EXPECT_FLOAT_EQ(fx->pitch(), 1.0f);
    // A one-shot does not interrupt the channel's other sounds, nor reach another channel.
    EXPECT_EQ(fx->oneShotCount(), 4);
    EXPECT_EQ(audio->GetAudioSources(SoundType::UI)->oneShotCount(), 0);
}

TEST_F(AudioTest, TheNamedEntriesComeFromTheAudioRecord) {
    AudioManager* audio = Manager();
    const auto hits = audio->GetAudioSettings("Hit", SoundType::FX);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].AudioClip->name(), "ShellHit");
    EXPECT_FLOAT_EQ(hits[1].volume, 0.7f);
    // Entries are looked up by id and channel together, so the same id finds nothing under another
    // channel.
    EXPECT_TRUE(audio->GetAudioSettings("Hit", SoundType::UI).empty());
    // The id is not the clip's name: "Harbour" resolves to the clip HarbourTheme, and the entry's
    // own volume of 0.8 is applied to the channel.
    audio->PlayMusic("Harbour");
    engine::AudioSource* music = audio->GetAudioSources(SoundType::Music);
    EXPECT_EQ(music->clip()->name(), "HarbourTheme");
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
}

TEST_F(AudioTest, PlayMusicWithTheHeldClipDoesNothingEvenAfterStop) {
    AudioManager* audio = Manager();
    auto theme = Clip("Theme", 30.0f);
    audio->PlayMusic(theme, 0.7f);
    engine::AudioSource* music = audio->GetAudioSources(SoundType::Music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(audio->CurrentMusic, theme);
    audio->StopMusic();
    // StopMusic ends playback but the theme stays the held clip, so asking for it again is a no-op
    // and the channel remains silent. Callers that want it back must not rely on PlayMusic with
    // the same clip.
    audio->PlayMusic(theme, 0.7f);
    EXPECT_FALSE(music->isPlaying());
    auto other = Clip("Other", 30.0f);
    audio->PlayMusic(other, 0.5f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(audio->CurrentMusic, other);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(AudioTest, CrossFadeBackToTheMainMusicResumesWhereItWasLeft) {
    AudioManager* audio = Manager();
    auto theme = Clip("Theme", 60.0f);
    auto shop = Clip("Shop", 60.0f);
    audio->PlayMusic(theme, 0.8f);
    engine::AudioSource* music = audio->GetAudioSources(SoundType::Music);
    engine.StepSeconds(5.0f);
    const float left = music->time();
    // Well away from zero, so that resuming can be told apart from starting over.
    EXPECT_GT(left, 4.9f);

    // A paused game: the fades run on real time.
    engine::Time::SetTimeScale(0.0f);
    // The duration counts for each half: one second down on the old clip, the swap, then one
    // second up on the new one. At 0.5 s the theme is still held, at 1.1 s the shop track is, and
    // at 2.2 s the volume is back at 0.8.
    audio->CrossFadeMusic(shop, 1.0f);
    engine.StepSeconds(0.5f);
    EXPECT_LT(music->volume(), 0.8f);
    EXPECT_EQ(music->clip(), theme);
    engine.StepSeconds(0.6f);
    EXPECT_EQ(music->clip(), shop);
    engine.StepSeconds(1.1f);
    EXPECT_NEAR(music->volume(), 0.8f, 1e-4f);
    EXPECT_EQ(audio->CurrentMusic, theme);  // the temporary track is not the main music

    audio->CrossFadeMusic(theme, 0.5f);
    engine.StepSeconds(0.55f);
    EXPECT_EQ(music->clip(), theme);
    // The track continues at about 5 s instead of 0. The tolerance leaves room for the moment that
    // has passed since the swap at 0.5 s.
    EXPECT_NEAR(music->time(), left, 0.1f);
    engine.StepSeconds(0.6f);
    EXPECT_NEAR(music->volume(), 0.8f, 1e-4f);
}

TEST_F(AudioTest, ACrossFadeStartedDuringAnotherTakesThePartlyFadedVolume) {
    AudioManager* audio = Manager();
    audio->PlayMusic(Clip("Theme", 60.0f), 1.0f);
    engine::AudioSource* music = audio->GetAudioSources(SoundType::Music);
    audio->CrossFadeMusic(Clip("A", 60.0f), 1.0f);
    engine.StepSeconds(0.5f);
    // Halfway through the one-second fade-out from 1.0; the wide bounds below do not tie the test
    // to the shape of the curve.
    const float partly = music->volume();
    EXPECT_GT(partly, 0.2f);
    EXPECT_LT(partly, 0.8f);
    auto b = Clip("B", 60.0f);
    // The new fade takes the volume it finds as the level to return to. It therefore ends at the
    // partly faded value and not at the original 1.0, and 2.2 s cover its two one-second halves.
    audio->CrossFadeMusic(b, 1.0f);
    engine.StepSeconds(2.2f);
    EXPECT_EQ(music->clip(), b);
    EXPECT_NEAR(music->volume(), partly, 1e-4f);
}

TEST_F(AudioTest, StopAllSoundsCanSpareTheMusic) {
    AudioManager* audio = Manager();
    audio->PlayMusic(Clip("Theme", 60.0f), 1.0f);
    // No frame passes before the check, so the five-second clip could not have run out by itself.
    audio->PlayOneShot(Clip("Cannon", 5.0f), 1.0f, SoundType::FX);
    audio->StopAllSounds(true);
    EXPECT_TRUE(audio->GetAudioSources(SoundType::Music)->isPlaying());
    EXPECT_FALSE(audio->GetAudioSources(SoundType::FX)->isPlaying());
    audio->StopAllSounds(false);
    EXPECT_FALSE(audio->GetAudioSources(SoundType::Music)->isPlaying());
}

TEST_F(AudioTest, ButtonSoundsPlayThroughTheManager) {
    AudioManager* audio = Manager();
    engine::GameObject* go = engine::GameObject::Create("Button");
    // The object stays inactive while it is put together, so its components first become active
    // with the clip and the behaviour list already set.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    auto* sound = go->AddComponent<Quorvale::UI::Sound>();
    button->buttonBehaviours.push_back(sound);
    sound->OnClick = Clip("Click");
    go->SetActive(true);
    engine::PointerEventData data;
    button->OnPointerClick(data);
    EXPECT_EQ(audio->GetAudioSources(SoundType::UI)->oneShotCount(), 1);

    // A button-sound asset takes over, on its own channel and at its own volume.
    auto asset = std::make_shared<Quorvale::Audio::ButtonSound>();
    asset->SoundType = SoundType::Voice;
    asset->OnClick = SoundClipSettings{0.4f, Clip("Aye")};
    // While an asset is set, the component's own clips are not used, not even as a fallback for a
    // missing one: the press below adds no shot to either channel, and UI stays at the single shot
    // from before.
    sound->OverwriteSound = asset;
    button->OnPointerClick(data);
    button->OnPointerDown(data);  // the asset has no down sound
    EXPECT_EQ(audio->GetAudioSources(SoundType::Voice)->oneShotCount(), 1);
    EXPECT_EQ(audio->GetAudioSources(SoundType::UI)->oneShotCount(), 1);
}

}  // namespace audio_manager_test
