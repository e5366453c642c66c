#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/Singleton.h"

namespace Quorvale::LoadingScreen {

// The overlay that covers every scene change, and the one place the game shows interstitial
// adverts (at most one per 180 s of real time since the last one, or since SetAdCooldown).
//
// - Load(scene): a background single-scene load with activation held; Progress follows it; at
//   0.9 the advert gate runs (when EnableAd and an advert service exist) or the scene is shown.
// - LoadFake(callback, forceAd): the caller loads its scenes itself; the screen stays up for a
//   short count (or goes to the gate at once when forced), then runs the gate and closes.
// - ShowLoadingScreen, ReportProgress, HideLoadingScreen: the cover over loads the caller runs
//   itself, Progress following what it reports.
// The bar on the cover (ProgressBar) shows Progress.
// Every path ends in SafetyClose, which hides both covers and sets the time scale back to 1.
// The gate and the closes after an advert wait on real time; ShowScene after SceneDelay and the
// close after a real load wait on game time.
class LoadingScreen : public Singleton<LoadingScreen> {
public:
    using Callback = std::function<void(const std::string&)>;

    engine::GameObject* OverLay = nullptr;
    engine::GameObject* BlackOverLay = nullptr;
    engine::GameObject* TestCanvas = nullptr;
    engine::Text* TestText = nullptr;
    bool EnableAd = true;
    bool PreloadAfterSceneLoad = false;
    engine::AuthoredEvent<> OnAdClosedEvent;
    engine::AuthoredEvent<> OnSafetyCloseEvent;
    float SceneDelay = 0.0f;  // seconds of game time between an advert's end and the scene
    bool isVirtuallyDone = false;
    float FakeLoad = 0.0f;  // counts up to 100
    bool isFakeLoading = false;
    std::shared_ptr<engine::AsyncOperation> async;
    float lastAd = 0.0f;  // real seconds since start

    static constexpr float AdCooldown = 180.0f;  // real seconds

    // The progress the bar shows, 0 to 1: that of the screen's own load while one runs,
    // otherwise what the caller loading its scenes itself last reported (0 once shown anew).
    float Progress() const { return async ? async->progress() : reportedProgress_; }
    // The progress of the loads the caller runs itself (clamped to 0..1); ignored while the
    // screen's own load runs.
    void ReportProgress(float progress);

    virtual void ShowLoadingScreen();
    virtual void HideLoadingScreen();
    // Ignored while an earlier real load is not done.
    void Load(const std::string& levelName);
    void Load(int index);
    void LoadFake(Callback callback, bool forceAd);
    void SetAdCooldown();
    void SafetyClose();
    // Runs "SafetyClose", "ShowAdInvoked" or "ShowScene" after `delay` real seconds (0: now).
    void UnscaledInvoke(const std::string& functionName, float delay);
    void OnFakeLoadAndFailed();

    // The advert gate.
    void ShowAdInvoked();
    // Advert notifications during a real load and during a fake load.
    void OnAdClosed(std::string text);
    void OnAdFailClosed(std::string text);
    void OnFakeLoadClose(std::string text);

protected:
    void Ini() override;
    void Update() override;

private:
    void StartLoad(std::function<std::shared_ptr<engine::AsyncOperation>()> begin);
    void ShowScene();
    void RunNamed(const std::string& functionName);
    void DropFakeLoadSubscriptions();
    std::string Description() const;
    engine::Routine LoadRoutine(std::function<std::shared_ptr<engine::AsyncOperation>()> begin);
    engine::Routine UnscaledInvokeRoutine(std::string functionName, float delay);

    float reportedProgress_ = 0.0f;
    // The owner key of the running fake load's advert subscriptions.
    std::shared_ptr<int> fakeLoadKey_;
};

}  // namespace Quorvale::LoadingScreen
