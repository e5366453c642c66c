/*
 * Keeps typed values in one map behind one mutex and moves them to and from a JSON file. Calls
 * that read or change values take the lock and run LoadLocked first, so the file is read once, on
 * first use, until ResetCache. Changes only mark the store dirty; Save then writes the whole map.
 * The three types share one set of keys, so setting a float under an int's key replaces the int.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// Guards the map and both flags. It is not recursive, so code that holds it must not call a public
// method that locks.
std::mutex g_mutex;
// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, Value, std::less<>> g_values;
bool g_loaded = false;
bool g_dirty = false;
// The preferences are read again from the next data folder.
SALTREIGN_RESET_STATIC(g_values, engine::PlayerPrefs::ResetCache());
// What was set and not yet written is gone when the program ends: the next start reads the file.
SALTREIGN_RESTART_WITH("player prefs", engine::PlayerPrefs::ResetCache());

std::filesystem::path PrefsFile() {
    return Paths::DataDir() / "prefs.json";
}

// Keeps the file as it was read under another name, so that the next save, which writes
// only what could be read, loses nothing for good.
void KeepAside(const std::filesystem::path& file, bool move) {
    std::string error;
    // A move leaves nothing at the old path, while a copy leaves the original in place. A failure
    // is only logged, and loading goes on either way.
    const auto kept =
        move ? MoveFileAside(file, ".bad", &error) : CopyFileAside(file, ".bad", &error);
    if (!kept) {
        Log::Error("PlayerPrefs: cannot keep a copy of " + file.string() + " aside: " + error);
    } else {
        Log::Error("PlayerPrefs: the file as it was read was kept as " + kept->string());
    }
}

bool ReadFloatEntry(const nlohmann::json& v, float& out) {
    if (v.is_number()) {
        double d = v.get<double>();
        // Checked as a double, before the cast: 1e39 is a valid double but lies beyond the largest
        // float, about 3.4e38, so the entry is refused.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (v.is_string()) {
        // JSON has no numbers for these three values; the spellings must match those FloatToJson
        // writes.
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "Infinity")
            out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

// Reads one section ("ints", "floats", "strings"); false when the file's layout is broken.
template <typename Read>
bool ReadSection(const nlohmann::json& root, const char* section, const std::string& file,
                 bool& refused, Read read) {
    auto it = root.find(section);
    // A missing section counts as an empty one, not as damage.
    if (it == root.end()) return true;
    if (!it->is_object()) return false;
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        if (!read(entry.key(), entry.value())) {
            // Only ever set, never cleared, so one bad entry in any section is still known after
            // all three are read. The loop goes on to the remaining entries.
            refused = true;
            Log::Warning("PlayerPrefs: " + file + ": the value of \"" + entry.key() + "\" in \"" +
                         section + "\" is unreadable; it is left out");
        }
    }
    return true;
}

// The caller must hold g_mutex.
void LoadLocked() {
    if (g_loaded) return;
    // Set before the file is read, so a missing or damaged file is not tried again on each call.
    g_loaded = true;
    g_values.clear();
    g_dirty = false;
    const std::filesystem::path file = PrefsFile();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::string readError;
    const std::optional<std::string> text = ReadWholeFile(file, &readError);
    nlohmann::json root;
    // Stays empty as long as the file is good; any text in it sends the load to the damaged branch
    // below.
    std::string problem;
    if (!text) {
        problem = readError.empty() ? "it cannot be read" : readError;
    } else if (auto parsed = ParseJsonText(*text, &problem)) {
        root = std::move(*parsed);
        if (!root.is_object()) problem = "it does not hold an object";
    }
    bool refused = false;
    // Filled apart from g_values, so a file that turns out broken halfway leaves no partial set
    // behind.
    std::map<std::string, Value, std::less<>> values;
    const std::string name = file.string();
    if (problem.empty()) {
        bool ok = ReadSection(
            root, "ints", name, refused, [&](const std::string& k, const nlohmann::json& v) {
                // Large unsigned numbers are refused before the signed read: 18446744073709551615
                // would otherwise wrap to -1 and pass the range check below.
                if (!v.is_number_integer() ||
                    (v.is_number_unsigned() &&
                     v.get<std::uint64_t>() > std::numeric_limits<int>::max())) {
                    return false;
                }
                auto i = v.get<std::int64_t>();
                if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
                    return false;
                }
                values[k] = static_cast<int>(i);
                return true;
            });
        // A broken section stops the later ones from being read. A key found in several sections
        // keeps the last value: floats replace ints, and strings replace both.
        ok = ok && ReadSection(root, "floats", name, refused,
                               [&](const std::string& k, const nlohmann::json& v) {
                                   float f = 0;
                                   if (!ReadFloatEntry(v, f)) return false;
                                   values[k] = f;
                                   return true;
                               });
        ok = ok && ReadSection(root, "strings", name, refused,
                               [&](const std::string& k, const nlohmann::json& v) {
                                   if (!v.is_string()) return false;
                                   values[k] = v.get<std::string>();
                                   return true;
                               });
        if (!ok) problem = "a section is not an object";
    }
    if (!problem.empty()) {
        Log::Error("PlayerPrefs: " + name + " is damaged: " + problem + "; starting empty");
        KeepAside(file, true);
        return;
    }
    // Here the original stays in place and the readable entries are used; the copy keeps the
    // refused ones, which the next written save drops.
    if (refused) KeepAside(file, false);
    g_values = std::move(values);
}

// T has to be exactly one of the types in Value. The result is a copy made under the lock, so
// later changes by other threads do not touch it.
template <typename T>
T Get(std::string_view key, T defaultValue) {
    std::lock_guard lock(g_mutex);
    LoadLocked();
    auto it = g_values.find(key);
    if (it == g_values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    std::lock_guard lock(g_mutex);
    LoadLocked();
    auto it = g_values.find(key);
    if (it == g_values.end()) {
        g_values.emplace(std::string(key), std::move(value));
    } else {
        // Assigning the variant may also change the type held under the key.
        it->second = std::move(value);
    }
    // Set even when the new value equals the old one, so the next Save writes.
    g_dirty = true;
}

// The library would write a non-finite number as null, which ReadFloatEntry refuses, so these go
// out as text.
nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f < 0 ? "-Infinity" : "Infinity";
    return f;
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(g_mutex);
    LoadLocked();
    // True for a value of any type, so a typed getter may still return its default for this key.
    return g_values.find(key) != g_values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(g_mutex);
    LoadLocked();
    auto it = g_values.find(key);
    // Deleting an absent key changes nothing and causes no write.
    if (it == g_values.end()) return;
    g_values.erase(it);
    g_dirty = true;
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(g_mutex);
    LoadLocked();
    g_values.clear();
    // The file keeps its old content until Save replaces it with three empty sections.
    g_dirty = true;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // The default becomes a std::string so that T is deduced as the type the variant holds.
    return Get(key, std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::Save() {
    // Held through the file write as well, so other callers wait until it ends.
    std::lock_guard lock(g_mutex);
    LoadLocked();
    if (!g_dirty) return true;
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json floats = nlohmann::json::object();
    nlohmann::json strings = nlohmann::json::object();
    for (const auto& [key, value] : g_values) {
        if (const int* i = std::get_if<int>(&value)) {
            ints[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            floats[key] = FloatToJson(*f);
        } else {
            strings[key] = std::get<std::string>(value);
        }
    }
    // Each element is a pair that starts with a string, which makes the library build an object,
    // not an array. Empty sections are written too.
    nlohmann::json root = {{"ints", ints}, {"floats", floats}, {"strings", strings}};
    // Text that is not valid UTF-8 is written with replacement characters, not refused.
    std::string bytes = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    const std::filesystem::path file = PrefsFile();
    if (!WriteFileAtomically(file, bytes, &error)) {
        Log::Error("PlayerPrefs: cannot save " + file.string() + ": " + error);
        // g_dirty stays set on this path, so the next Save tries again.
        return false;
    }
    g_dirty = false;
    return true;
}

std::string PlayerPrefs::FilePath() {
    return PrefsFile().string();
}

void PlayerPrefs::ResetCache() {
    std::lock_guard lock(g_mutex);
    g_values.clear();
    // This is what makes the next call read the file again.
    g_loaded = false;
    g_dirty = false;
}

}  // namespace engine
