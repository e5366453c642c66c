#pragma once

#include <optional>
#include <string>

#include "game/profile/api/IProfile.h"

// The profile (Account), its experience curve, the player statistics and the economy's gold of
// a level.
class ProfileProvider : public IProfile {
public:
    int Level() override;
    void SetLevel(int level) override;
    int HardCurrency() override;
    void SetHardCurrency(int gold) override;
    void AddGold(int gold) override;
    int XpRequiredForLevelUp(int level) override;
    void GainExperience(int amount) override;
    void IncrementStat(const std::string& name, int amount) override;
    bool HardMode() override;
    void SetHardMode(bool value) override;
    int QuartermasterGender() override;
    MatchMultipliers NetworkMultipliers(SkillNames first, SkillNames second) override;
    std::optional<ProfileSummary> Summary() override;
};
