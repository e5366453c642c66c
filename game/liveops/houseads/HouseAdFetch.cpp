/*
 * Fetches replies and pictures for the house adverts and holds the small helpers around them.
 * FetchReply and FetchPicture both go through Fetch, which checks the address, sends the request
 * and waits without blocking the main loop; each then accepts only a completed answer with status
 * 200. Failures are logged and leave the output empty, so callers test the optional and need no
 * error code.
 */
#include "game/liveops/houseads/HouseAdFetch.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/Texture2D.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "platform/android/IAndroidPlatform.h"

namespace Quorvale::HouseAds {

namespace {

// Sends a GET and waits for it; the answer (not completed when the address is refused).
engine::Routine Fetch(std::string url, std::size_t maxBytes, engine::HttpResponse* out) {
    *out = {};
    if (!IsAllowedServerAddress(url)) {
        // An empty address (no server set, or an entry without a picture) is no fault.
        if (url.empty() || url.front() == '/' || url.front() == '?')
            engine::Log::Info("House ads: no address is set; no request is sent");
        else
            engine::Log::Warning(
                "House ads: the address is neither https nor on this machine; no request is sent");
        co_return;
    }
    engine::HttpRequest request;
    request.url = url;
    request.timeout =
        std::chrono::milliseconds(engine::Settings::Shared().GetInt("houseads.timeout_ms", 5000));
    request.maxBodyBytes = maxBytes;
    auto handle = engine::HttpClient::Send(request);
    // The lambda refers to the local handle, which stays valid while waiting because it lives in
    // the suspended routine.
    co_await engine::WaitUntil([&handle] { return handle.IsDone(); });
    *out = handle.Response();
}

// A completed answer is described by its status, such as "status 404"; without one, the client's
// error text is used.
std::string Failure(const engine::HttpResponse& response) {
    return response.completed ? "status " + std::to_string(response.status) : response.error;
}

}  // namespace

engine::Routine FetchReply(std::string url, std::optional<std::string>* body) {
    body->reset();
    engine::HttpResponse response;
    co_await Fetch(std::move(url), 1 << 20, &response);
    if (!response.completed || response.status != 200) {
        // No house-ad server answering is an ordinary state (the shipped one is local).
        engine::Log::Info("House ads: request failed (" + Failure(response) + ")");
        co_return;
    }
    *body = std::move(response.body);
}

engine::Routine FetchPicture(std::string url, std::optional<std::string>* picture) {
    picture->reset();
    const auto limit = static_cast<std::size_t>(
        engine::Settings::Shared().GetInt("houseads.max_picture_bytes", 2 << 20));
    engine::HttpResponse response;
    // One byte above the limit is allowed through, so that LooksLikePicture can tell a body that
    // is too large from one exactly at the limit.
    co_await Fetch(std::move(url), limit + 1, &response);
    if (!response.completed || response.status != 200) {
        engine::Log::Info("House ads: picture download failed (" + Failure(response) +
                          "); nothing is shown");
        co_return;
    }
    if (!LooksLikePicture(response.body, limit)) {
        engine::Log::Warning(
            "House ads: the downloaded picture is not a picture or too large; nothing is shown");
        co_return;
    }
    *picture = std::move(response.body);
}

bool LooksLikePicture(std::string_view bytes, std::size_t maxBytes) {
    if (bytes.empty() || bytes.size() > maxBytes) return false;
    // Input shorter than a signature simply does not match. The literals become views that end at
    // the first zero byte, so a signature containing one would need an explicit length.
    const auto starts = [&](std::string_view magic) { return bytes.starts_with(magic); };
    return starts("\x89PNG\r\n\x1a\n") || starts("\xFF\xD8\xFF") || starts("GIF87a") ||
           starts("GIF89a");
}

std::shared_ptr<engine::Sprite> AdvertSprite(std::shared_ptr<engine::Texture2D>* texture) {
    *texture = std::make_shared<engine::Texture2D>("bannerimg", 300, 250);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "HouseAdPicture";  // its look in the content palette
    sprite->texture = *texture;
    sprite->rect = engine::Rect(0, 0, 300, 250);
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

void OpenLink(platform::android::IAndroidPlatform& platform, const std::string& url) {
    if (IsOpenableLink(url)) {
        platform.OpenURL(url);
    } else {
        engine::Log::Warning(
            "House ads: the advert's link is neither https nor a store page; not opened");
    }
}

// Parses into a local so `out` changes only on success. "-3" is accepted; "12a" stops before the
// end and fails, as do "+5", " 5" and a number too large for int.
bool ParseDecimal(const std::optional<std::string>& text, int& out) {
    if (!text || text->empty()) return false;
    const char* end = text->data() + text->size();
    int value = 0;
    auto r = std::from_chars(text->data(), end, value);
    if (r.ec != std::errc() || r.ptr != end) return false;
    out = value;
    return true;
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. For
// the last part the length is huge, and substr cuts it at the end of the text.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

std::int64_t NowUnixSeconds() {
    // A tick is 100 ns, so ten million of them make a second.
    return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 10'000'000;
}

int MaxLoadAttempts() {
    // A setting of 0 or less still allows one attempt.
    return static_cast<int>(std::max<std::int64_t>(
        1, engine::Settings::Shared().GetInt("houseads.max_load_attempts", 8)));
}

float RetryDelay(int done, float first) {
    // With `first` = 0.5, done = 1 waits 1 s, done = 4 waits 8 s, and done = 5 would be 16 s but
    // is cut to 10. The clamp keeps the shift valid for negative or large counts, limiting the
    // factor to 64.
    return std::min(first * static_cast<float>(1 << std::clamp(done, 0, 6)), 10.0f);
}

}  // namespace Quorvale::HouseAds
