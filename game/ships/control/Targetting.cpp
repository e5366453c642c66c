/*
 * Keeps one locked target and the screen widgets that follow it. FixedUpdate acquires: a hit on a
 * new root sets the target, its health, the colours and the panel, and announces it. LateUpdate
 * then either moves the panel and refreshes the bar, or drops the lock through ResetTarget. The
 * two share curTarget, curHealth, targetSize and distance.
 */
#include "game/ships/control/Targetting.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/damage/Health.h"

using engine::Vector3;

void Targetting::OnEnable() {
    EventManager::OnRequestTargettingLocation.Add(this, &Targetting::OnRequestTargettingLocation);
    EventManager::OnRequestTarget.Add(this, &Targetting::OnRequestTarget);
    SetPanelShown(false);
    if (AimCrosshair) PreviousAimCrosshairPos = AimCrosshair->position();
}

void Targetting::OnDisable() {
    EventManager::OnRequestTargettingLocation.Remove(this,
                                                     &Targetting::OnRequestTargettingLocation);
    EventManager::OnRequestTarget.Remove(this, &Targetting::OnRequestTarget);
}

void Targetting::Start() {
    mainCam = engine::Camera::main();
    aim = AimCrosshair ? AimCrosshair->GetComponent<engine::Image>() : nullptr;
}

// The callback runs before this returns; without a crosshair it still gets an answer, the point
// (0, 0).
void Targetting::OnRequestTargettingLocation(std::function<void(engine::Vector2)> callback) {
    if (!callback) return;
    const Vector3 p = AimCrosshair ? AimCrosshair->position() : Vector3();
    callback(engine::Vector2(p.x, p.y));
}

void Targetting::OnRequestTarget(std::function<void(engine::Transform*)> callback) {
    if (callback) callback(curTarget.Get());
}

void Targetting::SetPanelShown(bool shown) {
    if (TargetHealth) TargetHealth->gameObject()->SetActive(shown);
}

bool Targetting::PanelShown() const {
    return TargetHealth && TargetHealth->gameObject()->activeSelf();
}

void Targetting::FixedUpdate() {
    if (!mainCam || !Center) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(mainCam->ScreenPointToRay(Center->position()), hit, lockonRange,
                                  TargetLayer)) {
        // A miss leaves the lock and the last distance as they are; letting go is decided in
        // LateUpdate.
        return;
    }
    // Comparing roots makes hits on different colliders of one ship count as the same target, so
    // the lock is not announced again.
    engine::Transform* root = hit.collider->transform()->root();
    if (root != curTarget.Get()) {
        curTarget = root;
        if (auto* ship = root->GetComponent<CharacterShip>()) {
            targetSize = ship->ShipSize();
            if (Name) {
                Name->gameObject()->SetActive(ship->Data != nullptr);
                if (ship->Data) Name->SetText(ship->Data->UIFriendlyName);
            }
        }
        // A size of 0 would make the drift limit in LateUpdate 0, and the slightest offset from
        // the centre mark would drop the lock.
        if (targetSize == 0.0f) targetSize = 25.0f;
        curHealth = root->GetComponent<Health>();
        SetPanelShown(true);
        const bool ally =
            hit.collider->gameObject()->layer() == engine::LayerMask::NameToLayer("Ally");
        const engine::Color colour = ally ? engine::Color::Green() : engine::Color::Red();
        if (aim) aim->SetColor(colour);
        if (HealthBar) HealthBar->SetColor(colour);
        EventManager::TargetChanged(curTarget.Get());
    }
    // Refreshed on every hit, not just on a new lock, because LateUpdate scales the panel height
    // and the drift limit by it.
    distance = hit.distance;
}

void Targetting::LateUpdate() {
    if (curTarget && curHealth) {
        if (!curHealth->IsAlive()) {
            ResetTarget();
            return;
        }
        // Nearer targets give a larger s.
        const float s = 750.0f / distance;
        const Vector3 centre = Center ? Center->position() : Vector3();
        // Tests the point stored by the previous pass. The squared pixel drift is divided by s, so
        // near targets may drift further: with size 25 at distance 250, s is 3 and the limit is 25
        // * 120 * 3 = 9000, a drift of about 95 pixels.
        if ((PreviousAimCrosshairPos - centre).SqrMagnitude() / s > targetSize * 120.0f) {
            ResetTarget();
        } else if (mainCam &&
                   (curTarget->position() - mainCam->transform()->position()).SqrMagnitude() >
                       lockonRange * lockonRange) {
            ResetTarget();
        } else if (mainCam) {
            const Vector3 p = mainCam->WorldToScreenPoint(curTarget->position());
            if (TargetHealth)
                TargetHealth->SetPosition({p.x, p.y + targetHealthOffset + s * 10.0f, 0.0f});
            if (HealthBar)
                HealthBar->SetFillAmount(curHealth->CurrentHealth() / curHealth->StartHealth);
            PreviousAimCrosshairPos = Vector3(p.x, p.y + s * 5.0f, 0.0f);
        }
    } else if (curTarget || curHealth || PanelShown()) {
        // Reached when just one of the two references is set, as with a root that has no Health,
        // or when the panel is still showing. Once all are cleared this branch is skipped, so a
        // drop is not announced every frame.
        ResetTarget();
    }
}

void Targetting::ResetTarget() {
    curTarget = nullptr;
    curHealth = nullptr;
    SetPanelShown(false);
    if (AimCrosshair && Center) AimCrosshair->SetPosition(Center->position());
    // With the crosshair back on the centre mark, the next lock starts at zero drift and its first
    // LateUpdate does not drop it for that.
    if (AimCrosshair) PreviousAimCrosshairPos = AimCrosshair->position();
    if (aim) aim->SetColor(engine::Color::White());
    EventManager::TargetChanged(nullptr);
}
