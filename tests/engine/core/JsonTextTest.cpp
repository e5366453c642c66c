/*
 * Checks that the JSON reader answers damaged text with a false result and a reason that does not
 * repeat the input, and that the writer copes with text that is not UTF-8. The last test feeds the
 * writer's output back to the reader, so the two must agree on what is valid.
 */
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

namespace engine::json_text_test {
namespace {

TEST(JsonTextTest, NestingPastTheLimitIsDamage) {
    auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<std::size_t>(depth), open) +
               std::string(static_cast<std::size_t>(depth), close);
    };
    std::string error;
    EXPECT_TRUE(ParseJsonText(nested(kMaxJsonDepth, '[', ']'), &error));
    for (const std::string& text : {nested(kMaxJsonDepth + 1, '[', ']'), nested(100000, '[', ']'),
                                    std::string(100000, '[')}) {
        error.clear();
        EXPECT_FALSE(ParseJsonText(text, &error));
        EXPECT_NE(error.find("nesting deeper than"), std::string::npos);
    }
    // Brackets inside strings are text, not nesting; objects count as arrays do.
    const std::string inString = "[\"" + std::string(1000, '[') + "\\\"" + "\"]";
    // The escaped quote must not end the string; the real nesting here is one deep.
    ASSERT_TRUE(ParseJsonText(inString));
    EXPECT_FALSE(ParseJsonText(std::string(300, '{')));
}

TEST(JsonTextTest, TheReasonNamesAPositionNotTheBytes) {
    std::string error;
    EXPECT_FALSE(ParseJsonText(R"({"key": password123})", &error));
    EXPECT_NE(error.find("syntax error at byte"), std::string::npos);
    EXPECT_EQ(error.find("password"), std::string::npos);
    // The number overflows a double, and the library's own message for that quotes it.
    EXPECT_FALSE(ParseJsonText("1e999", &error));
    EXPECT_EQ(error.find("1e999"), std::string::npos);
    // The default json type sorts its keys and would give "a" first.
    const auto ordered = ParseJsonText<nlohmann::ordered_json>(R"({"b": 1, "a": 2})");
    ASSERT_TRUE(ordered);
    EXPECT_EQ(ordered->begin().key(), "b");
}

TEST(JsonTextTest, CallerTextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // Length 6 covers four letters and two stray bytes; each stray byte becomes one U+FFFD,
    // written EF BF BD.
    const nlohmann::json value = {{"name", std::string("Capt\xff\xfe", 6)}};
    EXPECT_THROW(static_cast<void>(value.dump()), nlohmann::json::type_error);
    const std::string text = DumpJsonText(value);
    EXPECT_EQ(text, "{\"name\":\"Capt\xEF\xBF\xBD\xEF\xBF\xBD\"}");
    EXPECT_TRUE(ParseJsonText(text));
}

}  // namespace
}  // namespace engine::json_text_test
