#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/achievements/AchievementUI.h"

namespace Quorvale::Achievements {

// The daily page: the current daily set as cards (the large template for the records that ask
// for it, such as the daily checklist), and the time left until the set is replaced, shown as
// "HH:MM:SS" and updated every frame. Redrawn also when a new daily set is drawn.
class DailyAchievementsUI : public AchievementUI {
public:
    engine::Template AchievemenBigPrefab;  // the large card template
    engine::Ref<engine::Transform> AchievemenBigContent;
    engine::Ref<engine::Text> TimeText;
    std::optional<AchievementConditionList> _achievementConditions;  // none: not read yet

    void MenuUpdate() override;
    void UpdatAchievementUIList() override;
    void OnAchievementClick(int index) override;
    virtual void UpdateTimeText();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateTimeText(); }
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnNewDailySet() { MenuUpdate(); }
};

}  // namespace Quorvale::Achievements
