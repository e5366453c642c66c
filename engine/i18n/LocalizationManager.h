#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Texts by key in the current language. Each language is one table under content/i18n/,
// named after the language ("English.json"):
//
//   {"language": "English", "code": "en", "terms": {"Hub/RECRUIT": "Recruit", ...}}
//
// Keys ("terms") have the form area, slash, key. English is complete; a key missing from the
// current language falls back to English, and a key missing there too passes through: the key
// itself is returned (and logged once), so it shows on screen. Placeholders are filled by the
// caller. The first use picks the device's language when there is a table for it, else
// English. Main thread only.
class LocalizationManager {
public:
    static const std::string& CurrentLanguage();
    // Makes `language` current and raises OnLocalizeEvent when it changed. False (logged,
    // nothing changes) when there is no table of that name.
    static bool SetCurrentLanguage(std::string_view language);

    static std::string GetTranslation(std::string_view term);
    // False when neither the current language nor English has the term.
    static bool TryGetTranslation(std::string_view term, std::string& out);
    // The terms asked for with no text in any table, since the tables were last reset, in the
    // order they were first asked for (each is what a label showed raw).
    static const std::vector<std::string>& MissingKeys();

    // The languages that have a table, in name order.
    static std::vector<std::string> GetAllLanguages();
    static bool HasLanguage(std::string_view language);
    // The two-letter code a table gives its language ("pt"); empty when unknown.
    static std::string LanguageCode(std::string_view language);

    // Raised after the current language changed; every label re-reads its text.
    static Event<> OnLocalizeEvent;

    // The game's language for a system locale ("pt_BR.UTF-8" → "Portuguese"), by the tables'
    // codes; empty when no table has that language.
    static std::string LanguageFromLocale(std::string_view locale);
    // The device's language: the locale in LC_ALL, else LC_MESSAGES, else LANG, mapped as
    // above; "English" when none is set or none has a table.
    static std::string DeviceLanguage();
    // Where the environment is read (tests inject one); nullptr goes back to the process's.
    using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;
    static void SetEnvironmentReader(EnvironmentReader reader);

    // Forgets the loaded tables and the current language (the next use starts over). Also
    // run by Engine::Reset.
    static void Reset();
};

}  // namespace engine
