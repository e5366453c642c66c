#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Quorvale::UI {
class MenuManager;
}
namespace Quorvale::Endless {
class EndlessRewardsUI;
}

namespace content {

// The endless mode's menus and the reward track's pieces (content/prefabs/Endless).
//
//   Endless/EndlessComplete   EndlessFinishUI: the reward track "Track" (EndlessRewardsUI over
//                             "Viewport" and its laid-out "Container": dummies from 300 with
//                             160 between them, the arrow "WaveIndicator", the preview of the
//                             next big reward "Preview", the rewards "endless/EndlessRewards"),
//                             the repair bars "GemRepair" (one gem, "GemRepairButton") and
//                             "AdRepair" (a video, "AdRepairButton"),
//                             and the buttons "Continue" and "Quit"
//   Endless/WaveComplete      the panel between waves that the battle buttons close
//   Endless/EndofEndless      the end-of-run panel the battle buttons open
//   Endless/EmergencyRepair   EmergencyRepair with the buttons "WatchAd" and "Close"
//   Endless/GameUI            the empty in-battle state (time runs)
//   Endless/EndlessMenu       the harbour's endless menu (EndlessHarbourMenu.cpp): the reward
//                             track at the saved checkpoint with its two repair bars, the run's
//                             start "PlayEndless" and the way back "EndlessBack"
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
    // The reward track "Track" with its preview and its repair bars, on `menu`.
    static Quorvale::Endless::EndlessRewardsUI* BuildTrack(engine::GameObject& menu);

    // The harbour's endless menu and the id that opens it.
    static constexpr const char* kHarbourMenu = "EndlessMenu";
    // Adds the harbour's endless menu under `canvas`, registered with `manager` (closed).
    static engine::GameObject* PlaceHarbourMenu(Quorvale::UI::MenuManager& manager,
                                                engine::Transform* canvas);
};

}  // namespace content
