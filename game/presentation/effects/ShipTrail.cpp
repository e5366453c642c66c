/*
 * Moves a detached trail along with a ship and scrolls its texture. Start finds the ship and
 * leaves its hierarchy; LateUpdate follows it until it is gone, then switches this component off.
 */
#include "game/presentation/effects/ShipTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

void ShipTrail::Start() {
    // Must come before the detaching: afterwards this object would be its own root.
    target = transform()->root();
    transform()->SetParent(nullptr);
    trailRenderer = GetComponent<engine::TrailRenderer>();
}

void ShipTrail::LateUpdate() {
    engine::Transform* ship = target.Get();
    if (!ship) {
        // The ship has gone: the wake stays where it is and fades out.
        if (trailRenderer) trailRenderer->SetEmitting(false);
        SetEnabled(false);
        return;
    }
    // An unrotated ship at (10, 0, 20) with the default offset puts the trail at (10, 1, 16).
    transform()->SetPosition(ship->position() + ship->rotation() * offset);
    if (trailRenderer && trailRenderer->sharedMaterial()) {
        trailRenderer->material()->SetTextureOffset(
            "_MainTex", engine::Vector2(ScrollSpeed * engine::Time::time(), 0.0f));
    }
}
