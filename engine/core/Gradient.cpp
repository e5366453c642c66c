/*
 * Evaluates a colour ramp by sampling two independent key lists, colour and alpha, with one shared
 * routine. The setters sort keys by time before storing them, which the binary search in the
 * sampling depends on, and reading from JSON goes through the same setters.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

#include "engine/core/JsonRecord.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// The value of sorted keys at `time`; `get` reads a key's value, `lerp` blends two.
template <typename Key, typename Value, typename Get, typename Lerp>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get,
             Lerp lerp) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // Finds the first key at or after the time. With keys at 0, 0.5 and 1, time 0.6 gives next at
    // 1 and prev at 0.5, so the blend factor is 0.1 / 0.5 = 0.2.
    auto next = std::lower_bound(keys.begin(), keys.end(), time,
                                 [](const Key& k, float t) { return k.time < t; });
    if (mode == GradientMode::Fixed || next->time == time) return get(*next);
    const Key& prev = *(next - 1);
    float span = next->time - prev.time;
    return lerp(get(prev), get(*next), span > 0.0f ? (time - prev.time) / span : 1.0f);
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep their given order. Two keys at 0.5 thus make a hard
    // step: the first ends the blend before it, the second begins the one after.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        colorKeys_, time, mode_, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
    // Replaces whatever alpha the colour keys produced.
    c.a = Sample(
        alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
    return c;
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    SortByTime(keys);
    colorKeys_ = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    SortByTime(keys);
    alphaKeys_ = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::ReadFields(const nlohmann::json& json, JsonReader& reader) {
    reader.Field(json, "mode", mode_);
    // Read into copies and stored through SetKeys, so keys listed out of order in the file still
    // end up sorted.
    std::vector<GradientColorKey> colors = colorKeys_;
    std::vector<GradientAlphaKey> alphas = alphaKeys_;
    reader.Field(json, "colorKeys", colors);
    reader.Field(json, "alphaKeys", alphas);
    SetKeys(std::move(colors), std::move(alphas));
}

}  // namespace engine
