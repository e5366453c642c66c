#include "game/liveops/houseads/HouseAdsRequest.h"

#include <algorithm>
#include <cctype>
#include "engine/core/StaticState.h"

namespace Quorvale::HouseAds {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The host part of "scheme://host[:port][/...]" (userinfo not allowed).
std::string_view Host(std::string_view url) {
    auto start = url.find("://");
    if (start == std::string_view::npos) return {};
    std::string_view rest = url.substr(start + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (rest.find('@') != std::string_view::npos) return {};
    if (!rest.empty() && rest.front() == '[') return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

}  // namespace

std::string PercentEncode(std::string_view value) {
    constexpr const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string BuildRequest(std::string_view base, std::string_view page,
                         const std::vector<std::pair<std::string, std::string>>& query) {
    std::string url(base);
    url += page;
    char separator = '?';
    for (const auto& [name, value] : query) {
        url += separator;
        url += name;
        url += '=';
        url += PercentEncode(value);
        separator = '&';
    }
    return url;
}

bool IsAllowedServerAddress(std::string_view url) {
    if (StartsWithNoCase(url, "https://")) return !Host(url).empty();
    if (StartsWithNoCase(url, "http://")) {
        const std::string_view host = Host(url);
        return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    }
    return false;
}

bool IsOpenableLink(std::string_view url) {
    if (StartsWithNoCase(url, "https://")) return !Host(url).empty();
    return StartsWithNoCase(url, "market://") || StartsWithNoCase(url, "itms-apps://");
}

}  // namespace Quorvale::HouseAds
