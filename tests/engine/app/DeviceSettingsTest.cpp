/*
 * Applies a "device" block of settings and checks what SystemInfo and Screen report afterwards.
 * Valid values replace the machine's own, while empty, unknown or out-of-range ones leave them as
 * they were. Both classes are read through static calls, so the fixture clears the SystemInfo
 * overrides after each test.
 */
#include <gtest/gtest.h>

#include "engine/app/DeviceSettings.h"
#include "engine/core/StaticState.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/io/Settings.h"
#include "engine/render/Screen.h"

namespace engine::device_settings_test {
namespace {

class DeviceSettingsTest : public ::testing::Test {
protected:
    // Runs while the harness still exists, since gtest calls TearDown before the fixture's members
    // are destroyed.
    void TearDown() override { SystemInfo::ClearOverrides(); }
    EngineTestHarness engine;
};

TEST_F(DeviceSettingsTest, SettingsPoseAsAnotherDevice) {
    const Settings settings = Settings::FromText(R"({"device": {
        "language": "Japanese", "memory_mb": 1024, "model": "Tablet 7", "name": "Kitchen",
        "screen_width": 768, "screen_height": 1024, "orientation": "PortraitUpsideDown"}})");
    ApplyDeviceSettings(settings);
    EXPECT_EQ(SystemInfo::systemLanguage(), SystemLanguage::Japanese);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 1024);
    EXPECT_EQ(SystemInfo::deviceModel(), "Tablet 7");
    EXPECT_EQ(SystemInfo::deviceName(), "Kitchen");
    EXPECT_EQ(Screen::width(), 768);
    EXPECT_EQ(Screen::height(), 1024);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);

    // A new run starts with the window's own screen.
    StaticState::ResetAll();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(DeviceSettingsTest, EmptyOrUnknownValuesKeepTheMachinesFacts) {
    // Read before the settings are applied, as the real values depend on the machine running the
    // test.
    const SystemLanguage machineLanguage = SystemInfo::systemLanguage();
    const int machineMemory = SystemInfo::systemMemorySize();
    const Settings settings = Settings::FromText(R"({"device": {
        "language": "Klingon", "memory_mb": 0, "model": "", "screen_width": -5,
        "orientation": "Sideways"}})");
    ApplyDeviceSettings(settings);
    EXPECT_EQ(SystemInfo::systemLanguage(), machineLanguage);
    EXPECT_EQ(SystemInfo::systemMemorySize(), machineMemory);
    EXPECT_EQ(Screen::width(), 1280);
    // No orientation set: read from the screen's shape.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // With no orientation set, the answer follows the current size: 1280 by 720 is landscape, and
    // swapping the sides gives portrait.
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}

}  // namespace
}  // namespace engine::device_settings_test
