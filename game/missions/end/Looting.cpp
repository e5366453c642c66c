/*
 * Runs the loot window from the enemy's hold to the end of the battle. OnShowLoot calls SetLoot,
 * which gathers the offer, then ShowLoot, which fills both grids once and stops time; each
 * finished transfer updates the buttons. Close restarts time and leads through an optional chest
 * menu to the victory sequence and the mission-complete menu. When the mission ends, DropLeftovers
 * turns what was not taken into a pile. The calculations rest on two snapshots from the first
 * showing, offered_ and cargoAtShow_, so SetLoot must come before ShowLoot, which sets
 * inventoryInitialized and thereby freezes the offer.
 */
#include "game/missions/end/Looting.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/economy/chests/ClaimTreasureUI.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/GameManager.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

constexpr float kVictoryDelay = 1.0f;
constexpr const char* kLootMenu = "Loot";

// Builds a new stack for each entry and skips null ones, so changing amounts in the copy leaves
// the source list alone.
InventoryItemList Copy(const InventoryItemList& items) {
    InventoryItemList copy;
    for (const auto& item : items) {
        if (item) copy.push_back(Inventory::Stack(item->Type, item->Amount));
    }
    return copy;
}

InventoryItemList ProfileCargo() {
    Account* account = Account::Instance();
    return account ? Copy(account->ShipInventory.HardSetProperty()) : InventoryItemList{};
}

// `items` less every stack of `less`, the smallest stacks of a kind drained first.
InventoryItemList Minus(InventoryItemList items, const InventoryItemList& less) {
    // The by-value parameter duplicates the list but not the stacks its entries point to, so
    // callers hand in a Copy and the deduction cannot reach the grid or a snapshot.
    for (const auto& stack : less) {
        if (stack) {
            InventoryBehaviour::DeductInventoryItem(items, stack->Type,
                                                    static_cast<int>(stack->Amount), true);
        }
    }
    return items;
}

}  // namespace

engine::Component* Looting::CloneInto(engine::GameObject& target) const {
    // Only the authored references are copied; the bonus, the snapshots and the flags belong to
    // one battle and are not carried over.
    auto* copy = target.AddComponent<Looting>();
    copy->ShipInventory = ShipInventory;
    copy->EnemyInventory = EnemyInventory;
    copy->Window = Window;
    copy->OpenTreasureMenu = OpenTreasureMenu;
    copy->InventoryTransfer = InventoryTransfer;
    copy->TransferAllButton = TransferAllButton;
    copy->DoneButton = DoneButton;
    return copy;
}

void Looting::RemapReferences(const engine::CloneMap& map) {
    // References are redirected through the clone map so that the copy drives its own grids and
    // buttons. OpenTreasureMenu is a menu id, not an object reference, and needs no remapping.
    ShipInventory = map.Remap(ShipInventory);
    EnemyInventory = map.Remap(EnemyInventory);
    Window = map.Remap(Window);
    InventoryTransfer = map.Remap(InventoryTransfer);
    TransferAllButton = map.Remap(TransferAllButton);
    DoneButton = map.Remap(DoneButton);
}

void Looting::Awake() {
    // The bonus is taken out of PlayerData at once, so a later Looting does not offer it again.
    // With no bonus, bonusClaimed starts true and SetLoot skips that step.
    bonusLoot = PlayerData::BonusLoot;
    PlayerData::BonusLoot.reset();
    bonusClaimed = bonusLoot == nullptr;
    EventManager::OnRequestObtainedLoot.Add(
        this, [this] { return std::make_shared<InventoryItemList>(GetObtainedLoot()); });
}

void Looting::OnDestroy() {
    // The handler is a lambda, which cannot be named again for a single Remove, so it is removed
    // by owner.
    EventManager::OnRequestObtainedLoot.RemoveAll(this);
}

void Looting::OnEnable() {
    EventManager::OnShowLoot.Add(this, &Looting::EventManager_OnShowLoot);
    EventManager::OnHideTreasure.Add(this, &Looting::EventManager_OnHideTreasure);
    MissionEvents::OnMissionComplete.Add(this, &Looting::MissionEvents_OnMissionComplete);
    EventManager::OnMissionWon.Add(this, &Looting::EventManager_OnMissionWon);
    if (InventoryTransfer)
        InventoryTransfer->OnTransferComplete.Add(this, &Looting::TransferComplete);
}

void Looting::OnDisable() {
    EventManager::OnShowLoot.Remove(this, &Looting::EventManager_OnShowLoot);
    EventManager::OnHideTreasure.Remove(this, &Looting::EventManager_OnHideTreasure);
    MissionEvents::OnMissionComplete.Remove(this, &Looting::MissionEvents_OnMissionComplete);
    EventManager::OnMissionWon.Remove(this, &Looting::EventManager_OnMissionWon);
    if (InventoryTransfer) InventoryTransfer->OnTransferComplete.RemoveAll(this);
}

void Looting::EventManager_OnShowLoot() {
    SetLoot();
    ShowLoot();
}

void Looting::SetLoot() {
    remainingItems.clear();
    if (PlayerData::CurrentEnemy) remainingItems = Copy(PlayerData::CurrentEnemy->Cargo);
    if (!bonusClaimed && bonusLoot) {
        // The bonus goes in as a stack of its own, and only on the first call.
        remainingItems.push_back(Inventory::Stack(bonusLoot->Type, bonusLoot->Amount));
        bonusClaimed = true;
    }
    // Must be a separate copy, because remainingItems goes to the enemy grid and is overwritten on
    // closing, while LeftInHold still needs the original amounts.
    if (!inventoryInitialized) offered_ = Copy(remainingItems);
}

