/*
 * Turns two slider positions into whole numbers of sailors to move. The ship and warehouse
 * announcements may come in either order; each looks up its own ship and health, and the second
 * one leads to Initialize, which loads crews and maxima. OnValueChanged then does the counting,
 * writes both labels and announces both amounts, relying on the crews that Initialize stored.
 */
#include "game/ships/damage/CrewTransfer.h"

#include <cmath>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/goods/WarehouseEvents.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Boarding.h"
#include "game/ships/damage/Health.h"

void CrewTransfer::OnEnable() {
    WarehouseEvents::OnRegisterShipInventory.Add(
        this, &CrewTransfer::WarehouseEvents_OnRegisterShipInventory);
    WarehouseEvents::OnRegisterWarehouseInventory.Add(
        this, &CrewTransfer::WarehouseEvents_OnRegisterWarehouseInventory);
}

void CrewTransfer::OnDisable() {
    WarehouseEvents::OnRegisterShipInventory.Remove(
        this, &CrewTransfer::WarehouseEvents_OnRegisterShipInventory);
    WarehouseEvents::OnRegisterWarehouseInventory.Remove(
        this, &CrewTransfer::WarehouseEvents_OnRegisterWarehouseInventory);
}

void CrewTransfer::WarehouseEvents_OnRegisterShipInventory(Inventory* /*inventory*/) {
    engine::Transform* ship = EventManager::RequestPlayer();
    PlayerShip = ship ? ship->gameObject() : nullptr;
    playerHealth = ship ? ship->GetComponent<Health>() : nullptr;
    playerRegisterd = true;
    InitializeWhenBothRegistered();
}

void CrewTransfer::WarehouseEvents_OnRegisterWarehouseInventory(Inventory* /*inventory*/) {
    engine::Transform* target = nullptr;
    // The request answers through a callback and target is read right after it, so the answer has
    // to arrive before the call returns. With no answer both references become empty.
    EventManager::RequestTarget([&target](engine::Transform* t) { target = t; });
    DefeatedShip = target ? target->gameObject() : nullptr;
    defeatedShipHealth = target ? target->GetComponent<Health>() : nullptr;
    enemyRegisterd = true;
    InitializeWhenBothRegistered();
}

// Nothing here lowers the flags, so a later announcement from either side loads the crews again at
// once. A side that announced itself without a ship holds the start back.
void CrewTransfer::InitializeWhenBothRegistered() {
    if (playerRegisterd && enemyRegisterd && PlayerShip && DefeatedShip) Initialize();
}

void CrewTransfer::Initialize() {
    playerCrewAmount = Boarding::StoredCrew(playerHealth.Get());
    defeatedShipCrewAmount = defeatedShipHealth ? defeatedShipHealth->CurrentCrew() : 0.0f;
    const Player* own = PlayerShip ? PlayerShip->GetComponent<Player>() : nullptr;
    // A player ship without a Player component gets a maximum of 0.
    playerCrewAmountMax = own ? own->MaxCrew : 0.0f;
    defeatedShipCrewAmountMax =
        defeatedShipHealth ? static_cast<float>(defeatedShipHealth->StartCrew) : 0.0f;
    // Gives the labels and listeners their first amounts without waiting for a slider to move.
    OnValueChanged();
}

void CrewTransfer::OnValueChanged() {
    if (EnemyScreen.CrewSlider) defeatedShipSliderValue = EnemyScreen.CrewSlider->value();
    if (PlayerScreen.CrewSlider) playerSliderValue = PlayerScreen.CrewSlider->value();
    // Floor keeps to whole sailors: a slider at 0.5 with 25 aboard gives 12.5, so 12 move. The
    // label sets this against the full crew, not the crew aboard, so with a maximum of 40 it reads
    // 12/40.
    defeatedCrewTransferAmount =
        static_cast<int>(std::floor(defeatedShipSliderValue * defeatedShipCrewAmount));
    playerCrewTransferAmount = static_cast<int>(std::floor(playerSliderValue * playerCrewAmount));
    const auto amount = [](int moved, float max) {
        return std::to_string(moved) + "/" + std::to_string(static_cast<int>(std::floor(max)));
    };
    if (EnemyScreen.CrewAmount) {
        EnemyScreen.CrewAmount->SetText(
            amount(defeatedCrewTransferAmount, defeatedShipCrewAmountMax));
    }
    if (PlayerScreen.CrewAmount) {
        PlayerScreen.CrewAmount->SetText(amount(playerCrewTransferAmount, playerCrewAmountMax));
    }
    WarehouseEvents::BoardingDefeatedCrewTransferAmount(
        defeatedCrewTransferAmount, static_cast<int>(defeatedShipCrewAmountMax));
    WarehouseEvents::BoardingPlayerCrewTransferAmount(playerCrewTransferAmount);
}

void CrewTransfer::RemapReferences(const engine::CloneMap& map) {
    for (CrewTransferScreen* screen : {&PlayerScreen, &EnemyScreen}) {
        screen->CrewAmount = map.Remap(screen->CrewAmount);
        screen->CrewSlider = map.Remap(screen->CrewSlider);
    }
    PlayerShip = map.Remap(PlayerShip);
    DefeatedShip = map.Remap(DefeatedShip);
    playerHealth = map.Remap(playerHealth);
    defeatedShipHealth = map.Remap(defeatedShipHealth);
}
