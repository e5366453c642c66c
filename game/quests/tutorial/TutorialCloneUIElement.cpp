/*
 * Finds a battle control by name, by default copies it under this object, and attaches the
 * configured pointer elements. _currentUI holds the result and also tells later activations that
 * the setup is done.
 */
#include "game/quests/tutorial/TutorialCloneUIElement.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "game/ships/control/GUIInputController.h"

namespace Quorvale::Tutorial {
namespace {

// The control and everything below it stop taking touches, depth first.
void StopTouches(engine::Transform* at) {
    for (engine::Graphic* graphic : at->gameObject()->GetComponents<engine::Graphic>())
        graphic->SetRaycastTarget(false);
    for (int i = 0; i < at->childCount(); ++i) StopTouches(at->GetChild(i));
}

}  // namespace

engine::Component* TutorialCloneUIElement::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void TutorialCloneUIElement::RemapReferences(const engine::CloneMap& map) {
    for (ParentUIInfo& info : ParentUI) info.UI = map.Remap(info.UI);
    _currentUI = map.Remap(_currentUI);
}

void TutorialCloneUIElement::OnEnable() {
    if (_currentUI) return;
    GUIInputController* controls = GUIInputController::Instance();
    engine::Transform* shown = controls ? controls->FindByName(UIName) : nullptr;
    // _currentUI is still empty here, so the next activation searches again.
    if (!shown) return;
    if (CloneUI) {
        engine::GameObject* copy = engine::Object::Instantiate(shown->gameObject(), transform());
        if (!copy) return;
        // The copy was created under this object's transform, so it is moved to the original's
        // world position to lie over it.
        copy->transform()->SetPosition(shown->position());
        shown = copy->transform();
    }
    for (ParentUIInfo& info : ParentUI) {
        engine::RectTransform* element = info.UI.Get();
        if (!element) continue;
        element->gameObject()->SetActive(true);
        if (info.offsetType == OffsetType::WorldPositionStays) {
            element->SetParent(shown, true);
        } else if (info.offsetType == OffsetType::Local) {
            element->SetParent(shown, false);
            element->SetAnchoredPosition3D(info.LocalOffset);
        }
        // Comes after the parenting, since keeping the world position can change the local scale.
        // An element of type None stays under its old parent but can still be rescaled.
        if (info.ResetLocalScale) element->SetLocalScale(info.LocalScale);
    }
    // Runs after the pointers are attached, so those now below the control stop taking touches
    // too. With CloneUI off this changes the real control on screen.
    if (DisableRaycast) StopTouches(shown);
    _currentUI = shown;
}

void TutorialCloneUIElement::OnDisable() {
    for (ParentUIInfo& info : ParentUI) {
        if (info.UI) info.UI->gameObject()->SetActive(false);
    }
}

}  // namespace Quorvale::Tutorial
