/*
 * Hands the loading screen a callback that tears down the fake loading scene once the advert step
 * ends.
 */
#include "game/startup/StartFakeLoading.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/presentation/loading/LoadingScreen.h"

void StartFakeLoading::Start() {
    // The callback captures a copy of the name and not this, since it may run after the component
    // is gone and itself unloads the scene that holds it.
    const std::string level = levelName;
    Quorvale::LoadingScreen::LoadingScreen::Instance()->LoadFake(
        [level](const std::string&) {
            engine::Log::Info("StartFakeLoading - UnLoadLevel");
            engine::SceneManager::UnloadSceneAsync(level);
            engine::Resources::UnloadUnusedAssets();
            // The screen is fetched again when the callback runs, so no pointer from Start is
            // kept.
            Quorvale::LoadingScreen::LoadingScreen::Instance()->HideLoadingScreen();
        },
        true);
}
