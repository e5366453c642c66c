/*
 * Reads a binary stream into a graph, refusing every class that the type registry does not know.
 */
#include "engine/serial/NrbfCodec.h"

namespace engine::serial {

nrbf::ReadResult ReadKnownNrbf(std::span<const std::uint8_t> data) {
    nrbf::ReadOptions options;
    options.isKnownClass = [](std::string_view name, bool system) {
        return TypeRegistry::Instance().IsKnownClass(name, system);
    };
    return nrbf::ReadNrbf(data, options);
}

}  // namespace engine::serial
