#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace Quorvale::Services::Api {

// Reads a date and time out of a server's answer; the default date-time means none.
class IDateTimeParser {
public:
    virtual ~IDateTimeParser() = default;
    virtual engine::DateTime ParseDate(const std::string& resource) = 0;
};

}  // namespace Quorvale::Services::Api
