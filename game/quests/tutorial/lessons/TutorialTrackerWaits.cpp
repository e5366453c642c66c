// The tracker's waits over the world map, the battle's combat and boarding, and the harbour's
// buildings. Each completes once and removes its own hook.
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/missions/end/Looting.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/tutorial/lessons/TutorialEventTracker.h"
#include "game/worldmap/MissionMapEvents.h"
#include "game/worldmap/ships/PlayerMapShip.h"
#include "game/worldmap/view/MissionMapUI.h"

namespace Quorvale::Tutorial {

namespace {

// A combat timer value of 0.05 leaves the wait armed; the first value of 0.1 or more completes it.
constexpr float kCombatTimerMark = 0.1f;

// The button on one of the loot window's controls.
engine::Button* LootButton(engine::Ref<engine::GameObject> Looting::*control) {
    // The window is looked up afresh on each call, so a caller gets the button of the window that
    // exists at that moment.
    auto* looting = engine::Object::FindObjectOfType<Looting>(true);
    // The member pointer picks which control to read, so one helper serves both the take-all and
    // the leave wait. A missing window, control or button component ends in null, which both
    // callers test before hooking.
    engine::GameObject* go = looting ? (looting->*control).Get() : nullptr;
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// Finds the map ship on first use and keeps the handle. An empty handle is searched for again on
// the next call, so the result can still be null and callers must test it.
MissionMap::PlayerMapShip* TutorialEventTracker::playerMap() {
    if (!pm_.Get())
        pm_ = engine::Ref<MissionMap::PlayerMapShip>(
            engine::Object::FindObjectOfType<MissionMap::PlayerMapShip>());
    return pm_.Get();
}

// Same find-and-keep scheme as the map ship. Both crippling waits share this handle, so they watch
// the same ship's health for as long as the handle holds.
EnemyHealth* TutorialEventTracker::enemyHealth() {
    if (!eh_.Get()) eh_ = engine::Ref<EnemyHealth>(engine::Object::FindObjectOfType<EnemyHealth>());
    return eh_.Get();
}

MissionMapUI* TutorialEventTracker::missionMapUI() {
    if (!mmui_.Get())
        mmui_ = engine::Ref<MissionMapUI>(engine::Object::FindObjectOfType<MissionMapUI>(true));
    return mmui_.Get();
}

// The map.

void TutorialEventTracker::TrackDragInput() {
    // The toggle has to come before the lookup: a refused wait must not leave a hook on the ship.
    if (!CanTrack()) return;
    if (MissionMap::PlayerMapShip* ship = playerMap())
        ship->OnTargetSet.Add(this, &TutorialEventTracker::PlayerMap_OnTargetSet);
}

// Completes the drag wait on the first target set while the flag is up. With the flag down it
// returns early and keeps its hook.
void TutorialEventTracker::PlayerMap_OnTargetSet() {
    if (!beganTracking_) return;
    Signal();
    // The map runs again and time goes back to normal speed, so the ship can sail to the target
    // just set.
    MissionMapEvents::MapPaused(false);
    engine::Time::SetTimeScale(1.0f);
    // Reads the kept handle instead of calling playerMap(), which could search out another ship
    // that never had this hook. If the ship is gone there is nothing to unhook.
    if (MissionMap::PlayerMapShip* ship = pm_.Get())
        ship->OnTargetSet.Remove(this, &TutorialEventTracker::PlayerMap_OnTargetSet);
}

// Hooks a timer that reports repeatedly; the handler sifts the values and unhooks itself at the
// mark.
void TutorialEventTracker::TrackCombat() {
    if (CanTrack())
        MissionMapEvents::OnUpdateCombatTimer.Add(
            this, &TutorialEventTracker::MissionMapEvents_OnUpdateCombatTimer);
}

void TutorialEventTracker::MissionMapEvents_OnUpdateCombatTimer(float value, IconType) {
    // Values below the mark return before Signal, so the hook stays and the next update is tested
    // again.
    if (value < kCombatTimerMark) return;
    Signal();
    MissionMapEvents::OnUpdateCombatTimer.Remove(
        this, &TutorialEventTracker::MissionMapEvents_OnUpdateCombatTimer);
}

// Takes off both combat-start hooks, whichever of them was added. The casts are needed because the
// handler has two overloads, one with a ship and one without, and each event must be given the one
// it was hooked with.
void TutorialEventTracker::RemoveMapHooks() {
    MissionMapEvents::OnStartCombat.Remove(
        this, static_cast<void (TutorialEventTracker::*)(engine::Transform*)>(
                  &TutorialEventTracker::MissionMapEvents_OnStartCombat));
    MissionMapEvents::OnCombatTutorialShip.Remove(
        this, static_cast<void (TutorialEventTracker::*)()>(
                  &TutorialEventTracker::MissionMapEvents_OnStartCombat));
}

// Hooks without touching the shared flag, so it arms even while a toggle wait is live.
void TutorialEventTracker::TrackCombatStart() {
    MissionMapEvents::OnStartCombat.Add(
        this, static_cast<void (TutorialEventTracker::*)(engine::Transform*)>(
                  &TutorialEventTracker::MissionMapEvents_OnStartCombat));
}

// The counterpart for the tutorial's own ship, whose event carries no argument and so takes the
// overload without parameters.
void TutorialEventTracker::TrackFakeTutorialCombat() {
    MissionMapEvents::OnCombatTutorialShip.Add(
        this, static_cast<void (TutorialEventTracker::*)()>(
                  &TutorialEventTracker::MissionMapEvents_OnStartCombat));
}

// Drops the ship and forwards, so both events complete in the same way.
void TutorialEventTracker::MissionMapEvents_OnStartCombat(engine::Transform*) {
    MissionMapEvents_OnStartCombat();
}

// Whichever event comes first completes both waits: with the two of them hooked, a single fight
// gives one signal, since the other hook goes too.
void TutorialEventTracker::MissionMapEvents_OnStartCombat() {
    Signal();
    RemoveMapHooks();
}

// Arms the wait and then sets the map going, so the player can sail to a settlement.
void TutorialEventTracker::TrackSettlementOpen() {
    if (!CanTrack()) return;
    MissionMapEvents::OnEnterSettlement.Add(
        this, &TutorialEventTracker::MissionMapEvents_OnEnterSettlement);
    // Hooking comes first, so an entry that follows the map's restart is already listened for. A
    // refused toggle returns earlier and leaves time and pause as they were.
    engine::Time::SetTimeScale(1.0f);
    MissionMapEvents::MapPaused(false);
}

// Neither the settlement nor its shop data is looked at: entering whichever settlement completes
// the wait.
void TutorialEventTracker::MissionMapEvents_OnEnterSettlement(
    ::LocationID, std::shared_ptr<Quorvale::Hub::ShopData>) {
    Signal();
    MissionMapEvents::OnEnterSettlement.Remove(
        this, &TutorialEventTracker::MissionMapEvents_OnEnterSettlement);
}

void TutorialEventTracker::TrackOpenHub() {
    if (CanTrack())
        MissionMapEvents::OnEnterHub.Add(this, &TutorialEventTracker::MissionMapEvents_OnEnterHub);
}

void TutorialEventTracker::MissionMapEvents_OnEnterHub() {
    Signal();
    MissionMapEvents::OnEnterHub.Remove(this, &TutorialEventTracker::MissionMapEvents_OnEnterHub);
}

// Waits for a click on the map UI's close button, not for an event of the settlement itself.
void TutorialEventTracker::TrackCloseSettlement() {
    if (!CanTrack()) return;
    MissionMapUI* ui = missionMapUI();
    Quorvale::UI::UIButton* button = ui ? ui->CloseMenuButton() : nullptr;
    if (!button) return;
    // Keeps the very button that was hooked, so the handler unhooks that one without asking the UI
    // again.
    closeSettlementButton_ = engine::Ref<Quorvale::UI::UIButton>(button);
    button->onClick.AddListener(this, &TutorialEventTracker::CloseMenuButton_OnClick);
}

void TutorialEventTracker::CloseMenuButton_OnClick() {
    Signal();
    if (Quorvale::UI::UIButton* button = closeSettlementButton_.Get())
        button->onClick.RemoveListener(this, &TutorialEventTracker::CloseMenuButton_OnClick);
}

// The battle.

void TutorialEventTracker::TrackCrippledEnemy() {
    if (!CanTrack()) return;
    if (EnemyHealth* health = enemyHealth())
        health->OnDeath.Add(this, &TutorialEventTracker::OnCrippledEnemy);
}

// Uses the kept handle, since a new search after the death could return a different ship.
void TutorialEventTracker::OnCrippledEnemy() {
    if (!beganTracking_) return;
    Signal();
    if (EnemyHealth* health = eh_.Get())
        health->OnDeath.Remove(this, &TutorialEventTracker::OnCrippledEnemy);
}

// The event reports each change of the sails, not just their loss, so the handler has to check the
// value itself.
void TutorialEventTracker::TrackCrippledSails() {
    if (!CanTrack()) return;
    if (EnemyHealth* health = enemyHealth())
        health->OnSailsIntegrityChangedEvent.Add(this, &TutorialEventTracker::OnCrippledSails);
}

void TutorialEventTracker::OnCrippledSails() {
    EnemyHealth* health = eh_.Get();
    // Only an integrity of exactly 0 counts. A drop from 60 to 25 returns here with the hook in
    // place; the later change to 0 goes on to the signal.
    if (!beganTracking_ || !health || health->CurrentSailIntegrity() != 0.0f) return;
    Signal();
    health->OnSailsIntegrityChangedEvent.Remove(this, &TutorialEventTracker::OnCrippledSails);
}

// Takes the showing of the loot as the sign that boarding has succeeded.
void TutorialEventTracker::TrackBoardingEvent() {
    if (CanTrack())
        EventManager::OnShowLoot.Add(this, &TutorialEventTracker::EventManager_OnShowLoot);
}

void TutorialEventTracker::EventManager_OnShowLoot() {
    if (!beganTracking_) return;
    Signal();
    EventManager::OnShowLoot.Remove(this, &TutorialEventTracker::EventManager_OnShowLoot);
}

// The button is searched for when the wait is armed, so the loot window must exist by then for the
// hook to be placed.
void TutorialEventTracker::TrackTakeAll() {
    if (!CanTrack()) return;
    if (engine::Button* button = LootButton(&Looting::TransferAllButton)) {
        takeAllButton_ = engine::Ref<engine::Button>(button);
        button->onClick.AddListener(this, &TutorialEventTracker::OnTakenAll);
    }
}

// Answers the click alone; what was moved, if anything, is not checked here.
void TutorialEventTracker::OnTakenAll() {
    if (!beganTracking_) return;
    Signal();
    if (engine::Button* button = takeAllButton_.Get())
        button->onClick.RemoveListener(this, &TutorialEventTracker::OnTakenAll);
}

// Works like the take-all wait, on the window's done button, and keeps its own handle so the two
// never unhook each other's button.
void TutorialEventTracker::TrackLeaveShip() {
    if (!CanTrack()) return;
    if (engine::Button* button = LootButton(&Looting::DoneButton)) {
        leaveBoardingButton_ = engine::Ref<engine::Button>(button);
        button->onClick.AddListener(this, &TutorialEventTracker::OnShipLeft);
    }
}

void TutorialEventTracker::OnShipLeft() {
    if (!beganTracking_) return;
    Signal();
    if (engine::Button* button = leaveBoardingButton_.Get())
        button->onClick.RemoveListener(this, &TutorialEventTracker::OnShipLeft);
}

// Hooks beside the shared flag, like the combat-start waits.
void TutorialEventTracker::TrackChainShotEquip() {
    EventManager::OnAmmoTypeChanged.Add(this,
                                        &TutorialEventTracker::EventManager_OnAmmoTypeChanged);
}

// The new ammo type is not read, so the first change of ammo completes the wait whatever was
// loaded.
void TutorialEventTracker::EventManager_OnAmmoTypeChanged(ProjectileType) {
    Signal();
    EventManager::OnAmmoTypeChanged.Remove(this,
                                           &TutorialEventTracker::EventManager_OnAmmoTypeChanged);
}

// Stays wholly apart from the shared flag: arming does not toggle it.
void TutorialEventTracker::TrackWave() {
    EventManager::OnWaveKilled.Add(this, &TutorialEventTracker::EventManager_OnWaveKilled);
}

void TutorialEventTracker::EventManager_OnWaveKilled() {
    // Calls the next chapter directly instead of through Signal, which would also clear the flag
    // and so cut short a toggle wait running beside this one.
    TutorialManager::NextChapter();
    EventManager::OnWaveKilled.Remove(this, &TutorialEventTracker::EventManager_OnWaveKilled);
}

// Works as the wave wait does and leaves the flag alone as well, so both can be armed together
// with a toggle wait.
void TutorialEventTracker::TrackBossThreshold() {
    EventManager::OnBossThresholdReached.Add(
        this, &TutorialEventTracker::EventManager_OnBossThresholdReached);
}

void TutorialEventTracker::EventManager_OnBossThresholdReached() {
    TutorialManager::NextChapter();
    EventManager::OnBossThresholdReached.Remove(
        this, &TutorialEventTracker::EventManager_OnBossThresholdReached);
}

// The harbour.

void TutorialEventTracker::TrackClaimQuest() {
    if (CanTrack())
        HubEvents::OnQuestListUpdated.Add(this, &TutorialEventTracker::QuestSlot_OnClaim);
}

// Completes on the first refresh of the quest list after arming; the event does not say which
// quest changed.
void TutorialEventTracker::QuestSlot_OnClaim() {
    Signal();
    HubEvents::OnQuestListUpdated.Remove(this, &TutorialEventTracker::QuestSlot_OnClaim);
}

// Common arming for the menu waits. The handler is passed as a member pointer, and `closed`
// chooses between the two events.
void TutorialEventTracker::MenuWait(void (TutorialEventTracker::*handler)(const std::string&),
                                    bool closed) {
    if (!CanTrack()) return;
    if (closed)
        HubEvents::OnMenuClosed.Add(this, handler);
    else
        HubEvents::OnMenuOpened.Add(this, handler);
}

// Each use defines a pair: the method that arms and the handler that completes. `Closed` goes into
// both, so the handler unhooks from the same event that MenuWait hooked. A menu with another id
// returns before Signal and leaves the hook waiting.
#define SALTREIGN_TRACKER_MENU_WAIT(Track, Handler, Menu, Closed)                 \
    void TutorialEventTracker::Track() {                                          \
        MenuWait(&TutorialEventTracker::Handler, Closed);                         \
    }                                                                             \
    void TutorialEventTracker::Handler(const std::string& id) {                   \
        if (id != Menu) return;                                                   \
        Signal();                                                                 \
        if (Closed)                                                               \
            HubEvents::OnMenuClosed.Remove(this, &TutorialEventTracker::Handler); \
        else                                                                      \
            HubEvents::OnMenuOpened.Remove(this, &TutorialEventTracker::Handler); \
    }

// For example, this line makes TrackShipyardOpen and ShipyardOpened: opening "Tavern" is passed
// over, opening "Shipyard" signals and removes the hook from OnMenuOpened. The ids must match the
// menu names letter for letter.
SALTREIGN_TRACKER_MENU_WAIT(TrackShipyardOpen, ShipyardOpened, "Shipyard", false)
SALTREIGN_TRACKER_MENU_WAIT(TrackShipyardClosed, ShipYardClosed, "Shipyard", true)
SALTREIGN_TRACKER_MENU_WAIT(TrackWarehouseOpen, WarehouseOpened, "Warehouse", false)
SALTREIGN_TRACKER_MENU_WAIT(TrackTavernOpen, TavernOpen, "Tavern", false)
SALTREIGN_TRACKER_MENU_WAIT(TrackHQOpen, HQOpened, "Headquarters", false)
SALTREIGN_TRACKER_MENU_WAIT(TrackHQClose, HQClosed, "Headquarters", true)

#undef SALTREIGN_TRACKER_MENU_WAIT

void TutorialEventTracker::TrackTransfer() {
    if (CanTrack())
        HubEvents::OnItemAmountChanged.Add(this, &TutorialEventTracker::TransferComplete);
}

// Inventory and item are ignored, so the first change of an amount, in whichever inventory, counts
// as the transfer.
void TutorialEventTracker::TransferComplete(InventoryType, ItemType) {
    Signal();
    HubEvents::OnItemAmountChanged.Remove(this, &TutorialEventTracker::TransferComplete);
}

// Timed waits.

engine::Routine TutorialEventTracker::Wait(float seconds) {
    // The chapter moves on once the pause is over, without a flag or a hook, so waits armed
    // meanwhile are not disturbed.
    co_await engine::WaitForSeconds(seconds);
    TutorialManager::NextChapter();
}

void TutorialEventTracker::NextChapterAfterWait(float seconds) {
    // Started under the name "Wait", unlike the routine in MissionComplete, which gets none.
    StartCoroutine("Wait", Wait(seconds));
}

// `then` is taken by value because the routine outlives the call that starts it: the copy lives in
// the coroutine's frame until the wait ends.
engine::Routine TutorialEventTracker::AfterRealtime(float seconds, std::function<void()> then) {
    co_await engine::WaitForSecondsRealtime(seconds);
    then();
}

// Runs three steps in a row: the delay, the victory animation, and the result menu, opened from
// the callback handed to the animation.
void TutorialEventTracker::MissionComplete(float delay) {
    // The callbacks capture nothing, so they hold no pointer to the tracker. The menu manager is
    // fetched only when the menu is due, and without one no menu opens.
    StartCoroutine(AfterRealtime(delay, [] {
        EventManager::ShowVictoryAnimation([] {
            if (auto* menus = Quorvale::UI::MenuManager::Instance())
                menus->OpenMenu("MissionComplete", true, false);
        });
    }));
}

}  // namespace Quorvale::Tutorial
