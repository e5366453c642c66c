/*
 * Connects the two layout buttons to the stored steering choice. A click marks the chosen button
 * and hands the choice to EventManager, while curType holds the layout that the profile had when
 * the widget was enabled. On disable the profile is read again and compared with that snapshot.
 */
#include "game/presentation/menus/ControlsUI.h"

#include <string>

#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/ships/core/ShipProfile.h"

void ControlsUI::Awake() {
    if (auto* b = WheelsButton.Get())
        b->onClick.AddListener(this, [this] { OnMovementControls(ThrottleType::Wheel); });
    if (auto* b = ArrowsButton.Get())
        b->onClick.AddListener(this, [this] { OnMovementControls(ThrottleType::Arrows); });
}

void ControlsUI::OnEnable() {
    curType = ProfileType();
    Select(curType);
}

void ControlsUI::OnDisable() {
    const ThrottleType now = ProfileType();
    // Only the end result counts, so going from wheel to arrows and back to wheel reports nothing.
    if (now == curType) return;
    Quorvale::Analytics::AnalyticsManager::CreateEvent(
        std::string("Controls_") + (now == ThrottleType::Wheel ? "Wheel" : "Arrows"), "");
}

void ControlsUI::OnMovementControls(ThrottleType type) {
    Select(type);
    EventManager::SetMovementControl(static_cast<int>(type));
}

void ControlsUI::OnRotateControls(int type) {
    EventManager::SetCameraControl(type);
}

void ControlsUI::Select(ThrottleType type) {
    if (auto* b = WheelsButton.Get()) b->SetSelected(type == ThrottleType::Wheel);
    if (auto* b = ArrowsButton.Get()) b->SetSelected(type == ThrottleType::Arrows);
}

// A stored number other than Arrows counts as the wheel, so the selection and the event name
// always have a layout.
ThrottleType ControlsUI::ProfileType() {
    return ShipProfile::Get().MovementControls() == static_cast<int>(ThrottleType::Arrows)
               ? ThrottleType::Arrows
               : ThrottleType::Wheel;
}
