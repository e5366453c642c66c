/*
 * Turns a string and its settings into placed glyphs and lines. Populate picks the font size and
 * hands over to Layout, which parses the tags, breaks the characters into ranges, stacks the
 * ranges as lines and finally shifts everything for vertical alignment. The preferred-size
 * functions run the same path with some limits switched off, so measuring and drawing share one
 * set of rules. No state is kept between calls.
 */
#include "engine/ui/TextGenerator.h"

#include "engine/ui/RichText.h"

namespace engine {

namespace {

// These characters offer a wrap point and are never drawn. A new line is not among them because
// Layout handles it earlier.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

// A layout plus whether it stayed inside the rectangle; only the best-fit search reads `fits`.
struct Laid {
    TextGeneration gen;
    bool fits = true;
};

// Lays out at `fontSize`, which best fit may choose differently from st.fontSize. st.fontSize must
// be above zero, as sizeOf divides by it; Populate ensures that.
Laid Layout(std::string_view text, const TextGenerationSettings& st, int fontSize) {
    Laid out;
    TextGeneration& g = out.gen;
    g.fontSizeUsed = fontSize;
    const std::shared_ptr<Font> font = st.font ? st.font : Font::Default();
    const bool styleBold =
        st.fontStyle == FontStyle::Bold || st.fontStyle == FontStyle::BoldAndItalic;
    const bool styleItalic =
        st.fontStyle == FontStyle::Italic || st.fontStyle == FontStyle::BoldAndItalic;
    const std::vector<StyledChar> chars = RichText::Parse(text, st.richText, st.color);
    const bool wrap = st.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxWidth = st.generationExtents.x;

    // Break into lines: each line is a range of chars.
    struct Range {
        std::size_t begin, end;
        float width;
    };
    std::vector<Range> ranges;
    auto sizeOf = [&](const StyledChar& c) {
        // Sizes set by tags scale along with best fit: a tag size of 28 in a 14 text becomes 14
        // when trying size 7.
        const float scale = static_cast<float>(fontSize) / static_cast<float>(st.fontSize);
        return c.size > 0 ? static_cast<float>(c.size) * scale : static_cast<float>(fontSize);
    };
    auto advanceOf = [&](const StyledChar& c) {
        return font->Advance(c.codePoint, c.bold || styleBold) * sizeOf(c);
    };
    std::size_t lineStart = 0;
    float width = 0.0f;
    std::size_t lastBreak = std::string::npos;  // index of the last space in the line
    float widthAtBreak = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const StyledChar& c = chars[i];
        if (c.codePoint == '\n') {
            ranges.push_back({lineStart, i, width});
            lineStart = i + 1;
            width = 0.0f;
            lastBreak = std::string::npos;
            continue;
        }
        const float adv = advanceOf(c);
        // Spaces never start a wrap, and a line's first character stays even when it is wider than
        // the line, so each line makes progress.
        if (wrap && !IsSpace(c.codePoint) && width + adv > maxWidth + 0.001f && i > lineStart) {
            if (lastBreak != std::string::npos && lastBreak >= lineStart) {
                // Breaks at the last space, which gets no glyph, and measures the carried part
                // anew. With width 50 and advances of 10, "abc defg" overflows at "e": the first
                // line is "abc" with width 30, and the next starts with "d" at width 10 before "e"
                // is added.
                ranges.push_back({lineStart, lastBreak, widthAtBreak});
                lineStart = lastBreak + 1;
                width = 0.0f;
                for (std::size_t k = lineStart; k < i; ++k) width += advanceOf(chars[k]);
            } else {
                ranges.push_back({lineStart, i, width});
                lineStart = i;
                width = 0.0f;
            }
            lastBreak = std::string::npos;
        }
        if (IsSpace(c.codePoint)) {
            lastBreak = i;
            widthAtBreak = width;
        }
        width += adv;
    }
    // Runs even when nothing is left, so empty text or a trailing new line still yields a line.
    ranges.push_back({lineStart, chars.size(), width});

