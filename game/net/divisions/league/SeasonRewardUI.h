#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/net/api/DivisionsData.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Tindrel::Networking {

// One reward tile of the season reward screen: the reward's icon and "x " with its amount
// abbreviated (12000 reads "x 12K").
class SeasonRewardItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Amount;

    void SetItem(const Quorvale::Divisions::DivisionsTierRewardData& reward);
};

// The season reward screen, a menu the matchmaking screen opens while the account holds a
// pending season reward. The rank page shows the division and tier reached; Next lists the
// merged rewards of every tier up to it and turns to the reward page; Claim asks the backend
// ("DIVISION_CLAIMREWARD") for the rewards listed (nothing before Next) and, once it accepts,
// clears the pending reward, pays the gold and gems and hands the chests to the treasure room in
// one visit. A refused claim is logged and changes nothing, so the player may claim again. The
// treasure room keeps chests handed to it while it is busy with others (they join its queue), so
// none is lost.
class SeasonRewardUI : public engine::Behaviour {
public:
    static constexpr const char* kClaimEvent = "DIVISION_CLAIMREWARD";

    engine::Ref<engine::GameObject> RankPage, RewardPage;
    engine::Ref<engine::CanvasGroup> RankCG, RewardCG;
    engine::Ref<engine::Image> RankIcon;
    engine::Ref<engine::Text> RankTitle, RankTier;
    engine::Template Reward;  // a reward's tile (carries a SeasonRewardItem)
    engine::Ref<engine::Transform> Container;

    std::vector<Quorvale::Divisions::DivisionsTierRewardData> rewards;

    void Next();
    void Claim();
    void GetRewards();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Pays gold and gems and hands the chests to the treasure room in one visit.
    static void Grant(const std::vector<Quorvale::Divisions::DivisionsTierRewardData>& list);

    std::shared_ptr<Quorvale::Divisions::DivisionsData> data;
    engine::tween::Tween fade_;
};

}  // namespace Tindrel::Networking
