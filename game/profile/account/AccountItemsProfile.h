#pragma once

#include <string>

#include "game/items/goods/ItemsProfile.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

// The item rules' view of the live profile: its dynamic difficulty and level, and the save
// store. Installed by the Account while it is the live profile.
class AccountItemsProfile : public IItemsProfile {
public:
    explicit AccountItemsProfile(Account& account) : account_(account) {}

    float DynamicDifficulty() override { return account_.DynamicDifficulty(); }
    int Level() override { return account_.Level(); }
    int GetInt(const std::string& key, int defaultValue) override {
        return SecurePlayerPrefs::GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override {
        SecurePlayerPrefs::SetInt(key, value);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        return SecurePlayerPrefs::GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override {
        SecurePlayerPrefs::SetString(key, value);
    }

private:
    Account& account_;
};
