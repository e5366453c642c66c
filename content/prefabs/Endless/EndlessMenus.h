#pragma once

namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The endless mode's menus and the reward track's pieces (content/prefabs/Endless).
//
//   Endless/EndlessComplete   EndlessFinishUI: the reward track "Track" (EndlessRewardsUI over
//                             "Viewport" and its laid-out "Container": dummies from 300 with
//                             160 between them, the arrow "WaveIndicator", the preview of the
//                             next big reward "Preview", the rewards "endless/EndlessRewards"),
//                             the repair bars "GemRepair" (one gem) and "AdRepair" (a video),
//                             and the buttons "Continue" and "Quit"
//   Endless/WaveComplete      the panel between waves that the battle buttons close
//   Endless/EndofEndless      the end-of-run panel the battle buttons open
//   Endless/EmergencyRepair   EmergencyRepair with the buttons "WatchAd" and "Close"
//   Endless/GameUI            the empty in-battle state (time runs)
//   Endless/WaveDummy, Endless/WaveButton, Endless/WaveReward, Endless/BigWaveReward,
//   Endless/Spacer, Endless/HealthFX
//                             the track's placeholder, buttons, trailing spacer and the bars'
//                             flying icon
struct EndlessMenus {
    static constexpr const char* kRewards = "endless/EndlessRewards";
    // The ids; each menu's template is "Endless/" + id.
    static constexpr const char* kIds[] = {"EndlessComplete", "WaveComplete", "EndofEndless",
                                           "EmergencyRepair", "GameUI"};

    // Adds the menus under the manager (inactive, with their time scales: 1 for "GameUI", 0
    // for the others).
    static void AddTo(Quorvale::UI::MenuManager& manager);
    // The content records of the endless track.
    static void RegisterTypes();
};

}  // namespace content