    // Place lines.
    float top = 0.0f;
    std::vector<float> lineHeights;
    for (const Range& r : ranges) {
        // Starting from the base size gives empty lines a height and keeps small tagged characters
        // from lowering a line.
        float tallest = static_cast<float>(fontSize);
        for (std::size_t i = r.begin; i < r.end; ++i)
            tallest = Mathf::Max(tallest, sizeOf(chars[i]));
        lineHeights.push_back(font->lineHeight * tallest);
    }
    float total = 0.0f;
    for (std::size_t l = 0; l < ranges.size(); ++l) {
        // Spacing applies between lines, not after the last: two lines of height 20 with spacing
        // 1.5 total 20 * 1.5 + 20 = 50.
        total += l + 1 < ranges.size() ? lineHeights[l] * st.lineSpacing : lineHeights[l];
    }
    const bool truncate = st.verticalOverflow == VerticalWrapMode::Truncate;
    const float alignX = AnchorAlignment(st.textAnchor, 0);
    const float alignY = AnchorAlignment(st.textAnchor, 1);
    for (std::size_t l = 0; l < ranges.size(); ++l) {
        const Range& r = ranges[l];
        const float h = lineHeights[l];
        // Lines below the rectangle are cut (the first line always stays).
        const bool overflows = truncate && top + h > st.generationExtents.y + 0.001f;
        // An overflowing first line is kept but still counts as not fitting, which makes best fit
        // go on to a smaller size.
        const bool cut = overflows && l > 0;
        if (overflows) out.fits = false;
        LineInfo line;
        line.startGlyph = static_cast<int>(g.glyphs.size());
        line.width = r.width;
        line.height = h;
        line.top = top;
        // Centring a line of width 60 in 100 starts it at 20; a line wider than the rectangle gets
        // a negative start and sticks out on both sides.
        float x = (st.generationExtents.x - r.width) * alignX;
        for (std::size_t i = r.begin; i < r.end; ++i) {
            const StyledChar& c = chars[i];
            GlyphPlacement p;
            p.codePoint = c.codePoint;
            p.sourceIndex = c.sourceIndex;
            p.position = {x, top};
            p.advance = advanceOf(c);
            p.fontSize = static_cast<int>(sizeOf(c));
            p.bold = c.bold || styleBold;
            p.italic = c.italic || styleItalic;
            p.color = c.color;
            // Glyphs of cut lines stay in the list, invisible, although their lines are left out
            // of g.lines.
            p.visible = !cut && !IsSpace(c.codePoint) && c.color.a > 0.0f;
            g.glyphs.push_back(p);
            x += p.advance;
        }
        line.glyphCount = static_cast<int>(g.glyphs.size()) - line.startGlyph;
        if (!cut) {
            g.lines.push_back(line);
            g.width = Mathf::Max(g.width, r.width);
        }
        top += h * st.lineSpacing;
    }
    float shownHeight = 0.0f;
    for (std::size_t l = 0; l < g.lines.size(); ++l) {
        shownHeight +=
            l + 1 < g.lines.size() ? g.lines[l].height * st.lineSpacing : g.lines[l].height;
    }
    g.height = truncate ? shownHeight : total;
    // Vertical alignment moves every line.
    const float offsetY = (st.generationExtents.y - g.height) * alignY;
    if (offsetY != 0.0f) {
        for (GlyphPlacement& p : g.glyphs) p.position.y += offsetY;
        for (LineInfo& line : g.lines) line.top += offsetY;
    }
    if (wrap && g.width > maxWidth + 0.001f) out.fits = false;
    return out;
}

}  // namespace

int TextGeneration::characterCountVisible() const {
    int n = 0;
    for (const GlyphPlacement& g : glyphs) n += g.visible ? 1 : 0;
    return n;
}

TextGeneration TextGenerator::Populate(std::string_view text, const TextGenerationSettings& st) {
    // Covers best fit too, where st.fontSize is still the base for scaling tag sizes.
    if (st.fontSize <= 0) return {};
    if (!st.resizeTextForBestFit) return Layout(text, st, st.fontSize).gen;
    // Best fit: the largest size in [min, max] whose layout fits the rectangle.
    const int lo = Mathf::Max(1, st.resizeTextMinSize);
    const int hi = Mathf::Max(lo, st.resizeTextMaxSize);
    TextGenerationSettings fit = st;
    // Layout checks the height only when truncating, so the trial forces that mode; the chosen
    // size is then laid out with the caller's own settings.
    fit.verticalOverflow = VerticalWrapMode::Truncate;
    // Tries sizes downwards, each with a full layout. With 10 and 40 it tests 40 to 11 and takes
    // 10 untested, even if that does not fit. The result may be larger than st.fontSize.
    for (int size = hi; size > lo; --size) {
        Laid l = Layout(text, fit, size);
        if (l.fits) return Layout(text, st, size).gen;
    }
    return Layout(text, st, lo).gen;
}

float TextGenerator::GetPreferredWidth(std::string_view text,
                                       const TextGenerationSettings& settings) {
    TextGenerationSettings st = settings;
    st.horizontalOverflow = HorizontalWrapMode::Overflow;
    // With truncation on, lines past the extents would be cut and their widths missed.
    st.verticalOverflow = VerticalWrapMode::Overflow;
    st.resizeTextForBestFit = false;
    return Populate(text, st).width;
}

float TextGenerator::GetPreferredHeight(std::string_view text,
                                        const TextGenerationSettings& settings) {
    TextGenerationSettings st = settings;
    // Makes Layout report the total of all lines instead of only those that fit the extents.
    st.verticalOverflow = VerticalWrapMode::Overflow;
    st.resizeTextForBestFit = false;
    return Populate(text, st).height;
}

}  // namespace engine
