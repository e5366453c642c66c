#pragma once

#include <initializer_list>
#include <map>
#include <utility>

#include "engine/core/Color.h"

// A colour table by key, filled once; a key without an entry gives transparent black.
template <class Key>
class ColorPalette {
public:
    ColorPalette(std::initializer_list<std::pair<const Key, engine::Color>> entries)
        : colors_(entries) {}

    engine::Color Get(Key key) const {
        auto it = colors_.find(key);
        return it == colors_.end() ? engine::Color(0, 0, 0, 0) : it->second;
    }

    // A byte colour (0..255 per channel).
    static constexpr engine::Color Bytes(float r, float g, float b, float a = 255.0f) {
        return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    }

private:
    std::map<Key, engine::Color> colors_;
};
