#pragma once

#include <string>
#include <variant>

namespace engine {

class Object;

// The one fixed argument of a call by name: none, bool, int, float, string or an object.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

}  // namespace engine
