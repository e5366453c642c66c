#pragma once

#include <functional>
#include <vector>

#include <memory>
#include <string>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/items/api/InventoryType.h"
#include "game/items/api/ItemType.h"
#include "game/ships/api/ProjectileType.h"
#include "game/worldmap/api/IconType.h"
#include "game/worldmap/api/LocationID.h"

namespace engine {
class Transform;
}
namespace Quorvale::UI {
class UIButton;
}
namespace engine {
class Button;
}
namespace Quorvale::Hub {
class ShopData;
}
namespace Quorvale::Garage {
class GarageMenu;
class GaragePlayer;
class ShipStatsUI;
class UpgradeItemUI;
}  // namespace Quorvale::Garage
namespace MissionMap {
class MissionMap;
class PlayerMapShip;
}  // namespace MissionMap
class Enemy;
class EnemyHealth;
class MapLocation;
class MissionMapUI;
class Player;

namespace Quorvale::Tutorial {

// The tutorial's toolbox for authored lists: waits that raise the next-chapter signal when the
// awaited thing happens, and preparations of the battle and the harbour for a page.
//
// The toggle-armed waits share one flag: arming one while another is live clears the flag and
// arms nothing (the earlier hook stays, deaf until the flag is set again); the next toggle wait
// then arms normally. The direct waits (throttle, steering) hook beside the flag. The sums of
// touch and steering input live as long as the tracker: a second such wait completes at the
// first value it receives once the sum has passed its mark.
class TutorialEventTracker : public engine::Behaviour {
public:
    static constexpr float kTouchAmount = 30.0f;
    static constexpr float kSteerAmount = 20.0f;

    engine::AuthoredEvent<> OnStart;

    bool BeganTracking() const { return beganTracking_; }
    float TouchAmount() const { return touchAmount_; }
    float SteerAmount() const { return steerAmount_; }

    // Waits.
    void TrackTouchInput();
    void TrackThrottleInput();
    void TrackSteeringInput();
    void TrackTargetChanged();
    void TrackEnemyEnteredCone();
    void TrackFireEvent();
    void TrackEnemyKilled();
    void TrackSetSail();
    void TrackDragInput();
    void TrackCombat();
    void TrackCrippledEnemy();
    void TrackCrippledSails();
    void TrackBoardingEvent();
    void TrackTakeAll();
    void TrackLeaveShip();
    void TrackChainShotEquip();
    void TrackWave();
    void TrackBossThreshold();
    void TrackCombatStart();
    void TrackFakeTutorialCombat();
    void TrackSettlementOpen();
    void TrackOpenHub();
    void TrackCloseSettlement();
    void TrackClaimQuest();
    void TrackShipyardOpen();
    void TrackShipyardClosed();
    void TrackWarehouseOpen();
    void TrackTavernOpen();
    void TrackHQOpen();
    void TrackHQClose();
    void TrackTransfer();
    // The quest log's button (kept in sight while the header is hidden); while armed, every
    // change of the quest list brings the tutorial's delivery back when it is gone, until the
    // claim wait completes.
    void TrackQuestLogOpen();
    void TrackActiveQuestOpen();
    // A ship bought in the shipyard; the bought ship's hull starts at the first level.
    void TrackBuyShip();
    void TrackOpenUpgrades();
    void TrackBuyUpgrade();
    void TrackUpgradeClicked();
    // Raises the next-chapter signal after `seconds` of game time.
    void NextChapterAfterWait(float seconds);
    // After `delay` seconds of real time, the victory animation, then the menu
    // "MissionComplete".
    void MissionComplete(float delay);

    // Preparations.
    void DisableEnemys(bool value);
    void SetAIActive(bool value);
    void DisableAllTowers();
    void CurrentEnemyIgnoreDeath();
    void LoadHubScene();
    void LoadMissionMap(int delay);
    void SetStoryLocation();
    void SetSettlements();
    void DestroyDailyRewards();
    void DisableMapEnemyShips();
    void ShowOnlyHubIcon();
    void RemoveTravelingMerchant();
    void DisableShipInfo();
    void EnableShipInfo();
    void DisableAbandonQuest();
    void PlayMissionMapAnimation(const std::string& id);
    void ResetCamera();
    void SetPlayerMapShipActive(bool value);
    void SetPlayerActive(bool value);
    void SetStackFadeActive(bool value);
    void HideSpecialOffers();
    void ShowSpecialOffers();
    void DisableDailyRewards();
    void DisableRateScreen();
    void OpenMenus(const std::string& id);
    void CloseAllMenus();
    // Readies the shipyard for the ship lesson: gems for one ship, the shipyard in tutorial
    // mode with its second ship shown.
    void SetShipIndex();
    // Puts every component of the loaded scenes that can be reset (IReset) back to its start.
    void ResetObjects();

    // Grants, story and music.
    void AddDefaultCurrency();
    void GiveChainShotAmmo();
    void ResetChainShotAmmo();
    void CompleteStoryQuest();
    void SetTutorialId(int storyQuestID);
    void PlayMusic();
    void StopMusic();
    void DisableAllMusic();

