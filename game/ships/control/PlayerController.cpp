/*
 * Chooses a firing side from the camera yaw and fires the weapon group found there. InitializeShip
 * marks the sides that have gun slots, OnCameraYawChanged lets FiringSide pick among them, and
 * OnFireInput uses the side chosen last. The cone handlers maintain enemiesInCone, which is
 * emptied whenever the side changes.
 */
#include "game/ships/control/PlayerController.h"

#include "engine/core/Time.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/FiringSide.h"
#include "game/ships/core/ShipObject.h"
#include "game/ships/weapons/PlayerFireable.h"

void PlayerController::InitializeShip(::ShipObject* obj) {
    PlayerShip::InitializeShip(obj);
    if (!obj || !obj->ShipData) return;
    for (const auto& slot : obj->ShipData->GunSlots) {
        const int index = static_cast<int>(slot.SlotType);
        if (index >= 0 && index <= static_cast<int>(::SlotType::Mortar)) {
            availableDirections[static_cast<std::size_t>(index)] = true;
        }
    }
}

engine::Template PlayerController::GetGunForSlot(::SlotType /*slot*/, bool isBelowDeck) {
    Database* db = Database::Instance();
    // The slot does not matter, only the deck. Without a database or entry the caller gets an
    // empty template.
    Database::Gun* gun = db ? db->GetGun(isBelowDeck ? "HullCannon" : "DeckCannon") : nullptr;
    return gun ? gun->Prefab : engine::Template();
}

Fireable* PlayerController::AddFireableComponent() {
    return gameObject()->AddComponent<PlayerFireable>();
}

Fireable* PlayerController::FirstGroup(::SlotType slot) const {
    for (const auto& group : fireables) {
        if (group && group->SlotType == slot) return group.Get();
    }
    return nullptr;
}

void PlayerController::OnCameraYawChanged(float yaw) {
    ::SlotType side = curFireDirection;
    if (!FiringSide::Evaluate(yaw, transform()->localEulerAngles().y, lastYaw, availableDirections,
                              side)) {
        return;
    }
    curFireDirection = side;
    // A side without a group still becomes current; the reload display is then left as it was.
    if (Fireable* group = FirstGroup(side)) {
        EventManager::CooldownChanged(group->LastAttackTime(), group->ReloadSpeed());
    }
    OnFireDirectionChanged(side);
    enemiesInCone.clear();
}

void PlayerController::OnFireInput() {
    Fireable* group = FirstGroup(curFireDirection);
    // Without a ready group the input is dropped, not queued, so no reload is announced for a shot
    // that was not fired.
    if (!group || !group->CanAttack()) return;
    FireCommand(curFireDirection);
    EventManager::CooldownChanged(engine::Time::time(), group->ReloadSpeed());
    // The yell itself plays on the voice channel through the audio manager.
    FiringSide::Yell(fireCounter);
}

void PlayerController::OnEnemyEnteredCone(engine::Transform* enemy) {
    FiringSide::EnterCone(enemiesInCone, transform(), enemy);
}

void PlayerController::OnEnemyExitedCone(engine::Transform* enemy) {
    FiringSide::ExitCone(enemiesInCone, enemy);
}
