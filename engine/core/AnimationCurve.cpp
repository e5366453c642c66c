/*
 * Evaluates curves made of time-sorted keys and edits those keys. Evaluate first brings a time
 * outside the keys back into their range through WrapTime, then finds the two surrounding keys by
 * binary search and lets EvaluateSegment blend between them. That search relies on the keys being
 * in time order, so SetKeys sorts and AddKey and MoveKey insert at the sorted position. Loading
 * from JSON also ends in SetKeys.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/JsonRecord.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Built from the same expression as Keyframe's default weights, so the exact float comparison in
// EvaluateSegment also matches a key whose weight was left at its default.
constexpr float kDefaultWeight = 1.0f / 3.0f;

// The modes are bit flags: Both (3) contains In (1) and Out (2), so it passes for either side.
bool HasWeight(WeightedMode mode, WeightedMode side) {
    return (static_cast<int>(mode) & static_cast<int>(side)) != 0;
}

// One coordinate of a cubic Bezier at parameter u; EvaluateSegment uses it once for time and once
// for value.
float Bezier(float p0, float p1, float p2, float p3, float u) {
    float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
    float dt = b.time - a.time;
    if (dt <= 0.0f) return a.value;
    // One non-finite slope facing the segment is enough to make it a step: it holds a's value
    // until b's time is reached.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float t = (time - a.time) / dt;
    // Slopes are per unit of time while t runs from 0 to 1, so they are scaled by the segment's
    // duration: a slope of 2 over a segment lasting 0.5 becomes 1.
    float m0 = a.outTangent * dt;
    float m1 = b.inTangent * dt;
    // Clamping keeps the inner control points within the segment's time span. Time then never runs
    // backwards along the curve, which the bisection below depends on.
    float outWeight =
        HasWeight(a.weightedMode, WeightedMode::Out) ? Mathf::Clamp01(a.outWeight) : kDefaultWeight;
    float inWeight =
        HasWeight(b.weightedMode, WeightedMode::In) ? Mathf::Clamp01(b.inWeight) : kDefaultWeight;
    if (outWeight == kDefaultWeight && inWeight == kDefaultWeight) {
        float t2 = t * t;
        float t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (t3 - t2) * m1 +
               (-2 * t3 + 3 * t2) * b.value;
    }
    // Weighted: a Bezier whose inner control points sit `weight` of the way along in time.
    // Find the curve parameter for this time by bisection (x rises monotonically).
    float x1 = outWeight;
    float x2 = 1.0f - inWeight;
    float lo = 0.0f, hi = 1.0f, u = t;
    // Each pass halves the interval that holds u, so the cost is fixed and no derivative is
    // needed, even where the curve is flat in time.
    for (int i = 0; i < 40; ++i) {
        u = 0.5f * (lo + hi);
        if (Bezier(0.0f, x1, x2, 1.0f, u) < t) {
            lo = u;
        } else {
            hi = u;
        }
    }
    return Bezier(a.value, a.value + outWeight * m0, b.value - inWeight * m1, b.value, u);
}

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would make the slope below a division by zero, so the curve becomes a single key
    // with the start value.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve(
        {Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The sort is stable, so keys sharing a time keep their given order. Such duplicates are
    // accepted here, unlike in AddKey.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keys_ = std::move(keys);
}

// Needs at least one key. With keys from time 1 to 3, time 3.5 lies 2.5 past the first key: Loop
// maps it to 1.5, and PingPong, on its way back, to 2.5.
float AnimationCurve::WrapTime(float time, WrapMode mode) const {
    float first = keys_.front().time;
    float length = keys_.back().time - first;
    if (length <= 0.0f) return first;
    switch (mode) {
        case WrapMode::Loop:
            return first + Mathf::Repeat(time - first, length);
        case WrapMode::PingPong:
            return first + Mathf::PingPong(time - first, length);
        default:
            return Mathf::Clamp(time, first, keys_.back().time);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN compares false with everything and would slip past the range checks below, so it gets
    // the first key's value.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    if (time < keys_.front().time) {
        time = WrapTime(time, preWrapMode_);
    } else if (time > keys_.back().time) {
        time = WrapTime(time, postWrapMode_);
    }
    // The segment whose end is the first key after `time`.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    // Reached when the time equals the last key's, as it does after clamping a later time; no key
    // follows it.
    if (next == keys_.end()) return keys_.back().value;
    return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    for (const Keyframe& k : keys_) {
        if (k.time == key.time) return -1;
    }
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    if (index < 0) return index;
    auto i = static_cast<std::size_t>(index);
    const Keyframe* prev = i > 0 ? &keys_[i - 1] : nullptr;
    const Keyframe* next = i + 1 < keys_.size() ? &keys_[i + 1] : nullptr;
    float slope = 0.0f;
    if (prev != nullptr && next != nullptr) {
        // Neighbouring times differ from the new key's because AddKey refuses equal ones, so these
        // divisions are never by zero. Adding (1, 1) between (0, 0) and (2, 4) gives slope (4 - 0)
        // / (2 - 0) = 2. The neighbours' own tangents are not adjusted.
        slope = (next->value - prev->value) / (next->time - prev->time);
    } else if (prev != nullptr) {
        slope = (value - prev->value) / (time - prev->time);
    } else if (next != nullptr) {
        slope = (next->value - value) / (next->time - time);
    }
    keys_[i].inTangent = slope;
    keys_[i].outTangent = slope;
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve: no such key");
    Keyframe moved = key;
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) {
            // Only the time falls back; the value, tangents and weights still come from the new
            // key.
            moved.time = keys_[static_cast<std::size_t>(index)].time;
            break;
        }
    }
    // Erasing before searching makes the returned index valid for the final list. With keys at 0,
    // 1 and 2, moving key 0 to 1.5 leaves 1 and 2, and the key lands at index 1.
    keys_.erase(keys_.begin() + index);
    auto at = std::upper_bound(keys_.begin(), keys_.end(), moved, ByTime);
    at = keys_.insert(at, moved);
    return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve: no such key");
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::ReadFields(const nlohmann::json& json, JsonReader& reader) {
    // Reads into a copy so that the result passes through SetKeys, which lets content list keys in
    // any order.
    std::vector<Keyframe> keys = keys_;
    reader.Field(json, "keys", keys);
    SetKeys(std::move(keys));
    reader.Field(json, "preWrapMode", preWrapMode_);
    reader.Field(json, "postWrapMode", postWrapMode_);
}

}  // namespace engine
