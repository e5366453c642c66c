#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/net/library/NetworkArgument.h"

namespace Tindrel::Networking {

// Builds one peer message: values appended in order, multi-byte numbers little-endian on every
// device, strings as their UTF-16 length, a 7-bit encoded UTF-8 byte count and the UTF-8 bytes.
// One writer serves message after message through Reset.
//
// A value the format cannot carry (a surrogate half as a character, an argument array with a
// null element or more elements than a receiver reads) is refused: one error line, and the
// writer is spoiled until Reset, so that ToArray hands out no message and nothing is sent.
//
//   NetworkWriter w(32);
//   w.Write(MessageConstants::DESTROYOBJECT);
//   w.Write(std::string_view(networkId));
//   w.Write(delay);
//   transport.SendMessageToAll(true, w.ToArray());
class NetworkWriter {
public:
    // The most elements an argument array may have; receivers read a longer one as empty.
    static constexpr std::int32_t MaxArrayLength = 256;

    // An empty message with room for `expectedSize` bytes; it grows as needed.
    explicit NetworkWriter(int expectedSize);

    void Write(std::uint8_t value);
    void Write(bool value);
    // A character as its UTF-8 encoding (1 to 3 bytes).
    void Write(char16_t value);
    void Write(std::int16_t value);
    void Write(std::uint16_t value);
    void Write(std::int32_t value);
    void Write(std::uint32_t value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const engine::Vector3& value);
    // A text given as UTF-8; ill-formed parts are written as U+FFFD.
    void Write(std::string_view value);
    void Write(const std::string& value) { Write(std::string_view(value)); }
    void Write(const char* value) { Write(std::string_view(value)); }
    // A plain char is neither a byte nor a character here: say which (uint8_t or char16_t).
    void Write(char value) = delete;

    // An argument array: the element count, then each element's tag byte and value.
    void WriteArray(std::span<const NetworkArgument> array);

    // Empties the writer (and clears a refusal) for the next message; the room stays.
    void Reset();

    // Everything written so far, as a new array; empty when a value was refused.
    std::vector<std::uint8_t> ToArray() const;

    // False after a refused value, until Reset.
    bool Ok() const { return ok_; }

private:
    void Put(std::uint64_t bits, int byteCount);
    void Write7BitEncoded(std::uint32_t value);
    void Refuse(std::string_view why);

    std::vector<std::uint8_t> bytes_;
    bool ok_ = true;
};

}  // namespace Tindrel::Networking
