/*
 * Covers scene changes with an overlay and can put an interstitial advert before the end. A real
 * load holds the new scene back until Update sees it nearly loaded, then goes to ShowScene
 * directly or by way of ShowAdInvoked. A fake load only counts up in Update, or skips the count
 * when an advert is forced, and passes the same gate. Both paths finish in SafetyClose, and async
 * tells them apart: it is set only for a real load.
 */
#include "game/presentation/loading/LoadingScreen.h"

#include <algorithm>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/liveops/api/IAdverts.h"
#include "game/liveops/api/IShop.h"

namespace Quorvale::LoadingScreen {

namespace {

using Quorvale::Ads::IInterstitialAds;

// The live advert service, or nullptr: no advert is shown then.
IInterstitialAds* Ads() {
    return providers::Provider<IAdverts>::Get().InterstitialAds();
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go && engine::IsAlive(go)) go->SetActive(shown);
}
}  // namespace

void LoadingScreen::Ini() {
    IShop& shop = providers::Provider<IShop>::Get();
    const bool testMode = shop.TestMode();
    const int version = shop.TestVersion();
    // Both conditions are needed: test mode with version 0 shows nothing.
    if (testMode && version >= 1) {
        SetShown(TestCanvas, true);
        if (TestText) TestText->SetText("TestVersion: " + std::to_string(version));
    }
}

std::string LoadingScreen::Description() const {
    return gameObject()->name() + " (Quorvale.LoadingScreen.LoadingScreen)";
}

void LoadingScreen::ShowLoadingScreen() {
    reportedProgress_ = 0.0f;
    SetShown(OverLay, true);
}

void LoadingScreen::ReportProgress(float progress) {
    // While a real load's operation is held, reported values are ignored. Otherwise they are
    // limited to 0..1, so 1.3 is stored as 1.
    if (async) return;
    reportedProgress_ = std::clamp(progress, 0.0f, 1.0f);
}

void LoadingScreen::HideLoadingScreen() {
    SetShown(OverLay, false);
    if (IInterstitialAds* ads = Ads()) ads->HideBannerAd();
}

void LoadingScreen::SetAdCooldown() {
    lastAd = engine::Time::realtimeSinceStartup();
}

// ---- real load ----

void LoadingScreen::Load(const std::string& levelName) {
    // Passed as a function so that the scene load begins only after StartLoad has found no other
    // load running.
    StartLoad([levelName] { return engine::SceneManager::LoadSceneAsync(levelName); });
}

void LoadingScreen::Load(int index) {
    StartLoad([index] { return engine::SceneManager::LoadSceneAsync(index); });
}

void LoadingScreen::StartLoad(std::function<std::shared_ptr<engine::AsyncOperation>()> begin) {
    // A request made during an unfinished load is dropped, not queued.
    if (async && !async->isDone()) return;
    isVirtuallyDone = false;
    if (IInterstitialAds* ads = Ads()) {
        // An interstitial that closes and one that fails to show both lead on to ShowScene, so the
        // load continues either way. SafetyClose removes the two subscriptions.
        ads->OnInterstitialAdHide.Add(this, &LoadingScreen::OnAdClosed);
        ads->OnInterstitialAdShowFailed.Add(this, &LoadingScreen::OnAdFailClosed);
    }
    SetShown(OverLay, true);
    StartCoroutine(LoadRoutine(std::move(begin)));
}

engine::Routine LoadingScreen::LoadRoutine(
    std::function<std::shared_ptr<engine::AsyncOperation>()> begin) {
    std::shared_ptr<engine::AsyncOperation> operation = begin();
    async = operation;
    if (!operation) co_return;
    // Keeps the loaded scene from appearing under the overlay or the advert; ShowScene lifts this.
    operation->SetAllowSceneActivation(false);
    co_await engine::WaitUntil([&operation] { return operation->isDone(); });
}

void LoadingScreen::Update() {
    if (isFakeLoading) {
        // Adds at most 20 per frame, so the count takes at least five frames. It depends on the
        // number of frames, not on elapsed time.
        FakeLoad += engine::Random::Range(0.0f, 1.0f) * 20.0f;
        if (FakeLoad >= 100.0f) {
            engine::Log::Info("Show black overlay!");
            isFakeLoading = false;
            SetShown(BlackOverLay, true);
            UnscaledInvoke("ShowAdInvoked", 0.2f);
        }
        return;
    }
    // With activation held back, a progress of 0.9 counts as loaded. isVirtuallyDone lets this
    // step run once per load; StartLoad resets it.
    if (!isVirtuallyDone && async && async->progress() >= 0.9f) {
        if (EnableAd && Ads()) {
            engine::Log::Info("Show black overlay!");
            SetShown(BlackOverLay, true);
            ShowAdInvoked();
        } else {
            ShowScene();
        }
        isVirtuallyDone = true;
    }
    if (async && async->isDone()) {
        engine::DelayedCalls::CallAfter(
            0.4f, [this] { SafetyClose(); }, this);
        if (PreloadAfterSceneLoad)
            if (IInterstitialAds* ads = Ads()) ads->PreloadInterstitialAd();
        // Releasing the operation makes this block run once and lets ReportProgress take values
        // again.
        async = nullptr;
    }
}

void LoadingScreen::ShowScene() {
    engine::Log::Info("Showing Next Scene");
    // Activation is allowed before closing. Without an operation this only closes the screen.
    if (async) async->SetAllowSceneActivation(true);
    SafetyClose();
}

// ---- the advert gate ----

