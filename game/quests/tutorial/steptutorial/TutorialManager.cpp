/*
 * Runs the tutorial as numbered steps, with the current index kept in PlayerPrefs. Start reads the
 * index and opens its page; messages registered in Awake then let authored content prepare the
 * map, cargo, ammunition and enemy for that step. The Complete methods store the next index before
 * they start a scene load, so the next Start resumes there. CompleteTutorial stores kFinished and
 * leaves tutorial mode.
 */
#include "game/quests/tutorial/TutorialManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/events/HubEvents.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/items/api/InventoryItem.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/ships/control/GUIInputController.h"
#include "game/ships/control/InputManagerBase.h"
#include "game/ships/weapons/AmmoTypes.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"

using Analytics = Quorvale::Analytics::AnalyticsManager;

void TutorialManager::Awake() {
    using T = TutorialManager;
    engine::Messages::Register<T>("SaveTutorialIndex", &T::SaveTutorialIndex);
    engine::Messages::Register<T>("SetSpeedToZero", &T::SetSpeedToZero);
    engine::Messages::Register<T, const std::string&>("AnalyticsStart", &T::AnalyticsStart);
    engine::Messages::Register<T, const std::string&>("AnalyticsEnd", &T::AnalyticsEnd);
    engine::Messages::Register<T>("SetMapScreen", &T::SetMapScreen);
    engine::Messages::Register<T>("InitializeHub", &T::InitializeHub);
    engine::Messages::Register<T>("GenerateEnemyData", &T::GenerateEnemyData);
    engine::Messages::Register<T>("SetSettlements", &T::SetSettlements);
    engine::Messages::Register<T>("SetHub", &T::SetHub);
    engine::Messages::Register<T>("HideSettlements", &T::HideSettlements);
    engine::Messages::Register<T>("GiveChainShotAmmo", &T::GiveChainShotAmmo);
    engine::Messages::Register<T>("ResetChainShotAmmo", &T::ResetChainShotAmmo);
    engine::Messages::Register<T>("GiveCargo", &T::GiveCargo);
    engine::Messages::Register<T>("OpenFirstMates", &T::OpenFirstMates);
    engine::Messages::Register<T>("CompleteMapScreen", &T::CompleteMapScreen);
    engine::Messages::Register<T>("CompleteGameplay", &T::CompleteGameplay);
    engine::Messages::Register<T>("CompleteAndLoadHub", &T::CompleteAndLoadHub);
    engine::Messages::Register<T>("CompleteHub", &T::CompleteHub);
    engine::Messages::Register<T>("CompleteEngage", &T::CompleteEngage);
    engine::Messages::Register<T>("CompleteSpecialAmmoAndLoadHub",
                                  &T::CompleteSpecialAmmoAndLoadHub);
    engine::Messages::Register<T>("CompleteTutorial", &T::CompleteTutorial);
    // The base class runs last, so messages sent during its Awake already find the names above.
    TutorialMenuManager::Awake();
}

void TutorialManager::Start() {
    started_ = true;
    // Read before a menu opens, so a time scale changed by a menu isn't the one remembered.
    resetTimeScale_ = engine::Time::timeScale();
    OpenMenu(StartupMenu, false, true);
    Analytics::IsTutorial = true;
    Analytics::CreateEvent("Tutorial", "Start");
    // Without a saved index the tutorial begins at 0. A resumed run also passes the start event
    // above, so that event counts starts of this object, not new players.
    curIndex = engine::PlayerPrefs::GetInt(kIndexKey, 0);
    OpenMenu(curIndex, false, true);
    Quorvale::UI::TutorialUI::HideAllTutorials = true;
}

// HideAllTutorials is static and outlives this object; left true, it would stay in force after the
// tutorial is gone.
void TutorialManager::OnDestroy() {
    TutorialMenuManager::OnDestroy();
    Quorvale::UI::TutorialUI::HideAllTutorials = false;
}

void TutorialManager::SaveTutorialIndex() {
    // Written to the file at once: a game ended without a normal exit resumes at this step.
    engine::PlayerPrefs::SetInt(kIndexKey, curIndex);
    engine::PlayerPrefs::Save();
}

