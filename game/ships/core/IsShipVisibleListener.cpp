/*
 * Keeps a pooled model under this object and exchanges it when the visibility state flips. The
 * marker inside the model shown drives the next flip: a full model is watched for leaving view, a
 * placeholder for entering it. SetVisibility and SetShipTemplates lead to the same exchange from
 * outside, and the death of the root's Health stops the state from flipping again.
 */
#include "game/ships/core/IsShipVisibleListener.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/IsShipVisible.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/TemplateRoots.h"

void IsShipVisibleListener::Start() {
    // Only the root object itself is searched; when it carries no Health, no death is ever
    // recorded through this handler.
    health_ = transform()->root()->GetComponent<Health>();
    if (health_) health_->OnDeath.Add(this, &IsShipVisibleListener::isShipDead);
}

void IsShipVisibleListener::isShipDead() {
    isAlive = false;
}

void IsShipVisibleListener::SetShipTemplates(engine::Template ship, engine::Template placeholder,
                                             std::function<void(engine::GameObject*)> layer) {
    shipTemplate = std::move(ship);
    placeholderTemplate = std::move(placeholder);
    setLayer = std::move(layer);
    ToggleVisibility();
}

void IsShipVisibleListener::SetVisibility(bool state) {
    // An unchanged state returns early, so the model is not sent to the pool just to be requested
    // again.
    if (!isAlive || state == VisibilityState) return;
    VisibilityState = state;
    ToggleVisibility();
}

void IsShipVisibleListener::IsVisible() {
    if (!isAlive || VisibilityState) return;
    VisibilityState = true;
    ToggleVisibility();
}

void IsShipVisibleListener::IsInvisible() {
    if (!isAlive || !VisibilityState) return;
    VisibilityState = false;
    ToggleVisibility();
}

void IsShipVisibleListener::ToggleVisibility() {
    // A call may still arrive once this component is destroyed; it then only unbinds and asks the
    // pool for nothing.
    if (IsDestroyed()) {
        RemoveBothHandlers();
        return;
    }
    if (Currentship) {
        ResetShip();
        EventManager::ShipRecycle(Currentship.Get());
        // Cleared before the request below, so that when no template or instance is to be had the
        // listener does not go on holding a model it has already given back.
        Currentship = nullptr;
        curShip = nullptr;
    }
    engine::Transform* root = TemplateRoot(VisibilityState ? shipTemplate : placeholderTemplate);
    engine::GameObject* instance = root ? EventManager::RequestEnemy(root->gameObject()) : nullptr;
    if (!instance) return;
    engine::Transform* t = instance->transform();
    t->SetParent(transform(), false);
    // Zeroing the local pose drops any offset the pooled model still has from earlier use.
    t->SetLocalPosition(engine::Vector3());
    t->SetLocalEulerAngles(engine::Vector3());
    Currentship = t;
    curShip = instance->GetComponentInChildren<IsShipVisible>(true);
    // A model without a marker stays shown, but the layer callback is skipped and nothing inside
    // the model can trigger the next exchange.
    if (!curShip) return;
    if (setLayer) setLayer(gameObject());
    if (VisibilityState) {
        curShip->BecameInVisible.Add(this, &IsShipVisibleListener::IsInvisible);
    } else {
        curShip->BecameVisible.Add(this, &IsShipVisibleListener::IsVisible);
    }
}

void IsShipVisibleListener::ResetShip() {
    if (!curShip) return;
    if (VisibilityState) {
        curShip->BecameInVisible.Remove(this, &IsShipVisibleListener::IsInvisible);
    } else {
        curShip->BecameVisible.Remove(this, &IsShipVisibleListener::IsVisible);
    }
}

void IsShipVisibleListener::Recycle() {
    ResetShip();
    EventManager::ShipRecycle(Currentship.Get());
}

void IsShipVisibleListener::RemoveBothHandlers() {
    if (!curShip) return;
    curShip->BecameInVisible.Remove(this, &IsShipVisibleListener::IsInvisible);
    curShip->BecameVisible.Remove(this, &IsShipVisibleListener::IsVisible);
}

void IsShipVisibleListener::OnDisable() {
    RemoveBothHandlers();
}

void IsShipVisibleListener::OnDestroy() {
    RemoveBothHandlers();
    if (health_) health_->OnDeath.Remove(this, &IsShipVisibleListener::isShipDead);
}

void IsShipVisibleListener::RemapReferences(const engine::CloneMap& map) {
    Currentship = map.Remap(Currentship);
    curShip = map.Remap(curShip);
}
