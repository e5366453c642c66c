/*
 * Looks up texts by key in per-language JSON tables, which are read from disk on first use and
 * then kept in one shared state. The first lookup settles the current language from the device's
 * locale; a key is then sought in that language's table and after it in the English one. Finding
 * the device language itself goes through the tables, since a locale is matched against the code
 * each table holds. Changing the language raises the event that labels listen to, and a reset
 * empties the state so that the next use settles the language again.
 */
#include "engine/i18n/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

Event<> LocalizationManager::OnLocalizeEvent;

namespace {

constexpr std::string_view kFallbackLanguage = "English";

struct Table {
    std::string code;
    // The transparent comparator lets a string_view key be found without building a std::string.
    std::map<std::string, std::string, std::less<>> terms;
};

struct State {
    bool initialised = false;
    std::string current;
    std::map<std::string, Table, std::less<>> tables;  // loaded on first use
    std::set<std::string, std::less<>> reportedMissing;
    std::vector<std::string> missingInOrder;
    LocalizationManager::EnvironmentReader environment;
};

State& S() {
    static State state;
    return state;
}

std::filesystem::path Folder() {
    return Paths::ContentDir() / "i18n";
}

// Reads one table; a damaged file or entry is logged and gives what could be read.
Table ReadTable(const std::string& language) {
    Table table;
    const auto path = Folder() / (language + ".json");
    std::string problem = "it cannot be read";
    std::optional<nlohmann::json> parsed;
    if (auto text = ReadWholeFile(path)) parsed = ParseJsonText(*text, &problem);
    if (parsed && !parsed->is_object()) problem = "it does not hold an object";
    if (!parsed || !parsed->is_object()) {
        Log::Error("Language table " + path.string() + " is not a JSON object (" + problem +
                   "); it has no texts");
        return table;
    }
    const nlohmann::json& json = *parsed;
    if (auto code = json.find("code"); code != json.end() && code->is_string()) {
        table.code = code->get<std::string>();
    }
    auto terms = json.find("terms");
    if (terms == json.end() || !terms->is_object()) {
        Log::Error("Language table " + path.string() + " has no \"terms\" object");
        return table;
    }
    for (const auto& [key, value] : terms->items()) {
        if (value.is_string()) {
            table.terms.emplace(key, value.get<std::string>());
        } else {
            Log::Warning("Language table " + path.string() + ": the text of \"" + key +
                         "\" is not a string; skipped");
        }
    }
    return table;
}

// The pointer stays valid until Reset, because a std::map does not move its elements when others
// are added. A damaged table is kept as well, with what could be read, so its errors are logged at
// load and not at each lookup.
const Table* TableFor(std::string_view language) {
    auto& s = S();
    if (auto it = s.tables.find(language); it != s.tables.end()) return &it->second;
    // Checked after the cache because HasLanguage lists the folder on each call.
    if (!LocalizationManager::HasLanguage(language)) return nullptr;
    auto [it, inserted] = s.tables.emplace(std::string(language), ReadTable(std::string(language)));
    return &it->second;
}

std::optional<std::string> ReadEnvironment(const char* name) {
    if (S().environment) return S().environment(name);
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

void EnsureInitialised() {
    auto& s = S();
    if (s.initialised) return;
    s.initialised = true;
    Engine::AddResetHook("i18n.LocalizationManager", [] { LocalizationManager::Reset(); });
    s.current = LocalizationManager::DeviceLanguage();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

const std::string& LocalizationManager::CurrentLanguage() {
    EnsureInitialised();
    return S().current;
}

bool LocalizationManager::SetCurrentLanguage(std::string_view language) {
    EnsureInitialised();
    if (!HasLanguage(language)) {
        Log::Warning("No language table for \"" + std::string(language) +
                     "\"; the language stays " + S().current);
        return false;
    }
    // Choosing the current language again succeeds without raising the event, so the labels do not
    // rewrite their text.
    if (S().current == language) return true;
    S().current = std::string(language);
    OnLocalizeEvent.Invoke();
    return true;
}

bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& out) {
    EnsureInitialised();
    // With Portuguese current, a key its table lacks is looked up in English next; `out` is left
    // untouched when both miss.
    for (std::string_view language : {std::string_view(S().current), kFallbackLanguage}) {
        if (const Table* table = TableFor(language)) {
            if (auto it = table->terms.find(term); it != table->terms.end()) {
                out = it->second;
                return true;
            }
        }
    }
    return false;
}

std::string LocalizationManager::GetTranslation(std::string_view term) {
    std::string text;
    if (TryGetTranslation(term, text)) return text;
    // The set lets a key through once and the vector keeps the order: asking for missing keys A,
    // B, A logs two warnings and lists A, B.
    if (S().reportedMissing.insert(std::string(term)).second) {
        S().missingInOrder.emplace_back(term);
        Log::Warning("Missing localisation key \"" + std::string(term) + "\"");
    }
    return std::string(term);
}

const std::vector<std::string>& LocalizationManager::MissingKeys() {
    return S().missingInOrder;
}

std::vector<std::string> LocalizationManager::GetAllLanguages() {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") {
            out.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting also makes the choice in LanguageFromLocale
    // repeatable when two tables share a code.
    std::sort(out.begin(), out.end());
    return out;
}

bool LocalizationManager::HasLanguage(std::string_view language) {
    // Only names of existing tables are ever turned into paths.
    const auto all = GetAllLanguages();
    return std::find(all.begin(), all.end(), language) != all.end();
}

std::string LocalizationManager::LanguageCode(std::string_view language) {
    const Table* table = TableFor(language);
    return table ? table->code : std::string();
}

std::string LocalizationManager::LanguageFromLocale(std::string_view locale) {
    // "pt_BR.UTF-8@euro" → "pt"
    const std::string code = Lower(locale.substr(0, locale.find_first_of("_.@-")));
    // A locale such as "_BR" leaves nothing before the separator, and without this check it would
    // match a table that gives no code, whose code is empty too.
    if (code.empty()) return {};
    for (const auto& language : GetAllLanguages()) {
        if (Lower(LanguageCode(language)) == code) return language;
    }
    return {};
}

std::string LocalizationManager::DeviceLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = ReadEnvironment(name);
        // The first variable that is not empty decides alone: with LC_ALL set to a locale no table
        // matches, LANG is not consulted and the result is English.
        if (!value || value->empty()) continue;
        auto language = LanguageFromLocale(*value);
        return language.empty() ? std::string(kFallbackLanguage) : language;
    }
    return std::string(kFallbackLanguage);
}

void LocalizationManager::SetEnvironmentReader(EnvironmentReader reader) {
    S().environment = std::move(reader);
}

// The environment reader and the event's listeners stay, and no event is raised here.
void LocalizationManager::Reset() {
    auto& s = S();
    s.initialised = false;
    s.current.clear();
    s.tables.clear();
    s.reportedMissing.clear();
    s.missingInOrder.clear();
}

}  // namespace engine
