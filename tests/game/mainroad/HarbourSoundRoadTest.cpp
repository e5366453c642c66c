// The warehouse's hush on the road: its menu lowers the harbour's sound effects below the
// player's own volume while it is open and brings them back to it when it closes; the player's
// volume setting itself is never touched, and a muted channel stays muted.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "game/presentation/audio/AudioManager.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace harbour_sound_road_test {
namespace {

using Quorvale::Audio::AudioManager;

constexpr int kFps = 30;

class HarbourSoundRoadTest : public ::testing::Test {
protected:
    HarbourSoundRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 1122);
        engine::Screen::SetResolution(1280, 720);
    }
    ~HarbourSoundRoadTest() override { mainroad::TearDownRun(); }

    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }

    // The sound effects' level in the mixer, dB.
    static float EffectsLevel() {
        float db = 0.0f;
        AudioManager* audio = AudioManager::Instance();
        EXPECT_TRUE(audio && audio->MasterMixer && audio->MasterMixer->GetFloat("FX", db));
        return db;
    }
    static float PlayersEffectsVolume() {
        for (const auto& volume : AudioManager::Instance()->AudioVolumes)
            if (volume.Name == "FX") return volume.Volume;
        return -1.0f;
    }

    engine::TempFolder dataDir{"harboursound"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / kFps};
    road::Finger finger{script, engine};
};

TEST_F(HarbourSoundRoadTest, TheWarehouseHushesTheEffectsBelowThePlayersVolumeWhileItIsOpen) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    engine.Step(2);  // the sound service has read the saved volumes
    ASSERT_GE(PlayersEffectsVolume(), 0.0f);
    for (float chosen : {0.5f, 0.0f}) {
        SCOPED_TRACE(chosen);
        audio->SetVolume("FX", chosen);  // as the sound settings set it
        const float own = AudioManager::VolumeToDecibels(chosen);
        EXPECT_NEAR(EffectsLevel(), own, 0.01f);

        Press("WarehouseButton");
        ASSERT_TRUE(
            engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, kFps * 2));
        engine.StepSeconds(1.5f);
        EXPECT_NEAR(EffectsLevel(), std::max(-80.0f, own - 12.0f), 0.01f)
            << "12 dB below the player's own level";
        EXPECT_FLOAT_EQ(PlayersEffectsVolume(), chosen) << "the player's setting stays";

        Press("Close");
        ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, kFps * 2));
        engine.StepSeconds(1.5f);
        EXPECT_NEAR(EffectsLevel(), own, 0.01f) << "back to the player's level";
        EXPECT_FLOAT_EQ(PlayersEffectsVolume(), chosen);
    }
}

}  // namespace
}  // namespace harbour_sound_road_test
