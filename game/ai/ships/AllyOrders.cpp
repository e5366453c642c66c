/*
 * Slides the order panel between two places fixed in Awake and turns button presses into order
 * events. Show and hide requests arrive through EventManager while the panel is enabled, and
 * screenIsVisible filters out repeats before ToggleScreen starts a slide.
 */
#include "game/ai/ships/AllyOrders.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/foundation/events/EventManager.h"

void AllyOrders::Awake() {
    engine::Messages::Register<AllyOrders, int>("GiveCommand", &AllyOrders::GiveCommand);
    // Must be read before the first slide, as the authored position is the hidden one. With x =
    // -300 and MoveDistance 300 the panel is shown at x = 0; changing MoveDistance later has no
    // effect.
    const engine::Vector3 local = transform()->localPosition();
    startPos = engine::Vector2(local.x, local.y);
    endPos = engine::Vector2(local.x + MoveDistance, local.y);
}

void AllyOrders::OnEnable() {
    EventManager::OnShowAllyCommandScreen.Add(this, &AllyOrders::OnShowAllyCommandScreen);
    EventManager::OnHideAllyCommandScreen.Add(this, &AllyOrders::OnHideAllyCommandScreen);
}

void AllyOrders::OnDisable() {
    EventManager::OnShowAllyCommandScreen.Remove(this, &AllyOrders::OnShowAllyCommandScreen);
    EventManager::OnHideAllyCommandScreen.Remove(this, &AllyOrders::OnHideAllyCommandScreen);
}

void AllyOrders::OnShowAllyCommandScreen() {
    if (screenIsVisible) return;
    screenIsVisible = true;
    ToggleScreen(true);
}

void AllyOrders::OnHideAllyCommandScreen() {
    if (!screenIsVisible) return;
    // Flipped when the slide starts, not when it ends, so a hide request during the slide in is
    // accepted and turns the panel back.
    screenIsVisible = false;
    ToggleScreen(false);
}

void AllyOrders::ToggleScreen(bool show) {
    if (show) {
        // Buttons are only switched on here; hiding moves them away with the panel and leaves them
        // active.
        for (const auto& button : Buttons) {
            if (button) button->SetActive(true);
        }
    }
    const engine::Vector2 to = show ? endPos : startPos;
    // Ends a slide still under way, so that two tweens don't pull the panel to different places.
    // The new one starts from wherever the panel stands.
    slide_.Kill();
    slide_ = engine::tween::LocalMove(
        transform(), engine::Vector3(to.x, to.y, transform()->localPosition().z), 1.0f);
}

void AllyOrders::GiveCommand(int order) {
    // Stored before the event is raised, so a listener that reads lastOrder already finds the new
    // order.
    lastOrder = static_cast<AllyOrder>(order);
    switch (lastOrder) {
        case AllyOrder::Attack:
            EventManager::OrderAttack();
            break;
        case AllyOrder::Follow:
            EventManager::OrderFollow();
            break;
        case AllyOrder::Stay:
            EventManager::OrderStay();
            break;
        case AllyOrder::Take_Command:
            EventManager::OrderTakeCommand();
            break;
    }
}

void AllyOrders::RemapReferences(const engine::CloneMap& map) {
    // Points a cloned panel at its own buttons instead of those of its source.
    for (auto& button : Buttons) button = map.Remap(button);
}
