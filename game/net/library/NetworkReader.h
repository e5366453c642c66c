#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Vector3.h"
#include "game/net/library/NetworkArgument.h"

namespace Tindrel::Networking {

// Reads one peer message, value by value from a cursor. The reader only refers to the bytes
// (they are not copied), so it must not outlive the call that received them; SetData points
// the same reader at the next message.
//
// A peer message is outside input. Nothing outside the given bytes is ever read: a value that
// would run past the end, a 7-bit length of more than five bytes or longer than what remains,
// stops the reading. The reader then logs one warning for the message, reads every further
// value as its neutral value (0, false, empty) without moving the cursor, and reports !Ok();
// the receiver drops the message. Text is decoded as UTF-8, ill-formed parts as U+FFFD.
//
//   NetworkReader& r = reader.SetData(packet, 0);
//   r.ReadByte();  // the code
//   std::string id = r.ReadString();
//   float delay = r.ReadFloat();
//   if (!r.Ok()) return;  // dropped
class NetworkReader {
public:
    // The tag bytes of argument array elements.
    static constexpr std::uint8_t StringType = 1;
    static constexpr std::uint8_t FloatType = 2;
    static constexpr std::uint8_t IntType = 3;
    static constexpr std::uint8_t LongType = 4;
    static constexpr std::uint8_t ByteType = 5;
    static constexpr std::uint8_t Vector3Type = 6;

    // No data, cursor 0.
    NetworkReader() = default;
    // Reads `data` from `offset`.
    NetworkReader(std::span<const std::uint8_t> data, int offset) { SetData(data, offset); }

    // Points the reader at new bytes and cursor, and clears a stop.
    NetworkReader& SetData(std::span<const std::uint8_t> newData, int newOffset);
    std::span<const std::uint8_t> Data() const { return data_; }
    void SetData(std::span<const std::uint8_t> newData) { SetData(newData, 0); }

    std::uint8_t ReadByte();
    // Any non-zero byte is true.
    bool ReadBoolean();
    // One character of 1 to 3 UTF-8 bytes; an ill-formed one (or one outside 16 bits) reads as
    // U+FFFD and consumes the bytes of its ill-formed part.
    char16_t ReadChar();
    std::int16_t ReadShort();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    std::int64_t ReadLong();
    std::uint64_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    engine::Vector3 ReadVector3();
    // The text as UTF-8.
    std::string ReadString();

    // An argument array. A count outside 1 to 256 reads as an empty array, with the cursor just
    // behind the count. An unknown tag gives a null element, and the next element is read
    // where the tag left the cursor. A stop inside the array gives an empty array.
    NetworkArguments ReadArray();
    // One element value for `type`; null for an unknown tag, consuming nothing.
    NetworkArgument ReadType(std::uint8_t type);

    // The offset of the next byte to read.
    int Position() const { return cursor_; }
    // False once a read ran out of bytes or met a bad length, until SetData.
    bool Ok() const { return ok_; }

private:
    // The bytes left after the cursor.
    std::size_t Remaining() const;
    // Takes `count` bytes at the cursor, or stops the reading (an empty span) when fewer are
    // left.
    std::span<const std::uint8_t> Take(std::size_t count, std::string_view what);
    std::uint64_t ReadBits(int byteCount, std::string_view what);
    bool Read7BitLength(std::uint32_t& length);
    void Stop(std::string_view why);

    std::span<const std::uint8_t> data_;
    std::int32_t cursor_ = 0;
    bool ok_ = true;
};

}  // namespace Tindrel::Networking
