#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonRecordFwd.h"

namespace engine {

enum class GradientMode : std::uint8_t { Blend = 0, Fixed = 1 };

}  // namespace engine

// Content files may name it.
SALTREIGN_ENUM(engine::GradientMode, "GradientMode", {Blend, "Blend"}, {Fixed, "Fixed"})

namespace engine {

struct GradientColorKey {
    Color color = Color::White();  // alpha ignored: alpha comes from the alpha keys
    float time = 0.0f;             // 0..1
    SALTREIGN_RECORD("GradientColorKey", color, time)
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1
    SALTREIGN_RECORD("GradientAlphaKey", alpha, time)
};

// A colour ramp over 0..1: colour and alpha keyed separately. Blend interpolates linearly
// between keys; Fixed gives each key's value from the previous key up to and including its
// own time. Outside the keys the nearest key holds. A new gradient is opaque white.
// JSON: {"mode": "Blend", "colorKeys": [{"color": {"r":1,"g":0,"b":0}, "time": 0}, ...],
//        "alphaKeys": [{"alpha": 1, "time": 0}, ...]}.
class Gradient {
public:
    Gradient();

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    static constexpr std::string_view kSerialName = "Gradient";
    void ReadFields(const nlohmann::json& json, JsonReader& reader);

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
