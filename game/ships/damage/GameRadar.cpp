/*
 * Translates battle events into calls on the Radar base, which holds the blips. Registration
 * events add an entity with the sprite for its kind, the kill and unregister events all end in
 * OnRemove, and the camera event updates the yaw that GetPlayerRotation returns. The subscriptions
 * last from OnEnable to OnDisable, so both methods must list the same events.
 */
#include "game/ships/damage/GameRadar.h"

#include "game/foundation/events/EventManager.h"

void GameRadar::OnEnable() {
    Radar::OnEnable();
    // Kept for its size, which OnRegisterTargetEnemy copies onto the target's blip. It is null
    // without a TargetSprite.
    target = engine::Ref<engine::RectTransform>(
        TargetSprite ? TargetSprite->gameObject()->GetComponent<engine::RectTransform>() : nullptr);
    EventManager::OnRegisterPlayer.Add(this, &GameRadar::OnRegisterPlayer);
    EventManager::OnRegisterEnemy.Add(this, &GameRadar::OnRegisterEnemy);
    EventManager::OnRegisterAlly.Add(this, &GameRadar::OnRegisterAlly);
    EventManager::OnRegisterTargetEnemy.Add(this, &GameRadar::OnRegisterTargetEnemy);
    EventManager::OnRegisterDestination.Add(this, &GameRadar::OnRegisterDestination);
    // These events share one handler because removal needs just the object, not its kind. The same
    // list stands in OnDisable; an event added to one must be added to the other.
    for (auto* gone : {&EventManager::OnEnemyKilled, &EventManager::OnUnregisterEnemy,
                       &EventManager::OnAllyKilled, &EventManager::OnUnregisterDestination}) {
        gone->Add(this, &GameRadar::OnRemove);
    }
    EventManager::OnCameraYawChanged.Add(this, &GameRadar::OnCameraYawChanged);
}

void GameRadar::OnDisable() {
    EventManager::OnRegisterPlayer.Remove(this, &GameRadar::OnRegisterPlayer);
    EventManager::OnRegisterEnemy.Remove(this, &GameRadar::OnRegisterEnemy);
    EventManager::OnRegisterAlly.Remove(this, &GameRadar::OnRegisterAlly);
    EventManager::OnRegisterTargetEnemy.Remove(this, &GameRadar::OnRegisterTargetEnemy);
    EventManager::OnRegisterDestination.Remove(this, &GameRadar::OnRegisterDestination);
    for (auto* gone : {&EventManager::OnEnemyKilled, &EventManager::OnUnregisterEnemy,
                       &EventManager::OnAllyKilled, &EventManager::OnUnregisterDestination}) {
        gone->Remove(this, &GameRadar::OnRemove);
    }
    EventManager::OnCameraYawChanged.Remove(this, &GameRadar::OnCameraYawChanged);
    Radar::OnDisable();
}

void GameRadar::OnRegisterPlayer(engine::Transform* ship) {
    // A null ship clears the player, and Initialize runs in either case.
    player = engine::Ref<engine::GameObject>(ship ? ship->gameObject() : nullptr);
    Initialize();
}

void GameRadar::OnRegisterEnemy(engine::Transform* ship) {
    if (ship) SetEntitiy(ship->gameObject(), EnemySprite.Get());
}

void GameRadar::OnRegisterAlly(engine::Transform* ship) {
    if (ship) SetEntitiy(ship->gameObject(), AllySprite.Get());
}

void GameRadar::OnRegisterDestination(engine::Transform* marker) {
    if (marker) SetEntitiy(marker->gameObject(), DestinationSprite.Get());
}

void GameRadar::OnRegisterTargetEnemy(engine::Transform* ship) {
    if (!ship || !TargetSprite) return;
    Blip* blip = Find(ship->gameObject());
    // A target that has no blip image yet is entered directly with the target sprite.
    if (!blip || !blip->image) {
        SetEntitiy(ship->gameObject(), TargetSprite.Get());
        return;
    }
    // An existing blip is restyled in place, so the ship does not get a second entry. The size is
    // copied along with the sprite, as the blip was laid out for another image.
    blip->image->SetSprite(TargetSprite->sprite());
    auto* rect = blip->image->gameObject()->GetComponent<engine::RectTransform>();
    if (rect && target) rect->SetSizeDelta(target->sizeDelta());
}

// Serves ships and destination markers alike, since entities are keyed by their game object.
void GameRadar::OnRemove(engine::Transform* obj) {
    if (obj) RemoveEntity(obj->gameObject());
}
