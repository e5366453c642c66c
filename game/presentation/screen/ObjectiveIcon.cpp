/*
 * Gives a world object its on-screen marker and applies what HudObjective decides about it. The
 * marker is built on the first call to UIIcon and handed to the layer, which takes it over as a
 * child. Each frame the layer sets the arrow and text side first and the distance last, because
 * SetUnit works on the text that SetTextAlignment selected.
 */
#include "game/presentation/screen/ObjectiveIcon.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "game/presentation/screen/HudObjective.h"

namespace Quorvale::Hud {

namespace {

template <class T>
void FindPart(engine::Ref<T>& ref, const engine::GameObject& marker, const char* name) {
    // A part that is already assigned is kept. A missing child leaves the reference empty, which
    // the setters below allow for.
    if (ref) return;
    engine::Transform* part = marker.transform()->Find(name);
    ref = engine::Ref<T>(part ? part->gameObject()->template GetComponent<T>() : nullptr);
}

}  // namespace

void ObjectiveIcon::RemapReferences(const engine::CloneMap& map) {
    TextLeft = map.Remap(TextLeft);
    TextRight = map.Remap(TextRight);
    TextTop = map.Remap(TextTop);
    TextBottem = map.Remap(TextBottem);
    Arrow = map.Remap(Arrow);
    _UIIcon = map.Remap(_UIIcon);
    _currentText = map.Remap(_currentText);
}

engine::GameObject* ObjectiveIcon::UIIcon() {
    // An existing marker is returned as it is; its parts are looked up only when it is built here.
    if (_UIIcon || !UIIconTemplate) return _UIIcon.Get();
    engine::GameObject* made = engine::Object::Instantiate(UIIconTemplate, transform());
    if (!made) return nullptr;
    FindPart(TextLeft, *made, "TextLeft");
    FindPart(TextRight, *made, "TextRight");
    FindPart(TextTop, *made, "TextTop");
    FindPart(TextBottem, *made, "TextBottem");
    FindPart(Arrow, *made, "Arrow");
    made->SetActive(true);
    _UIIcon = engine::Ref<engine::GameObject>(made);
    return made;
}

void ObjectiveIcon::Start() {
    // Hides all four texts until the layer has placed the marker.
    SetTextAlignment(Alignment::None);
    // Repeats the registration from OnEnable for the case that no layer could be found then;
    // otherwise the layer ignores it.
    if (HudObjective* layer = HudObjective::Instance()) layer->RegisterIcon(this);
}

void ObjectiveIcon::OnEnable() {
    if (engine::GameObject* icon = UIIcon()) icon->SetActive(true);
    if (HudObjective* layer = HudObjective::Instance()) layer->RegisterIcon(this);
}

void ObjectiveIcon::OnDisable() {
    if (HudObjective* layer = HudObjective::Instance()) layer->RemoveIcon(this);
}

void ObjectiveIcon::OnDestroy() {
    // Has to come before the marker is destroyed: RemoveIcon asks for UIIcon, which would build a
    // new marker if there were none.
    if (HudObjective* layer = HudObjective::Instance()) layer->RemoveIcon(this);
    if (_UIIcon) engine::Object::Destroy(_UIIcon.Get());
}

void ObjectiveIcon::SetArrowActive(bool value) {
    if (Arrow) Arrow->gameObject()->SetActive(value);
}

void ObjectiveIcon::SetArrowRotation(float angle) {
    if (Arrow) {
        Arrow->transform()->SetRotation(
            engine::Quaternion::Euler({0.0f, 0.0f, AngleOffset + angle}));
    }
}

void ObjectiveIcon::SetTextAlignment(Alignment a) {
    const auto show = [](engine::Ref<engine::Text>& text, bool on) {
        if (text) text->gameObject()->SetActive(on);
    };
    // The text sits on the side facing away from the edge, so a marker at the left edge shows its
    // right-hand text and keeps it on the screen.
    show(TextLeft, a == Alignment::Right);
    show(TextRight, a == Alignment::Left);
    show(TextTop, a == Alignment::Bottem);
    show(TextBottem, a == Alignment::Top);
    switch (a) {
        case Alignment::Left:
            _currentText = TextRight;
            break;
        case Alignment::Right:
            _currentText = TextLeft;
            break;
        case Alignment::Top:
            _currentText = TextBottem;
            break;
        case Alignment::Bottem:
            _currentText = TextTop;
            break;
        // All texts are hidden, but `_currentText` keeps its last choice.
        case Alignment::None:
            break;
    }
}

void ObjectiveIcon::SetUnit(const std::string& unitType, float distance) {
    if (_currentText) {
        // In the default rounding mode halves go to the even number: 2.5 shows as 2 and 3.5 as 4.
        const auto whole = static_cast<long long>(std::nearbyint(static_cast<double>(distance)));
        _currentText->SetText(std::to_string(whole) + " " + unitType);
    }
    // The layer passes a distance already multiplied by UnitScale, so HideIconDistance is in
    // displayed units. A distance exactly at the limit counts as near.
    const bool far = distance > HideIconDistance;
    if (HideIcon == HideType::HideUnitText) {
        if (_currentText) _currentText->gameObject()->SetActive(far);
    } else if (HideIcon == HideType::HideIcon) {
        // Only the marker is hidden; the icon stays registered, so later frames still come here
        // and show it again once it is far enough.
        if (engine::GameObject* icon = UIIcon()) icon->SetActive(far);
    }
}

}  // namespace Quorvale::Hud
