/*
 * Gives other code one global access point to the control tree and switches controls in it by
 * name. Awake publishes the instance, so callers have to wait until it has run.
 */
#include "game/ships/control/GUIInputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"

decltype(GUIInputController::instance_) GUIInputController::instance_;
const bool GUIInputController::staticResets_ = [] {
    // Clears the static reference on a state reset, so that it does not carry over.
    engine::StaticState::Add(&instance_, sizeof(instance_),
                             [] { GUIInputController::instance_ = {}; });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

void GUIInputController::Awake() {
    instance_ = this;
}

engine::Transform* GUIInputController::FindByName(std::string_view name) const {
    return transform()->FindDeep(name);
}

engine::Transform* GUIInputController::TurnOnByName(std::string_view name) const {
    engine::Transform* found = FindByName(name);
    // An unknown name changes nothing, and the caller sees it as a null result.
    if (found) found->gameObject()->SetActive(true);
    return found;
}

engine::Transform* GUIInputController::TurnOffByName(std::string_view name) const {
    engine::Transform* found = FindByName(name);
    if (found) found->gameObject()->SetActive(false);
    return found;
}
