/*
 * Shuts a ship down when its Health reports death: DoDeath first disables the ship, its weapons
 * and colliders, then Complete disposes of the object and tells the listeners.
 */
#include "game/ships/core/Death.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/IsShipVisibleListener.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Fireable.h"

void Death::Awake() {
    _health = GetComponent<Health>();
}

void Death::OnEnable() {
    // subscribed_ keeps the handler from being added twice and tells OnDisable whether there is
    // one to remove.
    if (_health && !subscribed_) {
        _health->OnDeath.Add(this, &Death::DoDeath);
        subscribed_ = true;
    }
}

void Death::OnDisable() {
    if (subscribed_ && _health) _health->OnDeath.Remove(this, &Death::DoDeath);
    subscribed_ = false;
}

void Death::DoDeath() {
    DisableColliders();
    Complete();
}

void Death::DisableColliders() {
    if (auto* ship = GetComponent<CharacterShip>()) ship->SetEnabled(false);
    for (Fireable* f : GetComponents<Fireable>()) f->SetEnabled(false);
    _shipColliders.clear();
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true)) {
        _shipColliders.emplace_back(c);
        c->SetEnabled(false);
    }
}

void Death::Complete() {
    if (CanDestroyObject) engine::Object::Destroy(gameObject());
    if (auto* placeholder = GetComponent<IsShipVisibleListener>()) placeholder->Recycle();
    OnComplete.Invoke();
    // Listeners are dropped after one death, so they must register again if the object is reused.
    OnComplete.Clear();
}
