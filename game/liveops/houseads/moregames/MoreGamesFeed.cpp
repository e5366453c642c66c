#include "game/liveops/houseads/moregames/MoreGamesFeed.h"

#include <array>
#include <cctype>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "game/liveops/houseads/HouseAdFetch.h"

namespace Quorvale::MoreGames {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

void CollectBanners(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "banner") out.push_back(child);
        CollectBanners(child, out);
    }
}

}  // namespace

std::optional<engine::Color> ParseFeedColor(const std::string& text) {
    if (text.size() != 6) return engine::Color(104 / 255.0f, 159 / 255.0f, 56 / 255.0f, 1.0f);
    std::array<float, 3> channel{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channel[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color(channel[0], channel[1], channel[2], 1.0f);
}

MoreGamesFeed MoreGamesFeed::Read(std::string_view text) {
    MoreGamesFeed feed;
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(escaped.data(), escaped.size()) || !doc.document_element()) {
        engine::Log::Warning("More games: the feed is not XML");
        return feed;
    }
    std::vector<pugi::xml_node> entries;
    CollectBanners(doc, entries);
    static constexpr std::array<const char*, 11> kElements = {"packed",   "name",  "link",   "icon",
                                                              "image",    "color", "tcolor", "adid",
                                                              "featured", "btext", "text"};
    for (pugi::xml_node entry : entries) {
        std::array<std::string, 11> values;
        for (std::size_t i = 0; i < kElements.size(); ++i) {
            pugi::xml_node element = entry.child(kElements[i]);
            if (!element) {
                engine::Log::Warning(std::string("More games: a feed entry lacks \"") +
                                     kElements[i] + "\"; reading stops");
                return feed;
            }
            values[i] = element.text().get();
        }
        AdBannerData data;
        data.BundleID = values[0];
        data.Name = values[1].substr(0, values[1].find('|'));
        data.MarketLink = values[2];
        engine::Log::Info("MarketLink : " + data.MarketLink);
        data.IconURL = values[3];
        data.ImageURL = values[4];
        auto button = ParseFeedColor(values[5]);
        auto caption = ParseFeedColor(values[6]);
        if (!button || !caption) {
            engine::Log::Warning("More games: a feed colour is not hexadecimal; reading stops");
            return feed;
        }
        data.ButtonColor = *button;
        data.ButtonTextColor = *caption;
        int number = 0;
        if (HouseAds::ParseDecimal(values[7], number)) data.AdID = number;
        int featured = 0;
        data.IsFeatured = HouseAds::ParseDecimal(values[8], featured) && featured != 0;
        data.InstallMessage = values[9];
        data.UpdateMessage = values[10];
        (data.IsFeatured ? feed.topBanners : feed.banners).push_back(std::move(data));
    }
    feed.complete = true;
    return feed;
}

}  // namespace Quorvale::MoreGames
