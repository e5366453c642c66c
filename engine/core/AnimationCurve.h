#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/JsonRecordFwd.h"

namespace engine {

// Which of a key's tangent weights are used; without a weight the segment is a plain cubic
// Hermite (equivalent to weight 1/3).
enum class WeightedMode : std::uint8_t { None = 0, In = 1, Out = 2, Both = 3 };

// How a curve continues before its first and after its last key. The numbers are the
// original engine's.
enum class WrapMode : std::uint8_t {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8
};

}  // namespace engine

// Content files may name it; "Once" is another name of Clamp.
SALTREIGN_ENUM(engine::WrapMode, "WrapMode", {Clamp, "Clamp"}, {Once, "Once"},
               {ClampForever, "ClampForever"}, {Default, "Default"}, {Loop, "Loop"},
               {PingPong, "PingPong"})

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per unit of time) arriving at and leaving the key; an infinite one makes
    // the segment a step.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    Keyframe() = default;
    Keyframe(float time_, float value_) : time(time_), value(value_) {}
    Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    SALTREIGN_RECORD("Keyframe", time, value, inTangent, outTangent, inWeight, outWeight,
                     weightedMode)
};

// A curve of keys, evaluated as the original engine does: cubic Hermite between keys (a
// weighted Bezier when the keys ask for weights), steps where a tangent is infinite, and
// before the first or after the last key by the wrap modes (clamped by default).
// JSON: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...],
//        "preWrapMode": "Clamp", "postWrapMode": "Loop"}.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Keys are kept in time order.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const {
        return keys_.at(static_cast<std::size_t>(index));
    }

    // Inserts a key; -1 when one already stands at that time. AddKey(time, value) gives the
    // new key the slope between its neighbours (flat when it has none).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    // Replaces key `index`; when another key already stands at the new time, the old time is
    // kept. Returns the key's new index. Bad indices throw std::out_of_range.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    WrapMode preWrapMode() const { return preWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    static constexpr std::string_view kSerialName = "AnimationCurve";
    void ReadFields(const nlohmann::json& json, JsonReader& reader);

private:
    float WrapTime(float time, WrapMode mode) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::ClampForever;
    WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace engine
