/*
 * Lets the locally controlled ship take a pickup by touching it: the touch is checked, reported to
 * the server and followed at once by the removal, without waiting for an answer. The `destroyed`
 * flag covers the time until the pickup is back in the pool; it blocks further touches and tells
 * the delayed return whether it is still due.
 */
#include "game/net/match/NetworkPickup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkHitEffect.h"
#include "game/net/match/NetworkPlayerShip.h"

namespace Tindrel::Networking {

void NetworkPickup::OnTriggerEnter(engine::Collider& other) {
    if (destroyed) return;
    const float now = engine::Time::time();
    // The -1 marks a pickup never touched. After a touch accepted at 10 s, one at 11.5 s is
    // ignored and one at 12 s counts.
    if (time != -1.0f && now - time < kTouchGuard) return;
    // Only ship colliders reach the trigger; anything without a match ship above it is ignored.
    auto* ship = other.GetComponentInParent<NetworkPlayerShip>();
    if (!ship || !ship->IsMaster() || ship->GetPlayerState() != PlayerState::Alive) return;
    time = now;  // the guard starts even for a pickup of no known type
    if (Type != PickupType::Health && Type != PickupType::Firebarrel &&
        Type != PickupType::FireWall)
        return;
    if (auto* handler = NetworkGameHandler::UnSafeInstance())
        handler->SendMessageToServer(MessageConstants::PICKUP, true, {PickupID});
    OnPickup(ship->transform());
}

void NetworkPickup::OnPickup(engine::Transform*) {
    destroyed = true;
    if (auto* effect = DestroyEffect.Get()) {
        effect->gameObject()->SetActive(true);
        const engine::Ref<NetworkPickup> self(this);
        engine::tween::Tweens::DelayedCall(effect->selfDestructTime, [self] {
            // A pickup that went back by another way has `destroyed` cleared and is not handed
            // over a second time.
            if (auto* pickup = self.Get(); pickup && pickup->destroyed) pickup->Despawn();
        });
        return;
    }
    if (auto* fx = HitFX.Get()) {
        if (engine::Transform* instance = EventManager::RequestSpawnProjectile(fx)) {
            // The effect takes the pickup's place but keeps its own template's rotation.
            instance->SetLocalPosition(transform()->localPosition());
            instance->SetLocalRotation(fx->localRotation());
        }
    }
    if (auto* clip = DestroyClip.Get()) clip->Play();
    Despawn();
}

void NetworkPickup::Despawn() {
    // Both resets come before the hand-over, because the same object can be used again and would
    // ignore touches with `destroyed` set.
    if (auto* effect = DestroyEffect.Get()) effect->gameObject()->SetActive(false);
    destroyed = false;
    NetworkEventManager::DespawnPickup(transform());
}

}  // namespace Tindrel::Networking
