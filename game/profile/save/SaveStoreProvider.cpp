/*
 * Passes each call straight to the static SecurePlayerPrefs and holds no data itself, so separate
 * instances work on the same store.
 */
#include "game/profile/save/SaveStoreProvider.h"

#include "game/profile/save/SecurePlayerPrefs.h"

int SaveStoreProvider::GetInt(const std::string& key, int defaultValue) {
    return SecurePlayerPrefs::GetInt(key, defaultValue);
}

void SaveStoreProvider::SetInt(const std::string& key, int value) {
    SecurePlayerPrefs::SetInt(key, value);
}

void SaveStoreProvider::Save() {
    SecurePlayerPrefs::Save();
}
