/*
 * Guards the parsing of outside JSON and words its failures. CheckDepth scans the raw text before
 * the parser sees it, and Describe turns a parser exception into a short reason. Both accept a
 * null `error` when the caller wants no reason.
 */
#include "engine/core/JsonText.h"

namespace engine {
namespace {

// The deepest nesting of arrays and objects in `text`, brackets inside strings left out;
// stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // Past the limit the exact depth no longer matters, so the rest of a long text is not
            // scanned.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

namespace json_text_detail {

bool CheckDepth(std::string_view text, std::string* error) {
    // Exactly 256 levels pass; 257 are refused.
    if (NestingDepth(text, kMaxJsonDepth) <= kMaxJsonDepth) return true;
    if (error != nullptr) {
        *error = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    }
    return false;
}

void Describe(const nlohmann::json::exception& e, std::string* error) {
    if (error == nullptr) return;
    // Only parse errors carry a byte position, so other exceptions are told by their number.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e)) {
        *error = "syntax error at byte " + std::to_string(parse->byte);
    } else {
        *error = "JSON error " + std::to_string(e.id);
    }
}

}  // namespace json_text_detail

}  // namespace engine
