/*
 * Offers one stateless text helper that recases a string byte by byte.
 */
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace Quorvale::Tools {

class StringTools {
public:
    StringTools() = delete;

    // The first character upper-cased, the rest lower-cased.
    static std::string ToSentenceCase(std::string_view str) {
        std::string out(str);
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The C case functions need a value in unsigned char range; a negative char is
            // undefined behaviour.
            const auto c = static_cast<unsigned char>(out[i]);
            out[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
        }
        return out;
    }
};

}  // namespace Quorvale::Tools
