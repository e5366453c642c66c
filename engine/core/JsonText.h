#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// How deep outside JSON (files, answers, messages) may nest. Nothing the game writes comes
// near it; deeper text is treated as damaged, before it is parsed, so that no reader, copy or
// merge of it recurses without bound.
inline constexpr int kMaxJsonDepth = 256;

namespace json_text_detail {
// False (and the reason) when `text` nests deeper than kMaxJsonDepth.
bool CheckDepth(std::string_view text, std::string* error);
// The reason a parse failed, by byte position: never the text itself.
void Describe(const nlohmann::json::exception& e, std::string* error);
}  // namespace json_text_detail

// Parses outside JSON text: nothing when it is not JSON or nests deeper than kMaxJsonDepth,
// with the reason in `error` ("syntax error at byte 12", "nesting deeper than 256 levels"). The
// reason names a byte position, never the text itself, so that a damaged file's bytes do not
// end up in the log.
template <typename Json = nlohmann::json>
std::optional<Json> ParseJsonText(std::string_view text, std::string* error = nullptr) {
    if (!json_text_detail::CheckDepth(text, error)) return std::nullopt;
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        json_text_detail::Describe(e, error);
    }
    return std::nullopt;
}

// JSON text of a value that may hold caller text: invalid UTF-8 sequences are written as
// replacement characters instead of failing.
template <typename Json>
std::string DumpJsonText(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
