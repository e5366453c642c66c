/*
 * Builds rich-text strings for log lines and returns them without logging anything. The colour
 * helpers work in layers: RGBToHex converts each channel to two digits through DenaryToHex, and
 * PANIC_RAINBOW puts such a code for a fresh random colour into its tag.
 */
#include "game/foundation/devtools/debug/DebugTools.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace {

constexpr const char* kBanner = "!!! PANIC !!!";

std::string Channel(float channel) {
    float v = channel * 255.0f;
    int high = static_cast<int>(std::floor(v / 16.0f));
    int low = static_cast<int>(std::nearbyint(std::fmod(v, 16.0f)));
    return DebugTools::DenaryToHex(high) + DebugTools::DenaryToHex(low);
}

}  // namespace

engine::Color DebugTools::randomColor() {
    float r = engine::Random::value();
    float g = engine::Random::value();
    float b = engine::Random::value();
    return {r, g, b, 1.0f};
}

std::string DebugTools::DenaryToHex(int denary) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The clamp keeps the index inside the digit table for any integer.
    return std::string(1, kDigits[std::clamp(denary, 0, 15)]);
}

std::string DebugTools::RGBToHex(const engine::Color& color) {
    return Channel(color.r) + Channel(color.g) + Channel(color.b);
}

std::string DebugTools::Todo(const std::string& message) {
    return "<color=yellow>Todo</color> " + message;
}

std::string DebugTools::Warning(const std::string& message) {
    return "<color=red>" + message + "</color>";
}

std::string DebugTools::PANIC_ERROR(const std::string& message) {
    return std::string("<b><color=red>") + kBanner + "</color></b> " + message;
}

std::string DebugTools::PANIC_RAINBOW(const std::string& message) {
    // The trailing FF is the alpha pair, making the colour opaque.
    return "<b><color=#" + RGBToHex(randomColor()) + "FF>" + kBanner + "</color></b> " + message;
}

std::string DebugTools::UnsetField(const std::string& componentType, const std::string& objectName,
                                   const std::string& fieldName, const std::string& defaultValue) {
    return "Using <color=cyan> " + defaultValue + " </color>. " + fieldName +
           " not set in component <color=yellow>" + componentType + "</color> on " + "GameObject" +
           "  <color=yellow> " + objectName + "</color>.";
}
