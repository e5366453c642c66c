/*
 * Keeps a cloth's wind aligned with the root object's rotation. Awake stores the authored
 * accelerations and Update turns those stored values each frame, while enabling and disabling the
 * component switches the cloth with it.
 */
#include "game/presentation/effects/FlagDirection.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"

void FlagDirection::Awake() {
    flag = GetComponent<engine::Cloth>();
    if (!flag) return;
    baseAcceleration = flag->externalAcceleration();
    baseRandomAcceleration = flag->randomAcceleration();
}

void FlagDirection::OnEnable() {
    if (flag) flag->SetEnabled(true);
}

void FlagDirection::OnDisable() {
    if (flag) flag->SetEnabled(false);
}

void FlagDirection::Update() {
    if (!flag) return;
    const engine::Quaternion turn = engine::Quaternion::Euler(transform()->root()->eulerAngles());
    // Starts from the stored base, not from the cloth's current value, so turns don't add up: a
    // root held at 10 degrees gives 10 degrees on every frame.
    flag->SetExternalAcceleration(turn * baseAcceleration);
    flag->SetRandomAcceleration(turn * baseRandomAcceleration);
}

void FlagDirection::RemapReferences(const engine::CloneMap& map) {
    flag = map.Remap(flag);
}
