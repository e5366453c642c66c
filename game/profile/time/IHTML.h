#pragma once

#include <string>

namespace Quorvale::Services::Api {

// Fetches the start of a web page.
class IHTML {
public:
    virtual ~IHTML() = default;
    // The first characters of the page at `resource`; empty text on any failure.
    virtual std::string GetHTML(const std::string& resource) = 0;
};

}  // namespace Quorvale::Services::Api
