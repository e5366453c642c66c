#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/achievements/AchievementCondition.h"
#include "game/economy/achievements/AchievementConditionItemUI.h"
#include "game/quests/governor/governorpage/GovernorQuestItem.h"

namespace Quorvale::Achievements {

// One achievement on an achievement page: the governor card's title, objective, state, rewards
// and claim button, plus the progress bar and amount, the stars earned and, for the checklist
// kinds, a checklist of rows. Progress fills over 1 s of real time.
class AchievementItemUI : public Quorvale::Quests::GovernorQuestItem {
public:
    engine::Ref<engine::Image> ProgressSilderImage;  // filled from 0 to 1
    engine::Ref<engine::Text> ProgressAmountText;
    engine::Ref<engine::Text> EndDateText;
    engine::Ref<engine::GameObject> ProgressBarGroup;
    engine::Template ConditionsPrefab;  // a checklist row (AchievementConditionItemUI)
    engine::Ref<engine::Transform> ConditionSpawnParent;
    engine::Ref<engine::GameObject> Footer;               // the checklist area
    std::vector<engine::Ref<engine::Image>> StartsImage;  // first star first
    engine::Color StartActive = engine::Color::White();
    engine::Color StartsInActive = engine::Color::Black();
    std::vector<engine::Ref<AchievementConditionItemUI>> conditionItems;
    engine::tween::TweenHandle _fillTween;

    static constexpr float kFillSeconds = 1.0f;  // real time

    virtual void SetStars(bool enable, int level);
    // Writes the end-date line and leaves it hidden (the pages do not show it).
    virtual void SetEndDate(std::int64_t endDateTicks);
    virtual void SetProgress(int currentAmount, int maxAmount);
    virtual void SetProgressActive(bool value);
    void AddConditions(const std::vector<ConditionInfo>& conditionsInfo);
    // Row widget `index`: the existing one shown again, or a new one.
    AchievementConditionItemUI* GetCondition(int index);
    void SetFooterActive(bool value);

protected:
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// A card of the daily page: it also shows its finished mark on a finished card.
class DailyAchievementItemUI : public AchievementItemUI {
public:
    engine::Ref<engine::GameObject> Finished;

    void SetState(GovernorQuestState state, bool setCurrentState) override;

protected:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Quorvale::Achievements
