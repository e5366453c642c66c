#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/economy/achievements/AchievementCondition.h"
#include "game/economy/achievements/AchievementData.h"

// Opens a menu once a set of achievements has fired: each watched achievement fires when its
// record reaches a level (its ShowOnComplete flag true) or is claimed (false); with CompleteAll
// the menu waits for all of them, else it opens after the first. It opens 3 s (real time) after
// the firing, closing its parent and keeping it in the history. Achievements complete when the
// menu system is ready are not watched; when all are, nothing happens.
class AchievementCompletedMenu : public engine::Behaviour {
public:
    static constexpr float kShowDelay = 3.0f;  // seconds, real time

    std::vector<std::shared_ptr<Quorvale::Achievements::AchievementData>> requiredAchievements;
    std::vector<bool> ShowOnComplete;  // parallel to requiredAchievements
    std::vector<bool> _showOnComplete;
    std::string MenuId;
    bool CompleteAll = false;
    std::vector<std::shared_ptr<Quorvale::Achievements::AchievementCondition>> conditionsLeft;
    bool allCompleted = false;

    void CheckAchievements();
    void Initialize();
    void ConditionComplete(Quorvale::Achievements::AchievementCondition* condition);
    void ShowMenu();
    // The menu's opening is under way (its delay runs).
    bool MenuPending() const { return show_.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    void Unsubscribe(Quorvale::Achievements::AchievementCondition& condition);
    engine::tween::TweenHandle show_;
};
