/*
 * Exercises how quality settings are chosen, applied, stored and edited. The fixture supplies an
 * empty data folder, a device memory size and recording services; tests then call the static
 * QualityManager directly or move the controls of a settings page. A change reaches the render
 * settings at once, while the manager writes its "QualityData" key on a save or when the page
 * closes. The record is static state, so a test that imitates a new run resets it and installs the
 * services again.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/StaticState.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/quality/QualityManager.h"
#include "game/foundation/quality/QualitySettingsUI.h"
#include "game/profile/api/IProfile.h"
#include "tests/support/RecordingScreens.h"

namespace quality_test {
namespace {

using Quorvale::Quality::QualityManager;
using Quorvale::Quality::UI::QualitySettingsUI;

// An empty preference store in its own folder, a device of `memory` MB, and services that
// record the difficulty flag and the click sounds.
// The profile's hard-mode flag, kept in the test.
class HardModeProfile : public IProfile {
public:
    // Keeps a reference, so a toggle on the page shows up in the fixture's `hardMode`, and a value
    // the test sets there is what the page reads.
    explicit HardModeProfile(bool& flag) : flag_(flag) {}
    bool HardMode() override { return flag_; }
    void SetHardMode(bool value) override { flag_ = value; }

private:
    bool& flag_;
};

// The default of 4096 MB lies above the 1024 MB limit, so a test that stores nothing starts at
// texture level 0.
class QualityTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Paths::DataDir();
        dir_ = std::filesystem::temp_directory_path() /
               ("saltreign-quality-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Paths::SetDataDir(dir_);
        engine::SystemInfo::SetSystemMemorySize(4096);
        InstallServices();
    }
    // Separate from SetUp because a test that resets the static state has to install both services
    // again; `screens` is then set to the new recorder.
    void InstallServices() {
        screens = &RecordingScreens::Install();
        providers::Provider<IProfile>::Install(std::make_unique<HardModeProfile>(hardMode));
    }
    void TearDown() override {
        // Reset while the data folder is still the test's own, so anything written here lands
        // there and not in the restored path. The folder is deleted last.
        engine.Reset();
        engine::SystemInfo::ClearOverrides();
        engine::Paths::SetDataDir(previous_);
        std::filesystem::remove_all(dir_);
    }

    engine::Slider* MakeSlider(const char* name, float max) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* slider = go->AddComponent<engine::Slider>();
        slider->SetMinValue(0);
        slider->SetMaxValue(max);
        slider->SetWholeNumbers(true);
        return slider;
    }

    // The page built inactive, its controls set, then opened.
    QualitySettingsUI* OpenPage(engine::Slider* aa, engine::Slider* texture, engine::Toggle* hard) {
        // The controls must be in place before activation, when the page reads them. Each of the
        // three may be null, and the page then works with the others.
        page_ = engine::GameObject::Create("QualityPage");
        page_->SetActive(false);
        auto* ui = page_->AddComponent<QualitySettingsUI>();
        ui->AntiAliasingSilder = aa;
        ui->TextureQuality = texture;
        ui->DifficulyToggle = hard;
        page_->SetActive(true);
        return ui;
    }
    // Going inactive is what makes the page store the record and detach its handlers. Needs an
    // earlier OpenPage, since page_ starts null.
    void ClosePage() { page_->SetActive(false); }

    engine::EngineTestHarness engine;
    bool hardMode = false;
    RecordingScreens* screens = nullptr;
    engine::GameObject* page_ = nullptr;
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// Up to and including 1024 MB gives level 2, more gives 0. Stored text that cannot be parsed falls
// back to the same rule: the cut-off record at 1024 MB reads as 2, the plain text at 2048 MB as 0.
TEST_F(QualityTest, AFreshRecordPicksTheTextureLevelFromTheDeviceMemory) {
    struct Case {
        int memory;
        const char* stored;  // nullptr: no key
        int level;
    };
    for (const Case& c :
         {Case{1024, nullptr, 2}, Case{1025, nullptr, 0}, Case{512, "", 2},
          Case{1024, "<QualityData><TextureQua", 2}, Case{2048, "not xml at all", 0}}) {
        SCOPED_TRACE(c.memory);
        // The reset drops the record loaded by the case before, and the key is deleted so that
        // only this case's text can be found.
        engine.Reset();
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetString("QualityData", c.stored);
        engine::SystemInfo::SetSystemMemorySize(c.memory);
        // No case expects 7, so reading back c.level proves that loading also wrote the render
        // limit. The first getter call below does the loading, after the memory size is set.
        engine::QualitySettings::SetMasterTextureLimit(7);
        EXPECT_EQ(QualityManager::TextureQuality(), c.level);
        EXPECT_EQ(QualityManager::AntiAliasing(), 0);
        EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), c.level);
    }
    // The second constructor applies the same rule.
    EXPECT_EQ(QualityManager::QualityData(1024).TextureQuality, 2);
    EXPECT_EQ(QualityManager::QualityData(1025).TextureQuality, 0);
}

TEST_F(QualityTest, SettingsRoundTripThroughThePreferenceStoreAsXml) {
    QualityManager::SetAntiAliasing(3);
    QualityManager::SetTextureQuality(1);
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 1);  // applied at once
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("QualityData"));     // stored only by Save
    QualityManager::Save();
    std::string xml = engine::PlayerPrefs::GetString("QualityData");
    EXPECT_NE(xml.find("<QualityData"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<AntiAliasing>3</AntiAliasing>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<TextureQuality>1</TextureQuality>"), std::string::npos) << xml;

    // A new run: the record comes back from the store, also after a restart of the store.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    // The store has just been written out, so the record survives in the files while the resets
    // forget it in memory.
    engine.Reset();
    engine::StaticState::ResetAll();
    InstallServices();
    EXPECT_EQ(QualityManager::AntiAliasing(), 3);
    EXPECT_EQ(QualityManager::TextureQuality(), 1);
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 1);
}

TEST_F(QualityTest, TheServiceReloadsTheStoredRecordWhenItStarts) {
    // Level 3 exists only in memory. The text put straight into the store wins on the first frame:
    // level 2 and anti-aliasing 1 replace it, and the render limit follows.
    QualityManager::SetTextureQuality(3);  // loaded, then changed without saving
    engine::PlayerPrefs::SetString("QualityData",
                                   "<QualityData><AntiAliasing>1</AntiAliasing>"
                                   "<TextureQuality>2</TextureQuality></QualityData>");
    engine.Step();  // the service's first frame
    EXPECT_EQ(QualityManager::TextureQuality(), 2);
    EXPECT_EQ(QualityManager::AntiAliasing(), 1);
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 2);
}

// The slider shows 3 minus the level: level 1 stands at 2, and moving to 3 gives level 0. Placing
// the slider on opening makes no click; moving it makes one.
TEST_F(QualityTest, TheTextureSliderRunsAgainstTheLevelAndAppliesAtOnce) {
    QualityManager::SetTextureQuality(1);
    engine::Slider* texture = MakeSlider("Texture", 3);
    OpenPage(nullptr, texture, nullptr);  // no anti-aliasing slider: the rest still works
    EXPECT_EQ(texture->value(), 2.0f);
    EXPECT_EQ(screens->sounds, 0);
    texture->SetValue(3);
    EXPECT_EQ(QualityManager::TextureQuality(), 0);
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 0);
    EXPECT_EQ(screens->sounds, 1);
}

// Opening copies the settings into the controls, texture as 3 - 0 = 3, without a click. Closing
// saves the record even though no control was changed.
TEST_F(QualityTest, OpeningAndClosingThePageStoresTheRecordAndPlaysNothing) {
    engine::Slider* aa = MakeSlider("AA", 4);
    engine::Slider* texture = MakeSlider("Texture", 3);
    auto* toggleObject = engine::GameObject::Create("Hard");
    toggleObject->AddComponent<engine::RectTransform>();
    auto* toggle = toggleObject->AddComponent<engine::Toggle>();
    hardMode = true;
    OpenPage(aa, texture, toggle);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(aa->value(), 0.0f);
    EXPECT_EQ(texture->value(), 3.0f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("QualityData"));
    ClosePage();
    EXPECT_EQ(screens->sounds, 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("QualityData"));  // a first visit creates the key

    // The handlers are detached once the page is closed.
    aa->SetValue(2);
    EXPECT_EQ(QualityManager::AntiAliasing(), 0);
    EXPECT_EQ(screens->sounds, 0);
}

// The toggle goes to the profile and not into the quality record. Each of the two control changes
// clicks once, hence 2, and the whole-number slider turns 2.6 into 3.
TEST_F(QualityTest, TheDifficultyToggleWritesTheProfileFlagButNoSettings) {
    auto* toggleObject = engine::GameObject::Create("Hard");
    toggleObject->AddComponent<engine::RectTransform>();
    auto* toggle = toggleObject->AddComponent<engine::Toggle>();
    engine::Slider* aa = MakeSlider("AA", 4);
    OpenPage(aa, nullptr, toggle);
    toggle->SetIsOn(true);
    EXPECT_TRUE(hardMode);
    aa->SetValue(2.6f);
    EXPECT_EQ(QualityManager::AntiAliasing(), 3);
    EXPECT_EQ(screens->sounds, 2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("QualityData"));  // only when the page closes
}

}  // namespace
}  // namespace quality_test
