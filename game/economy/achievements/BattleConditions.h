#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/achievements/ConditionKinds.h"
#include "game/foundation/content/ShipType.h"
#include "game/quests/api/Factions.h"
#include "game/ships/api/SpecialType.h"
#include "game/worldmap/api/TreasureHuntType.h"

namespace engine {
class Transform;
}  // namespace engine

// The kinds that count at sea: they listen only while the scene state is a battle (the
// endless kind also in the endless and fort-defence states) or the world map.
namespace Quorvale::Achievements {

// ---- uses of the dash power ----
class DashData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class DashCondition : public FixedCondition<DashData> {
public:
    void OnEnableBattleMap() override;
    void OnDisableBattleMap() override;
    virtual void OnSkillUsed(SpecialType type);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.DashCondition", FixedCondition<DashData>)
};

// ---- legendary or boss ships of one type beaten ----
class DestroyLegendaryShipData : public AchievementConditionData {
public:
    ::ShipType ShipType = ::ShipType::El_Gigante;
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class DestroyLegendaryShipCondition : public ConditionOf<DestroyLegendaryShipData> {
public:
    int MaxAmount() const override { return LevelData() ? 1 : 0; }
    void OnEnableBattleMap() override;
    void OnDisableBattleMap() override;
    virtual void OnLegendaryDestroyed(::ShipType type);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.DestroyLegendaryShipCondition",
                             ConditionOf<DestroyLegendaryShipData>)
};

// ---- ships sunk by mortar balls alone ----
class DestroyShipWithMortarData : public DrawnAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class DestroyShipWithMortarCondition : public DrawnCondition<DestroyShipWithMortarData> {
public:
    void OnEnableBattleMap() override;
    void OnDisableBattleMap() override;
    virtual void EventManager_OnEnemyKilled(engine::Transform* tr);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.DestroyShipWithMortarCondition",
                             DrawnCondition<DestroyShipWithMortarData>)
};

// ---- kills, of every kind or of one faction ----
class KillAchievementData : public AchievementConditionData {
public:
    bool UseRandomAmount = false;
    int MaxKills = 0;  // the target, or the excluded upper bound of the draw
    int MinKills = 0;
    Factions Faction = Factions::None;  // None: every kill counts
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class KillCondition : public ConditionOf<KillAchievementData> {
public:
    void FirstTimeCreated() override;
    int MaxAmount() const override;
    std::string Description() const override;
    void OnEnableBattleMap() override;
    void OnDisableBattleMap() override;
    virtual void EventManager_OnEnemyKilled(engine::Transform* tr);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.KillCondition",
                             ConditionOf<KillAchievementData>)
};

// ---- endless waves finished ----
class PlayEndlessData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

// The waves are raised only in the endless and fort-defence states, so this kind listens in
// those as well as in a battle.
class PlayEndlessCondition : public FixedCondition<PlayEndlessData> {
public:
    void OnEnableBattleMap() override { Listen(true); }
    void OnDisableBattleMap() override { Listen(false); }
    void OnSceneSwitch() override;
    virtual void OnWaveComplete(int wave);

private:
    void Listen(bool on);
    bool listening_ = false;

public:
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.PlayEndlessCondition",
                             FixedCondition<PlayEndlessData>)
};

// ---- kills of any kind, saved once more after each ----
class ReferToFriendData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class ReferToFriendCondition : public FixedCondition<ReferToFriendData> {
public:
    void OnEnableBattleMap() override;
    void OnDisableBattleMap() override;
    virtual void EventManager_OnEnemyKilled(engine::Transform* tr);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.ReferToFriendCondition",
                             FixedCondition<ReferToFriendData>)
};

// ---- treasures of the map's seasonal hunt found ----
class BeaconsPresentsData : public FixedAmountData {
public:
    TreasureHuntType Type = TreasureHuntType::None;
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class BeaconsPresentsCondition : public FixedCondition<BeaconsPresentsData> {
public:
    // One found flag per treasure location, sized and written by the map's hunt.
    std::vector<bool> saveData;

    void OnEnableMissionMap() override;
    void OnDisableMissionMap() override;
    void MissionMapEvents_OnChristmasTreasureFound(TreasureHuntType hunt);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.BeaconsPresentsCondition",
                             FixedCondition<BeaconsPresentsData>, saveData)
};

// ---- purchases from the travelling merchant ----
class TravelingMerchantPurchaseData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class TravelingMerchantPurchaseCondition : public FixedCondition<TravelingMerchantPurchaseData> {
public:
    void OnEnableMissionMap() override;
    void OnDisableMissionMap() override;
    virtual void OnPurchaseItem();
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.TravelingMerchantPurchaseCondition",
                             FixedCondition<TravelingMerchantPurchaseData>)
};

}  // namespace Quorvale::Achievements
