/*
 * Checks the two text parsers behind the system facts, then the facts themselves as replaced by
 * setters. The parsers take their text as an argument, so their tests give the same result on any
 * machine. The last test reads the real machine, replaces its values and relies on an engine reset
 * to bring the real ones back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace engine::system_info_test {
namespace {

TEST(SystemInfoTest, LocaleNamesTheLanguage) {
    struct Case {
        const char* locale;
        // Empty when the locale text is empty and so says nothing; a locale that names a language
        // not known here gives Unknown instead.
        std::optional<SystemLanguage> language;
    };
    const Case cases[] = {
        {"en_GB.UTF-8", SystemLanguage::English},
        {"fr_FR.UTF-8", SystemLanguage::French},
        {"de_DE@euro", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"it_IT", SystemLanguage::Italian},
        {"tr_TR.UTF-8", SystemLanguage::Turkish},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemInfo::LanguageFromLocale(c.locale), c.language);
    }
}

TEST(SystemInfoTest, MemoryFromMeminfo) {
    // The kB figure is divided by 1024: 2097152 / 1024 = 2048. A missing line or a value that is
    // no number gives nullopt, not 0.
    EXPECT_EQ(SystemInfo::MemoryFromMeminfo("MemTotal:        2097152 kB\nMemFree: 1 kB\n"), 2048);
    EXPECT_EQ(SystemInfo::MemoryFromMeminfo("MemFree: 1 kB\n"), std::nullopt);
    EXPECT_EQ(SystemInfo::MemoryFromMeminfo("MemTotal: lots\n"), std::nullopt);
    EXPECT_EQ(SystemInfo::MemoryFromMeminfo(""), std::nullopt);
}

TEST(SystemInfoTest, ReplacedFactsHoldUntilTheEngineResets) {
    EngineTestHarness engine;
    // Read before anything is replaced, since these are what the reset must restore; their values
    // differ by machine, so only loose bounds are checked.
    const int machineMemory = SystemInfo::systemMemorySize();
    const std::string machineName = SystemInfo::deviceName();
    EXPECT_GE(machineMemory, 0);
    EXPECT_FALSE(SystemInfo::deviceModel().empty());

    SystemInfo::SetSystemLanguage(SystemLanguage::Korean);
    SystemInfo::SetSystemMemorySize(1024);
    SystemInfo::SetDeviceModel("Phone X");
    SystemInfo::SetDeviceName("Anne's phone");
    // Set through SystemInfo but read through Application: both must give the same replaced value.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 1024);
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone X");
    EXPECT_EQ(SystemInfo::deviceName(), "Anne's phone");

    engine.Reset();
    EXPECT_EQ(SystemInfo::systemMemorySize(), machineMemory);
    EXPECT_EQ(SystemInfo::deviceName(), machineName);
}

}  // namespace
}  // namespace engine::system_info_test
