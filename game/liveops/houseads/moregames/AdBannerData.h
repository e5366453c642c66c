#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"

namespace Quorvale::MoreGames {

enum class ScreenOrientationType { Landscape = 0, Portrait = 1 };

// One entry of the more-games feed (one `banner` element).
struct AdBannerData {
    std::string BundleID;           // "packed": the promoted app's package id
    std::string Name;               // "name", up to its first '|'
    std::string MarketLink;         // "link": opened when the entry is tapped
    std::string IconURL;            // "icon"
    std::string ImageURL;           // "image"
    std::int32_t AdID = 0;          // "adid"; 0 when not a whole number
    bool IsFeatured = false;        // "featured": a whole number other than 0
    std::string InstallMessage;     // "btext": the install button's caption
    engine::Color ButtonColor;      // "color"
    engine::Color ButtonTextColor;  // "tcolor"
    std::string UpdateMessage;      // "text": shown in the page's update texts when placed first
};

}  // namespace Quorvale::MoreGames
