#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/economy/achievements/AchievementCondition.h"
#include "game/economy/achievements/AchievementItemUI.h"
#include "game/economy/achievements/AchievementTab.h"
#include "game/hub/menus/PageBase.h"

namespace Quorvale::Achievements {

// A building's achievement page: the achievements its levels' achievement tabs list, as cards
// numbered on across the levels; a click on a claimable card claims it (one claim at a time).
// Redrawn by the page base, after each claim and whenever an achievement advances.
class AchievementUI : public Quorvale::Hub::PageBase {
public:
    // One card made: its template, the card, and where it was placed.
    struct AchievementItemInfo {
        engine::Template prefab;
        engine::Ref<AchievementItemUI> AchievemenItem;
        engine::Ref<engine::Transform> parent;
    };

    engine::Template AchievementPrefab;  // the card template
    engine::Ref<engine::Transform> Content;
    std::vector<std::shared_ptr<AchievementTab>> _achievementTab;  // per level; none: no tab
    std::vector<AchievementItemInfo> _achievementItems;
    bool _lockClaimButton = false;

    void MenuUpdate() override;
    virtual void MenuUpdate(AchievementCondition* achievementCondition);
    virtual void UpdatAchievementUIList();
    virtual void OnAchievementClick(int index);

    // Card `index` from `prefab` under `parent`: the existing one when it matches, else a new
    // one (in place of one that differs).
    AchievementItemUI* GetAchievemenItem(int index, const engine::Template& prefab,
                                         engine::Transform* parent);
    // Fills a card from a record (its state, texts, progress, rewards, stars, checklist).
    void FillAchievementItem(AchievementItemUI& card, AchievementCondition& record);
    // The achievement id shown on each card of the last redraw (achievement page).
    const std::vector<std::string>& CardAchievementIds() const { return _cardIds; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
    AchievementItemUI* CreateAchievementItem(int index, const engine::Template& prefab,
                                             engine::Transform* parent);
    // Claims the record shown on card `index` when it can be claimed and no claim runs; when
    // the claim is done the card plays its effect and the list is redrawn, the lock released
    // before the redraw (`unlockFirst`) or after it.
    void ClaimShown(int index, const std::shared_ptr<AchievementCondition>& record,
                    bool unlockFirst);
    // Lays the cards' checklists and the cards of every parent out again (in the next
    // LateUpdate, when the lists are drawn while the page is shown or before).
    void Relayout() { _relayout = true; }
    void LateUpdate() override;

private:
    void OnRecordUpdate(AchievementCondition* achievementCondition) {
        MenuUpdate(achievementCondition);
    }
    std::vector<std::string> _cardIds;
    bool _relayout = false;
};

}  // namespace Quorvale::Achievements
