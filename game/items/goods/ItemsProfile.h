#pragma once

#include <map>
#include <memory>
#include <string>

// What the item rules read and write of the player's profile: the dynamic difficulty that AI
// ship stats take, the player's level, and the save store that keeps each upgrade item's total
// tier and the owned material cards. ItemsProfile holds the one in use; the profile installs
// its adapter when it is created. Until then (and after Set(nullptr)) MemoryItemsProfile
// answers: difficulty 1, level 0, and a store kept in memory for the run.
class IItemsProfile {
public:
    virtual ~IItemsProfile() = default;

    virtual float DynamicDifficulty() = 0;
    // 0-based, as the profile counts it.
    virtual int Level() = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

class ItemsProfile {
public:
    static IItemsProfile& Get();
    static void Set(std::shared_ptr<IItemsProfile> profile);

private:
    static inline std::shared_ptr<IItemsProfile> current_;
};

class MemoryItemsProfile : public IItemsProfile {
public:
    float DynamicDifficulty() override { return Difficulty; }
    int Level() override { return PlayerLevel; }
    int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override { ints_[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override {
        strings_[key] = value;
    }

    float Difficulty = 1.0f;
    int PlayerLevel = 0;

private:
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
};
