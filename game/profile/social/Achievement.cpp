/*
 * Holds the rules for achievement counters and leaderboard scores. Writes to a counter pass
 * through ValidateInput, which may refuse a step backwards, and Validate then derives Completed
 * from the counter and the goal. SetScore does the like for a leaderboard by keeping the better
 * value.
 */
#include "game/profile/social/Achievement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace Quorvale::SocialPlatforms {

float Achievement::ProgressRatio() const {
    if (Goal == 0) return 1.0f;
    return static_cast<float>(current) / static_cast<float>(Goal);
}

int Achievement::Progress() const {
    if (Goal == 0) return 100;
    // The cast drops the fraction: 3 of 8 is 37.5 percent and gives 37.
    const float percent = ProgressRatio() * 100.0f;
    // A counter far past its goal must not overflow the percentage.
    const float limit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::clamp(percent, -limit, limit));
}

// With GreaterOrEqual and a counter of 5, writing 3 keeps 5 and writing 8 stores 8; SmallerOrEqual
// does the reverse. Equal takes any value, since its goal may lie on either side.
int Achievement::ValidateInput(int value, bool constrained) const {
    if (!constrained || ProgressType != AchievementProgressType::Single) return value;
    switch (Condition) {
        case RuleCondition::SmallerOrEqual:
            return std::min(value, current);
        case RuleCondition::Equal:
            return value;
        case RuleCondition::GreaterOrEqual:
            return std::max(value, current);
    }
    return current;
}

bool Achievement::ValidateSingle() const {
    switch (Condition) {
        case RuleCondition::GreaterOrEqual:
            return current >= Goal;
        case RuleCondition::Equal:
            return current == Goal;
        case RuleCondition::SmallerOrEqual:
            return current <= Goal;
    }
    return false;
}

bool Achievement::Validate() {
    switch (ProgressType) {
        case AchievementProgressType::Step:
            // Completed is worked out afresh, so it turns false again if the counter has dropped
            // below the goal.
            Completed = ProgressRatio() >= 1.0f;
            return Completed;
        case AchievementProgressType::Single:
            Completed = ValidateSingle();
            return Completed;
    }
    return false;
}

void Achievement::Reset() {
    if (!AllowReset) {
        engine::Log::Warning("You are trying to reset progress of achievement " + Name +
                             ", It is protected");
        return;
    }
    // Written directly, because SetCurrent on a constrained GreaterOrEqual record would keep the
    // larger old value.
    current = 0;
    Completed = false;
}

std::shared_ptr<Achievement> Achievement::Copy(const Achievement& record) {
    auto copy = std::make_shared<Achievement>(record);
    // Lets SetCurrent on the copy store any value, even one the constrained source would refuse.
    copy->ConstraintValues = false;
    return copy;
}

void LeaderboardStat::SetScore(std::int64_t value) {
    switch (Order) {
        case LeaderboardOrder::HigherIsBetter:
            score = std::max(score, value);
            break;
        case LeaderboardOrder::LowerIsBetter:
            score = std::min(score, value);
            break;
    }
}

}  // namespace Quorvale::SocialPlatforms
