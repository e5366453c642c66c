#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engine::detail {

// The engine modules' own resets (Engine::AddResetHook), held by the static-state registry beside
// the statics' resets (StaticState.cpp). Each has an id: adding one again replaces it, and a reset
// may hold what it puts back (a captured function). Engine::Reset runs them in the order of their
// ids once it has cleared the world and its clocks.
void AddModuleReset(std::string id, std::function<void()> reset);
void RemoveModuleReset(const std::string& id);
// The module reset with the first id after `after` (the first of all for none), as a copy: a
// reset may add or remove others while it runs, and those after it then run or not in the same
// pass.
std::optional<std::pair<std::string, std::function<void()>>> NextModuleReset(
    const std::string* after);

}  // namespace engine::detail
