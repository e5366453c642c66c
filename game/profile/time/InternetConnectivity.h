#pragma once

#include <memory>
#include <string>

#include "game/profile/time/IHTML.h"
#include "game/profile/time/IInternetConnectivity.h"

namespace Quorvale::Services::Impl {

// Probes internet access by fetching a known page and looking for a marker it declares in its
// first characters. The page and the marker are the settings "network.probe_url" and
// "network.probe_marker".
class InternetConnectivity : public Api::IInternetConnectivity {
public:
    // The probe page and marker from the settings. A missing service throws
    // std::invalid_argument naming "htmlService"; a missing URL one naming "url".
    explicit InternetConnectivity(std::shared_ptr<Api::IHTML> htmlService);
    InternetConnectivity(std::shared_ptr<Api::IHTML> htmlService, std::string url);
    InternetConnectivity(std::shared_ptr<Api::IHTML> htmlService, std::string url,
                         std::string marker);

    bool HasInternetConnectivity() override;

    static std::string DefaultUrl();
    static std::string DefaultMarker();

private:
    std::shared_ptr<Api::IHTML> _htmlService;
    std::string _url;
    std::string _marker;
};

}  // namespace Quorvale::Services::Impl
