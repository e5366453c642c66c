/*
 * Checks a reader that finds paired markup tags in a text and reports where they stand. The main
 * test is driven by a table: a text goes into the reader, and the names, values and positions that
 * come out are compared with counted ones. The others cover an element's ranges, a second text in
 * the same reader, and shifted copies.
 */
#include "game/presentation/text/RichTextReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace rich_text_reader_test {
namespace {

using Quorvale::UI::RichTextReader;

// Both positions are inclusive: start is that of the opening bracket and end that of the closing
// one, so the tag in "Hello <b>" runs from 6 to 8.
struct Tag {
    std::string name, value;
    int start, end;
};
// For the end tag the table holds positions alone; its name is checked through EndElementName in
// the next test.
struct Pair {
    Tag open;
    int endStart, endEnd;
};

TEST(RichTextReaderTest, FindsTheTagPairsOfAText) {
    struct Case {
        const char* text;
        std::vector<Pair> pairs;
    };
    const Case cases[] = {
        {"Hello <b>world</b>", {{{"b", "", 6, 8}, 14, 17}}},
        {"<color=#ff0000>Hi</color>", {{{"color", "#ff0000", 0, 14}, 17, 24}}},
        {"<B>x</b>", {{{"B", "", 0, 2}, 4, 7}}},
        {"<color = red>x</color>", {{{"color", "red", 0, 12}, 14, 21}}},
        // Positions count characters, not bytes.
        {"Håll <b>kurs</b>, kaptén", {{{"b", "", 5, 7}, 12, 15}}},
        {"出航<i>せよ</i>", {{{"i", "", 2, 4}, 7, 10}}},
        // The first end tag closes the earliest open element of its name.
        {"<b>a<b>b</b>c</b>", {{{"b", "", 0, 2}, 8, 11}, {{"b", "", 4, 6}, 13, 16}}},
        // Unclosed, lone, empty and broken tags make no element.
        {"a <b> c", {}},
        {"x</b>", {}},
        {"<>", {}},
        {"</>", {}},
        {"<=x>y</>", {}},
        {"a<b<i>c</i>", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RichTextReader reader(c.text);
        const auto& elements = reader.GetElements();
        // Must stop the case on a mismatch, because the loop below indexes c.pairs by the reader's
        // count.
        ASSERT_EQ(elements.size(), c.pairs.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const auto& e = *elements[i];
            const Pair& want = c.pairs[i];
            EXPECT_EQ(e.Start->Name, want.open.name);
            EXPECT_EQ(e.Start->Value, want.open.value);
            EXPECT_EQ(e.Start->StartIndex, want.open.start);
            EXPECT_EQ(e.Start->EndIndex, want.open.end);
            ASSERT_NE(e.End, nullptr);
            EXPECT_EQ(e.End->StartIndex, want.endStart);
            EXPECT_EQ(e.End->EndIndex, want.endEnd);
        }
    }
}

TEST(RichTextReaderTest, NamesAndRangesOfAnElement) {
    RichTextReader reader("<color=#ff0000>Hi</color> and <B>x</b>");
    const auto& elements = reader.GetElements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->StartElementName(), "<color=#ff0000>");
    EXPECT_EQ(elements[0]->EndElementName(), "</color>");
    EXPECT_EQ(elements[1]->StartElementName(), "<B>");
    EXPECT_EQ(elements[1]->EndElementName(), "</B>");  // follows the start tag's case

    RichTextReader hello("Hello <b>world</b>");
    const auto& b = *hello.GetElements().at(0);
    EXPECT_FALSE(b.InRange(5));
    // The range covers the whole element, from the first character of the start tag at 6 to the
    // last of the end tag at 17, both included.
    for (int i = 6; i <= 17; ++i) EXPECT_TRUE(b.InRange(i)) << i;
    EXPECT_FALSE(b.InRange(18));
    EXPECT_TRUE(b.Start->InRange(8));
    EXPECT_FALSE(b.Start->InRange(9));
    // The difference of the two positions, 8 - 6, and not the tag's three characters.
    EXPECT_EQ(b.Start->Lengte(), 2);
}

TEST(RichTextReaderTest, ParsingAgainGivesTheSameElements) {
    RichTextReader reader("Hello <b>world</b>");
    // Parses the first text so that its one element exists before SetText; if results piled up,
    // the next call would give three elements instead of two.
    reader.GetElements();
    reader.SetText("<i>a</i><b>c</b>");
    const auto& elements = reader.GetElements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1]->Start->StartIndex, 8);
}

TEST(RichTextReaderTest, OffsetCopiesAreShiftedAndIndependent) {
    RichTextReader reader("0123456789Hello <b>world</b>");
    const auto original = reader.GetElements();
    // The ten leading digits put the tag at 16, and an offset of -10 brings it to 6, where it
    // stands in the plain "Hello" text.
    const auto moved = RichTextReader::ElementsOffset(-10, original);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0]->Start->StartIndex, 6);
    EXPECT_EQ(moved[0]->Start->EndIndex, 8);
    EXPECT_EQ(moved[0]->End->StartIndex, 14);
    EXPECT_EQ(moved[0]->End->EndIndex, 17);
    EXPECT_EQ(moved[0]->Start->Name, "b");

    // Writes through the copy's pointers. If the copies shared their tags with the source, the
    // checks below would see 99 and "changed".
    moved[0]->Start->StartIndex = 99;
    moved[0]->End->Name = "changed";
    EXPECT_EQ(original[0]->Start->StartIndex, 16);
    EXPECT_EQ(original[0]->End->EndIndex, 27);
    EXPECT_EQ(original[0]->End->Name, "b");
}

}  // namespace
}  // namespace rich_text_reader_test
