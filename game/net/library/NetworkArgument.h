#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Vector3.h"

namespace Tindrel::Networking {

// One element of a peer message's argument array: a string, a float, an int, a long, a byte or
// a Vector3. The alternatives stand in the order of their tag bytes (string 1 ... Vector3 6),
// so `index()` is the element's tag; the empty alternative (index 0) is the null element an
// unknown tag reads as. Other types (a bool, a character, a double) do not make an argument:
// an RPC that needs one sends it as one of the six.
class NetworkArgument : public std::variant<std::monostate, std::string, float, std::int32_t,
                                            std::int64_t, std::uint8_t, engine::Vector3> {
public:
    using variant::variant;
    NetworkArgument(bool) = delete;
    NetworkArgument(char) = delete;
    NetworkArgument(char16_t) = delete;
};

using NetworkArguments = std::vector<NetworkArgument>;

}  // namespace Tindrel::Networking
