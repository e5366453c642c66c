#pragma once

#include <string>

#include "game/profile/time/IDateTimeParser.h"

namespace Quorvale::Services::Impl {

// Reads the UTC time of a NIST daytime line. Positions count from 0; the line starts with a
// line feed:
//   1-5 Modified Julian Date, 7-8 year in the century, 10-11 month, 13-14 day,
//   16-17 hour, 19-20 minute, 22-23 second, 38-46 "UTC(NIST)".
// A line shorter than 48 characters, without the marker, or whose fields do not form a date
// and time gives the default date-time. A field that is not a number reads as 0.
class ParseDateFromServerResponse : public Api::IDateTimeParser {
public:
    static constexpr int StartIndexJulianDate = 1;
    static constexpr int LengthJulianDate = 5;
    static constexpr int StartIndexYear = 7;
    static constexpr int StartIndexMonth = 10;
    static constexpr int StartIndexDay = 13;
    static constexpr int StartIndexHour = 16;
    static constexpr int StartIndexMinute = 19;
    static constexpr int StartIndexSecond = 22;
    static constexpr int LengthDefault = 2;
    static constexpr int StartIndexUTC = 38;
    static constexpr int LengthUTC = 9;
    static constexpr const char* UTCNIST = "UTC(NIST)";
    static constexpr int LengthResource = 47;
    static constexpr int ModifiedJulianDate = 51544;  // 1 January 2000

    engine::DateTime ParseDate(const std::string& resource) override;

    // The number at `start`, `length` characters long; 0 when they are not all digits.
    static int Field(const std::string& resource, int start, int length);
};

}  // namespace Quorvale::Services::Impl
