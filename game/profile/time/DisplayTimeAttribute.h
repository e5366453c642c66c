#pragma once

namespace Quorvale::TimeHelper {

// Which parts of a TimeInfo field the content editor shows; by default minutes and seconds.
struct DisplayTimeAttribute {
    bool ShowDays = false;
    bool ShowHours = false;
    bool ShowMinutes = true;
    bool ShowSeconds = true;

    DisplayTimeAttribute() = default;
    DisplayTimeAttribute(bool showSeconds, bool showMinutes, bool showHours, bool showDays)
        : ShowDays(showDays),
          ShowHours(showHours),
          ShowMinutes(showMinutes),
          ShowSeconds(showSeconds) {}
};

}  // namespace Quorvale::TimeHelper
