#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace matchserver {

// A text of at most `max` bytes without control characters.
inline bool Printable(const std::string& text, std::size_t max) {
    return text.size() <= max && std::none_of(text.begin(), text.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20;
           });
}

// Compares two tokens in a time that does not depend on where they differ.
inline bool SameToken(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace matchserver
