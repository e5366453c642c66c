#pragma once

namespace content {

// "DevToolsTest": the developer overlays and the test-scene components on one screen.
//
//   Overlay        a screen-space canvas with the frame counter ("Fps", label "FpsLabel") and
//                  the scene switcher ("SceneSwitcher", label "SceneSwitcherLabel")
//   Player         TestPlayer (registers itself at start)
//   Enemy, Ally    TestEnemy and TestAlly (report their death when killMe is set)
//   Circus         the class-hierarchy test, with its "Trainer"
//   Paddle         Paddle (logs when HitWater is called)
//
// "CheatMenuTest" (development and test builds only): a canvas holding the cheat menu
// ("CheatMenu") with its panel ("CheatPanel"), the time-scale text, the faction and
// remote-key dropdowns and the value field, and one object with the four cheat buttons
// ("CheatButtons").
struct DevToolsScenes {
    static constexpr const char* kDevToolsTest = "DevToolsTest";
    static constexpr const char* kCheatMenuTest = "CheatMenuTest";
};

}  // namespace content
