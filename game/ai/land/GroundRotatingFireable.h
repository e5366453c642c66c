#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/ships/weapons/Fireable.h"

class GunRotating;
class Ship;

// The turret battery of a settlement defence: one per gun-slot type, owning the turret guns
// the defence made at the slot's locations. The defence asks it to fire every frame the player
// is in range; the battery throttles itself (a salvo at most once every N seconds for N guns,
// the first one free), leads the player's ship by its speed, and fires only the guns whose
// barrels see the player's ship within 300 units. Each of those guns fires after its own
// random 0.1 to 1 s, one shot per barrel, each carrying an equal share of the group's damage,
// aimed at the player's position at that moment (within the barrel's clamp).
//
// The lead point is refreshed at most once a second, and only for a target tagged "Player":
// position + forward x speed x (distance / 350) x 1.5. Until there is one, the battery aims
// at the ship's current position.
class GroundRotatingFireable : public Fireable {
public:
    static constexpr float kSightRange = 300.0f;         // units
    static constexpr float kLeadDistanceScale = 350.0f;  // units
    static constexpr float kLeadFactor = 1.5f;
    static constexpr float kLeadRefresh = 1.0f;  // s, game time
    static constexpr float kMinSalvoDelay = 0.1f;
    static constexpr float kMaxSalvoDelay = 1.0f;

    std::vector<engine::Ref<GunRotating>> RotatingGuns;
    engine::Vector3 projectedPosition;  // the last lead point; zero until the first
    float projectTime = -10.0f;         // game time of the last lead computation
    engine::Ref<::Ship> player;

    using Fireable::Attack;
    using Fireable::CanAttack;
    using Fireable::OnFireCommand;

    void OnMyGunUpdated() override;
    void FireCommand() override;
    // The throttle: LastAttackTime + the number of guns below now.
    bool CanAttack() override;
    engine::Transform* SpawnProjectile() override;
    void SetLayer(engine::GameObject* instance) override;

    virtual bool CanAttack(GunRotating* gun);
    // Whether a barrel of `gun` looks straight at `target` (the first hit within 300 units).
    virtual bool CanSeeTarget(engine::Transform* target, GunRotating* gun);
    virtual void Attack(engine::Vector3 targetPosition, engine::Transform* target, bool noSpread);
    void OnFireCommand(engine::Vector3 targetPosition, engine::Transform* target, bool noSpread);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRegisterPlayer(engine::Transform* ship);
    engine::Routine Salvo(engine::Ref<GunRotating> gun, float damage, bool noSpread);
};
