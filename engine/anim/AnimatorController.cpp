#include "engine/anim/AnimatorController.h"

#include <array>
#include <utility>

namespace engine {

namespace {
template <class E, std::size_t N>
bool FromTable(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view name,
               E& out) {
    for (const auto& [n, e] : table) {
        if (n == name) {
            out = e;
            return true;
        }
    }
    return false;
}
}  // namespace

bool EnumFromName(std::string_view name, AnimatorControllerParameterType& out) {
    using T = AnimatorControllerParameterType;
    static constexpr std::array<std::pair<std::string_view, T>, 4> kTable{
        {{"Float", T::Float}, {"Int", T::Int}, {"Bool", T::Bool}, {"Trigger", T::Trigger}}};
    return FromTable(kTable, name, out);
}

bool EnumFromName(std::string_view name, AnimatorConditionMode& out) {
    using M = AnimatorConditionMode;
    static constexpr std::array<std::pair<std::string_view, M>, 6> kTable{
        {{"If", M::If},
         {"IfNot", M::IfNot},
         {"Greater", M::Greater},
         {"Less", M::Less},
         {"Equals", M::Equals},
         {"NotEqual", M::NotEqual}}};
    return FromTable(kTable, name, out);
}

bool EnumFromName(std::string_view name, AnimationEventArgument& out) {
    using A = AnimationEventArgument;
    static constexpr std::array<std::pair<std::string_view, A>, 5> kTable{{{"None", A::None},
                                                                           {"Float", A::Float},
                                                                           {"Int", A::Int},
                                                                           {"String", A::String},
                                                                           {"Bool", A::Bool}}};
    return FromTable(kTable, name, out);
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
