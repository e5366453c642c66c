/*
 * Turns what the player does into progress through the tutorial. Awake publishes the methods under
 * message names, so authored lists can arm a wait; the wait hooks a handler to a game event, and
 * the handler calls Signal once its condition is met, which moves to the next chapter, then
 * unhooks itself. Waits armed through CanTrack share one flag, and their EventManager handlers
 * ignore events while it is down. TrackSetSail differs: it listens to a button and ends the step
 * through TutorialManager::CompleteHub. Direct commands for ships, towers and AI, and analytics
 * for the two tutorial parts, stand beside the waits.
 */
#include "game/quests/tutorial/steptutorial/TutorialEventTracker.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ai/land/GroundEnemy.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/presentation/loading/LoadMissionMap.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/ships/control/Player.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace Quorvale::Tutorial {

using Analytics = Quorvale::Analytics::AnalyticsManager;

// The string is the key a sender uses, so a renamed method must keep its old string. Registration
// precedes Start, whose OnStart listeners may already send these messages.
void TutorialEventTracker::Awake() {
    using T = TutorialEventTracker;
    engine::Messages::Register<T>("TrackTouchInput", &T::TrackTouchInput);
    engine::Messages::Register<T>("TrackThrottleInput", &T::TrackThrottleInput);
    engine::Messages::Register<T>("TrackSteeringInput", &T::TrackSteeringInput);
    engine::Messages::Register<T>("TrackTargetChanged", &T::TrackTargetChanged);
    engine::Messages::Register<T>("TrackEnemyEnteredCone", &T::TrackEnemyEnteredCone);
    engine::Messages::Register<T>("TrackFireEvent", &T::TrackFireEvent);
    engine::Messages::Register<T>("TrackEnemyKilled", &T::TrackEnemyKilled);
    engine::Messages::Register<T>("TrackSetSail", &T::TrackSetSail);
    // The extra template argument is the type of the value sent along and matches the method's
    // parameter; entries without one take no value.
    engine::Messages::Register<T, bool>("DisableEnemys", &T::DisableEnemys);
    engine::Messages::Register<T, bool>("SetAIActive", &T::SetAIActive);
    engine::Messages::Register<T>("DisableAllTowers", &T::DisableAllTowers);
    engine::Messages::Register<T>("CurrentEnemyIgnoreDeath", &T::CurrentEnemyIgnoreDeath);
    engine::Messages::Register<T>("LoadHubScene", &T::LoadHubScene);
    engine::Messages::Register<T>("TutorialCompletePart1", &T::TutorialCompletePart1);
    engine::Messages::Register<T>("TutorialCompletePart2", &T::TutorialCompletePart2);
    engine::Messages::Register<T>("TutorialSkipPart1", &T::TutorialSkipPart1);
    engine::Messages::Register<T>("TutorialSkipPart2", &T::TutorialSkipPart2);
    engine::Messages::Register<T>("TrackDragInput", &T::TrackDragInput);
    engine::Messages::Register<T>("TrackCombat", &T::TrackCombat);
    engine::Messages::Register<T>("TrackCrippledEnemy", &T::TrackCrippledEnemy);
    engine::Messages::Register<T>("TrackCrippledSails", &T::TrackCrippledSails);
    engine::Messages::Register<T>("TrackBoardingEvent", &T::TrackBoardingEvent);
    engine::Messages::Register<T>("TrackTakeAll", &T::TrackTakeAll);
    engine::Messages::Register<T>("TrackLeaveShip", &T::TrackLeaveShip);
    engine::Messages::Register<T>("TrackChainShotEquip", &T::TrackChainShotEquip);
    engine::Messages::Register<T>("TrackWave", &T::TrackWave);
    engine::Messages::Register<T>("TrackBossThreshold", &T::TrackBossThreshold);
    engine::Messages::Register<T>("TrackCombatStart", &T::TrackCombatStart);
    engine::Messages::Register<T>("TrackFakeTutorialCombat", &T::TrackFakeTutorialCombat);
    engine::Messages::Register<T>("TrackSettlementOpen", &T::TrackSettlementOpen);
    engine::Messages::Register<T>("TrackOpenHub", &T::TrackOpenHub);
    engine::Messages::Register<T>("TrackCloseSettlement", &T::TrackCloseSettlement);
    engine::Messages::Register<T>("TrackClaimQuest", &T::TrackClaimQuest);
    engine::Messages::Register<T>("TrackShipyardOpen", &T::TrackShipyardOpen);
    engine::Messages::Register<T>("TrackShipyardClosed", &T::TrackShipyardClosed);
    engine::Messages::Register<T>("TrackWarehouseOpen", &T::TrackWarehouseOpen);
    engine::Messages::Register<T>("TrackTavernOpen", &T::TrackTavernOpen);
    engine::Messages::Register<T>("TrackHQOpen", &T::TrackHQOpen);
    engine::Messages::Register<T>("TrackHQClose", &T::TrackHQClose);
    engine::Messages::Register<T>("TrackTransfer", &T::TrackTransfer);
    engine::Messages::Register<T>("TrackQuestLogOpen", &T::TrackQuestLogOpen);
    engine::Messages::Register<T>("TrackActiveQuestOpen", &T::TrackActiveQuestOpen);
    engine::Messages::Register<T>("TrackBuyShip", &T::TrackBuyShip);
    engine::Messages::Register<T>("TrackOpenUpgrades", &T::TrackOpenUpgrades);
    engine::Messages::Register<T>("TrackBuyUpgrade", &T::TrackBuyUpgrade);
    engine::Messages::Register<T>("TrackUpgradeClicked", &T::TrackUpgradeClicked);
    engine::Messages::Register<T>("SetShipIndex", &T::SetShipIndex);
    engine::Messages::Register<T>("ResetObjects", &T::ResetObjects);
    engine::Messages::Register<T>("SetStoryLocation", &T::SetStoryLocation);
    engine::Messages::Register<T>("SetSettlements", &T::SetSettlements);
    engine::Messages::Register<T>("DestroyDailyRewards", &T::DestroyDailyRewards);
    engine::Messages::Register<T>("DisableMapEnemyShips", &T::DisableMapEnemyShips);
    engine::Messages::Register<T>("ShowOnlyHubIcon", &T::ShowOnlyHubIcon);
    engine::Messages::Register<T>("RemoveTravelingMerchant", &T::RemoveTravelingMerchant);
    engine::Messages::Register<T>("DisableShipInfo", &T::DisableShipInfo);
    engine::Messages::Register<T>("EnableShipInfo", &T::EnableShipInfo);
    engine::Messages::Register<T>("DisableAbandonQuest", &T::DisableAbandonQuest);
    engine::Messages::Register<T>("ResetCamera", &T::ResetCamera);
    engine::Messages::Register<T>("HideSpecialOffers", &T::HideSpecialOffers);
    engine::Messages::Register<T>("ShowSpecialOffers", &T::ShowSpecialOffers);
    engine::Messages::Register<T>("DisableDailyRewards", &T::DisableDailyRewards);
    engine::Messages::Register<T>("DisableRateScreen", &T::DisableRateScreen);
    engine::Messages::Register<T>("CloseAllMenus", &T::CloseAllMenus);
    engine::Messages::Register<T>("AddDefaultCurrency", &T::AddDefaultCurrency);
    engine::Messages::Register<T>("GiveChainShotAmmo", &T::GiveChainShotAmmo);
    engine::Messages::Register<T>("ResetChainShotAmmo", &T::ResetChainShotAmmo);
    engine::Messages::Register<T>("CompleteStoryQuest", &T::CompleteStoryQuest);
    engine::Messages::Register<T>("PlayMusic", &T::PlayMusic);
    engine::Messages::Register<T>("StopMusic", &T::StopMusic);
    engine::Messages::Register<T>("DisableAllMusic", &T::DisableAllMusic);
    engine::Messages::Register<T>("TutorialBegin", &T::TutorialBegin);
    engine::Messages::Register<T>("TutorialComplete", &T::TutorialComplete);
    engine::Messages::Register<T, float>("NextChapterAfterWait", &T::NextChapterAfterWait);
    engine::Messages::Register<T, float>("MissionComplete", &T::MissionComplete);
    engine::Messages::Register<T, int>("LoadMissionMap", &T::LoadMissionMap);
    engine::Messages::Register<T, int>("SetTutorialId", &T::SetTutorialId);
    engine::Messages::Register<T, const std::string&>("OpenMenus", &T::OpenMenus);
    engine::Messages::Register<T, const std::string&>("PlayMissionMapAnimation",
                                                      &T::PlayMissionMapAnimation);
    engine::Messages::Register<T, bool>("SetPlayerMapShipActive", &T::SetPlayerMapShipActive);
    engine::Messages::Register<T, bool>("SetPlayerActive", &T::SetPlayerActive);
    engine::Messages::Register<T, bool>("SetStackFadeActive", &T::SetStackFadeActive);
    // The callback holds a Ref instead of a bare this, because RequestTarget is handed it and
    // could call it after the tracker is gone; Get then yields null and the call is dropped.
    const engine::Ref<TutorialEventTracker> self(this);
    targetHandler_ = [self](engine::Transform* target) {
        if (TutorialEventTracker* tracker = self.Get())
            tracker->EventManager_OnTargetChanged(target);
    };
}

