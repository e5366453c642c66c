// libFuzzer target: a localisation table read from its file.
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/i18n/LocalizationManager.h"
#include "tools/fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEnabled(false);
    fuzz::FreshFile("content/i18n/English.json", fuzz::Text(data, size));
    engine::Paths::SetContentDir(fuzz::ScratchFolder() / "content");
    // The manager's state outlasts one call; without the reset, a table loaded for an earlier
    // input could answer for this one.
    engine::LocalizationManager::Reset();
    // Gives the same locale for whatever variable is asked about, so a run does not depend on the
    // machine's own language settings.
    engine::LocalizationManager::SetEnvironmentReader(
        [](const char*) { return std::optional<std::string>("en_GB.UTF-8"); });
    (void)engine::LocalizationManager::GetTranslation("Hub/RECRUIT");
    (void)engine::LocalizationManager::LanguageCode("English");
    (void)engine::LocalizationManager::LanguageFromLocale("en_GB");
    return 0;
}
