/*
 * Overrides what the engine reports about the machine with values from the settings.
 * ApplyDeviceSettings reads one key after another and hands each usable value to SystemInfo or
 * Screen. Language and orientation are authored as text, so they pass through ApplyName, which
 * looks the text up among the enum names registered here. Each key stands by itself: one that is
 * absent or unusable does not stop the later ones.
 */
#include "engine/app/DeviceSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/io/Settings.h"
#include "engine/render/Screen.h"
#include "engine/serial/Fields.h"

// These strings are the spellings a settings text is matched against, so renaming one changes
// which settings work. "Unknown" is an entry like the others, so writing it sets that value and
// logs no warning.
SALTREIGN_ENUM(
    engine::SystemLanguage, "SystemLanguage", {engine::SystemLanguage::Afrikaans, "Afrikaans"},
    {engine::SystemLanguage::Arabic, "Arabic"}, {engine::SystemLanguage::Basque, "Basque"},
    {engine::SystemLanguage::Belarusian, "Belarusian"},
    {engine::SystemLanguage::Bulgarian, "Bulgarian"}, {engine::SystemLanguage::Catalan, "Catalan"},
    {engine::SystemLanguage::Chinese, "Chinese"}, {engine::SystemLanguage::Czech, "Czech"},
    {engine::SystemLanguage::Danish, "Danish"}, {engine::SystemLanguage::Dutch, "Dutch"},
    {engine::SystemLanguage::English, "English"}, {engine::SystemLanguage::Estonian, "Estonian"},
    {engine::SystemLanguage::Faroese, "Faroese"}, {engine::SystemLanguage::Finnish, "Finnish"},
    {engine::SystemLanguage::French, "French"}, {engine::SystemLanguage::German, "German"},
    {engine::SystemLanguage::Greek, "Greek"}, {engine::SystemLanguage::Hebrew, "Hebrew"},
    {engine::SystemLanguage::Hungarian, "Hungarian"},
    {engine::SystemLanguage::Icelandic, "Icelandic"},
    {engine::SystemLanguage::Indonesian, "Indonesian"},
    {engine::SystemLanguage::Italian, "Italian"}, {engine::SystemLanguage::Japanese, "Japanese"},
    {engine::SystemLanguage::Korean, "Korean"}, {engine::SystemLanguage::Latvian, "Latvian"},
    {engine::SystemLanguage::Lithuanian, "Lithuanian"},
    {engine::SystemLanguage::Norwegian, "Norwegian"}, {engine::SystemLanguage::Polish, "Polish"},
    {engine::SystemLanguage::Portuguese, "Portuguese"},
    {engine::SystemLanguage::Romanian, "Romanian"}, {engine::SystemLanguage::Russian, "Russian"},
    {engine::SystemLanguage::SerboCroatian, "SerboCroatian"},
    {engine::SystemLanguage::Slovak, "Slovak"}, {engine::SystemLanguage::Slovenian, "Slovenian"},
    {engine::SystemLanguage::Spanish, "Spanish"}, {engine::SystemLanguage::Swedish, "Swedish"},
    {engine::SystemLanguage::Thai, "Thai"}, {engine::SystemLanguage::Turkish, "Turkish"},
    {engine::SystemLanguage::Ukrainian, "Ukrainian"},
    {engine::SystemLanguage::Vietnamese, "Vietnamese"},
    {engine::SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {engine::SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {engine::SystemLanguage::Unknown, "Unknown"})

SALTREIGN_ENUM(engine::ScreenOrientation, "ScreenOrientation",
               {engine::ScreenOrientation::Unknown, "Unknown"},
               {engine::ScreenOrientation::Portrait, "Portrait"},
               {engine::ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
               {engine::ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
               {engine::ScreenOrientation::LandscapeRight, "LandscapeRight"},
               {engine::ScreenOrientation::AutoRotation, "AutoRotation"})

namespace engine {

namespace {

// E cannot be deduced from the arguments, so callers name it; Apply is deduced from the setter
// they pass.
template <class E, class Apply>
void ApplyName(const Settings& settings, const char* key, Apply apply) {
    const std::string text = settings.GetString(key);
    // An empty text counts as not set and returns before the lookup, so no warning is logged for
    // it.
    if (text.empty()) return;
    if (auto value = serial::EnumFromName<E>(text)) {
        apply(*value);
    } else {
        Log::Warning(std::string("Settings: \"") + text + "\" is not a known value of \"" + key +
                     "\"; keeping the device's own");
    }
}

}  // namespace

void ApplyDeviceSettings(const Settings& settings) {
    ApplyName<SystemLanguage>(settings, "device.language", &SystemInfo::SetSystemLanguage);
    // Zero and negative sizes are skipped, so the setter sees only positive megabytes.
    if (const auto mb = settings.GetInt("device.memory_mb"); mb > 0) {
        SystemInfo::SetSystemMemorySize(static_cast<int>(mb));
    }
    if (auto model = settings.GetString("device.model"); !model.empty()) {
        SystemInfo::SetDeviceModel(std::move(model));
    }
    if (auto name = settings.GetString("device.name"); !name.empty()) {
        SystemInfo::SetDeviceName(std::move(name));
    }
    const auto width = settings.GetInt("device.screen_width");
    const auto height = settings.GetInt("device.screen_height");
    // One dimension is enough to get here. The other, or one of 100000 and more, goes in as 0:
    // width 1920 with no height calls SetResolution(1920, 0). The upper bound also keeps the casts
    // to int in range.
    if (width > 0 || height > 0) {
        Screen::SetResolution(width > 0 && width < 100000 ? static_cast<int>(width) : 0,
                              height > 0 && height < 100000 ? static_cast<int>(height) : 0);
    }
    // A wrong name here only logs; the values applied above stay in force.
    ApplyName<ScreenOrientation>(settings, "device.orientation", &Screen::SetOrientation);
}

}  // namespace engine