void TutorialEventTracker::Start() {
    OnStart.Invoke();
}

// The events are static and outlive this object, so a hook left behind would call into a destroyed
// tracker. Each removal runs whether or not its wait is armed, as the shared flag can't tell which
// hooks exist.
void TutorialEventTracker::OnDestroy() {
    EventManager::OnXAccelerationChanged.Remove(
        this, &TutorialEventTracker::EventManager_OnCameraYawChanged);
    EventManager::OnThrottleInputChanged.Remove(
        this, &TutorialEventTracker::EventManager_OnThrottleInputChanged);
    EventManager::OnSteeringInputChanged.Remove(
        this, &TutorialEventTracker::EventManager_OnSteeringInputChanged);
    EventManager::OnTargetChanged.Remove(this, &TutorialEventTracker::EventManager_OnTargetChanged);
    EventManager::OnShipInFiringRange.Remove(
        this, &TutorialEventTracker::PlayerTriggerEvents_OnZoneEnterEvent);
    EventManager::OnFireInput.Remove(this, &TutorialEventTracker::EventManager_OnFireInput);
    EventManager::OnEnemyKilled.Remove(this, &TutorialEventTracker::OnEnemyKilled);
}

// Calling this changes the state, so call it once per arming. From false, TrackFireEvent gets true
// and hooks its handler; TrackEnemyKilled before any shot then gets false and hooks nothing. A
// third arming gets true again, and the old fire hook is live beside the new one.
bool TutorialEventTracker::CanTrack() {
    beganTracking_ = !beganTracking_;
    return beganTracking_;
}

