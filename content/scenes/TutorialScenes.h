#pragma once

#include "engine/core/GameObject.h"

namespace Quorvale::UI {
class MenuManager;
}

// The step-indexed tutorial's scenes: "Tutorial" (the steps' menus over the map and the
// battles), the two tutorial battles, and the harbour's part of it.
namespace content::TutorialScenes {

inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kMissionTutorial0 = "MissionTutorial0";
inline constexpr const char* kMissionTutorial1 = "MissionTutorial1";
inline constexpr int kSteps = 7;

// The harbour's "Tutorial" control on the main menu `main` (shown while the tutorial is not
// finished nor skipped), and, while the saved step is a harbour step, the tutorial's manager with
// that step's page on `canvas` (the last one with the equipment lesson among `menus`).
void PlaceInHub(Quorvale::UI::MenuManager& menus, engine::GameObject& canvas,
                engine::GameObject& main);

}  // namespace content::TutorialScenes
