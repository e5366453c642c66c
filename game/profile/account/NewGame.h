#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The restart of the player's progress on a menu screen: wipes the save store and the cloud
// copy, keeps the gems bought with money, reloads the profile and starts the first story
// battle (the hub when there is no enemy to fight). Its button is hidden during a battle.
class NewGame : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> NewGameWarning;  // the confirmation panel
    engine::Ref<engine::GameObject> NewGameButton;   // opens the panel

    void Start() override;
    void PressNewGame();
    // Shows the loading screen; half a second of real time later resets and loads the game.
    void DoRestart();
    void RestartGame();

    // Wipes everything but the bought gems and reloads the profile.
    static void ResetPlayerPrefs();
    // The new-game wipe of the save store that keeps the gems bought with money: logs
    // `logLine`, cancels the local notifications, deletes every value, writes the kept gems
    // back (and the advert flag that follows from them) and reloads the profile and quests.
    static void WipeKeepingPurchases(const std::string& logLine);
    // Clears "CanShowAd" once the save store records bought currency.
    static void FixShowAd();
    void LoadGame();

private:
    engine::Routine Restart();
};
