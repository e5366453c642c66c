#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/liveops/houseads/moregames/AdBannerData.h"

namespace Quorvale::MoreGames {

// The more-games feed read into entries: every element named `banner`, at any depth, is one
// entry with the eleven child elements "packed", "name", "link", "icon", "image", "color",
// "tcolor", "adid", "featured", "btext" and "text". Featured entries go to `topBanners`, the
// others to `banners`, each in feed order.
struct MoreGamesFeed {
    std::vector<AdBannerData> banners;
    std::vector<AdBannerData> topBanners;
    // False when reading stopped early: the text is not XML, an entry lacks an element or a
    // colour holds a character that is not hexadecimal. The entries read before stay.
    bool complete = false;

    // Reads the feed's reply text. The feed carries bare ampersands in its addresses, so every
    // '&' is read as a plain character (a written "&amp;" stays those five characters).
    static MoreGamesFeed Read(std::string_view text);
};

// A colour of six hexadecimal digits (red, green, blue) with alpha 1; any other length gives
// the feed's green (104, 159, 56); none when six characters are not all hexadecimal.
std::optional<engine::Color> ParseFeedColor(const std::string& text);

}  // namespace Quorvale::MoreGames
