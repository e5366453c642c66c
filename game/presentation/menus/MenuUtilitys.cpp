/*
 * Switches menu objects on and off around their hook calls, and reads or writes positions in a
 * chosen coordinate kind. Opening activates the object before its hook runs, while closing and
 * disabling run the hook before deactivating, so an object that was active still is during its
 * hook. A null object is ignored, and reading its position gives a default vector.
 */
#include "game/presentation/menus/MenuUtilitys.h"

#include "engine/ui/RectTransform.h"

namespace Quorvale::UI {

// Runs the hooks only; the object's active flag stays as it is.
void MenuUtilitys::InterfaceFunctionCall(engine::GameObject* object, MenuState state) {
    switch (state) {
        case MenuState::Close:
            InterfaceFunctionCall<IMenuClose>(object, "MenuClose");
            break;
        case MenuState::Disable:
            InterfaceFunctionCall<IMenuDisable>(object, "MenuDisable");
            break;
        case MenuState::Open:
            InterfaceFunctionCall<IMenuOpen>(object, "MenuOpen");
            break;
    }
}

void MenuUtilitys::SetMenuInfo(engine::GameObject* object, MenuInfo* record) {
    if (!object) return;
    for (IMenuInfo* c : object->GetComponents<IMenuInfo>()) c->SetMenuInfo(record);
}

void MenuUtilitys::SetMenuActive(engine::GameObject* object, bool value, bool ignoreActiveSelf) {
    if (!object) return;
    // An object already in the wanted state gets no second hook call, unless ignoreActiveSelf
    // forces it.
    if (object->activeSelf() == value && !ignoreActiveSelf) return;
    if (value) {
        object->SetActive(true);
        InterfaceFunctionCall<IMenuOpen>(object, "MenuOpen");
    } else {
        InterfaceFunctionCall<IMenuClose>(object, "MenuClose");
        object->SetActive(false);
    }
}

void MenuUtilitys::SetMenuActive(engine::GameObject* object, ActiveState state) {
    if (state == ActiveState::None) return;
    // With None ruled out, Enable maps to true and Disable to false; a repeated request does
    // nothing, as ignoreActiveSelf is false.
    SetMenuActive(object, state == ActiveState::Enable, false);
}

// Unlike the bool overload, this does not check the current state: closing an object that is
// already inactive runs MenuClose again. Disable differs from Close only in the hook it calls.
void MenuUtilitys::SetMenuActive(engine::GameObject* object, MenuState state) {
    if (!object) return;
    switch (state) {
        case MenuState::Close:
            InterfaceFunctionCall<IMenuClose>(object, "MenuClose");
            object->SetActive(false);
            break;
        case MenuState::Disable:
            InterfaceFunctionCall<IMenuDisable>(object, "MenuDisable");
            object->SetActive(false);
            break;
        case MenuState::Open:
            object->SetActive(true);
            InterfaceFunctionCall<IMenuOpen>(object, "MenuOpen");
            break;
    }
}

engine::Vector3 MenuUtilitys::GetPosition(engine::GameObject* object,
                                          CoordinatePositionsType type) {
    if (!object) return {};
    engine::Transform* t = object->transform();
    switch (type) {
        case CoordinatePositionsType::AnchorPos3D:
            // Only a RectTransform has an anchored position, so a plain transform falls back to
            // its local one. SetPosition falls back the same way, so a value read with one type
            // can be written back with that type.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(t))
                return rect->anchoredPosition3D();
            return t->localPosition();
        case CoordinatePositionsType::LocalPosition:
            return t->localPosition();
        case CoordinatePositionsType::WorldPosition:
            return t->position();
    }
    // Reached only by a value outside the enum.
    return {};
}

void MenuUtilitys::SetPosition(engine::GameObject* object, const engine::Vector3& position,
                               CoordinatePositionsType type) {
    if (!object) return;
    engine::Transform* t = object->transform();
    switch (type) {
        case CoordinatePositionsType::AnchorPos3D:
            if (auto* rect = dynamic_cast<engine::RectTransform*>(t))
                rect->SetAnchoredPosition3D(position);
            else
                t->SetLocalPosition(position);
            break;
        case CoordinatePositionsType::LocalPosition:
            t->SetLocalPosition(position);
            break;
        case CoordinatePositionsType::WorldPosition:
            t->SetPosition(position);
            break;
    }
}

}  // namespace Quorvale::UI
