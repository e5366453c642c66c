#pragma once

namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The battle's ways out (content/prefabs/Battle/BattleMenus.cpp).
//
//   Battle/QuitButton     an overlay canvas with "QuitButton" (the button's parent) holding the
//                         button "Quit" (UIButton with MissionQuitButton, its label and the
//                         hidden pulse "CompleteFx"); the menu it opens is "AbandonBattle"
//   Battle/AbandonBattle  the abandon dialog (AbandonBattleUI): the price "Price", the buttons
//                         "FreeLeave", "PayLeave", "VideoBribe", "GemBribe", the glow "Glow"
//                         and "NoBribe" (shown once nothing is owed)
//   Battle/PauseMenu      the pause menu: "Resume" (closes it) and the GamePlayButtonUIs
//                         "Abort" (harbour; the endless run's own label in a run) and "Restart"
//                         (the end of the run in an endless run)
struct BattleMenus {
    static constexpr const char* kQuitButton = "Battle/QuitButton";
    static constexpr const char* kAbandonBattle = "Battle/AbandonBattle";
    static constexpr const char* kPauseMenu = "Battle/PauseMenu";

    // Adds the menus "AbandonBattle" and "PauseMenu" (time scale 0) under the manager's canvas;
    // call before the manager's canvas is first enabled.
    static void AddMenus(Quorvale::UI::MenuManager& manager);
};

}  // namespace content
