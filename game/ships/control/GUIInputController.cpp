#include "game/ships/control/GUIInputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void GUIInputController::Awake() {
    instance_ = this;
}

engine::Transform* GUIInputController::FindByName(std::string_view name) const {
    return transform()->FindDeep(name);
}

engine::Transform* GUIInputController::TurnOnByName(std::string_view name) const {
    engine::Transform* found = FindByName(name);
    if (found) found->gameObject()->SetActive(true);
    return found;
}

engine::Transform* GUIInputController::TurnOffByName(std::string_view name) const {
    engine::Transform* found = FindByName(name);
    if (found) found->gameObject()->SetActive(false);
    return found;
}
