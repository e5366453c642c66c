#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/ships/weapons/Fireable.h"

class ShipDataObject;

namespace Tindrel::Networking {

class NetworkFiringCone;
class NetworkPlayerShip;

// One weapon group of a match ship (one per gun slot type of its hull). When the ship fires a
// side, here or on a remote player's command, each group of that side plays its salvo: every
// gun in random order, a shell from each of its fire positions, in ripples of n / max(ceil(n / 6),
// 3) guns with the fire clip and a pause of 0.01 to 0.075 s after each (fewer than three guns:
// no pause, no clip). The shells do no damage; they tell the health they strike that a ball of
// this broadside (by its stamp) landed. A broadside that comes before the group has reloaded plays
// nothing.
class NetworkFireable : public Fireable {
public:
    std::vector<engine::Ref<engine::Transform>> gunAimLocations;  // created empty at the start
    engine::Ref<NetworkFiringCone> firingCone;                    // found among the ship's children
    bool isMaster = false;              // set by the ship: true on the ship this device controls
    int ProjectileFalloffDistance = 0;  // set by the ship: its cone length, whole
    std::int64_t lastTimeStamp = 0;     // ms of match clock: the broadside being played
    float lastFireTime = -5.0f;         // game time of the last guns-fired notice
    float randomWait = 0.0f;            // seconds until the next one may be raised

    NetworkFireable();

    // Once: the ship's Cooldown (its entity stats; the match ship's own reload without them)
    // times the Cannons of the hull record's network stats (1 without a record).
    float ReloadSpeed() override;
    // The broadside of the fire command stamped `timeStamp`: the base attack (a salvo when the
    // group can attack).
    virtual void NetworkAttack(std::int64_t timeStamp);
    engine::Routine FireGuns() override;
    // All the group's guns, in their order.
    std::vector<Gun*> GetGunsToFire() override;
    void OnAttackComplete() override {}
    // Only on the master: the guns-fired notice, ReloadSpeed / 12 held to 0.1..0.25.
    void OnGunFired() override;
    void PlaySound(float volume, float pitch) override;
    // A pooled shell of the group's projectile, on the fire layer.
    engine::Transform* SpawnProjectile() override;
    // "PlayerFire" on the master, "EnemyFire" otherwise, with every child.
    void SetLayer(engine::GameObject* instance) override;

    // The gun counts of a ripple, as the salvo plays them: n guns fire in ripples of this many
    // (0: no pauses, no clip).
    static int GunsPerRipple(int guns);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    // The salvo in play: the guns still to fire, their count, the guns per ripple, the counter
    // within the ripple and the gun being fired.
    std::vector<Gun*> gunsToFire_;
    int gunCount_ = 0;
    int perRipple_ = 0;
    int rippleCounter_ = 0;
    Gun* gun_ = nullptr;
};

}  // namespace Tindrel::Networking
