#include "game/worldmap/mapscene/locations/TreasureSpin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "game/profile/account/PlayerData.h"

void TreasureSpin::RemapReferences(const engine::CloneMap& map) {
    rotationPivot = map.Remap(rotationPivot);
    for (Treasure& treasure : Treasures)
        treasure.TreasureObject = map.Remap(treasure.TreasureObject);
    for (auto& tween : SpinTweens) tween = map.Remap(tween);
    touchPanel = map.Remap(touchPanel);
}

void TreasureSpin::Awake() {
    tweenComplete = false;
    doSpin = true;
    for (const Treasure& treasure : Treasures) {
        const bool shown = treasure.TreasureID == PlayerData::CurrentTreasureID;
        if (treasure.TreasureObject) treasure.TreasureObject->SetActive(shown);
        if (!shown) continue;
        if (treasure.DoSpin) StopTweens();
        tweenComplete = !treasure.DoSpin;
        doSpin = treasure.DoSpin;
    }
}

void TreasureSpin::StopTweens() {
    for (const auto& tween : SpinTweens)
        if (tween) tween->SetEnabled(false);
}

void TreasureSpin::ResetRotation() {
    if (rotationPivot) rotationPivot->SetLocalRotation(engine::Quaternion::Identity());
    if (touchPanel) touchPanel->ResetForce();
}

void TreasureSpin::SetTreasure(::TreasureID id) {
    ignoreTween = true;
    doSpin = true;
    ResetRotation();
    StopTweens();
    for (const Treasure& treasure : Treasures) {
        const bool shown = treasure.TreasureID == id;
        if (treasure.TreasureObject) treasure.TreasureObject->SetActive(shown);
        if (shown) doSpin = treasure.DoSpin;
    }
}

void TreasureSpin::Update() {
    if (!(tweenComplete || ignoreTween) || !touchPanel || !rotationPivot) return;
    const float force = touchPanel->Force().x;
    if (doSpin) {
        const float sign = force > 0.0f ? 1.0f : (force < 0.0f ? -1.0f : 0.0f);
        const float turn =
            std::clamp(force * force * sign * rotationFactor, -maxRotationSpeed, maxRotationSpeed);
        rotationPivot->SetLocalEulerAngles(
            {0.0f, rotationPivot->localEulerAngles().y + turn, 0.0f});
    } else {
        const float tilt =
            std::clamp(force * lockedRotationFactor, -maxAngleLocked, maxAngleLocked);
        rotationPivot->SetLocalEulerAngles({0.0f, tilt, 0.0f});
    }
}
