#pragma once

// The little-endian packing of the stand-ins' own datagram packets: numbers of 8 to 64 bits, a
// 32-bit real, a text as its byte count (16 bits) and its UTF-8 bytes, and raw byte runs. The
// writer notes a text over its limit (`ok` false, the caller sends nothing); the reader never
// reads past its bytes: a short packet or an overlong text sets `ok` false and gives neutral
// values from then on.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace platform {

class PacketWriter {
public:
    explicit PacketWriter(std::size_t maxText) : maxText_(maxText) {}
    void U8(std::uint8_t v) { out.push_back(v); }
    void U16(std::uint16_t v) { Le(v, 2); }
    void U32(std::uint32_t v) { Le(v, 4); }
    void U64(std::uint64_t v) { Le(v, 8); }
    void I32(std::int32_t v) { Le(static_cast<std::uint32_t>(v), 4); }
    void I64(std::int64_t v) { Le(static_cast<std::uint64_t>(v), 8); }
    void F32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        Le(bits, 4);
    }
    void Text(const std::string& s) {
        if (s.size() > maxText_) ok = false;
        U16(static_cast<std::uint16_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    void Count8(std::size_t n, std::size_t max) {
        if (n > max) ok = false;
        U8(static_cast<std::uint8_t>(n));
    }
    void Raw(std::span<const std::uint8_t> bytes) {
        out.insert(out.end(), bytes.begin(), bytes.end());
    }

    std::vector<std::uint8_t> out;
    bool ok = true;

private:
    void Le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::size_t maxText_;
};

class PacketReader {
public:
    PacketReader(std::span<const std::uint8_t> in, std::size_t maxText)
        : in_(in), maxText_(maxText) {}
    bool ok = true;
    bool AtEnd() const { return pos_ == in_.size(); }
    std::size_t Remaining() const { return in_.size() - pos_; }

    std::uint64_t Le(int n) {
        if (!ok || in_.size() - pos_ < static_cast<std::size_t>(n)) {
            ok = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(in_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Le(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Le(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Le(4)); }
    std::uint64_t U64() { return Le(8); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t I64() { return static_cast<std::int64_t>(Le(8)); }
    float F32() {
        std::uint32_t bits = U32();
        float v = 0;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    std::string Text() {
        std::size_t n = U16();
        if (n > maxText_) ok = false;
        auto bytes = Bytes(ok ? n : 0);
        return std::string(bytes.begin(), bytes.end());
    }
    std::vector<std::uint8_t> Bytes(std::size_t n) {
        if (!ok || in_.size() - pos_ < n) {
            ok = false;
            return {};
        }
        std::vector<std::uint8_t> out(in_.begin() + pos_, in_.begin() + pos_ + n);
        pos_ += n;
        return out;
    }
    std::size_t Count8(std::size_t max) {
        std::size_t n = U8();
        if (n > max) ok = false;
        return ok ? n : 0;
    }

private:
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    std::size_t maxText_;
};

}  // namespace platform
