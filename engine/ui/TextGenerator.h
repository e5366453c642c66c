#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;  // nullptr: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    Color color = Color::White();
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 generationExtents;  // the rectangle's size
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
};

// One laid-out character. Positions are relative to the rectangle's top-left corner, x to
// the right and y downwards (the top of the character's line).
struct GlyphPlacement {
    char32_t codePoint = 0;
    int sourceIndex = 0;  // byte offset in the source text
    Vector2 position;
    float advance = 0.0f;
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
    Color color;
    // Drawn: not white space, not cut off, and not fully transparent. Invisible characters
    // still take their place.
    bool visible = false;
};

struct LineInfo {
    int startGlyph = 0;
    int glyphCount = 0;
    float width = 0.0f;
    float height = 0.0f;
    float top = 0.0f;  // from the rectangle's top
};

struct TextGeneration {
    std::vector<GlyphPlacement> glyphs;
    std::vector<LineInfo> lines;
    float width = 0.0f;   // widest line
    float height = 0.0f;  // all lines
    int fontSizeUsed = 0;
    // Characters drawn (visible ones).
    int characterCountVisible() const;
};

// Lays text out with the font's fixed advances: wraps at spaces (breaking words longer than
// a line), honours new lines, aligns lines in the rectangle, cuts lines that do not fit when
// truncating, and shrinks the size for best fit.
class TextGenerator {
public:
    static TextGeneration Populate(std::string_view text, const TextGenerationSettings& settings);
    // The width of the text without wrapping, and its height wrapped at the extents' width.
    static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
};

}  // namespace engine