void TutorialManager::SetSpeedToZero() {
    if (!im_) im_ = engine::Object::FindObjectOfType<InputManagerBase>();
    if (!im_) return;
    im_->ToggleForwardInput(false);
    im_->ToggleForwardInput(false);
}

void TutorialManager::AnalyticsStart(const std::string& id) {
    Analytics::CreateEvent("Tutorial", "Start " + id);
}

void TutorialManager::AnalyticsEnd(const std::string& id) {
    Analytics::CreateEvent("Tutorial", "Complete " + id);
}

// Several set-up methods call this, so a missing manager, entry or panel just ends it. The panel
// is destroyed rather than hidden.
void TutorialManager::DestroyDailyRewards() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    std::shared_ptr<Quorvale::UI::MenuInfo> daily = menus->GetMenuInfo("DailyRewards", false, true);
    if (!daily) return;
    if (engine::GameObject* panel = daily->MenuRect.Get()) engine::Object::Destroy(panel);
}

void TutorialManager::SetMapScreen() {
    if (!missionMap_) missionMap_ = engine::Object::FindObjectOfType<MissionMap::MissionMap>(true);
    if (missionMap_) missionMap_->gameObject()->SetActive(false);
    DestroyDailyRewards();
}

void TutorialManager::InitializeHub() {
    DestroyDailyRewards();
}

// A null result is stored as well, so an enemy from an earlier encounter doesn't linger; readers
// of CurrentEnemy have to allow for null.
void TutorialManager::GenerateEnemyData() {
    std::shared_ptr<MissionMap::EnemyShipData> enemy =
        MissionMap::Encounters::ForLevel(1, false, false);
    if (enemy) enemy->SetTutorial();
    PlayerData::CurrentEnemy = enemy;
}

std::vector<MapLocation*> TutorialManager::Locations() {
    return engine::Object::FindObjectsOfType<MapLocation>(true);
}

// Lumber may lie in several stacks, so all are summed and only the shortfall is added, as a new
// stack. With 20 and 15 aboard and an amount of 50, held is 35 and the new stack holds 15. Cargo
// at or above the amount is left untouched, so repeated calls don't pile up.
void TutorialManager::TopUpLumber(int amount) {
    Account* account = Account::Instance();
    if (!account) return;
    InventoryItemList& cargo = account->ShipInventory.HardSetProperty();
    float held = 0.0f;
    for (const auto& item : cargo) {
        if (item && item->Type == ItemType::Lumber) held += item->Amount;
    }
    if (held >= static_cast<float>(amount)) return;
    InventoryItemList topped = cargo;
    topped.push_back(std::make_shared<InventoryItem>(ItemType::Lumber, amount - held));
    account->ShipInventory.SetProperty(std::move(topped));
}

// Any quest already at this settlement counts, whatever its type, so calling SetSettlements again
// doesn't create a second one.
void TutorialManager::EnsureDeliveryQuest() {
    if (!QuestManager::GetQuestsByLocationID(LocationID::Settlement_ClarenceTown).empty()) return;
    QuestManager::CreateQuest(QuestType::Deliver, ItemType::Lumber,
                              LocationID::Settlement_ClarenceTown, kDeliveryAmount, kDeliveryReward,
                              ItemType::None, 0, InventoryType::ShipInventory);
}

void TutorialManager::SetSettlements() {
    DestroyDailyRewards();
    if (!missionMap_) missionMap_ = engine::Object::FindObjectOfType<MissionMap::MissionMap>(true);
    // Spawning stops before the ships are switched off, so no new one appears after the sweep.
    if (missionMap_) missionMap_->StopSpawning();
    for (auto* ship : engine::Object::FindObjectsOfType<MissionMap::MapShip>())
        ship->gameObject()->SetActive(false);
    // SetSettlements, SetHub and HideSettlements each set every location found, so the last call
    // decides what the map shows.
    for (MapLocation* location : Locations()) {
        location->gameObject()->SetActive(location->LocationID ==
                                          LocationID::Settlement_ClarenceTown);
    }
    // Topping up to the quest's own amount puts all the goods it asks for aboard. The quest must
    // exist before the event below, or it would miss the change.
    TopUpLumber(kDeliveryAmount);
    EnsureDeliveryQuest();
    // The delivery counts the lumber already aboard: a quest's goods are counted as they change.
    HubEvents::ItemChanged(InventoryType::ShipInventory, ItemType::Lumber);
}

