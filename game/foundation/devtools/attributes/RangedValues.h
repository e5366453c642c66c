#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/Fields.h"
#include "game/foundation/devtools/attributes/FieldAttribute.h"

// A range of values in a content record (min..max, 0..1 by default) that is drawn from at run
// time: the float form includes both ends, the whole-number form excludes the maximum, as the
// engine's random source does.
class RangedFloat {
public:
    RangedFloat() = default;
    RangedFloat(float min, float max) : min(min), max(max) {}

    float GetRandomValue() const;
    operator float() const { return GetRandomValue(); }  // NOLINT(google-explicit-constructor)
    // "[Class: RangedFloat, Min: 0, Max: 1]".
    std::string ToString() const;

    float min = 0.0f;
    float max = 1.0f;
    SALTREIGN_RECORD("RangedFloat", min, max)
};

class RangedInt {
public:
    RangedInt() = default;
    RangedInt(std::int32_t min, std::int32_t max) : min(min), max(max) {}

    std::int32_t GetRandomValue() const;
    operator std::int32_t() const { return GetRandomValue(); }  // NOLINT
    std::string ToString() const;

    std::int32_t min = 0;
    std::int32_t max = 1;
    SALTREIGN_RECORD("RangedInt", min, max)
};

// How the content tools show the limits of a ranged field.
enum class RangeDisplayType : int {
    LockedRanges = 0,
    EditableRanges = 1,
    HideRanges = 2,
};

// The limits a ranged field is edited within. `Accepts` is the content check's rule: the range
// runs upwards and lies within the limits.
template <class Range, class Number>
class RangedAttributeBase : public FieldAttribute {
public:
    using RangeDisplayType = ::RangeDisplayType;

    RangedAttributeBase(Number min, Number max,
                        RangeDisplayType rangeDisplayType = RangeDisplayType::LockedRanges)
        : min(min), max(max), rangeDisplayType(rangeDisplayType) {}

    bool Accepts(const Range& value) const {
        return value.min <= value.max && value.min >= min && value.max <= max;
    }

    Number min;
    Number max;
    RangeDisplayType rangeDisplayType;
};

class RangedFloatAttribute : public RangedAttributeBase<RangedFloat, float> {
    using RangedAttributeBase::RangedAttributeBase;
};
class RangedIntAttribute : public RangedAttributeBase<RangedInt, std::int32_t> {
    using RangedAttributeBase::RangedAttributeBase;
};
