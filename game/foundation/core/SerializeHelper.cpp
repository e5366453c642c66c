/*
 * Decodes NRBF bytes into an object graph and returns its root; a failed read gives null, just as
 * absent bytes do.
 */
#include "game/foundation/core/SerializeHelper.h"

namespace Quorvale::Serialize {

engine::serial::Boxed SerializeHelper::ByteArrayToObject(std::span<const std::uint8_t> arrBytes) {
    auto read = engine::serial::ReadKnownNrbf(arrBytes);
    return read.Ok() ? read.root : nullptr;
}

engine::serial::Boxed SerializeHelper::ByteArrayToObject(const std::optional<Bytes>& arrBytes) {
    if (!arrBytes) return nullptr;
    return ByteArrayToObject(std::span<const std::uint8_t>(*arrBytes));
}

}  // namespace Quorvale::Serialize
