#pragma once

#include <string>

#include "game/profile/time/IHTML.h"

namespace Quorvale::Services::Impl {

// Requests a page and keeps the first 80 characters of its body when the status is from 200 to
// 298; anything else, an error or a time-out gives empty text.
class HTMLFromUrl : public Api::IHTML {
public:
    static constexpr int StatusCodeLowerLimit = 200;
    static constexpr int StatusCodeUpperLimit = 299;
    static constexpr int CharsLimit = 80;
    static constexpr int DefaultTimeOut = 2000;  // ms

    HTMLFromUrl() = default;
    explicit HTMLFromUrl(int timeOut) : _timeOut(timeOut) {}

    int TimeOut() const { return _timeOut; }
    std::string GetHTML(const std::string& resource) override;

private:
    int _timeOut = DefaultTimeOut;  // ms, request and read
};

}  // namespace Quorvale::Services::Impl
