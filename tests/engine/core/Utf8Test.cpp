#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace utf8_test {
namespace {

using engine::utf8::Repair;

// Well-formed text, and each kind of ill-formed sequence: where it stops being UTF-8, and how
// each way of repairing it reads.
TEST(Utf8Test, IllFormedSequencesAreFoundAndRepairedByteOrPartAtATime) {
    struct Case {
        std::string text;
        std::size_t firstBad;
        std::string eachByte;
        std::string eachPart;
    };
    const auto npos = std::string::npos;
    const Case cases[] = {
        {"plain", npos, "plain", "plain"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x8A", npos,
         "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x8A",
         "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x8A"},
        {"a\x80z", 1, "a?z", "a?z"},              // stray continuation byte
        {"a\xE2\x82", 1, "a??", "a?"},            // cut short at the end
        {"a\xE2\x82z", 1, "a??z", "a?z"},         // missing continuation
        {"\xC0\xAF", 0, "??", "??"},              // overlong form
        {"\xE0\x80\xAF", 0, "???", "???"},        // overlong three-byte form
        {"\xED\xA0\x80", 0, "???", "???"},        // a surrogate
        {"\xF4\x90\x80\x80", 0, "????", "????"},  // past U+10FFFF
        {"\xF0\x9F\x8C", 0, "???", "?"},          // a four-byte form cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eachPart);
        EXPECT_EQ(engine::utf8::FirstBad(c.text), c.firstBad);
        EXPECT_EQ(engine::utf8::IsValid(c.text), c.firstBad == npos);
        EXPECT_EQ(engine::utf8::Repaired(c.text, "?", Repair::EachByte), c.eachByte);
        EXPECT_EQ(engine::utf8::Repaired(c.text, "?", Repair::EachIllFormedPart), c.eachPart);
    }
    const auto wave = engine::utf8::Decode("\xF0\x9F\x8C\x8A");
    EXPECT_EQ(wave.codePoint, U'\U0001F30A');
    EXPECT_EQ(wave.length, 4u);
    EXPECT_TRUE(wave.wellFormed);
    EXPECT_EQ(engine::utf8::SequenceLength("\xE2\x82", 0), 0u);
}

}  // namespace
}  // namespace utf8_test
