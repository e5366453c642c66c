/*
 * Solves a ballistic arc from the ship to the aim point, draws it as a line, and on the fire
 * command sends a pooled shell along those same points. Aim has to run before DoPath, because it
 * produces targetLocal, the input of the arc. DoPath leaves ArcArray, useableAngle and
 * canReachLocation behind, and firing relies on them instead of solving the arc again.
 */
#include "game/ships/weapons/MortarPathFireable.h"

#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/weapons/Gun.h"
#include "game/ships/weapons/PathShell.h"

using engine::Mathf;
using engine::Vector3;

void MortarPathFireable::Start() {
    PlayerMortarFireable::Start();
    // Kept as a positive size, since the arc formulas subtract it themselves.
    Gravity = Mathf::Abs(engine::Physics::gravity().y);
    if (!Guns.empty() && Guns.front()) {
        lr = Guns.front()->GetComponentInChildren<engine::LineRenderer>(true);
    }
    if (SlotType == ::SlotType::Mortar && MortarFireZone) {
        MortarFireZone->SetActive(false);
        MortarFireZone->transform()->SetPosition({0.0f, 0.5f, 30.0f});
        target = MortarFireZone->transform()->position();
    }
}

void MortarPathFireable::Update() {
    if (!lr || !IsActive) return;
    const Vector3 ship = transform()->position();
    if (target != lastPostion || (ship.x != lastShipPosition.x && ship.z != lastShipPosition.z)) {
        Aim();
        DoPath();
        lastPostion = target;
        lastShipPosition = ship;
    }
    // Runs after the arc was rebuilt. The moved target then differs from lastPostion, so the line
    // catches up in the next Update.
    if (hasShipTarget && targetedShip) {
        const Vector3 p = targetedShip->position();
        target = Vector3(p.x, 0.5f, p.z);
        Aim();
    }
}

void MortarPathFireable::Aim() {
    if (MortarFireZone) MortarFireZone->transform()->SetPosition({target.x, 0.5f, target.z});
    if (SpecialCannonGun) {
        engine::Transform* gun = SpecialCannonGun->transform();
        // Looking at a point on the gun's own height turns it sideways without tilting it.
        gun->LookAt(Vector3(target.x, gun->position().y, target.z));
    }
    if (MortarFireZone) {
        targetLocal = transform()->InverseTransformPoint(MortarFireZone->transform()->position());
    }
}

// Solves the launch angle that passes through local x and y at speed Velocity, taking the steeper
// of the two solutions. With Velocity 100, Gravity 10, x 600 and y 0, d is 64,000,000, its root
// 8000, and the angle atan(18000 / 6000), about 71.6 degrees. At x 1000 d falls to 0, which counts
// as out of range. A negative x gives a negative angle, which DoPath allows for. Angle holds the
// root, or d itself when there is no solution.
float MortarPathFireable::ElevationAngle(Vector3 local) {
    const float v = Velocity;
    const float g = Gravity;
    const float v2 = v * v;
    const float d = v2 * v2 - g * (g * local.x * local.x + 2.0f * local.y * v2);
    Angle = d;
    if (d <= 0.0f) {
        useableAngle = false;
        return 0.0f;
    }
    useableAngle = true;
    Angle = std::sqrt(d);
    return std::atan((Angle + v2) / (g * local.x));
}

void MortarPathFireable::DoPath() {
    engine::Transform* muzzle = nullptr;
    if (SpecialCannonGun && !SpecialCannonGun->FirePositions.empty()) {
        muzzle = SpecialCannonGun->FirePositions.front().Get();
    }
    startPos = muzzle ? muzzle->localPosition() : Vector3();
    const float muzzleHeight = muzzle ? muzzle->position().y : transform()->position().y;
    const float theta = ElevationAngle(targetLocal);
    const float v = Velocity;
    const float g = Gravity;
    RadianAngle = theta;
    maxDistance = g > 0.0f ? v * v * std::sin(2.0f * theta) / g : 0.0f;
    // In the example of ElevationAngle this is about 19 s, in which the shell covers 600 units
    // horizontally.
    TimeOfFlight = g > 0.0f ? Mathf::Abs(2.0f * v * std::sin(theta) / g) : 0.0f;
    // Longer shots get more points: with a minimum of 10, a target 600 units away gives n = 70.
    const int n = ArcWaypointsAmountMinimal +
                  Mathf::CeilToInt(Vector3::Distance(transform()->position(), target) / 10.0f);
    // Two more than n: one for the start point and one for a step past TimeOfFlight, so the arc
    // ends a little below the height of the muzzle.
    ArcArray.assign(static_cast<std::size_t>(n + 2), Vector3());
    canReachLocation = false;
    if (useableAngle && n > 0) {
        const float cosT = std::cos(theta);
        // For a target at negative x the angle is negative too. The flight time and tangent use
        // absolute values, so h grows positively and side mirrors the arc.
        const float side = targetLocal.x < 0.0f ? -1.0f : 1.0f;
        for (int k = 0; k <= n + 1; ++k) {
            const float t = TimeOfFlight / static_cast<float>(n) * static_cast<float>(k);
            const float h = v * cosT * t;
            const float height = h * std::tan(Mathf::Abs(theta)) -
                                 g * h * h / (2.0f * v * v * cosT * cosT) + muzzleHeight;
            // The angle is solved from x and y alone, so z is spread evenly over the steps to
            // bring the arc across to the target.
            const float z =
                k == 0 ? 0.0f : targetLocal.z / static_cast<float>(n) * static_cast<float>(k);
            const Vector3 world = transform()->TransformPoint(Vector3(side * h, height, z));
            if (k > 0 && (world.x == 0.0f || world.y == 0.0f || world.z == 0.0f)) {
                canReachLocation = false;
                continue;
            }
            canReachLocation = true;
            ArcArray[static_cast<std::size_t>(k)] = world;
        }
    }
    const bool green = useableAngle && canReachLocation;
    const engine::Color colour = green ? engine::Color::Green() : engine::Color::Red();
    if (lr) {
        // canReachLocation can turn true just within the useableAngle branch, so a drawn line is
        // green. Out of range the line is emptied and red shows on the fire zone.
        if (canReachLocation) {
            lr->SetPositionCount(static_cast<int>(ArcArray.size()));
            lr->SetPositions(ArcArray);
        } else {
            lr->SetPositionCount(0);
        }
        lr->SetStartColor(colour);
        lr->SetEndColor(colour);
    }
    if (FireZoneRenderer) {
        if (auto material = FireZoneRenderer->material()) material->SetColor(colour);
    }
}

