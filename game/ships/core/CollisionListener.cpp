/*
 * Picks out of a new collision the contact points that belong to chosen colliders and passes them
 * on; CharacterShip uses this for ramming.
 */
#include "game/ships/core/CollisionListener.h"

void CollisionListener::OnCollisionEnter(const engine::Collision& collision) {
    if (OnContactEvent.Empty()) return;
    for (const engine::ContactPoint& contact : collision.contacts) {
        for (const auto& listened : listenedColliders) {
            if (listened && contact.thisCollider == listened.Get()) {
                OnContactEvent.Invoke(collision, contact.point);
            }
        }
    }
}
