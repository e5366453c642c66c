#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The harbour's holiday dressing (content/scenes/HubHolidays.cpp): the Christmas tree
// "ChristmasTree" and the lights "ChristmasLights" on the quay under "HolidayDecorations",
// shown while the remote switch "christmas" is on.
struct HubHolidays {
    static constexpr const char* kChristmasKey = "christmas";

    static void Place(engine::GameObject& harbour);
};

}  // namespace content
