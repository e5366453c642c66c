#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/startup/StartFlow.h"

// The title screen: Continue resumes the saved game (through the house-advert gate) on the
// world map when the save-store flag "LoadHub" is 0 and in the hub otherwise, or in the first
// story battle when the current story quest is the first one; New Game wipes the save (keeping
// the gems bought with money) after a warning when a save exists. Its loading routine raises
// the scene-load event as usual.
class StartMenu : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Continuebutton;
    engine::Ref<engine::GameObject> NewGameWarning;
    engine::Ref<engine::GameObject> NoCloudDataWarning;
    engine::Ref<engine::GameObject> NewMessageNotification;
    engine::Ref<engine::Text> NewMessageAmount;
    // The news menu's screens, one object per screen.
    std::vector<engine::Ref<engine::GameObject>> WhatsNewMenu;
    engine::Ref<engine::Button> WhatsNewMenuButton;
    bool saveExists = false;
    HouseAdGate HouseAds{this};
    int left = 0;
    int right = 0;

    void ContinueButton();
    void Continue();
    void NewGameButton();
    void NewGame(bool usedSaveSlot);
    void NewGame(bool usedSaveSlot, int saveSlotNum);
    void PlayTutorial();
    void DontPlayTutorial();
    void DoRestart();
    void ResetPlayerPrefs();
    void TapCheatButtonLeft();
    void TapCheatButtonRight();

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadData();
    void StartNewGame();
    void LoadGameAfterHouseAd();
    void MarkTutorialsSkipped();
    engine::Routine Restart();

    bool skipTutorials_ = false;  // the player chose not to play the tutorial
};
