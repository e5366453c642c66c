/*
 * Keeps one on/off flag in step with its graphic, its group and its listeners. Changes pass
 * through Set, except that a group turning its other toggles off writes the flag directly. A
 * toggle is registered with its group only while enabled, so a disabled one neither obeys nor
 * blocks the others.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first keeps the toggle out of two groups; passing the same group again moves it to
    // the end of the list.
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    // The last one on in a group that must keep one stays on.
    if (!value && g && isActiveAndEnabled() && !g->allowSwitchOff() && !g->AnyTogglesOnBut(this))
        return;
    // The flag changes before any callback, so listeners of the toggles being turned off already
    // see this one on.
    isOn_ = value;
    if (g && isActiveAndEnabled() && value) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        // It may have been turned on while disabled, when Set leaves the group alone.
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

}  // namespace engine
