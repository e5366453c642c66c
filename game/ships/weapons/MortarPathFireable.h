#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/ships/weapons/PlayerMortarFireable.h"

namespace engine {
class LineRenderer;
class Renderer;
}  // namespace engine

// A second player mortar: a fire-zone marker where the player touched, the launch elevation
// that reaches it at a fixed muzzle speed (the high arc), the ballistic arc drawn as a line
// (green when reachable, red when not), and on the special-fire command a PathShell that
// follows the drawn arc. It fires only when ready and holding mortar ammunition, and reports
// each shot like the touch-aimed mortar.
class MortarPathFireable : public PlayerMortarFireable {
public:
    bool IsActive = false;  // mortar ammunition selected
    int ArcWaypointsAmountMinimal = 10;
    float Velocity = 35.0f;                 // muzzle speed
    float VelocityModifier = 1.5f;          // divides the path duration
    float Angle = 0.0f;                     // the discriminant of the last elevation, then its root
    float Gravity = 0.0f;                   // |physics gravity y|, taken at start
    float RadianAngle = 0.0f;               // last elevation
    float TimeOfFlight = 0.0f;              // seconds of the last arc
    engine::AnimationCurve Curve;           // ease of the shell's path
    engine::Vector3 targetLocal;            // the marker relative to the ship
    std::vector<engine::Vector3> ArcArray;  // world space
    engine::Ref<engine::GameObject> MortarFireZone;
    engine::Ref<engine::Renderer> FireZoneRenderer;
    engine::Ref<engine::LineRenderer> lr;  // on the first gun
    engine::Ref<Gun> SpecialCannonGun;     // its first fire position is the muzzle
    engine::Vector3 startPos;
    float maxDistance = 0.0f;
    bool useableAngle = false;
    engine::tween::TweenHandle tween;

    // The high-arc elevation in radians that reaches a point at this local offset (its x is the
    // horizontal distance, its y the height); 0 with useableAngle false when out of reach.
    float ElevationAngle(engine::Vector3 local);
    // Marker, gun and targetLocal from target.
    void Aim();
    // The arc, its line and colours.
    void DoPath();

    void EventManager_OnUseSpecialWeapon(::ProjectileType type) override;
    void EventManager_OnTouchPanelInput(engine::Vector3 screenPoint) override;
    void EventManager_OnFireSpecial() override;
    void EventManager_OnAmmoTypeChanged(::ProjectileType type) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
};
