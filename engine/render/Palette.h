#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// How an interface image or a sprite is drawn inside its rectangle.
enum class SpriteShape { Box, RoundedBox, Circle, Ring, Bar };

// One named colour: what a material, sprite or object of that name is drawn in.
struct PaletteEntry {
    Color color = Color::White();
    SpriteShape shape = SpriteShape::Box;
    // Filled images: the colour when empty (the fill's colour runs from it to `color`), and
    // the colour of the unfilled track drawn behind the fill (clear: none).
    Color empty = Color::Clear();
    Color track = Color::Clear();
};

// The colours the drawing uses for named materials, sprites and objects, read from one
// content file. While no palette is loaded, drawing keeps the colours the objects carry.
// With one loaded, a name without an entry is drawn in the loud "missing" colour and logged
// once; `Missing()` lists such names since the palette was loaded.
//
// The file: {"missing": "#FF00FF", "entries": {"Name": "#RRGGBB" or
//            {"color": "#RRGGBBAA", "shape": "box" | "rounded" | "circle" | "ring" | "bar",
//             "empty": "#RRGGBB", "track": "#RRGGBBAA"}}}
// A name may carry a tag ("HullDissolve@Player"): that entry wins for objects under a root of
// that tag.
class Palette {
public:
    // Reads the palette from JSON text; false (logged, palette left as it was) when it is not
    // one. `source` names it in log lines.
    static bool LoadJson(std::string_view text, std::string_view source);
    static bool LoadFile(const std::string& path);
    static bool loaded();
    static void Set(std::string name, const PaletteEntry& entry);
    // Forgets every entry and the missing list.
    static void Reset();

    // The entry of the first name found among `names`, tried in order; nullptr when none.
    static const PaletteEntry* Find(const std::vector<std::string>& names);
    static const PaletteEntry* Find(std::string_view name);
    // The missing colour, recording `name` as missing (logged on its first time).
    static Color MissingColor(std::string_view name);
    static const std::vector<std::string>& Missing();

    // The colour a thing named `name` (or, without an entry, `fallback`) is drawn in, tinted by
    // `tint`; under a root tagged `tag` the tagged entries win. Without a palette: `tint`.
    // `shape`, when given, gets the entry's shape.
    static Color Resolve(std::string_view name, std::string_view fallback, std::string_view tag,
                         const Color& tint, SpriteShape* shape = nullptr);

    // The name of a material or copy: its name without the " (Instance)" endings.
    static std::string BaseName(std::string_view name);
    // The same, as a view into `name`.
    static std::string_view BaseNameView(std::string_view name);

    // A count that moves whenever an entry, the missing colour or the missing list may have
    // changed (a load, a Set, a Reset); never 0.
    static std::uint64_t version();
};

// One Resolve kept by whoever asks the same question every frame (a renderer drawing): asked
// again with the same names, tag and tint while the palette's version holds, it gives the
// kept answer without a lookup. What it gives is always what Palette::Resolve gives.
class PaletteMemo {
public:
    Color Resolve(std::string_view name, std::string_view fallback, std::string_view tag,
                  const Color& tint, SpriteShape* shape = nullptr);

private:
    std::uint64_t version_ = 0;  // 0: nothing kept
    std::string name_;
    std::string fallback_;
    std::string tag_;
    Color tint_;
    Color color_;
    SpriteShape shape_ = SpriteShape::Box;
    bool shapeSet_ = false;  // whether the answer came with a shape
};

}  // namespace engine
