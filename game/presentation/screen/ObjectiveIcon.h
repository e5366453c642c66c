#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/screen/Alignment.h"

namespace Quorvale::Hud {

// The marker of one objective object: its screen marker (made from UIIconTemplate on first
// use), the edge arrow and the four distance labels (those not set are the marker's children
// "Arrow", "TextLeft", "TextRight", "TextTop" and "TextBottem"). It registers with the battle
// screen's HudObjective when it starts and while enabled, and leaves it when disabled or destroyed.
//
// The label in use sits on the side of the marker that faces the screen centre; it shows the
// distance rounded to a whole number (halves to even) and the unit. HideUnitText hides that
// label, HideIcon the whole marker, while the shown distance is HideIconDistance or less.
class ObjectiveIcon : public engine::Behaviour {
public:
    enum class HideType { None = 0, HideIcon = 1, HideUnitText = 2 };

    engine::Template UIIconTemplate;           // the screen marker
    engine::Vector2 ScreenOffset{0.0f, 0.0f};  // reference pixels
    engine::Ref<engine::Text> TextLeft, TextRight, TextTop, TextBottem;
    engine::Ref<engine::Image> Arrow;
    float AngleOffset = 0.0f;  // degrees
    HideType HideIcon = HideType::None;
    float HideIconDistance = 20.0f;  // shown-distance units

    // The screen marker; made from the template under this object when missing.
    engine::GameObject* UIIcon();
    void SetArrowActive(bool value);
    void SetArrowRotation(float angle);
    void SetTextAlignment(Alignment a);
    void SetUnit(const std::string& unitType, float distance);

    engine::Text* CurrentText() const { return _currentText.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _UIIcon;
    engine::Ref<engine::Text> _currentText;
};

}  // namespace Quorvale::Hud
