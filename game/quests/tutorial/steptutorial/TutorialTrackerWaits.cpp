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
#include "game/hub/api/ShipStats.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/hub/shipyard/ShipStatsUI.h"
#include "game/hub/shipyard/UpgradeItemUI.h"
#include "game/missions/end/Looting.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/tutorial/steptutorial/TutorialEventTracker.h"
#include "game/quests/ui/QuestObjectiveUI.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/view/MissionMapUI.h"

namespace Quorvale::Tutorial {

namespace {

constexpr float kCombatTimerMark = 0.1f;
constexpr const char* kQuestLogButton = "QuestLogButton";
constexpr const char* kHeader = "Header";

// Whether the harbour's menu `id` is the building `menu`: the buildings' menus go by their
// records' names, which sit under "Hub/".
bool IsMenu(const std::string& id, const char* menu) {
    const std::string name(menu);
    return id == name || (id.size() > name.size() && id.ends_with(name) &&
                          id[id.size() - name.size() - 1] == '/');
}

// The first button, hidden or shown, on an object named `name`.
Quorvale::UI::UIButton* NamedButton(const char* name) {
    for (auto* button : engine::Object::FindObjectsOfType<Quorvale::UI::UIButton>(true))
        if (button->gameObject()->name() == name) return button;
    return nullptr;
}

// The panel of the menu `id`, looked for everywhere and made when needed.
engine::GameObject* MenuPanel(const char* id) {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    std::shared_ptr<Quorvale::UI::MenuInfo> menu =
        menus ? menus->GetMenuInfo(id, true, true) : nullptr;
    return menu ? menu->MenuRect.Get() : nullptr;
}

// The button on one of the loot window's controls.
engine::Button* LootButton(engine::Ref<engine::GameObject> Looting::*control) {
    auto* looting = engine::Object::FindObjectOfType<Looting>(true);
    engine::GameObject* go = looting ? (looting->*control).Get() : nullptr;
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

MissionMap::PlayerMapShip* TutorialEventTracker::playerMap() {
    if (!pm_.Get())
        pm_ = engine::Ref<MissionMap::PlayerMapShip>(
            engine::Object::FindObjectOfType<MissionMap::PlayerMapShip>());
    return pm_.Get();
}

Quorvale::Garage::GarageMenu* TutorialEventTracker::garageMenu() {
    if (!gm_.Get()) {
        Quorvale::Garage::GarageMenu* shipyard = Quorvale::Garage::GarageMenu::Shop();
        if (!shipyard)
            shipyard = engine::Object::FindObjectOfType<Quorvale::Garage::GarageMenu>(true);
        gm_ = engine::Ref<Quorvale::Garage::GarageMenu>(shipyard);
    }
    return gm_.Get();
}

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
    if (!CanTrack()) return;
    if (MissionMap::PlayerMapShip* ship = playerMap())
        ship->OnTargetSet.Add(this, &TutorialEventTracker::PlayerMap_OnTargetSet);
}

void TutorialEventTracker::PlayerMap_OnTargetSet() {
    if (!beganTracking_) return;
    Signal();
    MissionMapEvents::MapPaused(false);
    engine::Time::SetTimeScale(1.0f);
    if (MissionMap::PlayerMapShip* ship = pm_.Get())
        ship->OnTargetSet.Remove(this, &TutorialEventTracker::PlayerMap_OnTargetSet);
}

void TutorialEventTracker::TrackCombat() {
    if (CanTrack())
        MissionMapEvents::OnUpdateCombatTimer.Add(
            this, &TutorialEventTracker::MissionMapEvents_OnUpdateCombatTimer);
}

void TutorialEventTracker::MissionMapEvents_OnUpdateCombatTimer(float value, IconType) {
    if (value < kCombatTimerMark) return;
    Signal();
    MissionMapEvents::OnUpdateCombatTimer.Remove(
        this, &TutorialEventTracker::MissionMapEvents_OnUpdateCombatTimer);
}

void TutorialEventTracker::RemoveMapHooks() {
    MissionMapEvents::OnStartCombat.Remove(
        this, static_cast<void (TutorialEventTracker::*)(engine::Transform*)>(
                  &TutorialEventTracker::MissionMapEvents_OnStartCombat));
    MissionMapEvents::OnCombatTutorialShip.Remove(
        this, static_cast<void (TutorialEventTracker::*)()>(
                  &TutorialEventTracker::MissionMapEvents_OnStartCombat));
}

void TutorialEventTracker::TrackCombatStart() {
    MissionMapEvents::OnStartCombat.Add(
        this, static_cast<void (TutorialEventTracker::*)(engine::Transform*)>(
                  &TutorialEventTracker::MissionMapEvents_OnStartCombat));
}

void TutorialEventTracker::TrackFakeTutorialCombat() {
    MissionMapEvents::OnCombatTutorialShip.Add(
        this, static_cast<void (TutorialEventTracker::*)()>(
                  &TutorialEventTracker::MissionMapEvents_OnStartCombat));
}

void TutorialEventTracker::MissionMapEvents_OnStartCombat(engine::Transform*) {
    MissionMapEvents_OnStartCombat();
}

void TutorialEventTracker::MissionMapEvents_OnStartCombat() {
    Signal();
    RemoveMapHooks();
}

void TutorialEventTracker::TrackSettlementOpen() {
    if (!CanTrack()) return;
    MissionMapEvents::OnEnterSettlement.Add(
        this, &TutorialEventTracker::MissionMapEvents_OnEnterSettlement);
    engine::Time::SetTimeScale(1.0f);
    MissionMapEvents::MapPaused(false);
}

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

void TutorialEventTracker::TrackCloseSettlement() {
    if (!CanTrack()) return;
    MissionMapUI* ui = missionMapUI();
    Quorvale::UI::UIButton* button = ui ? ui->CloseMenuButton() : nullptr;
    if (!button) return;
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

void TutorialEventTracker::OnCrippledEnemy() {
    if (!beganTracking_) return;
    Signal();
    if (EnemyHealth* health = eh_.Get())
        health->OnDeath.Remove(this, &TutorialEventTracker::OnCrippledEnemy);
}

void TutorialEventTracker::TrackCrippledSails() {
    if (!CanTrack()) return;
    if (EnemyHealth* health = enemyHealth())
        health->OnSailsIntegrityChangedEvent.Add(this, &TutorialEventTracker::OnCrippledSails);
}

void TutorialEventTracker::OnCrippledSails() {
    EnemyHealth* health = eh_.Get();
    if (!beganTracking_ || !health || health->CurrentSailIntegrity() != 0.0f) return;
    Signal();
    health->OnSailsIntegrityChangedEvent.Remove(this, &TutorialEventTracker::OnCrippledSails);
}

void TutorialEventTracker::TrackBoardingEvent() {
    if (CanTrack())
        EventManager::OnShowLoot.Add(this, &TutorialEventTracker::EventManager_OnShowLoot);
}

void TutorialEventTracker::EventManager_OnShowLoot() {
    if (!beganTracking_) return;
    Signal();
    EventManager::OnShowLoot.Remove(this, &TutorialEventTracker::EventManager_OnShowLoot);
}

void TutorialEventTracker::TrackTakeAll() {
    if (!CanTrack()) return;
    if (engine::Button* button = LootButton(&Looting::TransferAllButton)) {
        takeAllButton_ = engine::Ref<engine::Button>(button);
        button->onClick.AddListener(this, &TutorialEventTracker::OnTakenAll);
    }
}

void TutorialEventTracker::OnTakenAll() {
    if (!beganTracking_) return;
    Signal();
    if (engine::Button* button = takeAllButton_.Get())
        button->onClick.RemoveListener(this, &TutorialEventTracker::OnTakenAll);
}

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

void TutorialEventTracker::TrackChainShotEquip() {
    EventManager::OnAmmoTypeChanged.Add(this,
                                        &TutorialEventTracker::EventManager_OnAmmoTypeChanged);
}

void TutorialEventTracker::EventManager_OnAmmoTypeChanged(ProjectileType) {
    Signal();
    EventManager::OnAmmoTypeChanged.Remove(this,
                                           &TutorialEventTracker::EventManager_OnAmmoTypeChanged);
}

void TutorialEventTracker::TrackWave() {
    EventManager::OnWaveKilled.Add(this, &TutorialEventTracker::EventManager_OnWaveKilled);
}

void TutorialEventTracker::EventManager_OnWaveKilled() {
    TutorialManager::NextChapter();
    EventManager::OnWaveKilled.Remove(this, &TutorialEventTracker::EventManager_OnWaveKilled);
}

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

void TutorialEventTracker::QuestSlot_OnClaim() {
    Signal();
    HubEvents::OnQuestListUpdated.Remove(this, &TutorialEventTracker::QuestSlot_OnClaim);
    HubEvents::OnQuestListUpdated.Remove(this, &TutorialEventTracker::OnQuestAbandoned);
}

void TutorialEventTracker::TrackQuestLogOpen() {
    if (!CanTrack()) return;
    Quorvale::UI::UIButton* button = NamedButton(kQuestLogButton);
    engine::Log::Info(std::string("Quest log button: ") +
                      (button ? button->gameObject()->name() : std::string("none")));
    if (!button) return;
    // A log button tucked into the header moves out beside it, in the same place on screen, so
    // that it stays in sight while the header is hidden.
    engine::Transform* control = button->transform();
    for (engine::Transform* up = control->parent(); up; up = up->parent()) {
        if (up->gameObject()->name() != kHeader) continue;
        control->SetParent(up->parent(), true);
        break;
    }
    questLogButton_ = engine::Ref<Quorvale::UI::UIButton>(button);
    button->onClick.AddListener(this, &TutorialEventTracker::QuestLogButton_OnClick);
    HubEvents::OnQuestListUpdated.Add(this, &TutorialEventTracker::OnQuestAbandoned);
}

void TutorialEventTracker::QuestLogButton_OnClick() {
    engine::Log::Info("QuestLogButton_OnClick");
    for (auto* row : engine::Object::FindObjectsOfType<QuestObjectiveUI>(true)) {
        if (engine::GameObject* panel = row->abandonQuestPanel.Get()) panel->SetActive(false);
    }
    Signal();
    if (Quorvale::UI::UIButton* button = questLogButton_.Get())
        button->onClick.RemoveListener(this, &TutorialEventTracker::QuestLogButton_OnClick);
}

void TutorialEventTracker::OnQuestAbandoned() {
    // The tutorial's delivery cannot be given up: an abandoned one comes straight back.
    TutorialManager::EnsureDeliveryQuest();
}

void TutorialEventTracker::TrackActiveQuestOpen() {
    if (!CanTrack()) return;
    engine::GameObject* go = engine::GameObject::FindWithTag(kActiveQuestsTag);
    Quorvale::UI::UIButton* button = go ? go->GetComponent<Quorvale::UI::UIButton>() : nullptr;
    if (!button) return;
    activeQuest_ = engine::Ref<Quorvale::UI::UIButton>(button);
    button->onClick.AddListener(this, &TutorialEventTracker::ActiveQuestOpen);
}

void TutorialEventTracker::ActiveQuestOpen() {
    Signal();
    if (Quorvale::UI::UIButton* button = activeQuest_.Get())
        button->onClick.RemoveListener(this, &TutorialEventTracker::ActiveQuestOpen);
}

// The shipyard.

void TutorialEventTracker::TrackBuyShip() {
    if (!CanTrack()) return;
    if (Quorvale::Garage::GarageMenu* shipyard = garageMenu())
        shipyard->OnItemPurchased.Add(
            this, static_cast<void (TutorialEventTracker::*)(Quorvale::Garage::GaragePlayer*)>(
                      &TutorialEventTracker::ShipyardOpened));
}

void TutorialEventTracker::ShipyardOpened(Quorvale::Garage::GaragePlayer*) {
    Signal();
    Quorvale::Garage::GarageMenu* shipyard = gm_.Get();
    if (!shipyard) return;
    shipyard->OnItemPurchased.Remove(
        this, static_cast<void (TutorialEventTracker::*)(Quorvale::Garage::GaragePlayer*)>(
                  &TutorialEventTracker::ShipyardOpened));
    // The bought ship starts with its hull at the first level.
    Quorvale::Garage::GaragePlayer* current = shipyard->CurrentItem();
    const std::shared_ptr<ShipStats> record = current ? current->ShipSaveStats : nullptr;
    if (!record) return;
    for (const auto& slot : record->Upgrades) {
        if (slot && slot->SlotType == UpgradeSlotType::Hull) slot->Level = 0;
    }
    current->Save();
}

void TutorialEventTracker::RemoveUpgradeHooks() {
    if (Quorvale::UI::UIButton* button = upgradeButton_.Get())
        button->onClick.RemoveListener(this, &TutorialEventTracker::UpgradesOpened);
    for (const auto& stats : statsButtons_) {
        Quorvale::Garage::ShipStatsUI* panel = stats.Get();
        if (Quorvale::UI::UIButton* button = panel ? panel->Button.Get() : nullptr)
            button->onClick.RemoveListener(this, &TutorialEventTracker::UpgradesOpened);
    }
    statsButtons_.clear();
}

void TutorialEventTracker::TrackOpenUpgrades() {
    if (!CanTrack()) return;
    Quorvale::Garage::GarageMenu* shipyard = garageMenu();
    engine::Transform* found =
        shipyard ? shipyard->transform()->FindDeep(kUpgradesButton) : nullptr;
    if (Quorvale::UI::UIButton* button =
            found ? found->gameObject()->GetComponent<Quorvale::UI::UIButton>() : nullptr) {
        upgradeButton_ = engine::Ref<Quorvale::UI::UIButton>(button);
        button->onClick.AddListener(this, &TutorialEventTracker::UpgradesOpened);
    }
    for (auto* panel : engine::Object::FindObjectsOfType<Quorvale::Garage::ShipStatsUI>(true)) {
        Quorvale::UI::UIButton* button = panel->Button.Get();
        if (!button) continue;
        statsButtons_.emplace_back(panel);
        button->onClick.AddListener(this, &TutorialEventTracker::UpgradesOpened);
    }
}

void TutorialEventTracker::UpgradesOpened() {
    Signal();
    RemoveUpgradeHooks();
}

void TutorialEventTracker::TrackBuyUpgrade() {
    if (!CanTrack()) return;
    engine::GameObject* panel = MenuPanel(kUpgradesMenu);
    if (!panel) return;
    for (auto* row : panel->GetComponentsInChildren<Quorvale::Garage::UpgradeItemUI>(true)) {
        Quorvale::UI::UIButton* button = row->UpradeButton.Get();
        if (!button) continue;
        upgradeButtons_.emplace_back(row);
        button->onClick.AddListener(this, &TutorialEventTracker::UpgradeBought);
    }
}

void TutorialEventTracker::UpgradeBought() {
    Signal();
    for (const auto& ref : upgradeButtons_) {
        Quorvale::Garage::UpgradeItemUI* row = ref.Get();
        if (Quorvale::UI::UIButton* button = row ? row->UpradeButton.Get() : nullptr)
            button->onClick.RemoveListener(this, &TutorialEventTracker::UpgradeBought);
    }
    upgradeButtons_.clear();
}

void TutorialEventTracker::TrackUpgradeClicked() {
    if (!CanTrack()) return;
    auto* menu = engine::Object::FindObjectOfType<Quorvale::Hub::HubMenuBase>();
    if (!menu) menu = engine::Object::FindObjectOfType<Quorvale::Hub::HubMenuBase>(true);
    Quorvale::UI::UIButton* button = menu ? menu->UpgradeBtn.Get() : nullptr;
    if (!button) return;
    shopUpgradeButton_ = engine::Ref<Quorvale::UI::UIButton>(button);
    button->onClick.AddListener(this, &TutorialEventTracker::UpgradeClicked);
}

void TutorialEventTracker::UpgradeClicked() {
    Signal();
    if (Quorvale::UI::UIButton* button = shopUpgradeButton_.Get())
        button->onClick.RemoveListener(this, &TutorialEventTracker::UpgradeClicked);
}

void TutorialEventTracker::MenuWait(void (TutorialEventTracker::*handler)(const std::string&),
                                    bool closed) {
    if (!CanTrack()) return;
    if (closed)
        HubEvents::OnMenuClosed.Add(this, handler);
    else
        HubEvents::OnMenuOpened.Add(this, handler);
}

using MenuHandler = void (TutorialEventTracker::*)(const std::string&);

#define SALTREIGN_TRACKER_MENU_WAIT(Track, Handler, Menu, Closed)   \
    void TutorialEventTracker::Track() {                            \
        MenuWait(&TutorialEventTracker::Handler, Closed);           \
    }                                                               \
    void TutorialEventTracker::Handler(const std::string& id) {     \
        if (!IsMenu(id, Menu)) return;                              \
        Signal();                                                   \
        const MenuHandler handler = &TutorialEventTracker::Handler; \
        if (Closed)                                                 \
            HubEvents::OnMenuClosed.Remove(this, handler);          \
        else                                                        \
            HubEvents::OnMenuOpened.Remove(this, handler);          \
    }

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

void TutorialEventTracker::TransferComplete(InventoryType, ItemType) {
    Signal();
    HubEvents::OnItemAmountChanged.Remove(this, &TutorialEventTracker::TransferComplete);
}

// Timed waits.

engine::Routine TutorialEventTracker::Wait(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    TutorialManager::NextChapter();
}

void TutorialEventTracker::NextChapterAfterWait(float seconds) {
    StartCoroutine("Wait", Wait(seconds));
}

engine::Routine TutorialEventTracker::AfterRealtime(float seconds, std::function<void()> then) {
    co_await engine::WaitForSecondsRealtime(seconds);
    then();
}

void TutorialEventTracker::MissionComplete(float delay) {
    StartCoroutine(AfterRealtime(delay, [] {
        EventManager::ShowVictoryAnimation([] {
            if (auto* menus = Quorvale::UI::MenuManager::Instance())
                menus->OpenMenu("MissionComplete", true, false);
        });
    }));
}

}  // namespace Quorvale::Tutorial