void Looting::ShowLoot() {
    if (!inventoryInitialized) {
        // The baseline for GetObtainedLoot; taken before any transfer, since goods already aboard
        // would otherwise count as loot.
        cargoAtShow_ = ProfileCargo();
        if (ShipInventory) ShipInventory->Initialize(cargoAtShow_);
        if (EnemyInventory) EnemyInventory->Initialize(remainingItems);
        inventoryInitialized = true;
        pileDropped_ = false;
        // No transfer has happened yet, so the buttons are set by hand; an empty hold shows the
        // done button straight away.
        TransferComplete();
    }
    if (Window) Window->SetActive(true);
    // Time stands still until Close sets the scale back to 1, so every way out of the window has
    // to go through Close.
    engine::Time::SetTimeScale(0.0f);
}

void Looting::TransferComplete() {
    if (!EnemyInventory) return;
    const InventoryItemList& hold = EnemyInventory->GetItems();
    // Null stacks and stacks with amount 0 count as empty, so a drained slot left in the grid does
    // not hold back the done button.
    const bool empty = std::none_of(hold.begin(), hold.end(),
                                    [](const auto& stack) { return stack && stack->Amount > 0; });
    if (DoneButton) DoneButton->SetActive(empty);
    if (TransferAllButton) TransferAllButton->SetActive(!empty);
}

void Looting::CloseLoot() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        // A different menu lying on top is closed first; the current menu is then read again,
        // because the loot menu may only now have become current.
        if (menus->CurrentMenu() && menus->CurrentMenuName() != kLootMenu) {
            menus->CloseCurrentMenu(false);
        }
        if (menus->CurrentMenu() && menus->CurrentMenuName() == kLootMenu) {
            menus->CloseCurrentMenu(false);
        }
    }
    Close();
}

void Looting::Close() {
    if (EnemyInventory) remainingItems = Copy(EnemyInventory->GetItems());
    if (Window) Window->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
    // The callbacks capture nothing of this object, so the sequence does not depend on the window
    // still existing. The one-second delay starts when the chest menu closes, or at once when none
    // opens.
    ShowTreasureWindow([] {
        engine::tween::Tweens::DelayedCall(
            kVictoryDelay,
            [] {
                EventManager::ShowVictoryAnimation([] {
                    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
                        menus->OpenMenu(PlayerData::MissionCompleteMenu(), true, false);
                    }
                });
            },
            true);
    });
}

void Looting::ShowTreasureWindow(std::function<void()> callback) {
    GameManager* manager = GameManager::Instance();
    std::string treasureId;
    const int level = Account::Instance() ? Account::Instance()->Level() : 1;
    std::optional<NetworkReward> reward;
    const bool drops = RewardManager::GetChestReward(level, reward) && reward;
    if (drops) treasureId = reward->TreasureID;
    auto* menus = Quorvale::UI::MenuManager::Instance();
    Quorvale::UI::MenuInfo* menu = nullptr;
    // A chest menu needs all three: treasure not yet handled in this battle, a reward drawn for
    // the account level (1 without an account) and a menu manager.
    if ((!manager || !manager->TreasureHandled) && drops && menus) {
        menu = menus->OpenMenu(OpenTreasureMenu, true, true);
    }
    if (!menu) {
        // With no chest menu to wait for, the victory step runs immediately, and the treasure is
        // marked handled so that a later call opens no chest.
        callback();
        if (manager) manager->TreasureHandled = true;
        return;
    }
    // The victory sequence starts once, on the first close of the chest menu.
    auto pending = std::make_shared<bool>(true);
    // Attached before the MenuRect check below, so the victory still follows when the menu has no
    // rect. The shared flag flips from true to false on the first close, and later closes return
    // early.
    menu->MenuClosed.AddListener(this, [pending, callback] {
        if (!std::exchange(*pending, false)) return;
        callback();
    });
    if (!menu->MenuRect) return;
    using Quorvale::MiniGames::Treasury::TreasureScreen;
    if (auto* screen = menu->MenuRect->GetComponentInChildren<TreasureScreen>(true))
        screen->TreasureID = treasureId;
}

// Loot is the gain over the baseline: with 20 of a good at the first showing and 35 in the grid
// now, 15 were obtained. An absent ship grid gives an empty list.
InventoryItemList Looting::GetObtainedLoot() const {
    // Works on a copy of the grid, so asking twice gives the same answer.
    return Minus(ShipInventory ? Copy(ShipInventory->GetItems()) : InventoryItemList{},
                 cargoAtShow_);
}

InventoryItemList Looting::LeftInHold() const {
    // Derived from the offer, not from the enemy grid: 50 offered and 15 obtained leave 35.
    return Minus(Copy(offered_), GetObtainedLoot());
}

void Looting::MissionEvents_OnMissionComplete() {
    engine::Log::Info("Drop pile");
    DropLeftovers();
}

// Both end events lead to DropLeftovers, and whichever comes second finds pileDropped_ set and
// does nothing.
void Looting::EventManager_OnMissionWon() {
    // An ordinary encounter ends on its end screen, not on the mission hub's completion.
    if (inventoryInitialized && !pileDropped_) engine::Log::Info("Drop pile");
    DropLeftovers();
}

void Looting::DropLeftovers() {
    // Once per battle, after the window has been shown: the pile is what the enemy's hold
    // offered less what was taken; goods the player moved out of the own cargo stay with the
    // profile and are not dropped a second time.
    if (!inventoryInitialized || pileDropped_) return;
    // Set before the drop, so an event raised during it cannot start a second one; an empty pile
    // uses up the single drop too.
    pileDropped_ = true;
    const InventoryItemList pile = LeftInHold();
    if (!pile.empty()) {
        if (Account* account = Account::Instance()) account->DropInventoryOnDeath(pile, false);
    }
}
