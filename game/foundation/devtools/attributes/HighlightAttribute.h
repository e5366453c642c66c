#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "game/foundation/devtools/attributes/FieldAttribute.h"

// A field drawn on a coloured background while a named test method of its object, called with
// `methodParameters`, returns true.
class HighlightAttribute : public FieldAttribute {
public:
    enum class HighlightColor : int {
        Red = 0,
        Cyan = 1,
        Blue = 2,
        Green = 3,
        Yellow = 4,
        Pink = 5,
        Magenta = 6,
        Purple = 7,
        Orange = 8,
        White = 9,
        Gray = 10,
        Grey = 11,
        Black = 12,
    };
    using Value = std::variant<bool, int, float, std::string>;

    explicit HighlightAttribute(HighlightColor highlightColor = HighlightColor::Yellow,
                                std::string validateMethod = "",
                                std::vector<Value> methodParameters = {})
        : highlightColor(highlightColor),
          validateMethod(std::move(validateMethod)),
          methodParameters(std::move(methodParameters)) {}

    // The palette colour; transparent black for a key without an entry.
    static engine::Color GetConcreteColor(HighlightColor key);
    // The text colour readable on that background: white on the dark ones, else black.
    static engine::Color TextColorToUse(HighlightColor backgroundColor);

    HighlightColor highlightColor;
    std::string validateMethod;
    std::vector<Value> methodParameters;
};
