/*
 * Forwards each ILoadSave call straight to the static engine::PlayerPrefs and keeps no state, so
 * every instance works on the same store. Keys pass through without a prefix, so two callers using
 * the same key share one entry.
 */
#include "game/foundation/core/PlayerPrefsLoadSave.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Quorvale::Utility {

bool PlayerPrefsLoadSave::HasKey(std::string_view key) {
    return engine::PlayerPrefs::HasKey(key);
}
int PlayerPrefsLoadSave::GetInt(std::string_view key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}
std::string PlayerPrefsLoadSave::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}
float PlayerPrefsLoadSave::GetFloat(std::string_view key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}
void PlayerPrefsLoadSave::SetInt(std::string_view key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}
void PlayerPrefsLoadSave::SetString(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}
void PlayerPrefsLoadSave::SetFloat(std::string_view key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
}
// Reaches the whole store, including keys written by code that never used this class; Clear(key)
// is the narrow form.
void PlayerPrefsLoadSave::ClearAll() {
    engine::PlayerPrefs::DeleteAll();
}
void PlayerPrefsLoadSave::Clear(std::string_view key) {
    engine::PlayerPrefs::DeleteKey(key);
}
// No setter or clear above calls this, so a caller that needs its changes flushed calls it after
// them.
void PlayerPrefsLoadSave::Save() {
    engine::PlayerPrefs::Save();
}

}  // namespace Quorvale::Utility
