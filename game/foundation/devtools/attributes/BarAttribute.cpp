/*
 * Turns a bar's colour key into an RGBA colour through a table that is built on the first call and
 * reused by later ones.
 */
#include "game/foundation/devtools/attributes/BarAttribute.h"

#include "engine/core/StaticState.h"
#include "game/foundation/devtools/attributes/ColorPalette.h"

engine::Color BarAttribute::GetConcreteColor(BarColor key) {
    using P = ColorPalette<BarColor>;
    // Rows are matched by key, so their order need not follow the enum. Channels run from 0 to 1;
    // Bytes divides by 255, so the 128 in Orange becomes about 0.502.
    static const P palette{
        {BarColor::Red, {1, 0, 0, 1}},
        {BarColor::Orange, P::Bytes(255, 128, 0)},
        {BarColor::Yellow, {1, 0.92156863f, 0.015686275f, 1}},
        {BarColor::Lime, {0, 1, 0, 1}},
        {BarColor::Green, P::Bytes(87, 116, 48)},  // a dark green; the full green is Lime
        {BarColor::Cyan, {0, 1, 1, 1}},
        {BarColor::Blue, {0, 0, 1, 1}},
        {BarColor::Pink, P::Bytes(255, 66, 160)},
        {BarColor::Magenta, {1, 0, 1, 1}},
        {BarColor::Purple, P::Bytes(127, 0, 255)},
        {BarColor::White, {1, 1, 1, 1}},
        {BarColor::Gray, {0.5f, 0.5f, 0.5f, 1}},
        {BarColor::Grey, {0.5f, 0.5f, 0.5f, 1}},
        {BarColor::Black, {0, 0, 0, 1}},
    };
    SALTREIGN_CONSTANT_STATIC(palette);
    return palette.Get(key);
}