// The flag goes down before NextChapter so that a wait armed from inside that call can arm; in the
// opposite order CanTrack would flip true to false and refuse it.
void TutorialEventTracker::Signal() {
    beganTracking_ = false;
    TutorialManager::NextChapter();
}

// The search by tag runs only while the Ref is empty. The result can still be null, without a
// tagged object or when that object has no Player, so callers test it.
Player* TutorialEventTracker::player() {
    if (!p_.Get()) {
        if (engine::GameObject* go = engine::GameObject::FindWithTag("Player"))
            p_ = engine::Ref<Player>(go->GetComponent<Player>());
    }
    return p_.Get();
}

void TutorialEventTracker::TrackTouchInput() {
    if (CanTrack())
        EventManager::OnXAccelerationChanged.Add(
            this, &TutorialEventTracker::EventManager_OnCameraYawChanged);
}

// Sums absolute changes, so swings to either side add up instead of cancelling out. Changes of 12,
// -10 and 8 reach 30, which is not below kTouchAmount, so the third completes the wait. Movement
// while the flag is down adds nothing.
void TutorialEventTracker::EventManager_OnCameraYawChanged(float value) {
    if (!beganTracking_) return;
    touchAmount_ += std::fabs(value);
    if (touchAmount_ < kTouchAmount) return;
    Signal();
    EventManager::OnXAccelerationChanged.Remove(
        this, &TutorialEventTracker::EventManager_OnCameraYawChanged);
}

