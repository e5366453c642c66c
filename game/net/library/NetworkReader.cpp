/*
 * Takes a peer message apart into values, in the order and with the types NetworkWriter put them
 * in; apart from array elements, the bytes do not say what type they hold. Fixed-size reads go
 * through ReadBits to Take, which checks the bytes left and moves the cursor. A failed check ends
 * in Stop, and ok_ then stays false until SetData, so a receiver can read a whole message and test
 * Ok() once before it uses the values.
 */
#include "game/net/library/NetworkReader.h"

#include <bit>
#include <string>

#include "engine/core/Log.h"
#include "game/net/library/NetworkWriter.h"
#include "game/net/library/Utf8Text.h"

namespace Tindrel::Networking {

NetworkReader& NetworkReader::SetData(std::span<const std::uint8_t> newData, int newOffset) {
    data_ = newData;
    // The offset is taken as it comes: a negative one, or one past the end, makes Remaining() 0,
    // so the first value read stops the reader.
    cursor_ = newOffset;
    ok_ = true;
    return *this;
}

std::size_t NetworkReader::Remaining() const {
    if (cursor_ < 0 || static_cast<std::size_t>(cursor_) > data_.size()) return 0;
    return data_.size() - static_cast<std::size_t>(cursor_);
}

void NetworkReader::Stop(std::string_view why) {
    if (!ok_) return;
    ok_ = false;
    engine::Log::Warning("NetworkReader: a peer message of " + std::to_string(data_.size()) +
                         " bytes is dropped: " + std::string(why) + " at byte " +
                         std::to_string(cursor_));
}

std::span<const std::uint8_t> NetworkReader::Take(std::size_t count, std::string_view what) {
    if (!ok_) return {};
    // The count is compared with what is left instead of being added to the cursor, so a huge
    // count cannot overflow. On failure the cursor stays where the value began.
    if (count > Remaining()) {
        Stop(std::string(what) + " of " + std::to_string(count) + " bytes runs past the end");
        return {};
    }
    auto taken = data_.subspan(static_cast<std::size_t>(cursor_), count);
    cursor_ += static_cast<std::int32_t>(count);
    return taken;
}

std::uint64_t NetworkReader::ReadBits(int byteCount, std::string_view what) {
    auto bytes = Take(static_cast<std::size_t>(byteCount), what);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Byte i lands at bit 8 * i, so 0x34, 0x12 gives 0x1234 on every device. After a stop the
        // span is empty and the result is 0.
        bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return bits;
}

std::uint8_t NetworkReader::ReadByte() {
    return static_cast<std::uint8_t>(ReadBits(1, "a byte"));
}

bool NetworkReader::ReadBoolean() {
    return ReadBits(1, "a bool") != 0;
}

char16_t NetworkReader::ReadChar() {
    if (!ok_) return 0;
    if (Remaining() == 0) {
        Stop("a character runs past the end");
        return 0;
    }
    const auto decoded =
        Utf8Text::DecodeOne(data_.subspan(static_cast<std::size_t>(cursor_), Remaining()));
    // The cursor moves before the range test, so a character above 0xFFFF is passed over and gives
    // a single replacement character.
    cursor_ += static_cast<std::int32_t>(decoded.length);
    if (decoded.codePoint > 0xFFFF) return static_cast<char16_t>(Utf8Text::ReplacementCharacter);
    return static_cast<char16_t>(decoded.codePoint);
}

std::int16_t NetworkReader::ReadShort() {
    return static_cast<std::int16_t>(ReadBits(2, "a short"));
}

std::uint16_t NetworkReader::ReadUShort() {
    return static_cast<std::uint16_t>(ReadBits(2, "a ushort"));
}

std::int32_t NetworkReader::ReadInt() {
    return static_cast<std::int32_t>(ReadBits(4, "an int"));
}

std::uint32_t NetworkReader::ReadUInt() {
    return static_cast<std::uint32_t>(ReadBits(4, "a uint"));
}

std::int64_t NetworkReader::ReadLong() {
    return static_cast<std::int64_t>(ReadBits(8, "a long"));
}

std::uint64_t NetworkReader::ReadULong() {
    return ReadBits(8, "a ulong");
}

float NetworkReader::ReadFloat() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBits(4, "a float")));
}

double NetworkReader::ReadDouble() {
    return std::bit_cast<double>(ReadBits(8, "a double"));
}

engine::Vector3 NetworkReader::ReadVector3() {
    const float x = ReadFloat();
    const float y = ReadFloat();
    const float z = ReadFloat();
    return {x, y, z};
}

bool NetworkReader::Read7BitLength(std::uint32_t& length) {
    // Seven bits per byte, lowest group first; a 32-bit length takes at most five bytes.
    std::uint64_t value = 0;
    // The high bit of a byte says that another follows: 0xAC, 0x02 gives 0x2C + (2 << 7) = 44 +
    // 256 = 300.
    for (int i = 0; i < 5; ++i) {
        auto b = Take(1, "a text length");
        if (b.empty()) return false;
        value |= static_cast<std::uint64_t>(b[0] & 0x7F) << (7 * i);
        if ((b[0] & 0x80) == 0) {
            // Five groups hold 35 bits, so the test is made on the 64-bit value; cutting it to 32
            // bits first could turn an oversized length into a small one that passes.
            if (value > Remaining()) {
                Stop("a text of " + std::to_string(value) + " bytes runs past the end");
                return false;
            }
            length = static_cast<std::uint32_t>(value);
            return true;
        }
    }
    Stop("a text length takes more than five bytes");
    return false;
}

std::string NetworkReader::ReadString() {
    ReadBits(4, "a text's character count");  // read past: the byte count decides
    std::uint32_t length = 0;
    if (!ok_ || !Read7BitLength(length)) return {};
    return Utf8Text::Sanitized(Take(length, "a text"));
}

NetworkArgument NetworkReader::ReadType(std::uint8_t type) {
    switch (type) {
        case StringType:
            return ReadString();
        case FloatType:
            return ReadFloat();
        case IntType:
            return ReadInt();
        case LongType:
            return ReadLong();
        case ByteType:
            return ReadByte();
        case Vector3Type:
            return ReadVector3();
        default:
            return std::monostate{};
    }
}

NetworkArguments NetworkReader::ReadArray() {
    const std::int32_t count = ReadInt();
    // Tested before the reserve, so a count in a message cannot ask for a large allocation. A
    // count out of range does not stop the reader: Ok() stays true.
    if (!ok_ || count < 1 || count > NetworkWriter::MaxArrayLength) return {};
    NetworkArguments array;
    array.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint8_t tag = ReadByte();
        array.push_back(ReadType(tag));
        // This covers the tag as well: a tag that could not be read is 0, which ReadType turns
        // into a null element, dropped here with the rest.
        if (!ok_) return {};
    }
    return array;
}

}  // namespace Tindrel::Networking
