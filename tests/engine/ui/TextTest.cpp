/*
 * Checks text from markup to layout: which tags are recognised, how wide the styled characters
 * are, and how lines wrap, align, truncate and fit. The first tests call the parser and generator
 * directly with a settings value and need no scene. The last one puts a text component on a canvas
 * and compares it with the same width measurement. Most expected widths come from measuring
 * simpler text, so they follow the font's metrics instead of fixed numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace engine::text_test {
namespace {

using testing::UiFixture;

// With rich set to false, tags are measured as ordinary characters. The default size of 20 is what
// the tests below assume when they compare with line heights.
float Width(std::string_view text, int size = 20, bool rich = true) {
    TextGenerationSettings s;
    s.fontSize = size;
    s.richText = rich;
    return TextGenerator::GetPreferredWidth(text, s);
}

TEST(RichTextTest, TagsAreStrippedForLayoutAndKeepTheirColours) {
    struct Case {
        const char* text;
        const char* shown;
        bool sameWidth;  // only colours change: laid out exactly as the shown text
    };
    // Stripping works pair by pair: in the crossed case the italic pair goes while the bold tags
    // stay as text. Cases with an italic pair still expect equal widths, so italics must not
    // change the advance.
    const Case cases[] = {
        {"Hello <b>world</b>", "Hello world", false},
        {"<color=#ff0000>Hi</color> there", "Hi there", true},
        {"<COLOR=red>x</color><size=30>y</size>", "xy", false},
        {"<i><color=#0000>hidden</color></i>", "hidden", true},
        {"a <b> c", "a <b> c", true},  // never closed: plain text
        {"<b>crossed <i>tags</b></i>", "<b>crossed tags</b>", true},
        {"<quad=1>x</quad>", "<quad=1>x</quad>", true},  // not in the subset
        {"<color=nonsense>x</color>", "<color=nonsense>x</color>", true},
        {"1 < 2 > 0", "1 < 2 > 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::StripTags(c.text), c.shown);
        if (c.sameWidth) {
            // The shown text is measured with markup off, so tags that were left in it count as
            // plain characters on this side too.
            EXPECT_NEAR(Width(c.text), Width(c.shown, 20, false), 1e-3f);
        } else {
            EXPECT_GT(Width(c.text), Width(c.shown, 20, false));
        }
    }

    const auto chars = RichText::Parse("a<color=#00ff0080>bc</color>d", true, Color::White());
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].color, Color::White());
    EXPECT_EQ(chars[1].color, Color(0, 1, 0, 128 / 255.0f));
    // Source indices count the markup: "a" is 0, the opening tag takes 1 to 17, "b" is 18 and "c"
    // is 19.
    EXPECT_EQ(chars[2].sourceIndex, 19);
    EXPECT_EQ(chars[3].color, Color::White());
}

TEST(RichTextTest, StylesChangeWidthsAndHiddenCharactersKeepTheirPlace) {
    EXPECT_GT(Width("<b>bold</b>"), Width("bold"));
    EXPECT_NEAR(Width("<size=40>ab</size>"), 2 * Width("ab"), 1e-3f);
    // One term for each of the six characters. They add up to 7360, which scales to 71.875 at size
    // 20, with nothing added or removed between letters.
    EXPECT_NEAR(Width("DejaVu"), (1577 + 1260 + 569 + 1255 + 1401 + 1298) * 20.0f / 2048.0f, 1e-3f);

    // The typing effect: the rest of the line is laid out but not drawn.
    TextGenerationSettings s;
    s.fontSize = 20;
    s.generationExtents = {1000, 100};
    const TextGeneration shown = TextGenerator::Populate("Hello world", s);
    const TextGeneration typing =
        TextGenerator::Populate("Hello<b></b><color=#0000> world</color>", s);
    // Hidden characters still produce glyphs and the empty bold pair produces none, so the counts
    // match. The loop indexes both lists and needs this to hold.
    ASSERT_EQ(typing.glyphs.size(), shown.glyphs.size());
    EXPECT_EQ(typing.characterCountVisible(), 5);
    for (std::size_t i = 0; i < shown.glyphs.size(); ++i) {
        EXPECT_EQ(typing.glyphs[i].position, shown.glyphs[i].position);
        EXPECT_EQ(typing.glyphs[i].visible, i < 5);
    }
}

TEST(TextLayoutTest, WrapsAtSpacesAlignsAndTruncates) {
    TextGenerationSettings s;
    s.fontSize = 20;
    const float word = Width("word");
    const float space = Width(" ");
    // Room for two words with one unit to spare. The third word wraps, and the newline starts a
    // third line. The space at the wrap is not counted in the first line's width.
    s.generationExtents = {word * 2 + space + 1, 1000};
    TextGeneration g = TextGenerator::Populate("word word word\nlast", s);
    ASSERT_EQ(g.lines.size(), 3u);
    EXPECT_NEAR(g.lines[0].width, 2 * word + space, 1e-3f);
    EXPECT_NEAR(g.lines[1].width, word, 1e-3f);
    const float lineHeight = 20 * Font::Default()->lineHeight;
    EXPECT_NEAR(g.height, 3 * lineHeight, 1e-3f);

    // A word longer than a line breaks inside it.
    s.generationExtents = {word * 0.6f, 1000};
    g = TextGenerator::Populate("word", s);
    EXPECT_EQ(g.lines.size(), 2u);

    // Right alignment, and truncation of lines below the rectangle.
    s.generationExtents = {200, lineHeight * 1.5f};
    s.textAnchor = TextAnchor::UpperRight;
    g = TextGenerator::Populate("one\ntwo", s);
    ASSERT_EQ(g.lines.size(), 1u);
    EXPECT_NEAR(g.glyphs.front().position.x, 200 - Width("one"), 1e-3f);
    EXPECT_FALSE(g.glyphs.back().visible);

    // Best fit takes the largest size that fits.
    s.textAnchor = TextAnchor::UpperLeft;
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 8;
    s.resizeTextMaxSize = 60;
    // The box is the size of the text at 30 plus half a unit each way, with the line height scaled
    // up from size 20. The result must be 30 although the font size in the settings is still 20.
    s.generationExtents = {Width("fits", 30) + 0.5f, 30 * lineHeight / 20 + 0.5f};
    EXPECT_EQ(TextGenerator::Populate("fits", s).fontSizeUsed, 30);
}

class TextComponentTest : public UiFixture {};

TEST_F(TextComponentTest, PreferredSizesFollowTheShownText) {
    auto* text = Rect("Label", canvas->transform(), {100, 50})->gameObject()->AddComponent<Text>();
    // Matches the size that the width helper uses by default.
    text->SetFontSize(20);
    text->SetText("<color=yellow>Gold</color> 120");
    EXPECT_EQ(text->visibleText(), "Gold 120");
    // The colour tags add no width, so the component must agree with the bare text.
    EXPECT_NEAR(text->preferredWidth(), Width("Gold 120"), 1e-3f);
    EXPECT_NEAR(text->preferredHeight(), 20 * Font::Default()->lineHeight, 1e-3f);
    EXPECT_EQ(text->generation().glyphs.front().color, Color(1, 1, 0, 1));
    // Switching markup off must also renew results already asked for: the tags become visible
    // characters and widen the text.
    text->SetSupportRichText(false);
    EXPECT_EQ(text->visibleText(), "<color=yellow>Gold</color> 120");
    EXPECT_GT(text->preferredWidth(), Width("Gold 120"));
}

}  // namespace
}  // namespace engine::text_test
