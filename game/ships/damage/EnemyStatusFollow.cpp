/*
 * Keeps one status bar on the ship given to SetTarget and places it anew in LateUpdate. SetTarget
 * stores the transform and passes it through the inherited target-change handler, so the base
 * class does the watching of the ship's Health. Awake finds the rects and the camera and hides the
 * container; EnableContainer sets init 0.1 s later, and from then on LateUpdate shows or hides the
 * container with the ship's active state. A kill or removal event for the stored ship destroys the
 * whole object.
 */
#include "game/ships/damage/EnemyStatusFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/ShipInfo.h"

using engine::Mathf;

void EnemyStatusFollow::RemapReferences(const engine::CloneMap& map) {
    EnemyStatus::RemapReferences(map);
    OnScreenUI = map.Remap(OnScreenUI);
    OffScreenUI = map.Remap(OffScreenUI);
    DirectionalArrow = map.Remap(DirectionalArrow);
}

void EnemyStatusFollow::Awake() {
    EnemyStatus::Awake();
    thisRect =
        engine::Ref<engine::RectTransform>(gameObject()->GetComponent<engine::RectTransform>());
    // The size is taken from the root canvas because viewport coordinates span the whole view,
    // while a nested canvas may cover just a part of it.
    if (auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>()) {
        if (auto* root = canvas->rootCanvas()) {
            canvasRect = engine::Ref<engine::RectTransform>(
                root->gameObject()->GetComponent<engine::RectTransform>());
        }
    }
    // LateUpdate applies the distance scale to this rect, not to the bar's own, so the shrinking
    // is meant for the on-screen part.
    if (OnScreenUI) {
        scaleRect =
            engine::Ref<engine::RectTransform>(OnScreenUI->GetComponent<engine::RectTransform>());
    }
    curCam = engine::Ref<engine::Camera>(engine::Camera::main());
    init = false;
    if (Container) Container->SetActive(false);
    engine::tween::Tweens::DelayedCall(0.1f, [this] { EnableContainer(); }).SetTarget(this);
}

void EnemyStatusFollow::OnEnable() {
    // The status base's enable step, without the panel's target selection.
    Status::OnEnable();
    // One handler serves all four events, as the bar's ship may be an enemy, an ally or a
    // companion. Each Add here needs its Remove in OnDisable.
    EventManager::OnEnemyKilled.Add(this, &EnemyStatusFollow::EventManager_OnEnemyKilled);
    EventManager::OnAllyKilled.Add(this, &EnemyStatusFollow::EventManager_OnEnemyKilled);
    EventManager::OnCompanionKilled.Add(this, &EnemyStatusFollow::EventManager_OnEnemyKilled);
    EventManager::OnEnemyRemoved.Add(this, &EnemyStatusFollow::EventManager_OnEnemyKilled);
}

void EnemyStatusFollow::OnDisable() {
    EventManager::OnEnemyKilled.Remove(this, &EnemyStatusFollow::EventManager_OnEnemyKilled);
    EventManager::OnAllyKilled.Remove(this, &EnemyStatusFollow::EventManager_OnEnemyKilled);
    EventManager::OnCompanionKilled.Remove(this, &EnemyStatusFollow::EventManager_OnEnemyKilled);
    EventManager::OnEnemyRemoved.Remove(this, &EnemyStatusFollow::EventManager_OnEnemyKilled);
    Status::OnDisable();
}

void EnemyStatusFollow::EnableContainer() {
    if (Container) Container->SetActive(true);
    init = true;
}

void EnemyStatusFollow::Cleanup() {
    engine::Object::Destroy(gameObject());
}

void EnemyStatusFollow::EventManager_OnEnemyKilled(engine::Transform* ship) {
    // Null is turned away first; otherwise a bar whose own ship reference is empty would match it
    // and destroy itself.
    if (ship && ship == targetTransform.Get()) Cleanup();
}

void EnemyStatusFollow::EventManager_OnTargetChanged(engine::Transform* target) {
    EnemyStatus::EventManager_OnTargetChanged(target);
    // Whatever the base handler did with the container, it stays hidden until EnableContainer has
    // run.
    if (!init && Container) Container->SetActive(false);
}

