/*
 * Routes one button's click to the action its Type names. Awake subscribes to the click and
 * settles the label and Type once, from whether an EndlessManager exists and which mission is
 * current. OnClick does not look at the mission or the mode again to choose: it switches on the
 * stored Type and passes the work to LoadInScenes, the event hub or the menu manager.
 */
#include "game/missions/battle/GamePlayButtonUI.h"

#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

using Quorvale::UI::MenuManager;

void GamePlayButtonUI::Awake() {
    if (UIButton) UIButton->onClick.AddListener(this, &GamePlayButtonUI::OnClick);
    const bool endless = EndlessManager::Instance() != nullptr;
    switch (Type) {
        case ButtonType::LoadMenu:
            if (VariableState) {
                SetLabel(endless ? "Pause Screen/Abort Endless Button"
                                 : "Pause Screen/Abort Mission Button");
            }
            break;
        case ButtonType::RestartMission:
            if (VariableState) {
                if (endless) {
                    SetLabel("Pause Screen/End Run Button");
                    // The kind has to change together with the label, because OnClick looks only
                    // at Type: with the label alone changed, a press would still take the
                    // RestartMission branch and the run would go on.
                    Type = ButtonType::EndEndless;
                } else {
                    SetLabel("Pause Screen/Restart Mission Button");
                }
            }
            break;
        case ButtonType::NextMission:
            // With CurrentMission at 23 the button turns into CompletedDifficulty and a press
            // raises DifficultyCompleted; at 22 it stays NextMission and a press calls LoadMenu.
            // The test runs once, so the current mission must be set before this button awakes.
            if (LoadInScenes::Instance()->CurrentMission == kLastMission) {
                Type = ButtonType::CompletedDifficulty;
            }
            break;
        default:
            break;
    }
}

void GamePlayButtonUI::OnDestroy() {
    if (UIButton) UIButton->onClick.RemoveListener(this, &GamePlayButtonUI::OnClick);
}

void GamePlayButtonUI::SetLabel(const char* key) {
    if (auto* text = GetComponentInChildren<engine::Text>(true)) {
        text->SetText(engine::LocalizationManager::GetTranslation(key));
    }
}

void GamePlayButtonUI::OnClick() {
    MenuManager* menus = MenuManager::Instance();
    switch (Type) {
        case ButtonType::NextMission:
            LoadInScenes::Instance()->LoadMenu();
            break;
        case ButtonType::RestartMission:
            break;
        case ButtonType::UpradeMenu:
            MenuManager::OpenMenuInScene("Upgrades", "GUI");
            EventManager::LoadMenu();
            break;
        case ButtonType::LoadMenu:
            EventManager::LoadMenu();
            break;
        case ButtonType::CompletedDifficulty:
            EventManager::DifficultyCompleted();
            break;
        case ButtonType::NextWave:
            if (menus) menus->CloseMenu("WaveComplete");
            if (EndlessManager* manager = EndlessManager::Instance()) manager->LoadNextWave();
            break;
        case ButtonType::QuitEndless:
            if (menus) menus->OpenMenu("EndofEndless", true, true);
            break;
        case ButtonType::ReplayEndless:
            EventManager::RestartEndless();
            break;
        case ButtonType::EndEndless: {
            // Time scale is global, so it goes back to 1 before the menu closes and WaveFailed is
            // raised; handlers of the failed wave then start at normal speed. Without a manager
            // the reported wave is 0.
            engine::Time::SetTimeScale(1.0f);
            if (menus) menus->CloseCurrentMenu(false);
            const EndlessManager* manager = EndlessManager::Instance();
            EventManager::WaveFailed(manager ? manager->CurrentWave() : 0);
            break;
        }
        case ButtonType::LoadMissionMap:
            LoadInScenes::Instance()->LoadMissionMap();
            break;
    }
}