void TutorialEventTracker::TrackThrottleInput() {
    EventManager::OnThrottleInputChanged.Add(
        this, &TutorialEventTracker::EventManager_OnThrottleInputChanged);
}

// Only exactly 1.0 completes the wait; 0.99 leaves it armed. The flag isn't consulted, yet Signal
// clears it, so finishing here also silences a toggle wait that is live at the time.
void TutorialEventTracker::EventManager_OnThrottleInputChanged(float value) {
    if (value != 1.0f) return;
    Signal();
    EventManager::OnThrottleInputChanged.Remove(
        this, &TutorialEventTracker::EventManager_OnThrottleInputChanged);
}

void TutorialEventTracker::TrackSteeringInput() {
    EventManager::OnSteeringInputChanged.Add(
        this, &TutorialEventTracker::EventManager_OnSteeringInputChanged);
}

// Reaching the mark isn't enough here, unlike the touch wait: inputs of 8, -7 and 5 sum to 20 and
// keep waiting, and the next non-zero input completes it.
void TutorialEventTracker::EventManager_OnSteeringInputChanged(float value) {
    steerAmount_ += std::fabs(value);
    if (steerAmount_ <= kSteerAmount) return;
    Signal();
    EventManager::OnSteeringInputChanged.Remove(
        this, &TutorialEventTracker::EventManager_OnSteeringInputChanged);
}

void TutorialEventTracker::TrackTargetChanged() {
    if (!CanTrack()) return;
    EventManager::OnTargetChanged.Add(this, &TutorialEventTracker::EventManager_OnTargetChanged);
    // The change event alone would miss a target chosen before arming, so one is also requested,
    // with targetHandler_ leading to the same handler. The hook is added first, so an answer given
    // at once finds it there to remove.
    EventManager::RequestTarget(targetHandler_);
}

void TutorialEventTracker::EventManager_OnTargetChanged(engine::Transform* target) {
    // Logged ahead of the guard, so ignored calls show up too. A null target leaves the wait
    // armed.
    engine::Log::Info(std::string("Item is: ") +
                      (target ? target->gameObject()->name() : std::string("null")));
    if (!beganTracking_ || !target) return;
    Signal();
    EventManager::OnTargetChanged.Remove(this, &TutorialEventTracker::EventManager_OnTargetChanged);
}

void TutorialEventTracker::TrackEnemyEnteredCone() {
    if (!CanTrack()) return;
    EventManager::OnShipInFiringRange.Add(
        this, &TutorialEventTracker::PlayerTriggerEvents_OnZoneEnterEvent);
    // A player who already has a target completes the wait at once, without a range event. The
    // handler reads neither argument, hence null and zero, and it runs after the Add so that its
    // Remove takes the hook off.
    if (Player* ship = player(); ship && ship->HasTarget())
        PlayerTriggerEvents_OnZoneEnterEvent(nullptr, 0.0f);
}

void TutorialEventTracker::PlayerTriggerEvents_OnZoneEnterEvent(engine::Transform*, float) {
    if (!beganTracking_) return;
    Signal();
    EventManager::OnShipInFiringRange.Remove(
        this, &TutorialEventTracker::PlayerTriggerEvents_OnZoneEnterEvent);
}

void TutorialEventTracker::TrackFireEvent() {
    if (CanTrack())
        EventManager::OnFireInput.Add(this, &TutorialEventTracker::EventManager_OnFireInput);
}

void TutorialEventTracker::EventManager_OnFireInput() {
    if (!beganTracking_) return;
    Signal();
    EventManager::OnFireInput.Remove(this, &TutorialEventTracker::EventManager_OnFireInput);
}

void TutorialEventTracker::TrackEnemyKilled() {
    if (CanTrack()) EventManager::OnEnemyKilled.Add(this, &TutorialEventTracker::OnEnemyKilled);
}

