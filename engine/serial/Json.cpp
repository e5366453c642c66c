/*
 * Converts between bytes and Base64 text for the JSON codec, which stores byte vectors as strings.
 */
#include "engine/serial/Json.h"

namespace engine::serial::json_detail {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Base64Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = bytes[i] << 16;
        if (i + 1 < bytes.size()) n |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        // The first byte sits in the top bits of the 24-bit group: the single byte 0x4D gives
        // indexes 19 and 16, then padding, so "TQ==".
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out) {
    std::vector<std::uint8_t> result;
    std::uint32_t acc = 0;
    int bits = 0;
    std::size_t pad = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++pad;
            continue;
        }
        if (pad) return false;
        const char* p = std::strchr(kAlphabet, c);
        // strchr also matches the terminator of kAlphabet, so a zero character needs its own test.
        if (!p || c == '\0') return false;
        acc = (acc << 6) | static_cast<std::uint32_t>(p - kAlphabet);
        bits += 6;
        // "TQ==" gathers 12 bits: the upper 8 give 0x4D and the remaining 4 are dropped.
        if (bits >= 8) {
            bits -= 8;
            result.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xff));
        }
    }
    if (pad > 2) return false;
    out = std::move(result);
    return true;
}

}  // namespace engine::serial::json_detail
