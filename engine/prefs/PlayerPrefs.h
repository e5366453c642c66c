#pragma once

#include <string>
#include <string_view>

namespace engine {

// The plain key-value preference store of the original platform: int, float and text values
// by key, in one file ("prefs.json" in the data folder), read on first use and written whole
// and atomically by Save. A value read as another type than it was set gives the caller's
// default (an int is not a float). A damaged file reads as empty, is logged and is moved
// aside ("prefs.json.bad") so that the next Save does not overwrite it; a file with entries
// that cannot be read (left out) is copied aside the same way before anything is written over
// it. Thread-safe.
class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // Writes the file when anything changed since the last write; false when the write failed
    // (logged; the values stay in memory and the old file stays whole).
    static bool Save();

    // The file the store reads and writes.
    static std::string FilePath();
    // Forgets the values in memory without saving; the next use reads the file again (for
    // tests that change the data folder).
    static void ResetCache();
};

}  // namespace engine
