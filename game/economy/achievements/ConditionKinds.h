#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/RecordFields.h"
#include "game/economy/achievements/AchievementCondition.h"
#include "game/economy/achievements/AchievementConditionData.h"

// What the condition kinds share: their target rules (fixed, drawn, generated), the "{x}" of
// their objective texts, and the localised terms.
namespace Quorvale::Achievements {

// The rule of a generated target.
enum class GenerateType : int {
    None = 0,     // the fixed Amount
    Random = 1,   // drawn in [MinAmount, Amount)
    XpLevel = 2,  // XpMultiply x (player level + 1), kept in [MinAmount, Amount]
};

// The localised text of a term.
std::string Localize(std::string_view term);
// The text with "{x}" replaced by `value`; a text without "{x}" as it is.
std::string ReplaceX(std::string text, const std::string& value);

// Level data of a fixed target.
class FixedAmountData : public AchievementConditionData {
public:
    int Amount = 0;
};

// Level data of a drawn target: [MinAmount, Amount) when UseRandomAmount, else Amount.
class DrawnAmountData : public AchievementConditionData {
public:
    bool UseRandomAmount = false;
    int Amount = 0;     // the target, or the excluded upper bound of the draw
    int MinAmount = 0;  // the included lower bound of the draw
};

// Level data of a generated target.
class GeneratedAmountData : public AchievementConditionData {
public:
    Quorvale::Achievements::GenerateType GenerateType = GenerateType::None;
    int Amount = 0;
    int MinAmount = 0;
    int XpMultiply = 0;  // per player level (level + 1)

    int GetAmount() const;
};

// A kind whose target is its level data's Amount (0 without data of its kind).
template <class Data>
class FixedCondition : public ConditionOf<Data> {
public:
    int MaxAmount() const override {
        auto data = this->LevelData();
        return data ? data->Amount : 0;
    }
};

// A kind whose target is drawn when its record is made.
template <class Data>
class DrawnCondition : public ConditionOf<Data> {
public:
    void FirstTimeCreated() override;
    int MaxAmount() const override {
        auto data = this->LevelData();
        if (!data) return 0;
        return data->UseRandomAmount ? this->maxAmount : data->Amount;
    }
    std::string Description() const override {
        return ReplaceX(AchievementCondition::Description(), std::to_string(MaxAmount()));
    }
};

// A kind whose target is generated when its record is made.
template <class Data>
class GeneratedCondition : public ConditionOf<Data> {
public:
    void FirstTimeCreated() override {
        if (auto data = this->LevelData()) this->maxAmount = data->GetAmount();
    }
    int MaxAmount() const override {
        auto data = this->LevelData();
        if (!data) return 0;
        return data->GenerateType == GenerateType::None ? data->Amount : this->maxAmount;
    }
    std::string Description() const override {
        return ReplaceX(AchievementCondition::Description(), std::to_string(MaxAmount()));
    }
};

// A whole number in [min, max), from the achievements' own random stream.
int DrawAmount(int min, int max);

template <class Data>
void DrawnCondition<Data>::FirstTimeCreated() {
    if (auto data = this->LevelData())
        this->maxAmount =
            data->UseRandomAmount ? DrawAmount(data->MinAmount, data->Amount) : data->Amount;
}

// A new record of a kind.
template <class Record>
std::shared_ptr<AchievementCondition> Make() {
    return std::make_shared<Record>();
}

// A fixed target's objective text: the term's text with the target in "{x}".
inline std::string FixedText(std::string_view term, int amount) {
    return ReplaceX(Localize(term), std::to_string(amount));
}

// Adds 1 to the progress and reports the change.
inline void CountOne(AchievementCondition& record) {
    record.SetCurrentAmount(record.CurrentAmount() + 1);
    record.UpdateCondition();
}

}  // namespace Quorvale::Achievements

SALTREIGN_ENUM(Quorvale::Achievements::GenerateType, "Quorvale.Achievements.GenerateType",
               {None, "None"}, {Random, "Random"}, {XpLevel, "XpLevel"})
