#include "game/profile/time/HTMLFromUrl.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

namespace Quorvale::Services::Impl {

std::string HTMLFromUrl::GetHTML(const std::string& resource) {
    engine::HttpRequest request;
    request.url = resource;
    request.timeout = std::chrono::milliseconds(_timeOut);
    request.connectTimeout = std::chrono::milliseconds(_timeOut);
    request.maxBodyBytes = CharsLimit;
    const engine::HttpResponse response = engine::HttpClient::SendBlocking(request);
    if (!response.completed) {
        // No answer is what a connectivity probe is there to find out: not a fault of the game.
        engine::Log::Info("HTMLFromUrl: " + resource + " failed: " + response.error);
        return {};
    }
    if (response.status < StatusCodeLowerLimit || response.status >= StatusCodeUpperLimit) {
        return {};
    }
    return response.body.substr(0, CharsLimit);
}

}  // namespace Quorvale::Services::Impl
