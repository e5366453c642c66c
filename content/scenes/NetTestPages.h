#pragma once

namespace content {

// The developers' test pages of the online stand-ins, each a scene of its own.
//
//   "NetworkTestPage"  GameSparkNetWorkTest on the canvas "NetworkPage" with "AuthButton",
//                      "FindMatch", the field "InputText", "BroadcastButton" and the console
//                      "Console"; the registry (NetworkEntities) whose first template is the
//                      ball "TestPages/Ball" (a NetworkEntity with its BallController); the
//                      synchroniser test "InterpolationShip" (NetworkInterpolationTest)
//   "CloudTestPage"    CloudTestScript on the canvas "CloudPage" with "Login", "Load",
//                      "SaveButton1" .. "SaveButton3" and the text "TextUI"
struct NetTestPages {
    static constexpr const char* kNetworkPage = "NetworkTestPage";
    static constexpr const char* kCloudPage = "CloudTestPage";
    static constexpr const char* kBall = "TestPages/Ball";
};

}  // namespace content
