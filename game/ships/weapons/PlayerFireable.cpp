/*
 * Drives the player's main guns from hub events: ammunition picks choose the shell and the count,
 * range events set curTarget, and use reports lower the count. A finished salvo is reported
 * through OnAttackComplete, and that report comes back through the hub to EventManager_OnAmmoUsed,
 * which does the actual subtraction. A pick made while fireing is set is held in buffer until
 * AttackDone sends it out again.
 */
#include "game/ships/weapons/PlayerFireable.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/api/ProjectileData.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/weapons/Gun.h"
#include "game/ships/weapons/TemplateRoots.h"

void PlayerFireable::OnEnable() {
    EventManager::OnAmmoTypeChanged.Add(this, &PlayerFireable::EventManager_OnAmmoTypeChanged);
    EventManager::OnAmmoUsed.Add(this, &PlayerFireable::EventManager_OnAmmoUsed);
    EventManager::OnShipInFiringRange.Add(this, &PlayerFireable::EventManager_OnShipInFiringRange);
    EventManager::OnNoShipInFiringRange.Add(this,
                                            &PlayerFireable::EventManager_OnNoShipInFiringRange);
}

void PlayerFireable::OnDisable() {
    EventManager::OnAmmoTypeChanged.Remove(this, &PlayerFireable::EventManager_OnAmmoTypeChanged);
    EventManager::OnAmmoUsed.Remove(this, &PlayerFireable::EventManager_OnAmmoUsed);
    EventManager::OnShipInFiringRange.Remove(this,
                                             &PlayerFireable::EventManager_OnShipInFiringRange);
    EventManager::OnNoShipInFiringRange.Remove(this,
                                               &PlayerFireable::EventManager_OnNoShipInFiringRange);
}

void PlayerFireable::Start() {
    Fireable::Start();
    EventManager::RequestTargettingPosition([this](engine::Vector2 p) { screenPos = p; });
    curAmmo = EventManager::RequestAmmoAmount(ProjectileType);
    PlayerShipData* ship = ShipProfile::Get().CurrentPlayerShipData();
    if (ship && ship->HasAbility(PlayerShipData::SpecialAbility::UnlimitedFireballs)) {
        unlimitedFireballs = true;
    }
    // Runs the handler directly, without raising the event, so this group alone switches to
    // fireballs. It comes after the count request above because the handler replaces curAmmo with
    // the fireball count.
    if (unlimitedFireballs) EventManager_OnAmmoTypeChanged(::ProjectileType::Fireball);
}

void PlayerFireable::EventManager_OnAmmoTypeChanged(::ProjectileType type) {
    // Mortar balls belong to the mortar groups, so picking them leaves these guns on their present
    // ammunition.
    if (type == ::ProjectileType::MortarBall) return;
    // Changing shell and curAmmo now would mix two kinds in one salvo. Several picks during a
    // salvo overwrite each other, and the last one wins.
    if (fireing) {
        changedBullet = true;
        buffer = type;
        return;
    }
    ProjectileType = type;
    buffer = type;
    Database* db = Database::Instance();
    projectile = db ? db->GetProjectile(type) : nullptr;
    if (projectile) shell = TemplateRoot(projectile->Shell());
    curAmmo = EventManager::RequestAmmoAmount(type);
}

void PlayerFireable::AttackDone() {
    if (!changedBullet) return;
    changedBullet = false;
    // The flag is cleared first, and the change goes through the hub, so other listeners hear it
    // again as well.
    EventManager::AmmoTypeChanged(buffer);
}

// Fire and chain shots count down by one per report; the other kinds by the reported count,
// and only the group's own kind. (A report of another kind never lowers a fire-shot or
// chain-shot count.)
void PlayerFireable::EventManager_OnAmmoUsed(::ProjectileType type, int count) {
    if (type != ProjectileType) return;
    const bool single = type == ::ProjectileType::Fireball || type == ::ProjectileType::Chain;
    curAmmo = engine::Mathf::Max(curAmmo - (single ? 1 : count), 0);
}

std::vector<Gun*> PlayerFireable::GetGunsToFire() {
    std::vector<Gun*> out;
    // The units held don't limit the number of guns: with 3 units and 5 guns the else branch
    // returns all 5, and the cost is still 1.
    if (curAmmo == -1 || curAmmo >= static_cast<int>(Guns.size())) {
        out = Fireable::GetGunsToFire();
    } else {
        for (const auto& gun : Guns) out.push_back(gun.Get());
    }
    lastSalvoCost = 1;
    return out;
}

bool PlayerFireable::CanAttack() {
    return _lastAttackTime + GetModifiedFireRate() < engine::Time::time();
}

float PlayerFireable::GetModifiedFireRate() {
    // Halving comes before the subtraction: a reload of 8 s with fastReload and 1 s of
    // ActiveReloadTime gives 8 * 0.5 - 1 = 3 s.
    return (fastReload ? ReloadSpeed() * 0.5f : ReloadSpeed()) - ActiveReloadTime;
}

void PlayerFireable::OnAttackComplete() {
    // Returning without a report also protects the unlimited mark: EventManager_OnAmmoUsed would
    // turn -1 into 0.
    if (curAmmo == -1) {
        ShipProfile::Get().IncrementStat("cannon_normal", 1);
        return;
    }
    if (unlimitedFireballs && ProjectileType == ::ProjectileType::Fireball) return;
    EventManager::AmmoUsed(ProjectileType, lastSalvoCost);
}

void PlayerFireable::OnGunFired() {
    // The strength follows the reload interval between 1.2 s and 3 s: 2.4 s gives 0.2, while
    // shorter and longer intervals stay at 0.1 and 0.25.
    EventManager::GunsFired(engine::Mathf::Clamp(GetModifiedFireRate() / 12.0f, 0.1f, 0.25f));
}

engine::Transform* PlayerFireable::SpawnProjectile() {
    return SpawnPooledShell();
}

void PlayerFireable::SetLayer(engine::GameObject* instance) {
    SetPlayerFireLayer(instance);
}

void PlayerFireable::EventManager_OnShipInFiringRange(engine::Transform* target, float /*size*/) {
    curTarget = target;
}

void PlayerFireable::EventManager_OnNoShipInFiringRange() {
    curTarget = nullptr;
}
