#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/economy/achievements/AchievementCompletedUIElement.h"
#include "game/economy/achievements/AchievementCondition.h"

namespace Quorvale::Achievements {

// A banner template and the one banner made from it.
struct AchievementUIElementInfo {
    engine::Template Prefab;
    engine::Ref<AchievementCompletedUIElement> Instantiate;
};

// The host of the completion banners: every level reached queues its record (once while it
// waits); the first record's banner runs, and 1 s of real time after it has faded out the next
// one follows. A record whose banner cannot be made (no template of its own and no default)
// is logged and dropped, and the queue goes on with the next.
class AchievementCompletedUI : public engine::Behaviour {
public:
    static constexpr float kNextBannerDelay = 1.0f;  // seconds, real time

    engine::Template DefaultUIElement;
    std::vector<AchievementUIElementInfo> _UIElementInfoList;
    // Waiting records, the one shown first. Held shared so a record replaced by a claim or a
    // reload meanwhile is still there to show.
    std::deque<std::shared_ptr<AchievementCondition>> _achievementQueue;

    void OnAchievementComplete(AchievementCondition* achievementCondition);
    void ShowAchievementUI(AchievementCondition& achievementCondition);
    void DequeueAchievement();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    AchievementCompletedUIElement* MakeBanner(const engine::Template& prefab, bool shown);
    engine::tween::TweenHandle next_;
};

}  // namespace Quorvale::Achievements