void EnemyStatusFollow::SetTarget(engine::Transform* target) {
    targetTransform = engine::Ref<engine::Transform>(target);
    EventManager_OnTargetChanged(target);
    // The bar floats at the hull's own height above the ship.
    const auto* ship = target ? target->GetComponent<CharacterShip>() : nullptr;
    // A target without a CharacterShip or ShipInfo keeps the offset the bar already had.
    if (ship && ship->ShipInfo) verticaloffset = ship->ShipInfo->StatusUIOffset;
}

// Full size up to 200 units, then a linear fall that stops at 0.4: distance 475 gives 1 - 275 /
// 550 = 0.5, and from 530 on the clamp holds it at 0.4.
float EnemyStatusFollow::DistanceScale(float distance) {
    return 1.0f - Mathf::Clamp((distance - 200.0f) / 550.0f, 0.0f, 0.6f);
}

engine::Vector2 EnemyStatusFollow::ScreenPosition(engine::Vector3 viewport, engine::Vector2 size,
                                                  engine::Vector2 scale, bool& offScreen) {
    if (viewport.z < 0.0f) viewport = viewport * -1.0f;
    engine::Vector2 c{viewport.x - 0.5f, viewport.y - 0.5f};
    offScreen = std::abs(c.x) > 0.5f || std::abs(c.y) > 0.5f;
    if (!offScreen) return {c.x * size.x, c.y * size.y};
    // The larger component lands exactly on 0.5 and the other keeps its proportion, so the
    // direction is preserved. The divisor is above 0.5 in this branch. Example: c = (1, 0.5) gives
    // k = 0.5 and c = (0.5, 0.25); on a 1920 x 1080 canvas with scale (0.89, 0.67) the result is
    // (854.4, 180.9).
    const float k = 0.5f / std::max(std::abs(c.x), std::abs(c.y));
    c = c * k;
    return {scale.x * c.x * size.x, scale.y * c.y * size.y};
}

void EnemyStatusFollow::LateUpdate() {
    engine::Transform* target = targetTransform.Get();
    if (!target || !target->gameObject()->activeInHierarchy()) {
        if (Container) Container->SetActive(false);
        return;
    }
    // Undoes the hiding above once the ship is active again.
    if (init && Container) Container->SetActive(true);
    if (!curCam) curCam = engine::Ref<engine::Camera>(engine::Camera::main());
    engine::Camera* cam = curCam.Get();
    if (!cam) return;
    const float scale =
        DistanceScale((cam->transform()->position() - target->localPosition()).Magnitude());
    // What stands as it was is left alone: setting it again would have the interface place
    // it again.
    if (scaleRect) {
        const engine::Vector3 old = scaleRect->localScale();
        if (old.x != scale || old.y != scale) scaleRect->SetLocalScale({scale, scale, old.z});
    }
    const engine::Vector3 v = cam->WorldToViewportPoint(target->position() + verticaloffset);
    engine::Vector2 size{0.0f, 0.0f};
    // With no canvas the size stays zero, which puts the bar at (0, 0) and turns the arrow to 0.
    if (canvasRect) size = {canvasRect->rect().width, canvasRect->rect().height};
    bool offScreen = false;
    const engine::Vector2 pos = ScreenPosition(v, size, screenScale, offScreen);
    if (OffScreenUI) OffScreenUI->SetActive(offScreen);
    if (OnScreenUI) OnScreenUI->SetActive(!offScreen);
    if (thisRect) {
        const engine::Vector2 old = thisRect->anchoredPosition();
        if (old.x != pos.x || old.y != pos.y) thisRect->SetAnchoredPosition(pos);
    }
    if (DirectionalArrow) {
        // With x passed first, atan2 measures clockwise from straight up; the minus sign turns
        // that into a counter-clockwise z rotation. A position straight to the right gives -90.
        const float angle = -std::atan2(pos.x, pos.y) * Mathf::Rad2Deg;
        // The initial NaN equals nothing, so the first pass sets the arrow whatever the angle is.
        if (!(angle == arrowAngle)) {
            DirectionalArrow->SetLocalEulerAngles({0.0f, 0.0f, angle});
            arrowAngle = angle;
        }
    }
}
