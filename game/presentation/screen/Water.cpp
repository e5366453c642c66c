/*
 * Moves a water object in grid steps after a target that arrives through the OnRegisterPlayer
 * event, and hands a light direction to a material.
 */
#include "game/presentation/screen/Water.h"

#include <cmath>

#include "engine/core/Vector4.h"
#include "game/foundation/events/EventManager.h"

namespace Quorvale::Water {

// With a Scale of 10, x = 27 becomes 10 * 3 = 30, while 25 is a tie at 2.5 and becomes 20. Scale
// is a divisor, so it must not be 0.
engine::Vector3 Water::GetPointIndex(const engine::Vector3& worldPosition) const {
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    return {Scale * std::nearbyint(worldPosition.x / Scale), transform()->position().y,
            Scale * std::nearbyint(worldPosition.z / Scale)};
}

void Water::Awake() {
    ::EventManager::OnRegisterPlayer.Add(this, &Water::OnRegisterPlayer);
}

void Water::OnDestroy() {
    ::EventManager::OnRegisterPlayer.Remove(this, &Water::OnRegisterPlayer);
}

void Water::OnRegisterPlayer(engine::Transform* player) {
    Target = player;
}

void Water::Update() {
    if (Target) transform()->SetPosition(GetPointIndex(Target->position() + offset));
}

void PlayerWater::OnEnable() {
    ::EventManager::OnRegisterPlayer.Add(this, &PlayerWater::OnRegisterPlayerWhileEnabled);
}

void PlayerWater::OnDisable() {
    ::EventManager::OnRegisterPlayer.Remove(this, &PlayerWater::OnRegisterPlayerWhileEnabled);
}

void PlayerWater::OnRegisterPlayer(engine::Transform* player) {
    Target = player;
    if (Target) transform()->SetPosition(GetPointIndex(Target->position() + offset));
}

// A method of its own keeps this subscription apart from the one Water holds from Awake to
// OnDestroy. That one also reaches the override, and a second call with the same player gives the
// same position.
void PlayerWater::OnRegisterPlayerWhileEnabled(engine::Transform* player) {
    OnRegisterPlayer(player);
}

void WaterLichtSource::Update() {
    if (!LichtSource || !WaterMaterial) return;
    const engine::Vector3 f = transform()->forward();
    WaterMaterial->SetVector("_WorldLightDir", engine::Vector4(f.x, f.y, f.z, 0.0f));
}

}  // namespace Quorvale::Water
