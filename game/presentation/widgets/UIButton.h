#pragma once

#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/ButtonBehaviour.h"
#include "game/presentation/widgets/ButtonState.h"

namespace Quorvale::UI {

using BoolEvent = engine::AuthoredEvent<bool>;

// The game's button. It keeps three flags (toggle, selected, interactable) and hands every
// state change and pointer notification to its ButtonBehaviour effects, in list order. Its own
// events (onClick, onDown, onUp, onEnter, onExit) fire only while it is interactable; the
// behaviours get every notification their settings opt into and apply their own guards.
// A click on a toggle button flips the selected flag even when it is not interactable.
//
// Set the fields (and the behaviour list) before the button's creation hook runs, as a
// template builder does; the creation hook fills in a missing target and graphic, hands the
// button's parts to each behaviour, runs its Ini, and applies the interactable state once.
class UIButton : public engine::Behaviour,
                 public engine::IPointerClickHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    bool _toggle = false;
    bool _selected = false;
    bool _interactable = true;
    engine::Ref<engine::Graphic> _graphic;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<ButtonBehaviour>> buttonBehaviours;
    engine::AuthoredEvent<> onClick, onDown, onUp, onEnter, onExit;
    BoolEvent onInteractable;

    bool Interactable() const { return _interactable; }
    void SetInteractableValue(bool value);  // the property's writer: applies only a change
    bool Selected() const { return _selected; }
    void SetSelected(bool value);
    bool Toggle() const { return _toggle; }
    void SetToggle(bool value) { _toggle = value; }
    engine::Graphic* Graphic() const { return _graphic.Get(); }
    void SetGraphic(engine::Graphic* value);
    engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(engine::Transform* value);
    engine::RectTransform* Rect() const { return rect.Get(); }
    void SetRect(engine::RectTransform* value);
    engine::Text* Text() const { return text.Get(); }
    void SetTextComponent(engine::Text* value);

    void SetButtonState(ButtonState state, bool value);
    void ToggleSelected();
    void SetText(const std::string& value);

    virtual void OnSelected();
    virtual void SetInteractable(bool value);
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // The editor's reset: destroys the behaviour components at once.
    virtual void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class F>
    void ForEachBehaviour(F&& f) const;

    engine::GameObject* _gameObject = nullptr;
    engine::Transform* _transform = nullptr;
};

}  // namespace Quorvale::UI