void TutorialEventTracker::OnEnemyKilled(engine::Transform*) {
    if (!beganTracking_) return;
    Signal();
    EventManager::OnEnemyKilled.Remove(this, &TutorialEventTracker::OnEnemyKilled);
}

void TutorialEventTracker::TrackSetSail() {
    if (!CanTrack()) return;
    auto* loader = engine::Object::FindObjectOfType<::LoadMissionMap>(true);
    Quorvale::UI::UIButton* button = loader ? loader->_UIButton.Get() : nullptr;
    if (!button) return;
    // Earlier listeners are dropped so that a click runs SetSail in their place, and so that
    // arming twice doesn't add it twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, &TutorialEventTracker::SetSail);
}

// Bypasses Signal, because CompleteHub saves the next step and loads the map itself. The flag must
// be cleared here, or the next CanTrack would flip it to false and refuse to arm.
void TutorialEventTracker::SetSail() {
    beganTracking_ = false;
    if (auto* manager = engine::Object::FindObjectOfType<TutorialManager>()) manager->CompleteHub();
}

// The argument is the state wanted for the ships: false switches them off and records them, true
// switches the recorded ones back on. Ships destroyed in between yield null and are passed over;
// true without an earlier false does nothing.
void TutorialEventTracker::DisableEnemys(bool value) {
    if (!value) {
        for (Enemy* ship : engine::Object::FindObjectsOfType<Enemy>()) {
            allyShips_.emplace_back(ship);
            ship->gameObject()->SetActive(false);
        }
        return;
    }
    for (const engine::Ref<Enemy>& ship : allyShips_) {
        if (Enemy* live = ship.Get()) live->gameObject()->SetActive(true);
    }
}

// Ship objects stay active, in contrast to DisableEnemys; only ships found at the moment of the
// call are reached.
void TutorialEventTracker::SetAIActive(bool value) {
    for (Enemy* ship : engine::Object::FindObjectsOfType<Enemy>()) ship->SetAIActive(value);
}

void TutorialEventTracker::DisableAllTowers() {
    for (GroundEnemy* tower : engine::Object::FindObjectsOfType<GroundEnemy>())
        tower->gameObject()->SetActive(false);
}

// Marks the encounter data, not a ship in the scene. GenerateEnemyData can leave CurrentEnemy
// null, and nothing happens then.
void TutorialEventTracker::CurrentEnemyIgnoreDeath() {
    if (PlayerData::CurrentEnemy) PlayerData::CurrentEnemy->IgnoreDeath = true;
}

void TutorialEventTracker::LoadHubScene() {
    LoadInScenes::Instance()->LoadMenu();
}

// Silent once TutorialSkipPart1 has run, so a skipped part isn't also reported as completed.
void TutorialEventTracker::TutorialCompletePart1() {
    if (!tutorialSkip1_) Analytics::CreateEvent("tutorial_complete_1", "");
}

// Also ends tutorial mode and lifts the offer blockers. After a skip it returns at once, because
// TutorialSkipPart2 has already done both.
void TutorialEventTracker::TutorialCompletePart2() {
    if (tutorialSkip2_) return;
    Analytics::CreateEvent("tutorial_complete_2", "");
    Analytics::IsTutorial = false;
    if (SpecialOfferBase::SpecialOffersBlocked()) SpecialOfferBase::ClearOfferBlockers();
}

// The flag silences repeated skips and the later completion. It lives only in this tracker and
// isn't saved here.
void TutorialEventTracker::TutorialSkipPart1() {
    if (tutorialSkip1_) return;
    Analytics::CreateEvent("tutorial_skip_1", "");
    tutorialSkip1_ = true;
}

// Repeats the closing work of TutorialCompletePart2, which returns early after a skip; without it
// IsTutorial would stay set and the offers blocked.
void TutorialEventTracker::TutorialSkipPart2() {
    if (tutorialSkip2_) return;
    Analytics::CreateEvent("tutorial_skip_2", "");
    tutorialSkip2_ = true;
    Analytics::IsTutorial = false;
    if (SpecialOfferBase::SpecialOffersBlocked()) SpecialOfferBase::ClearOfferBlockers();
}

}  // namespace Quorvale::Tutorial
