#pragma once

#include <string>

#include "engine/core/Color.h"
#include "game/foundation/devtools/attributes/FieldAttribute.h"

// A number shown as a filled bar against a maximum: a fixed one, or the value of a named field,
// property or method of the same object.
class BarAttribute : public FieldAttribute {
public:
    enum class BarColor : int {
        Red = 0,
        Cyan = 1,
        Blue = 2,
        Lime = 3,
        Green = 4,
        Yellow = 5,
        Pink = 6,
        Magenta = 7,
        Purple = 8,
        Orange = 9,
        White = 10,
        Gray = 11,
        Grey = 12,
        Black = 13,
    };

    BarAttribute(int maxValue, BarColor color)
        : BarAttribute(static_cast<float>(maxValue), color) {}
    BarAttribute(float maxValue, BarColor color)
        : color(color), staticMaxValue(maxValue), usingStaticMaxValue_(true) {}
    BarAttribute(double maxValue, BarColor color)
        : BarAttribute(static_cast<float>(maxValue), color) {}
    BarAttribute(std::string maxValueName, BarColor color)
        : color(color), maxValueName(std::move(maxValueName)) {}

    // The palette colour; transparent black for a key without an entry.
    static engine::Color GetConcreteColor(BarColor key);

    bool UsingStaticMaxValue() const { return usingStaticMaxValue_; }

    BarColor color = BarColor::Red;
    std::string maxValueName;
    float staticMaxValue = 0.0f;

private:
    bool usingStaticMaxValue_ = false;
};
