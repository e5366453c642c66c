/*
 * Checks the sounds of a battle: impact and cannon effects from GameSounds, and the scene
 * components that start, stop or replace the music. Effects are counted as one-shots on the
 * manager's FX channel, and music is read from the Music channel's source. The fixture builds on
 * AudioTest and also resets the static state these components use. A test assigns audio from
 * Manager() before it calls FxPlayed().
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/audio/GameSounds.h"
#include "game/presentation/audio/PlayMusic.h"
#include "game/presentation/audio/RemoveBackgroundMusic.h"
#include "game/presentation/audio/StopMainMusic.h"
#include "game/profile/account/PlayerData.h"
#include "tests/game/presentation/AudioTestScene.h"

namespace battle_sounds_test {
namespace {

class BattleSoundsTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        PlayerData::CurrentTreasureID = TreasureID::None;
    }
    void TearDown() override {
        // The event, the instance pointer and the treasure id are static. They are cleared before
        // the base class resets the engine, so that nothing is left pointing at this test's
        // objects.
        EventManager::OnGunsFired.Clear();
        GameSounds::Instance = nullptr;
        PlayerData::CurrentTreasureID = TreasureID::None;
        AudioTest::TearDown();
    }
    GameSounds* Sounds() {
        engine::GameObject* go = engine::GameObject::Create("GameSounds");
        // Inactive until the clips and the pitch range are set, so the component first becomes
        // active with its final values. The single clip makes the random choice of a cannon
        // certain.
        go->SetActive(false);
        auto* sounds = go->AddComponent<GameSounds>();
        sounds->FireSounds = {Clip("Cannon")};
        sounds->PitchMin = 0.8f;
        sounds->PitchMax = 1.1f;
        go->SetActive(true);
        return sounds;
    }
    int FxPlayed() { return audio->GetAudioSources(SoundType::FX)->oneShotCount(); }

    AudioManager* audio = nullptr;
};

TEST_F(BattleSoundsTest, ImpactSoundsKeepARandomGapOfTheirKind) {
    audio = Manager();
    GameSounds* sounds = Sounds();
    ASSERT_EQ(GameSounds::Instance, sounds);
    EXPECT_GE(sounds->randomHitWait, 0.1f);
    EXPECT_LE(sounds->randomHitWait, 0.25f);
    auto hit = Clip("Hit");

    engine.SetFrameTime(0.05f);
    sounds->PlayHitFX(hit);  // the first hit always sounds
    sounds->PlayHitFX(hit);
    sounds->PlayDestroyFX(hit);  // its own gap: sounds in the same frame
    // Three calls in one frame give two sounds: the second hit falls into the gap of the first,
    // while the destroy sound has a gap of its own.
    EXPECT_EQ(FxPlayed(), 2);
    engine.Step();  // 0.05 s
    // 0.05 s is below the smallest possible gap of 0.1 s, and the 0.35 s reached below is above
    // the largest of 0.25 s. The outcome is therefore the same whatever gap was drawn.
    sounds->PlayHitFX(hit);
    EXPECT_EQ(FxPlayed(), 2);
    engine.Step(6);  // 0.35 s
    sounds->PlayHitFX(hit);
    EXPECT_EQ(FxPlayed(), 3);

    // Each played impact draws a fresh gap within 0.1 to 0.25 s.
    bool varied = false;
    const float gap = sounds->randomHitWait;
    for (int i = 0; i < 20; ++i) {
        // Six frames of 0.05 s make 0.3 s, longer than any gap, so each hit in this loop plays and
        // draws again.
        engine.Step(6);
        sounds->PlayHitFX(hit);
        EXPECT_GE(sounds->randomHitWait, 0.1f);
        EXPECT_LE(sounds->randomHitWait, 0.25f);
        // A single differing draw is enough, since one draw alone could happen to repeat the first
        // value.
        varied = varied || sounds->randomHitWait != gap;
    }
    EXPECT_TRUE(varied);
}

TEST_F(BattleSoundsTest, GunsFiredPlaysACannonWithARandomPitchWhileEnabled) {
    audio = Manager();
    GameSounds* sounds = Sounds();
    EventManager::GunsFired(0.2f);
    EXPECT_EQ(FxPlayed(), 1);
    const float pitch = audio->GetAudioSources(SoundType::FX)->pitch();
    EXPECT_GE(pitch, 0.8f);
    EXPECT_LE(pitch, 1.1f);
    // A disabled component no longer answers the event, so the count stays at 1. Once it is
    // enabled again, an empty clip list must also play nothing.
    sounds->SetEnabled(false);
    EventManager::GunsFired(0.2f);
    EXPECT_EQ(FxPlayed(), 1);
    sounds->SetEnabled(true);
    sounds->FireSounds.clear();
    EventManager::GunsFired(0.2f);
    EXPECT_EQ(FxPlayed(), 1);
}

TEST_F(BattleSoundsTest, OnlyTheMusicVariantMatchingTheTreasureHuntPlays) {
    struct Case {
        TreasureID treasure;
        const char* playing;
    };
    for (Case c : {Case{TreasureID::None, "Sea"}, Case{TreasureID::Treasure_3, "Treasure"}}) {
        PlayerData::CurrentTreasureID = c.treasure;
        audio = Manager();
        // Both variants are in the scene in each round, and the treasure id is set before the step
        // in which they start. The one that does not match must leave the channel alone.
        for (bool treasure : {false, true}) {
            auto* music = engine::GameObject::Create("Music")->AddComponent<PlayMusic>();
            music->IsTreasureMusic = treasure;
            music->Clip = Clip(treasure ? "Treasure" : "Sea");
        }
        engine.Step();
        engine::AudioSource* source = audio->GetAudioSources(SoundType::Music);
        ASSERT_NE(source->clip(), nullptr);
        EXPECT_EQ(source->clip()->name(), c.playing);
        EXPECT_EQ(audio->CurrentMusic, source->clip());
        // The next round needs a new manager with an empty Music channel, or the clip of this
        // round could be mistaken for its result.
        engine.Reset();
        AudioManager::SetUnSafeInstance(nullptr);
    }
}

TEST_F(BattleSoundsTest, SceneMusicCanBeStoppedOrReplaced) {
    audio = Manager();
    auto sea = Clip("Sea");
    engine::GameObject::Create("Music")->AddComponent<PlayMusic>()->Clip = sea;
    engine.Step();
    engine::AudioSource* source = audio->GetAudioSources(SoundType::Music);
    EXPECT_TRUE(source->isPlaying());

    engine::GameObject* stop = engine::GameObject::Create("Stop");
    stop->SetActive(false);
    stop->AddComponent<StopMainMusic>();
    // The music stops on activation, without a frame in between.
    stop->SetActive(true);
    EXPECT_FALSE(source->isPlaying());

    audio->PlayMusic(Clip("Other"), 1.0f);
    auto* replace = engine::GameObject::Create("Boss")->AddComponent<RemoveBackgroundMusic>();
    replace->replaceWithMusic = true;
    replace->Clip = Clip("Boss");
    // The component was created active and its fields were filled in afterwards, so its work has
    // to happen in this step. It finds the one PlayMusic of the scene, stops the current track and
    // plays its own clip.
    engine.Step();
    EXPECT_EQ(replace->musicScripts.size(), 1u);
    EXPECT_EQ(source->clip()->name(), "Boss");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);  // 1.5 plays at full volume

    // With the clip the channel already holds, the stopped music is not started again.
    auto* same = engine::GameObject::Create("Again")->AddComponent<RemoveBackgroundMusic>();
    same->replaceWithMusic = true;
    same->Clip = source->clip();
    engine.Step();
    // The component first stops the music and then asks for the clip the channel already holds,
    // which PlayMusic ignores. The result is silence.
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace battle_sounds_test
