// The settings' own pages in the assembled harbour: the sound page's sliders set the channels'
// volumes as they are dragged and keep them once the page closes; the graphics page sets the
// renderer's texture level and the profile's hard mode, and keeps the graphics settings; the
// cloud page signs in and lists the saved games, the one in use marked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/serial/Xml.h"
#include "engine/ui/Slider.h"
#include "game/foundation/quality/QualityManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/SoundType.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/servicescreens/CloudRows.h"
#include "game/profile/servicescreens/CloudSettingsMenu.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace settings_pages_road_test {
namespace {

using Quorvale::Audio::AudioManager;
using Quorvale::Audio::SoundType;

class SettingsPagesRoadTest : public ::testing::Test {
protected:
    SettingsPagesRoadTest() { mainroad::PrepareRun(dataDir.path(), 4417); }
    ~SettingsPagesRoadTest() override { mainroad::TearDownRun(); }

    ::testing::AssertionResult Press(const char* name) {
        return mainroad::PressWhenFree(engine, finger, name);
    }
    static engine::Slider* SliderOf(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        return rect ? rect->GetComponent<engine::Slider>() : nullptr;
    }
    // The volume of `name` in the kept preferences, -1 when it is not there.
    static float KeptVolume(const std::string& name) {
        const std::string text = engine::PlayerPrefs::GetString("AudioVolumes", "");
        auto kept = text.empty()
                        ? nullptr
                        : engine::serial::FromXmlText<std::vector<AudioManager::AudioVolume>>(text);
        if (kept)
            for (const AudioManager::AudioVolume& entry : *kept)
                if (entry.Name == name) return entry.Volume;
        return -1.0f;
    }

    engine::TempFolder dataDir{"settingspagesroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(SettingsPagesRoadTest, TheSoundSlidersSetTheVolumesAndKeepThem) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(Press("SettingsButton"));
    ASSERT_EQ(mainroad::CurrentMenu(), "Settings");
    EXPECT_EQ(road::Finger::Shown("SoundPage"), nullptr) << "the page waits for its button";
    ASSERT_TRUE(Press("SoundButton"));
    ASSERT_NE(road::Finger::Shown("SoundPage"), nullptr);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(SliderOf("MusicSlider"), nullptr);
    ASSERT_NE(SliderOf("EffectsSlider"), nullptr);
    EXPECT_FLOAT_EQ(SliderOf("MusicSlider")->value(), audio->GetVolume(SoundType::Music))
        << "the sliders show the volumes as they are";

    // From each slider's middle a quarter of its width to the left: a quarter of full volume.
    const char* dragged[] = {"MusicSlider", "EffectsSlider"};
    for (const char* name : dragged) {
        SCOPED_TRACE(name);
        const engine::Rect rect = road::Finger::ScreenRect(*road::Finger::Shown(name));
        ASSERT_TRUE(finger.Swipe(name, {-rect.width * 0.25f, 0.0f}, 4));
        EXPECT_NEAR(SliderOf(name)->value(), 0.25f, 0.02f);
    }
    EXPECT_NEAR(audio->GetVolume(SoundType::Music), 0.25f, 0.02f);
    EXPECT_NEAR(audio->GetVolume(SoundType::FX), 0.25f, 0.02f);
    EXPECT_NEAR(audio->GetVolume(SoundType::Voice), 0.25f, 0.02f) << "the voices follow";
    EXPECT_FLOAT_EQ(audio->GetVolume(SoundType::UI), 1.0f) << "an untouched channel stays";

    ASSERT_TRUE(Press("DoneButton"));
    EXPECT_EQ(road::Finger::Shown("SoundPage"), nullptr);
    EXPECT_NEAR(KeptVolume("Music"), 0.25f, 0.02f) << "closing the page keeps the volumes";
    EXPECT_NEAR(KeptVolume("FX"), 0.25f, 0.02f);

    // Opened again, the page shows what was kept.
    ASSERT_TRUE(Press("SoundButton"));
    EXPECT_NEAR(SliderOf("MusicSlider")->value(), 0.25f, 0.02f);
}

TEST_F(SettingsPagesRoadTest, TheGraphicsPageSetsTheTexturesAndTheHardMode) {
    using Quorvale::Quality::QualityManager;
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_FALSE(Account::Instance()->HardMode);
    ASSERT_TRUE(Press("SettingsButton"));
    ASSERT_TRUE(Press("GraphicsButton"));
    ASSERT_NE(road::Finger::Shown("QualityPage"), nullptr);
    engine::Slider* texture = SliderOf("TextureSlider");
    ASSERT_NE(texture, nullptr);
    EXPECT_FLOAT_EQ(texture->value(), 3.0f - static_cast<float>(QualityManager::TextureQuality()))
        << "full resolution stands at the slider's right end";

    // To the left end: the smallest textures, at once.
    const engine::Rect rect = road::Finger::ScreenRect(*road::Finger::Shown("TextureSlider"));
    ASSERT_TRUE(finger.Swipe("TextureSlider", {-rect.width * 0.6f, 0.0f}, 4));
    EXPECT_FLOAT_EQ(texture->value(), 0.0f);
    EXPECT_EQ(QualityManager::TextureQuality(), 3);
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 3);

    ASSERT_TRUE(Press("HardModeToggle"));
    EXPECT_TRUE(Account::Instance()->HardMode);

    ASSERT_TRUE(Press("DoneButton"));
    EXPECT_NE(engine::PlayerPrefs::GetString("QualityData", "").find("<TextureQuality>3<"),
              std::string::npos)
        << "closing the page keeps the graphics settings: "
        << engine::PlayerPrefs::GetString("QualityData", "");
}

TEST_F(SettingsPagesRoadTest, TheCloudPageSignsInAndListsTheSavedGames) {
    using Quorvale::Cloud::UI::CloudSettingsMenu;
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(Press("SettingsButton"));
    ASSERT_TRUE(Press("CloudSavesButton"));
    ASSERT_NE(road::Finger::Shown("CloudPage"), nullptr);
    auto* menu = engine::Object::FindObjectOfType<CloudSettingsMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->rowItems.empty()) << "no rows while signed out";
    ASSERT_TRUE(Press("SignInButton"));
    ASSERT_TRUE(engine.StepUntil([&] { return !menu->rowItems.empty() && !menu->refreshingRows; },
                                 30 * 10));
    EXPECT_EQ(road::Finger::Shown("SignInButton"), nullptr) << "signed in";
    // This road's start leaves the saved games switched off: the list is empty, and its one
    // row says so, marked and not to be chosen.
    ASSERT_EQ(menu->rowItems.size(), 1u);
    Quorvale::Cloud::UI::CloudRowItem* row = menu->rowItems.front();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->DeviceText->text(), "No saved games found");
    EXPECT_TRUE(row->CurrentText->gameObject()->activeSelf());
    EXPECT_FALSE(row->Button->Interactable());
    ASSERT_TRUE(Press("RefreshButton"));
    EXPECT_TRUE(engine.StepUntil([&] { return !menu->rowItems.empty() && !menu->refreshingRows; },
                                 30 * 10));
    EXPECT_EQ(menu->rowItems.size(), 1u) << "a refresh rebuilds the rows, not adds to them";
    ASSERT_TRUE(Press("DoneButton"));
    EXPECT_EQ(road::Finger::Shown("CloudPage"), nullptr);
}

}  // namespace
}  // namespace settings_pages_road_test
