#pragma once

#include <string>

#include "game/profile/api/ISaveStore.h"

// The save store over the secure player preferences.
class SaveStoreProvider : public ISaveStore {
public:
    int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    void Save() override;
};
