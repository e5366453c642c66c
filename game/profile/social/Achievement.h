#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/serial/Fields.h"

namespace Quorvale::SocialPlatforms {

// Single: complete when the counter meets the condition; Step: when it reaches the goal.
enum class AchievementProgressType : int { Single = 0, Step = 1 };
enum class RuleCondition : int { GreaterOrEqual = 0, Equal = 1, SmallerOrEqual = 2 };

// One platform achievement's progress. The counter is written through SetCurrent, which for a
// constrained Single record only lets it move toward the condition.
class Achievement {
public:
    std::string Name;
    std::string Collection = "none";
    AchievementProgressType ProgressType = AchievementProgressType::Single;
    RuleCondition Condition = RuleCondition::GreaterOrEqual;
    bool ConstraintValues = false;
    int Goal = 0;
    bool AllowReset = false;
    bool Completed = false;

    int Current() const { return current; }
    void SetCurrent(int value) { current = ValidateInput(value, ConstraintValues); }

    // Percent of the goal, cut toward zero; a goal of 0 counts as reached (100).
    int Progress() const;
    // current / Goal; a goal of 0 counts as reached (1).
    float ProgressRatio() const;

    // Recomputes and answers Completed (false, unchanged, for an unknown type).
    bool Validate();
    // The Single comparison, not stored.
    bool ValidateSingle() const;
    // The value a write of `value` would store, without the ConstraintValues test.
    int ValidateInput(int value) const { return ValidateInput(value, true); }
    // Clears the counter unless the record is protected (then a warning).
    void Reset();
    // A copy of every member but ConstraintValues.
    static std::shared_ptr<Achievement> Copy(const Achievement& record);

    template <typename V>
    void Visit(V& visitor_) {
        visitor_("Name", Name);
        visitor_("Collection", Collection);
        visitor_("ProgressType", ProgressType);
        visitor_("Condition", Condition);
        visitor_("ConstraintValues", ConstraintValues);
        visitor_("Goal", Goal);
        visitor_("AllowReset", AllowReset);
        visitor_("Completed", Completed);
        visitor_("Current", current);
    }
    static constexpr std::string_view kSerialName = "Quorvale.SocialPlatforms.Achievement";

private:
    int ValidateInput(int value, bool constrained) const;
    int current = 0;
};

enum class LeaderboardOrder : int { HigherIsBetter = 0, LowerIsBetter = 1 };

// One platform leaderboard's best score.
class LeaderboardStat {
public:
    std::string Name;
    std::int64_t Score() const { return score; }
    LeaderboardOrder Order = LeaderboardOrder::HigherIsBetter;

    // Keeps the better of the two by Order.
    void SetScore(std::int64_t value);

    template <typename V>
    void Visit(V& visitor_) {
        visitor_("Name", Name);
        visitor_("Score", score);
        visitor_("Order", Order);
    }
    static constexpr std::string_view kSerialName = "Quorvale.SocialPlatforms.LeaderboardStat";

private:
    std::int64_t score = 0;
};

// The content records "AchievementsCollection" and "LeaderboardsCollection". Their records are
// the live ones the mirror changes.
class AchievementsCollection : public engine::ContentRecord {
public:
    std::vector<Achievement> Achievements;
    SALTREIGN_RECORD("Quorvale.SocialPlatforms.AchievementsCollection", Achievements)
};

class LeaderboardsCollection : public engine::ContentRecord {
public:
    std::vector<LeaderboardStat> Leaderboards;
    SALTREIGN_RECORD("Quorvale.SocialPlatforms.LeaderboardsCollection", Leaderboards)
};

}  // namespace Quorvale::SocialPlatforms

SALTREIGN_ENUM(Quorvale::SocialPlatforms::AchievementProgressType,
               "Quorvale.SocialPlatforms.AchievementProgressType",
               {Quorvale::SocialPlatforms::AchievementProgressType::Single, "Single"},
               {Quorvale::SocialPlatforms::AchievementProgressType::Step, "Step"})
SALTREIGN_ENUM(Quorvale::SocialPlatforms::RuleCondition, "Quorvale.SocialPlatforms.RuleCondition",
               {Quorvale::SocialPlatforms::RuleCondition::GreaterOrEqual, "GreaterOrEqual"},
               {Quorvale::SocialPlatforms::RuleCondition::Equal, "Equal"},
               {Quorvale::SocialPlatforms::RuleCondition::SmallerOrEqual, "SmallerOrEqual"})
SALTREIGN_ENUM(Quorvale::SocialPlatforms::LeaderboardOrder,
               "Quorvale.SocialPlatforms.LeaderboardOrder",
               {Quorvale::SocialPlatforms::LeaderboardOrder::HigherIsBetter, "HigherIsBetter"},
               {Quorvale::SocialPlatforms::LeaderboardOrder::LowerIsBetter, "LowerIsBetter"})
