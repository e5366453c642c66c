#pragma once

namespace Quorvale::Services::Api {

// Whether the device reaches the internet.
class IInternetConnectivity {
public:
    virtual ~IInternetConnectivity() = default;
    virtual bool HasInternetConnectivity() = 0;
};

}  // namespace Quorvale::Services::Api