void LoadingScreen::ShowAdInvoked() {
    // A real load finishes by showing its scene, a fake one by closing.
    const char* finish = async ? "ShowScene" : "SafetyClose";
    const float now = engine::Time::realtimeSinceStartup();
    // With lastAd at 100 and a cooldown of 60, an advert is possible only after 160; at exactly
    // 160 the load still finishes without one.
    if (!(now > lastAd + AdCooldown)) {
        UnscaledInvoke(finish, 0.1f);
        return;
    }
    if (IInterstitialAds* ads = Ads()) {
        // Nothing is scheduled here: the load goes on when the service reports that the advert was
        // closed or failed. The cooldown starts at the request, whatever the outcome.
        ads->ShowInterstitialAd();
        lastAd = now;
        return;
    }
    UnscaledInvoke(finish, 0.1f);
    lastAd = now;
}

void LoadingScreen::OnAdClosed(std::string /*text*/) {
    engine::Log::Info(Description() + " - OnAdClosed");
    engine::DelayedCalls::CallAfter(
        SceneDelay, [this] { ShowScene(); }, this);
}

void LoadingScreen::OnAdFailClosed(std::string /*text*/) {
    engine::Log::Info(Description() + " - OnAdFailClosed");
    engine::DelayedCalls::CallAfter(
        SceneDelay, [this] { ShowScene(); }, this);
}

void LoadingScreen::SafetyClose() {
    engine::Log::Info("SafetyClose");
    SetShown(OverLay, false);
    SetShown(BlackOverLay, false);
    // Sets normal speed whatever the scale was before, so a pause does not outlast the loading
    // screen.
    engine::Time::SetTimeScale(1.0f);
    HideLoadingScreen();
    if (IInterstitialAds* ads = Ads()) {
        ads->OnInterstitialAdHide.Remove(this, &LoadingScreen::OnAdClosed);
        ads->OnInterstitialAdShowFailed.Remove(this, &LoadingScreen::OnAdFailClosed);
    }
    // Comes last, so listeners find the overlays hidden and this screen's real-load advert
    // subscriptions removed.
    OnSafetyCloseEvent.Invoke();
}

// ---- fake load ----

void LoadingScreen::LoadFake(Callback callback, bool forceAd) {
    FakeLoad = 0.0f;
    IInterstitialAds* ads = Ads();
    if (ads) {
        // This load's own subscriptions, removed together when it ends.
        fakeLoadKey_ = std::make_shared<int>(0);
        const void* key = fakeLoadKey_.get();
        for (engine::Event<std::string>* notification :
             {&ads->OnInterstitialAdHide, &ads->OnInterstitialAdShowFailed}) {
            if (callback) notification->Add(key, callback);
            notification->Add(key, [this](const std::string& text) { OnFakeLoadClose(text); });
        }
    }
    SetShown(OverLay, true);
    // A forced advert skips the count and goes straight to the gate. Without an advert service the
    // count runs even when forceAd is set.
    if (forceAd && ads)
        ShowAdInvoked();
    else
        isFakeLoading = true;
}

void LoadingScreen::DropFakeLoadSubscriptions() {
    if (!fakeLoadKey_) return;
    if (IInterstitialAds* ads = Ads()) {
        ads->OnInterstitialAdHide.RemoveAll(fakeLoadKey_.get());
        ads->OnInterstitialAdShowFailed.RemoveAll(fakeLoadKey_.get());
    }
    fakeLoadKey_.reset();
}

void LoadingScreen::OnFakeLoadClose(std::string /*text*/) {
    DropFakeLoadSubscriptions();
    isFakeLoading = false;
    OnAdClosedEvent.Invoke();
    UnscaledInvoke("SafetyClose", 0.1f);
    if (PreloadAfterSceneLoad)
        if (IInterstitialAds* ads = Ads()) ads->PreloadInterstitialAd();
}

void LoadingScreen::OnFakeLoadAndFailed() {
    engine::Log::Info("FAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAIL");
    // Unlike OnFakeLoadClose, this waits SceneDelay before closing and preloads no further advert.
    UnscaledInvoke("SafetyClose", SceneDelay);
    DropFakeLoadSubscriptions();
    isFakeLoading = false;
    OnAdClosedEvent.Invoke();
}

// ---- real-time delayed calls ----

void LoadingScreen::UnscaledInvoke(const std::string& functionName, float delay) {
    StartCoroutine(UnscaledInvokeRoutine(functionName, delay));
}

// The name is taken by value because the coroutine can outlive the caller's string.
engine::Routine LoadingScreen::UnscaledInvokeRoutine(std::string functionName, float delay) {
    float elapsed = 0.0f;
    while (elapsed < delay) {
        // Unscaled time keeps this running at time scale 0. For a delay of 0.1 and frames of 0.04
        // s the sum goes 0.04, 0.08, 0.12, so the operation runs after the third wait; a delay of
        // 0 doesn't wait.
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
    }
    RunNamed(functionName);
}

// These strings must match the names given to UnscaledInvoke. The compiler can't check them, so a
// mismatch shows up only as a logged error and the operation doesn't run.
void LoadingScreen::RunNamed(const std::string& functionName) {
    if (functionName == "SafetyClose")
        SafetyClose();
    else if (functionName == "ShowAdInvoked")
        ShowAdInvoked();
    else if (functionName == "ShowScene")
        ShowScene();
    else
        engine::Log::Error("LoadingScreen: no operation named " + functionName);
}

}  // namespace Quorvale::LoadingScreen