    // Analytics: each part is reported once, as completed or as skipped.
    void TutorialCompletePart1();
    void TutorialCompletePart2();
    void TutorialSkipPart1();
    void TutorialSkipPart2();
    void TutorialBegin();
    void TutorialComplete();

    // Handlers the waits hook.
    void EventManager_OnCameraYawChanged(float value);
    void EventManager_OnThrottleInputChanged(float value);
    void EventManager_OnSteeringInputChanged(float value);
    void EventManager_OnTargetChanged(engine::Transform* target);
    void PlayerTriggerEvents_OnZoneEnterEvent(engine::Transform* ship, float size);
    void EventManager_OnFireInput();
    void OnEnemyKilled(engine::Transform* ship);
    void SetSail();
    void PlayerMap_OnTargetSet();
    void MissionMapEvents_OnUpdateCombatTimer(float value, IconType icon);
    void OnCrippledEnemy();
    void OnCrippledSails();
    void EventManager_OnShowLoot();
    void OnTakenAll();
    void OnShipLeft();
    void EventManager_OnAmmoTypeChanged(ProjectileType type);
    void EventManager_OnWaveKilled();
    void EventManager_OnBossThresholdReached();
    void MissionMapEvents_OnStartCombat(engine::Transform* ship);
    void MissionMapEvents_OnStartCombat();
    void MissionMapEvents_OnEnterSettlement(::LocationID location,
                                            std::shared_ptr<Quorvale::Hub::ShopData> shop);
    void MissionMapEvents_OnEnterHub();
    void CloseMenuButton_OnClick();
    void QuestSlot_OnClaim();
    void ShipyardOpened(const std::string& id);
    void ShipYardClosed(const std::string& id);
    void WarehouseOpened(const std::string& id);
    void TavernOpen(const std::string& id);
    void HQOpened(const std::string& id);
    void HQClosed(const std::string& id);
    void TransferComplete(InventoryType type, ItemType item);
    void QuestLogButton_OnClick();
    void OnQuestAbandoned();
    void ActiveQuestOpen();
    void ShipyardOpened(Quorvale::Garage::GaragePlayer* bought);
    void UpgradesOpened();
    void UpgradeBought();
    void UpgradeClicked();

    // The tag of the control whose button opens the active quests.
    static constexpr const char* kActiveQuestsTag = "TutorialActiveQuests";
    // The shipyard's control that opens its upgrade rows, and the menu holding them.
    static constexpr const char* kUpgradesButton = "ShipTab";
    static constexpr const char* kUpgradesMenu = "ShipYard";
    static constexpr int kShipGems = 160;

    // The boarding lesson waits for the loot window's own buttons: its take-all and its done
    // (the battle's `Looting`).

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Flips the shared flag and returns its new value.
    bool CanTrack();
    // Clears the flag and raises the next-chapter signal.
    void Signal();
    Player* player();
    MissionMap::PlayerMapShip* playerMap();
    EnemyHealth* enemyHealth();
    MissionMapUI* missionMapUI();
    Quorvale::Garage::GarageMenu* garageMenu();
    void RemoveUpgradeHooks();
    std::vector<MapLocation*> Locations();
    // Arms a harbour menu wait: `handler` hears every menu that opens (or closes).
    void MenuWait(void (TutorialEventTracker::*handler)(const std::string&), bool closed);
    void RemoveMapHooks();
    engine::Routine Wait(float seconds);
    engine::Routine AfterRealtime(float seconds, std::function<void()> then);

    bool beganTracking_ = false;
    bool tutorialSkip1_ = false, tutorialSkip2_ = false;
    float touchAmount_ = 0.0f, steerAmount_ = 0.0f;
    engine::Ref<Player> p_;
    engine::Ref<MissionMap::PlayerMapShip> pm_, playerMapShip_;
    engine::Ref<EnemyHealth> eh_;
    engine::Ref<MissionMapUI> mmui_;
    engine::Ref<engine::Button> takeAllButton_, leaveBoardingButton_;
    engine::Ref<Quorvale::UI::UIButton> closeSettlementButton_;
    engine::Ref<Quorvale::UI::UIButton> questLogButton_, activeQuest_, upgradeButton_,
        shopUpgradeButton_;
    std::vector<engine::Ref<Quorvale::Garage::ShipStatsUI>> statsButtons_;
    std::vector<engine::Ref<Quorvale::Garage::UpgradeItemUI>> upgradeButtons_;
    engine::Ref<Quorvale::Garage::GarageMenu> gm_;
    MissionMap::MissionMap* missionMap_ = nullptr;
    int prevChain_ = 0, prevFire_ = 0;
    std::vector<engine::Ref<Enemy>> allyShips_;
    std::function<void(engine::Transform*)> targetHandler_;
};

}  // namespace Quorvale::Tutorial