void MortarPathFireable::EventManager_OnTouchPanelInput(Vector3 screenPoint) {
    if (!IsActive) return;
    engine::GameObject* hitObject = nullptr;
    if (AimAtTouch(screenPoint, engine::Physics::AllLayers, hitObject)) FollowTouched(hitObject);
}

// Besides a reachable arc, a shot needs the weapon ready and a mortar unit; it uses one, like
// the touch-aimed mortar.
void MortarPathFireable::EventManager_OnFireSpecial() {
    // Tests the arc left by the last DoPath; before the first one ArcArray is empty, and front and
    // back below would have nothing to read.
    if (ArcArray.empty() || !canReachLocation || !useableAngle) return;
    if (!CanAttack() || curAmmo == 0) return;
    // The handle holds one path, so a path still running is stopped before the new one takes its
    // place.
    tween.Kill();
    engine::Transform* instance = SpawnProjectile();
    auto* shellComponent = instance ? instance->GetComponent<PathShell>() : nullptr;
    // Leaving here, before the ammunition, the statistic and the attack time are touched, makes a
    // failed spawn cost nothing.
    if (!shellComponent) return;
    instance->SetPosition(ArcArray.front());
    shellComponent->EndPostion = ArcArray.back();
    engine::Transform* muzzle = nullptr;
    if (SpecialCannonGun && !SpecialCannonGun->FirePositions.empty()) {
        muzzle = SpecialCannonGun->FirePositions.front().Get();
    }
    // The factor is 100 per shell: damage 5 with an increase of 1 gives 600.
    shellComponent->SetProjectile(
        muzzle ? muzzle : transform(), target, Vector3(), (Damage() + damageIncrease) * 100.0f,
        ::ProjectileType::MortarBall, transform(), [this](Vector3 p) { OnHitEnemy(p); }, Vector3());
    // Independent of TimeOfFlight: Velocity 100, VelocityModifier 0.5 and 72 points give about 2.8
    // s. A farther target has more points and is therefore reached in less time.
    const float duration = Velocity / VelocityModifier / static_cast<float>(ArcArray.size());
    auto path =
        engine::tween::Path(instance, ArcArray, duration, engine::tween::PathType::CatmullRom);
    // A curve without keys is not applied, and the path keeps the tween's own easing.
    if (Curve.length() > 0) path.SetEase(Curve);
    tween = path;
    EventManager::AmmoUsed(::ProjectileType::MortarBall, 1);
    ShipProfile::Get().IncrementStat("mortar_used", 1);
    _lastAttackTime = engine::Time::time();
}

// The zone and the line follow the selection together, so neither stays on screen once other
// ammunition is chosen.
void MortarPathFireable::EventManager_OnAmmoTypeChanged(::ProjectileType type) {
    IsActive = type == ::ProjectileType::MortarBall;
    if (MortarFireZone) MortarFireZone->SetActive(IsActive);
    if (lr) lr->SetEnabled(IsActive);
}

void MortarPathFireable::EventManager_OnUseSpecialWeapon(::ProjectileType /*type*/) {
    IsActive = true;
}

void MortarPathFireable::RemapReferences(const engine::CloneMap& map) {
    PlayerMortarFireable::RemapReferences(map);
    MortarFireZone = map.Remap(MortarFireZone);
    FireZoneRenderer = map.Remap(FireZoneRenderer);
    lr = map.Remap(lr);
    SpecialCannonGun = map.Remap(SpecialCannonGun);
}
