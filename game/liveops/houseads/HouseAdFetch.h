#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class Image;
class Sprite;
class Texture2D;
}  // namespace engine

namespace platform::android {
class IAndroidPlatform;
}

// What every house-ad component shares: fetching a server reply and an advert picture, the
// picture's texture and sprite, the opening of a click destination and the small readers of
// reply values.
namespace Quorvale::HouseAds {

// Sends a GET to `url` and waits for it. `*body` holds the reply when a 200 answer arrived and
// stays empty otherwise (an address that is neither https nor on this machine is not asked).
engine::Routine FetchReply(std::string url, std::optional<std::string>* body);

// Downloads an advert picture. `*picture` holds its bytes only when the answer is 200 and the
// bytes are a PNG, JPEG or GIF of at most "houseads.max_picture_bytes"; otherwise it stays
// empty and the reason is logged.
engine::Routine FetchPicture(std::string url, std::optional<std::string>* picture);

// Whether `bytes` start like a PNG, JPEG or GIF and are at most `maxBytes` long.
bool LooksLikePicture(std::string_view bytes, std::size_t maxBytes);

// A new 300 x 250 advert texture and a sprite of its full size, pivot at the centre. The engine
// decodes no pictures: the texture keeps its size without pixels.
std::shared_ptr<engine::Sprite> AdvertSprite(std::shared_ptr<engine::Texture2D>* texture);

// Opens a server-named destination when IsOpenableLink accepts it; logs the refusal otherwise.
void OpenLink(platform::android::IAndroidPlatform& platform, const std::string& url);

// A whole decimal number and nothing else; false (and `out` unchanged) otherwise.
bool ParseDecimal(const std::optional<std::string>& text, int& out);
std::vector<std::string> Split(const std::string& text, char separator);

// Whole seconds since 1970-01-01 UTC.
std::int64_t NowUnixSeconds();

// Load attempts in a row that a component makes before it gives up for the run
// ("houseads.max_load_attempts"), and the wait before the attempt after `done` attempts:
// `first` seconds, twice as long each time, at most 10 s.
int MaxLoadAttempts();
float RetryDelay(int done, float first);

}  // namespace Quorvale::HouseAds
