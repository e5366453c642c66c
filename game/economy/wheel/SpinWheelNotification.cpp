/*
 * Shows a wheel's spin counter in a text and an optional badge. Awake settles which wheel to
 * follow, enabling subscribes to its counter event, and disabling unsubscribes.
 */
#include "game/economy/wheel/SpinWheelNotification.h"

#include <string>

#include "engine/core/Object.h"
#include "game/economy/wheel/SpinTheWheelBase.h"

namespace Quorvale::SpinTheWheel {

void SpinWheelNotification::Awake() {
    if (!SpinTheWheelObject)
        SpinTheWheelObject = engine::Object::FindObjectOfType<SpinTheWheelBase>();
    if (SpinTheWheelBase* wheel = SpinTheWheelObject.Get()) wheel->TryToAddFreeDailySpin();
}

void SpinWheelNotification::OnEnable() {
    if (SpinTheWheelBase* wheel = SpinTheWheelObject.Get())
        wheel->OnSpinChanged.Add(this, &SpinWheelNotification::UpdateNotification);
    // Refreshes at once, since counter changes made while this was disabled raised no call here.
    UpdateNotification();
}

void SpinWheelNotification::OnDisable() {
    if (SpinTheWheelBase* wheel = SpinTheWheelObject.Get())
        wheel->OnSpinChanged.Remove(this, &SpinWheelNotification::UpdateNotification);
}

void SpinWheelNotification::UpdateNotification() {
    SpinTheWheelBase* wheel = SpinTheWheelObject.Get();
    if (!wheel) return;
    const int count = wheel->SpinCount();
    if (engine::Text* text = NotificationText.Get()) {
        text->SetText(std::to_string(count));
        text->SetColor(count < 1 ? EmptyColor : NormalColor);
    }
    // Without HideIfZero the badge's active state is left alone, so it stays as the scene set it.
    if (HideIfZero) {
        if (engine::GameObject* badge = NotificationObject.Get()) badge->SetActive(count > 0);
    }
}

}  // namespace Quorvale::SpinTheWheel
