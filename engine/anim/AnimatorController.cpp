/*
 * Finds a state's index by linear search within one layer, answering -1 for a layer out of range
 * or an unknown name; the first of duplicates wins.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
