/*
 * Gives a highlight its background colour from a table built on first use, and picks black or
 * white text to go on it. The two choices are independent: the text colour comes from the key, not
 * from the table's channels.
 */
#include "game/foundation/devtools/attributes/HighlightAttribute.h"

#include "engine/core/StaticState.h"
#include "game/foundation/devtools/attributes/ColorPalette.h"

engine::Color HighlightAttribute::GetConcreteColor(HighlightColor key) {
    using P = ColorPalette<HighlightColor>;
    // A key left out here would come back from Get as transparent black, not as an error. Gray and
    // Grey are separate keys, so each has its own row.
    static const P palette{
        {HighlightColor::Red, {1, 0, 0, 1}},
        {HighlightColor::Orange, P::Bytes(255, 128, 0)},
        {HighlightColor::Yellow, {1, 0.92156863f, 0.015686275f, 1}},
        {HighlightColor::Green, {0, 1, 0, 1}},
        {HighlightColor::Cyan, {0, 1, 1, 1}},
        {HighlightColor::Blue, {0, 0, 1, 1}},
        {HighlightColor::Pink, P::Bytes(255, 66, 160)},
        {HighlightColor::Magenta, {1, 0, 1, 1}},
        {HighlightColor::Purple, P::Bytes(127, 0, 255)},
        {HighlightColor::White, {1, 1, 1, 1}},
        {HighlightColor::Gray, {0.5f, 0.5f, 0.5f, 1}},
        {HighlightColor::Grey, {0.5f, 0.5f, 0.5f, 1}},
        {HighlightColor::Black, {0, 0, 0, 1}},
    };
    SALTREIGN_CONSTANT_STATIC(palette);
    return palette.Get(key);
}

engine::Color HighlightAttribute::TextColorToUse(HighlightColor backgroundColor) {
    switch (backgroundColor) {
        case HighlightColor::Blue:
        case HighlightColor::Purple:
        case HighlightColor::Gray:
        case HighlightColor::Grey:
        case HighlightColor::Black:
            return {1, 1, 1, 1};
        // Keys not listed above get black text, Red and Magenta included; a new dark background
        // needs its own case.
        default:
            return {0, 0, 0, 1};
    }
}
