/*
 * Holds the button's state and passes each change on to its behaviours. Setters store a flag
 * before notifying, so a behaviour that asks the button during the call gets the new value.
 * Pointer handlers run the behaviours that opted in first and the button's own event last.
 */
#include "game/presentation/widgets/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quorvale::UI {

template <class F>
void UIButton::ForEachBehaviour(F&& f) const {
    // A copy: an effect may change the list.
    const auto list = buttonBehaviours;
    for (const auto& entry : list) {
        // Entries whose Ref yields null are skipped.
        if (ButtonBehaviour* behaviour = entry.Get()) f(*behaviour);
    }
}

// The target is settled first because the search for a graphic starts on the target's object and
// falls back to the button's own.
void UIButton::Awake() {
    if (!_target) SetTarget(transform());
    if (!_graphic) {
        engine::Graphic* found = nullptr;
        if (_target) found = _target->gameObject()->GetComponent<engine::Graphic>();
        if (!found) found = gameObject()->GetComponent<engine::Graphic>();
        SetGraphic(found);
    }
    _gameObject = gameObject();
    _transform = transform();
    ForEachBehaviour([&](ButtonBehaviour& b) {
        // An owner set beforehand is kept, whereas the graphic, target, rectangle and text are
        // overwritten with the button's. All of them are in place before Ini runs.
        if (!b.UIButton) b.UIButton = this;
        b.Graphic = _graphic;
        b.Target = _target;
        b.Rect = rect;
        b.Text = text;
        b.Ini();
    });
    // Called directly because SetInteractableValue would return early: the stored value is not
    // changing.
    SetInteractable(_interactable);
}

void UIButton::OnDestroy() {
    ForEachBehaviour([](ButtonBehaviour& b) { engine::Object::Destroy(&b); });
}

void UIButton::Reset() {
    ForEachBehaviour([](ButtonBehaviour& b) { engine::Object::DestroyImmediate(&b); });
}

void UIButton::SetInteractableValue(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    SetInteractable(value);
}

void UIButton::SetSelected(bool value) {
    if (_selected == value) return;
    _selected = value;
    OnSelected();
}

// Behaviours keep their own reference to the graphic, so a new one is handed to each of them as
// well. Passing null clears it everywhere. The target, rectangle and text setters work the same
// way.
void UIButton::SetGraphic(engine::Graphic* value) {
    if (_graphic.Get() == value) return;
    ForEachBehaviour([&](ButtonBehaviour& b) { b.Graphic = value; });
    _graphic = value;
}

void UIButton::SetTarget(engine::Transform* value) {
    if (_target.Get() == value) return;
    ForEachBehaviour([&](ButtonBehaviour& b) { b.Target = value; });
    _target = value;
}

void UIButton::SetRect(engine::RectTransform* value) {
    if (rect.Get() == value) return;
    ForEachBehaviour([&](ButtonBehaviour& b) { b.Rect = value; });
    rect = value;
}

void UIButton::SetTextComponent(engine::Text* value) {
    if (text.Get() == value) return;
    ForEachBehaviour([&](ButtonBehaviour& b) { b.Text = value; });
    text = value;
}

// The value is passed on as it stands: HideButton with true activates the object, and
// DisableButton with true makes the button interactable.
void UIButton::SetButtonState(ButtonState state, bool value) {
    switch (state) {
        case ButtonState::HideButton:
            gameObject()->SetActive(value);
            break;
        case ButtonState::SelectButton:
            SetSelected(value);
            break;
        case ButtonState::DisableButton:
            SetInteractableValue(value);
            break;
        case ButtonState::None:
            break;
    }
}

// Flipping is a change by definition, so this needs no equality check, unlike SetSelected.
void UIButton::ToggleSelected() {
    _selected = !_selected;
    OnSelected();
}

void UIButton::SetText(const std::string& value) {
    if (text) text->SetText(value);
}

// No advancedSettings switch filters this notification, so every behaviour in the list gets it.
void UIButton::OnSelected() {
    ForEachBehaviour([](ButtonBehaviour& b) { b.OnSelected(); });
}

// UseInteractable filters only the behaviours; onInteractable fires either way.
void UIButton::SetInteractable(bool value) {
    ForEachBehaviour([&](ButtonBehaviour& b) {
        if (b.advancedSettings.UseInteractable) b.OnInteractable(value);
    });
    onInteractable.Invoke(value);
}

void UIButton::OnPointerClick(engine::PointerEventData& data) {
    // The flip comes before the click effects. Clicking an unselected toggle button sets _selected
    // to true, runs OnSelected, and only then the click behaviours, which therefore see the button
    // as selected.
    if (_toggle) {
        _selected = !_selected;
        OnSelected();
    }
    ForEachBehaviour([&](ButtonBehaviour& b) {
        if (b.advancedSettings.UsePointerClick) b.OnPointerClick(data);
    });
    if (_interactable) onClick.Invoke();
}

void UIButton::OnPointerDown(engine::PointerEventData& data) {
    ForEachBehaviour([&](ButtonBehaviour& b) {
        if (b.advancedSettings.UsePointerDown) b.OnPointerDown(data);
    });
    // The flag is read after the behaviours have run, so one that disables the button during the
    // press also holds back onDown. The other pointer handlers share this order.
    if (_interactable) onDown.Invoke();
}

void UIButton::OnPointerEnter(engine::PointerEventData& data) {
    ForEachBehaviour([&](ButtonBehaviour& b) {
        if (b.advancedSettings.UsePointerEnter) b.OnPointerEnter(data);
    });
    if (_interactable) onEnter.Invoke();
}

void UIButton::OnPointerExit(engine::PointerEventData& data) {
    ForEachBehaviour([&](ButtonBehaviour& b) {
        if (b.advancedSettings.UsePointerExit) b.OnPointerExit(data);
    });
    if (_interactable) onExit.Invoke();
}

void UIButton::OnPointerUp(engine::PointerEventData& data) {
    ForEachBehaviour([&](ButtonBehaviour& b) {
        if (b.advancedSettings.UsePointerUp) b.OnPointerUp(data);
    });
    if (_interactable) onUp.Invoke();
}

}  // namespace Quorvale::UI
