/*
 * Adds the player's share to CharacterShip: overrides for damage, rams and the frame update run
 * the base step and then add the damage effect, the camera shake and the banking of the hull
 * model. Input events add up in clamped fields. Bank turns the current turn rate and speed into a
 * pose on ShipObject, and its heel, pitch and lift persist between frames, so the pose eases
 * toward its targets instead of jumping.
 */
#include "game/ships/core/PlayerShip.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/DamageUIFX.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Projectile.h"

using engine::Mathf;

void PlayerShip::OnEnable() {
    CharacterShip::OnEnable();
    if (Health* h = health()) {
        h->OnHit.Add(this, &PlayerShip::OnTakenDamage);
        // Remembers that the handler was added, so that OnDisable takes off only a binding made
        // here.
        hitBound_ = true;
    }
}

void PlayerShip::OnDisable() {
    CharacterShip::OnDisable();
    if (hitBound_ && health_) health_->OnHit.Remove(this, &PlayerShip::OnTakenDamage);
    hitBound_ = false;
}

std::shared_ptr<StatsModifierData> PlayerShip::SetEntityStats() {
    IShipProfile& profile = ShipProfile::Get();
    std::shared_ptr<StatsModifierData> stats = profile.GetPlayerStats(true, true);
    if (stats) stats->SetLevelBonusBase(static_cast<float>(profile.Level()));
    return stats;
}

void PlayerShip::OnTakenDamage(DamageInfo damageInfo) {
    CharacterShip::OnTakenDamage(damageInfo);
    if (DamageUIFX* fx = DamageUIFX::Instance)
        fx->PlayDamageFx(transform()->position(), damageInfo.HitLocation, -90.0f, 0.3f);
}

void PlayerShip::OnRamCollisionEvent(const engine::Collision& col, engine::Vector3 point) {
    // Tested before the base call, so a ram that comes too soon has no effect at all. With the
    // default of 1 second, one exactly 1 second after lastRamTime is still dropped.
    if (engine::Time::time() - lastRamTime <= _secondsBetweenCollisionNotify) return;
    engine::GameObject* hit = col.gameObject();
    if (!hit || !hit->transform()->root()->GetComponent<Ship>()) return;
    CharacterShip::OnRamCollisionEvent(col, point);
    auto* body = GetComponent<engine::Rigidbody>();
    EventManager::ShipRammed(body ? body->velocity().z * 0.2f : 0.0f);
}

void PlayerShip::OnThrottleInputChanged(float input) {
    // Events add to what is already held: 0.7 followed by 0.5 is held at 1.
    throttleInput = Mathf::Clamp(throttleInput + input, 0.0f, 1.0f);
}

void PlayerShip::OnBrakeInputChanged(float input) {
    brakeInput = Mathf::Clamp(brakeInput + input, 0.0f, 1.0f);
}

void PlayerShip::OnSteeringInputChanged(float input) {
    steerInput = Mathf::Clamp(steerInput + input, -1.0f, 1.0f);
}

void PlayerShip::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->GetComponent<Projectile>()) return;
    const float now = engine::Time::time();
    if (now - _lastUnknownObjectCollisionTime > _secondsBetweenCollisionNotify) {
        _lastUnknownObjectCollisionTime = now;
    }
}

void PlayerShip::Update() {
    CharacterShip::Update();
    // A ship at rest keeps the last pose of its hull.
    if (currentSpeed != 0.0f) Bank();
}

void PlayerShip::Bank() {
    const float dt = engine::Time::deltaTime();
    _deltaTime = dt;
    const float sideTarget = MaxSideBank * currentRotation / RotationSpeed;
    if (sideTarget != currentSideBank) {
        // Heeling further over runs at SideBankSpeed, righting five times faster: 10 against 50
        // degrees per second by default. Only magnitudes are compared, so a swing from 3 to -8
        // degrees runs at the slow rate although it passes upright.
        const float step = std::fabs(sideTarget) > std::fabs(currentSideBank)
                               ? dt * SideBankSpeed
                               : dt * SideBankSpeed * 5.0f;
        currentSideBank = Mathf::MoveTowards(currentSideBank, sideTarget, step);
    }
    // The factor runs from 0.3 near standstill to 1.3 at full speed, so a slow ship still rocks a
    // little. With MaxForwardBank at 3 the pitch target at full speed is 3.9 degrees.
    const float f = Mathf::Clamp(std::fabs(currentSpeed) / Speed, 0.0f, 1.0f) + 0.3f;
    const float pitchTarget = f * MaxForwardBank * forwardBankDir;
    // MoveTowards lands exactly on its target, so plain equality marks the end of a swing. The
    // direction flips here, and the pitch starts back on the next frame.
    if (currentForwardBank == pitchTarget) {
        forwardBankDir = -forwardBankDir;
    } else {
        currentForwardBank =
            Mathf::MoveTowards(currentForwardBank, pitchTarget, ForwardBankSpeed * f * f * dt);
    }
    const float liftTarget = f * forwardBankDir * 0.5f;
    if (liftTarget != currentBuoyancy) {
        currentBuoyancy =
            Mathf::MoveTowards(currentBuoyancy, liftTarget, ForwardBankSpeed * f * f * dt * 0.5f);
    }
    // The ratio falls from 1 to 0 and rises to 1 again as the hull rocks from one extreme to the
    // other; a pitch of 1.95 against a target of 3.9 reads the curve at 0.5. The result scales
    // only the pose written, not the stored pitch and lift.
    const float c = BankCurve.Evaluate(std::fabs(currentForwardBank / pitchTarget));
    if (!ShipObject) return;
    engine::Transform* model = ShipObject.Get();
    // Yaw, and below it the x and z offsets, are read back from the model so that banking leaves
    // them unchanged.
    model->SetLocalEulerAngles(
        engine::Vector3(c * currentForwardBank, model->localEulerAngles().y, currentSideBank));
    _localPosition = model->localPosition();
    model->SetLocalPosition(
        engine::Vector3(_localPosition.x, c * currentBuoyancy, _localPosition.z));
}

void PlayerShip::RemapReferences(const engine::CloneMap& map) {
    CharacterShip::RemapReferences(map);
    ShipObject = map.Remap(ShipObject);
}
