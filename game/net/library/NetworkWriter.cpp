/*
 * Turns values into the bytes of one peer message, which NetworkReader reads back in the same
 * order. Fixed-size numbers are stored low byte first, while texts and arrays put their lengths in
 * front. Refuse only marks the writer: later writes still append, but ToArray gives nothing until
 * Reset, so no message comes out with a value missing.
 */
#include "game/net/library/NetworkWriter.h"

#include <bit>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "game/net/library/Utf8Text.h"

namespace Tindrel::Networking {

NetworkWriter::NetworkWriter(int expectedSize) {
    // A negative size cast to size_t would ask for an enormous reserve.
    if (expectedSize > 0) bytes_.reserve(static_cast<std::size_t>(expectedSize));
}

void NetworkWriter::Put(std::uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        // Shifting keeps the order independent of the device: 0x1234 in two bytes is stored as
        // 0x34, 0x12.
        bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void NetworkWriter::Write(std::uint8_t value) {
    bytes_.push_back(value);
}

void NetworkWriter::Write(bool value) {
    bytes_.push_back(value ? 1 : 0);
}

void NetworkWriter::Write(char16_t value) {
    // These code units are halves of a UTF-16 pair and have no valid UTF-8 form of their own.
    if (value >= 0xD800 && value <= 0xDFFF) {
        Refuse("a surrogate half cannot be written as a character");
        return;
    }
    const std::string encoded = engine::RichText::Encode(value);
    bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
}

void NetworkWriter::Write(std::int16_t value) {
    Put(static_cast<std::uint16_t>(value), 2);
}

void NetworkWriter::Write(std::uint16_t value) {
    Put(value, 2);
}

void NetworkWriter::Write(std::int32_t value) {
    Put(static_cast<std::uint32_t>(value), 4);
}

void NetworkWriter::Write(std::uint32_t value) {
    Put(value, 4);
}

void NetworkWriter::Write(std::int64_t value) {
    Put(static_cast<std::uint64_t>(value), 8);
}

void NetworkWriter::Write(std::uint64_t value) {
    Put(value, 8);
}

void NetworkWriter::Write(float value) {
    Put(std::bit_cast<std::uint32_t>(value), 4);
}

void NetworkWriter::Write(double value) {
    Put(std::bit_cast<std::uint64_t>(value), 8);
}

void NetworkWriter::Write(const engine::Vector3& value) {
    Write(value.x);
    Write(value.y);
    Write(value.z);
}

void NetworkWriter::Write7BitEncoded(std::uint32_t value) {
    // The high bit marks that more bytes follow: 300 gives 0xAC, then 300 >> 7 = 2 gives 0x02.
    // Zero still takes one byte.
    while (value >= 0x80) {
        bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(value));
}

void NetworkWriter::Write(std::string_view value) {
    const std::span<const std::uint8_t> raw(reinterpret_cast<const std::uint8_t*>(value.data()),
                                            value.size());
    // Sanitized before counting, because replacing an ill-formed part can change the length and
    // both counts must describe the bytes that follow.
    const std::string text = Utf8Text::Sanitized(raw);
    Write(Utf8Text::Utf16Length(text));
    Write7BitEncoded(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NetworkWriter::WriteArray(std::span<const NetworkArgument> array) {
    if (array.size() > static_cast<std::size_t>(MaxArrayLength)) {
        Refuse("an argument array of " + std::to_string(array.size()) +
               " elements is longer than receivers read (" + std::to_string(MaxArrayLength) + ")");
        return;
    }
    // All elements are checked before the count is written, so a refused array appends no bytes.
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (std::holds_alternative<std::monostate>(array[i])) {
            Refuse("element " + std::to_string(i) + " of an argument array is null");
            return;
        }
    }
    Write(static_cast<std::int32_t>(array.size()));
    for (const NetworkArgument& element : array) {
        // The tag is the position of the held type in NetworkArgument, so the order of its
        // alternatives must match the reader's tag constants; an int has to be at 3.
        Write(static_cast<std::uint8_t>(element.index()));
        std::visit(
            [this](const auto& value) {
                // std::visit compiles this for std::monostate too, which no Write overload
                // accepts.
                if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                    Write(value);
                }
            },
            element);
    }
}

void NetworkWriter::Reset() {
    bytes_.clear();
    ok_ = true;
}

std::vector<std::uint8_t> NetworkWriter::ToArray() const {
    if (!ok_) return {};
    return bytes_;
}

void NetworkWriter::Refuse(std::string_view why) {
    engine::Log::Error("NetworkWriter: " + std::string(why) + "; the message is not sent");
    ok_ = false;
}

}  // namespace Tindrel::Networking
