#pragma once

#include <string>

#include "engine/core/Color.h"

// Rich-text helpers for log lines.
class DebugTools {
public:
    // Red, green and blue each uniformly random in 0..1, alpha 1.
    static engine::Color randomColor();
    // "0".."9", "A".."F" for the value clamped into 0..15.
    static std::string DenaryToHex(int denary);
    // Six upper-case hex digits, red, green, blue (alpha ignored). With v = channel x 255 the
    // first digit is floor(v / 16) and the second (v mod 16) rounded (halves to even), each
    // clamped, so mid grey (127.5) gives 7F.
    static std::string RGBToHex(const engine::Color& color);

    static std::string Todo(const std::string& message);
    static std::string Warning(const std::string& message);
    static std::string PANIC_ERROR(const std::string& message);
    static std::string PANIC_RAINBOW(const std::string& message);

    // The warning that a component field is not set and its default is used.
    static std::string UnsetField(const std::string& componentType, const std::string& objectName,
                                  const std::string& fieldName, const std::string& defaultValue);
};