void TutorialManager::SetHub() {
    for (MapLocation* location : Locations())
        location->gameObject()->SetActive(location->LocationID == LocationID::Hub);
}

void TutorialManager::HideSettlements() {
    for (MapLocation* location : Locations()) location->gameObject()->SetActive(false);
}

// The map is copied, changed and stored whole, so other ammunition keeps its amounts. The earlier
// Chain and Fireball counts are overwritten: 12 becomes -1 here and 0 in ResetChainShotAmmo, not
// 12 again.
void TutorialManager::GiveChainShotAmmo() {
    if (Account* account = Account::Instance()) {
        Account::AmmoMap amounts = account->AmmoAmounts.HardSetProperty();
        amounts.Set(ProjectileType::Chain, -1);
        amounts.Set(ProjectileType::Fireball, -1);
        account->AmmoAmounts.SetProperty(std::move(amounts));
    }
    // Refreshed after the account is written, so the new amounts are there to read.
    if (auto* ammo = engine::Object::FindObjectOfType<AmmoTypes>()) ammo->RefreshAmounts();
}

void TutorialManager::ResetChainShotAmmo() {
    if (Account* account = Account::Instance()) {
        Account::AmmoMap amounts = account->AmmoAmounts.HardSetProperty();
        amounts.Set(ProjectileType::Chain, 0);
        amounts.Set(ProjectileType::Fireball, 0);
        account->AmmoAmounts.SetProperty(std::move(amounts));
    }
}

void TutorialManager::GiveCargo() {
    TopUpLumber(kCargoTopUp);
}

void TutorialManager::OpenFirstMates() {
    if (auto* pages = engine::Object::FindObjectOfType<Quorvale::UI::UISwitchMenu>())
        pages->SetSelection(1);
}

// Callers use this before loading a scene, since the next Start reads the saved index: after
// CompleteMapScreen stores 1, it opens page 1. Loading first could let that Start read the old
// step.
void TutorialManager::Complete(int index) {
    curIndex = index;
    SaveTutorialIndex();
}

void TutorialManager::CompleteMapScreen() {
    Complete(1);
    engine::Log::Info("Load Gameplay!");
    LoadInScenes::Instance()->LoadGameplayTutorial(0);
}

void TutorialManager::CompleteGameplay() {
    Complete(2);
    engine::Log::Info("Load map!");
    LoadInScenes::Instance()->LoadMissionMapTutorial();
}

// Only step 3 is stored here; no scene load starts from this method.
void TutorialManager::CompleteAndLoadHub() {
    Complete(3);
}

// Also reached from TutorialEventTracker::SetSail, when the player clicks the set-sail button.
void TutorialManager::CompleteHub() {
    Complete(4);
    LoadInScenes::Instance()->LoadMissionMapTutorial();
}

void TutorialManager::CompleteEngage() {
    Complete(5);
    LoadInScenes::Instance()->LoadGameplayTutorial(1);
}

void TutorialManager::CompleteSpecialAmmoAndLoadHub() {
    Complete(6);
}

// The finished index is saved first, so it holds even if the game ends during the rest. The unload
// is asynchronous, so the analytics lines after it still run, and the final event is created
// before IsTutorial is cleared.
void TutorialManager::CompleteTutorial() {
    Complete(kFinished);
    if (auto* gui = GUIInputController::Instance()) gui->TurnOnByName(kSetSailControl);
    if (engine::SceneManager::IsLoaded("Tutorial"))
        engine::SceneManager::UnloadSceneAsync("Tutorial");
    Analytics::CreateEvent("Tutorial", "Complete");
    Analytics::IsTutorial = false;
}
