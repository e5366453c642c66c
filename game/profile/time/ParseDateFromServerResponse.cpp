/*
 * Turns one fixed-layout line from a time server into a UTC date by cutting digits at known
 * positions, once the length and the marker have confirmed the layout.
 */
#include "game/profile/time/ParseDateFromServerResponse.h"

#include <stdexcept>

namespace Quorvale::Services::Impl {

int ParseDateFromServerResponse::Field(const std::string& resource, int start, int length) {
    int value = 0;
    for (int i = start; i < start + length; ++i) {
        const char c = resource[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

engine::DateTime ParseDateFromServerResponse::ParseDate(const std::string& resource) {
    // At least 48 characters are required, so every position up to 46 exists and Field can index
    // without a bounds check of its own.
    if (resource.size() <= static_cast<std::size_t>(LengthResource) ||
        resource.compare(StartIndexUTC, LengthUTC, UTCNIST) != 0) {
        return {};
    }
    const int mjd = Field(resource, StartIndexJulianDate, LengthJulianDate);
    // The line carries two year digits: 24 with day number 60310 gives 1999 + 24, then + 1 = 2024.
    int year = 1999 + Field(resource, StartIndexYear, LengthDefault);
    if (mjd > ModifiedJulianDate) year += 1;
    const int month = Field(resource, StartIndexMonth, LengthDefault);
    const int day = Field(resource, StartIndexDay, LengthDefault);
    const int hour = Field(resource, StartIndexHour, LengthDefault);
    const int minute = Field(resource, StartIndexMinute, LengthDefault);
    const int second = Field(resource, StartIndexSecond, LengthDefault);
    try {
        // Fields that form no date, such as month 13, throw here and end as the default date-time.
        return engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Utc);
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace Quorvale::Services::Impl
