#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The picture a sprite of some name is drawn with: one character of the icon font, drawn over
// the sprite's palette shape in an ink that reads on its colour.
struct Picture {
    std::string icon;   // the character's name in the icon font (for people reading the table)
    char32_t code = 0;  // the character
    // The ink's palette entry; empty: the ink that reads on the shape's colour.
    std::string ink;
};

// The pictures of named sprites, read from one content file. An interface image whose sprite
// has a picture is drawn as its palette shape with the character on top; one without stays a
// plain shape. The window backend draws the characters from the table's font; without that
// font it logs once and keeps the plain shapes.
//
// The file: {"font": "/path/to/icons.ttf",
//            "pictures": {"SpriteName": {"icon": "sailing", "code": "E502", "ink": "Entry"}}}
// ("ink", optional, names the palette entry the character is drawn in.)
class Pictures {
public:
    // Reads the table from JSON text; false (logged, table left as it was) when it is not one.
    // Entries without a readable code are left out and logged. `source` names it in log lines.
    static bool LoadJson(std::string_view text, std::string_view source);
    static bool LoadFile(const std::string& path);
    static bool loaded();
    static void Set(std::string name, const Picture& picture);
    // Forgets every picture and the font.
    static void Reset();

    // The picture of the sprite `name`; nullptr when it has none.
    static const Picture* Find(std::string_view name);
    // Every sprite name with a picture, sorted.
    static std::vector<std::string> Names();
    // The icon font's file ("" before a table is loaded).
    static const std::string& fontPath();
    // The names whose character the icon font lacks; false (and nothing listed) when the font
    // cannot be opened.
    static bool FontLacks(std::vector<std::string>& names);

    // The ink `picture` is drawn in over a shape of colour `under`: its own palette entry when
    // it names one, else the palette's "PictureInk" on dark colours and "PictureInkDark" on
    // light ones (near white and near black without them); its alpha times `alpha`.
    static Color InkOn(const Picture& picture, const Color& under, float alpha);
};

}  // namespace engine
