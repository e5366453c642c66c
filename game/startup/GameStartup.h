#pragma once

// Puts the game's services together at start-up: what the scene loader, the profile, the save
// store and the loading screen need of the subsystems above them (the loading screen, the
// adverts, the remote switches, the house-advert identifier, the sign-in notices), the
// analytics of level-ups and currencies, the statistics hooks of the profile and the rewarded
// video's messages. The app (through the boot scene) and the test harness both run it, once
// before the first scene's controllers; running it again changes nothing.
class GameStartup {
public:
    static void SetUp();
};
