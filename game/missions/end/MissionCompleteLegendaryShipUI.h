#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/RawImage.h"
#include "game/economy/api/QuestRewardList.h"
#include "game/missions/end/MissionFinishUI.h"

class DynamicMission;
class EngageCombatLootUI;
namespace MissionMap {
class LegendaryEnemyShipData;
}

// The end screen of a battle against a legendary ship (the menus "MissionCompleteLegendary"
// and, through the boss screen, "MissionCompleteBoss"). In place of the normal and premium
// offers it shows one offer built from the ship's reward list: the gold rewards summed into
// the gold bar, every other reward as a row; premium players get 1.5 times the gold and the
// experience. The one claim button records and saves the ship as defeated first, then pays
// the gold and the experience and, once the amounts have drained, hands the other rewards to
// RewardHelper before the navigation shows. Leaving at any point after the claim therefore
// leaves the ship defeated.
class MissionCompleteLegendaryShipUI : public MissionFinishUI {
public:
    static constexpr float kRewardDelayPadding = 3.0f;  // seconds of real time after n levels

    engine::Template LootContentTemplate;  // one reward row (with an EngageCombatLootUI)
    engine::Ref<Quorvale::UI::UIButton> ClaimButton;
    engine::Ref<DynamicMission> _dynamicMission;
    std::vector<engine::Ref<EngageCombatLootUI>> _lootItems;
    engine::Ref<engine::RawImage> Background;
    int _goldReward = 0;

    void SetPremiumDisplay() override {}
    void SetPremiumDisplay(bool) override {}
    void SetEndScreenResult() override;
    virtual void OnClaimClick();

    void SetRewardItems();
    EngageCombatLootUI* GetLootItemUI(int index);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    // The claim of a legendary encounter record. `recordDefeat` marks and saves the record's
    // ship as defeated in its saved list; it runs before anything is paid.
    void Claim(const std::shared_ptr<MissionMap::LegendaryEnemyShipData>& record,
               const std::function<void()>& recordDefeat);

private:
    // The record whose rewards this screen paid; opening the screen again for it pays nothing.
    std::weak_ptr<MissionMap::EnemyShipData> _claimedRecord;
};
