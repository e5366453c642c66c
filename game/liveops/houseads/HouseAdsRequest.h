#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvale::HouseAds {

// The address of one house-ads server request: the base (scheme and host, no trailing slash),
// the page, then each "name=value" pair with the value percent-encoded, joined by '&'.
//   Build("https://ads.example", "/loadbanner.php", {{"load", "0"}, {"bid", "a b"}})
//   == "https://ads.example/loadbanner.php?load=0&bid=a%20b"
std::string BuildRequest(std::string_view base, std::string_view page,
                         const std::vector<std::pair<std::string, std::string>>& query);

// Percent-encodes every byte outside the unreserved set (letters, digits, "-._~").
std::string PercentEncode(std::string_view value);

// Whether `url` may be requested: an https address, or a plain http one to this machine
// (127.0.0.1, localhost, [::1]) for local servers.
bool IsAllowedServerAddress(std::string_view url);

// Whether a server-named click destination may be opened: an https address or a store page
// ("market://", "itms-apps://").
bool IsOpenableLink(std::string_view url);

}  // namespace Quorvale::HouseAds
