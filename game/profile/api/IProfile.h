#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"

enum class SkillNames : int;

// What a multiplayer save sends of the player: the stat multipliers (damage, speed, health) and
// the skill multipliers of the two slots' skills.
struct MatchMultipliers {
    float damage = 1.0f, speed = 1.0f, health = 1.0f;
    std::array<float, 2> skills{0.0f, 0.0f};
};

// What the analytics' level-up event reads of the player.
struct ProfileSummary {
    int level = 0;
    std::string shipName;  // display name of the current player ship
    std::int64_t gold = 0;
    std::int64_t gems = 0;
};

// The player's profile as the libraries below it reach it: the level, the gold, the experience
// curve, the statistics, the hard-mode flag, the quartermaster and what the analytics and the
// multiplayer saves read of it.
class IProfile {
public:
    static constexpr std::string_view kName = "IProfile";
    virtual ~IProfile() = default;

    // The 0-based level (0 without a profile).
    virtual int Level() {
        providers::Unbuilt("IProfile::Level");
        return 0;
    }
    virtual void SetLevel(int level) {
        (void)level;
        providers::Unbuilt("IProfile::SetLevel");
    }
    virtual int HardCurrency() {
        providers::Unbuilt("IProfile::HardCurrency");
        return 0;
    }
    virtual void SetHardCurrency(int gold) {
        (void)gold;
        providers::Unbuilt("IProfile::SetHardCurrency");
    }
    // Adds gold through the profile's gold counter (fly-in effect and earn report).
    virtual void AddGold(int gold) {
        (void)gold;
        providers::Unbuilt("IProfile::AddGold");
    }
    // The experience the curve asks for the level-up from 0-based `level` (0 when unknown).
    virtual int XpRequiredForLevelUp(int level) {
        (void)level;
        providers::Unbuilt("IProfile::XpRequiredForLevelUp");
        return 0;
    }
    // The profile gains experience with the premium and power-up bonuses off.
    virtual void GainExperience(int amount) {
        (void)amount;
        providers::Unbuilt("IProfile::GainExperience");
    }
    // A player statistic and the achievement collection of the same name grow by `amount`.
    virtual void IncrementStat(const std::string& name, int amount) {
        (void)name;
        (void)amount;
        providers::Unbuilt("IProfile::IncrementStat");
    }
    // The hard-mode flag of the settings page (false without a profile).
    virtual bool HardMode() {
        providers::Unbuilt("IProfile::HardMode");
        return false;
    }
    virtual void SetHardMode(bool value) {
        (void)value;
        providers::Unbuilt("IProfile::SetHardMode");
    }
    // The chosen quartermaster: 0 the man, 1 the woman; -1 none (the dialogue keeps the
    // character it was asked for).
    virtual int QuartermasterGender() {
        providers::Unbuilt("IProfile::QuartermasterGender");
        return -1;
    }
    // The multipliers a multiplayer save sends for the two equipped skills (all neutral
    // without a profile).
    virtual MatchMultipliers NetworkMultipliers(SkillNames first, SkillNames second) {
        (void)first;
        (void)second;
        providers::Unbuilt("IProfile::NetworkMultipliers");
        return {};
    }
    // The profile the analytics events read; none: the level-up event is not sent.
    virtual std::optional<ProfileSummary> Summary() {
        providers::Unbuilt("IProfile::Summary");
        return std::nullopt;
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IProfile, Level);
        SALTREIGN_UNBUILT(out, P, IProfile, SetLevel);
        SALTREIGN_UNBUILT(out, P, IProfile, HardCurrency);
        SALTREIGN_UNBUILT(out, P, IProfile, SetHardCurrency);
        SALTREIGN_UNBUILT(out, P, IProfile, AddGold);
        SALTREIGN_UNBUILT(out, P, IProfile, XpRequiredForLevelUp);
        SALTREIGN_UNBUILT(out, P, IProfile, GainExperience);
        SALTREIGN_UNBUILT(out, P, IProfile, IncrementStat);
        SALTREIGN_UNBUILT(out, P, IProfile, HardMode);
        SALTREIGN_UNBUILT(out, P, IProfile, SetHardMode);
        SALTREIGN_UNBUILT(out, P, IProfile, QuartermasterGender);
        SALTREIGN_UNBUILT(out, P, IProfile, NetworkMultipliers);
        SALTREIGN_UNBUILT(out, P, IProfile, Summary);
    }
};
