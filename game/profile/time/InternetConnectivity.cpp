/*
 * Decides whether the device is online by looking for a marker text in the start of a fetched
 * page, so a page served without the marker counts as offline just as a failed fetch does.
 */
#include "game/profile/time/InternetConnectivity.h"

#include <stdexcept>
#include <utility>

#include "engine/io/Settings.h"

namespace Quorvale::Services::Impl {

InternetConnectivity::InternetConnectivity(std::shared_ptr<Api::IHTML> htmlService)
    : InternetConnectivity(std::move(htmlService), DefaultUrl()) {}

InternetConnectivity::InternetConnectivity(std::shared_ptr<Api::IHTML> htmlService, std::string url)
    : InternetConnectivity(std::move(htmlService), std::move(url), DefaultMarker()) {}

InternetConnectivity::InternetConnectivity(std::shared_ptr<Api::IHTML> htmlService, std::string url,
                                           std::string marker)
    : _htmlService(std::move(htmlService)), _url(std::move(url)), _marker(std::move(marker)) {
    // The checks read the members because the parameters have already been moved from. The shorter
    // constructors delegate to this one, so they are checked here too.
    if (!_htmlService) throw std::invalid_argument("htmlService");
    if (_url.empty()) throw std::invalid_argument("url");
}

bool InternetConnectivity::HasInternetConnectivity() {
    const std::string html = _htmlService->GetHTML(_url);
    // Searching for an empty marker would match any page at position 0, so having no marker means
    // offline.
    if (html.empty() || _marker.empty()) return false;
    return html.find(_marker) != std::string::npos;
}

std::string InternetConnectivity::DefaultUrl() {
    return engine::Settings::Shared().GetString("network.probe_url");
}

std::string InternetConnectivity::DefaultMarker() {
    return engine::Settings::Shared().GetString("network.probe_marker");
}

}  // namespace Quorvale::Services::Impl
