#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers and masks of them. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; the game names the others at start-up
// with SetLayerName.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}    // NOLINT(google-explicit-constructor)
    constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0;
    }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers (unknown names are left out).
    static int GetMask(std::initializer_list<std::string_view> names);

    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only.
    static void ResetNames();
};

}  // namespace engine
