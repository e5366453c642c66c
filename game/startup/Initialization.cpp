/*
 * Drives start-up through three states: the logo timer fills the first part of the bar, LoadScene
 * starts the dependency check and then the consent gate, and StartScene lets the loaded scene
 * activate. Tracking is decided apart from loading, by two static values, settled consent and the
 * dependency status, which may arrive in either order. A slow or failed dependency check therefore
 * does not hold up the scene load.
 */
#include "game/startup/Initialization.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "platform/firebase/IAnalytics.h"
#include "platform/firebase/IFirebaseApp.h"
#include "platform/services/PlatformServices.h"

namespace {

using engine::Log;
using platform::firebase::DependencyStatus;

constexpr const char* kConsentPreference = "AdvertisingPermissionHandled";

}  // namespace

// Call this before the LoadScene state begins, because Begin_LoadScene picks the app once. A null
// argument falls back to the platform's own service.
void Initialization::SetFirebase(std::shared_ptr<platform::firebase::IFirebaseApp> app,
                                 std::shared_ptr<platform::firebase::IAnalytics> analytics) {
    app_ = std::move(app);
    analytics_ = std::move(analytics);
}

void Initialization::Awake() {
    // Each registered name is Update_ or Begin_ followed by a State name as SALTREIGN_ENUM spells
    // it; keep the spellings in step.
    engine::Messages::Register<Initialization>("Update_ShowLogo", &Initialization::Update_ShowLogo);
    engine::Messages::Register<Initialization>("Begin_LoadScene", &Initialization::Begin_LoadScene);
    engine::Messages::Register<Initialization>("Begin_StartScene",
                                               &Initialization::Begin_StartScene);
    state = std::make_unique<StateMachine<State>>(this);
    if (auto social = platform::PlatformServices::Shared().getSocial) social->Init({});
    GdprSettings.Key = "gdpr";
    GdprSettings.Owner = this;
}

void Initialization::Start() {
    engine::Time::SetTimeScale(1.0f);
    state->SetState(State::ShowLogo, false);
    Quorvale::Analytics::AnalyticsManager::CreateScreen("Game Started Up");
}

void Initialization::Update() {
    if (state) state->Update();
}

void Initialization::SetBar(float value) {
    if (auto* bar = slider.Get()) bar->SetValue(value);
}

void Initialization::Update_ShowLogo() {
    loadCounter += engine::Time::deltaTime();
    // With a logoTime of 1 s, 0.5 s gives 0.3. A logoTime of zero or less skips the division and
    // puts the bar straight at 0.6.
    SetBar(logoTime > 0.0f ? loadCounter / logoTime * 0.6f : 0.6f);
    if (loadCounter > logoTime) state->SetState(State::LoadScene, false);
}

void Initialization::Begin_LoadScene() {
    // With no app the check is skipped, dependencyStatus_ stays -1 and tracking does not start in
    // this run.
    if (auto app = app_ ? app_ : platform::PlatformServices::Shared().firebaseApp) {
        app->CheckAndFixDependenciesAsync([](DependencyStatus status) {
            // A worker thread: only hand the answer to the main loop.
            engine::MainThreadQueue::Post(
                [status] { DependenciesChecked(static_cast<int>(status)); });
        });
    }
    // An acceptance stored by an earlier run settles consent without asking the remote switch.
    if (engine::PlayerPrefs::GetInt(kConsentPreference, 0) != 0) {
        ConsentGatePassed();
        LoadSceneByIndex();
        return;
    }
    if (Quorvale::RemoteConfig::RemoteConfig::Initialized()) {
        AskConsentSwitch();
    } else {
        StartCoroutine(WaitForRemoteValues());
    }
}

engine::Routine Initialization::WaitForRemoteValues() {
    const float timeout = static_cast<float>(
        engine::Settings::Shared().GetDouble("startup.remote_config_timeout_seconds", 5.0));
    // The deadline is in real time, so the time scale cannot stretch it: with the default of 5 s,
    // a wait begun at 10 s ends by 15 s.
    const float until = engine::Time::realtimeSinceStartup() + timeout;
    co_await engine::WaitUntil([until] {
        return Quorvale::RemoteConfig::RemoteConfig::Initialized() ||
               engine::Time::realtimeSinceStartup() >= until;
    });
    // Either condition may have ended the wait, so the values are tested again; if they arrived
    // just as the time ran out, they still count.
    if (Quorvale::RemoteConfig::RemoteConfig::Initialized()) {
        AskConsentSwitch();
        co_return;
    }
    // Without the remote values nobody knows whether consent is needed: the game goes on and
    // tracking stays off for this run; the next start asks again.
    Log::Info("Remote values did not arrive in time; going on without analytics");
    LoadSceneByIndex();
}

// The second callback, for consent not being needed, settles it for this run only. The preference
// is not written, so the next start consults the switch again.
void Initialization::AskConsentSwitch() {
    GdprSettings.OnValidate([this](std::int64_t) { ShowConsentPanel(); },
                            [this] {
                                ConsentGatePassed();
                                LoadSceneByIndex();
                            });
}

// Showing the panel starts no load; the flow rests until HandleAdvertisingPermission is called.
// Without a panel the load goes on with consent unsettled.
void Initialization::ShowConsentPanel() {
    if (auto* panel = PermissionRequest.Get()) {
        panel->SetActive(true);
    } else {
        // Without a panel nobody can accept: the game goes on without tracking.
        Log::Info("No consent panel in this scene; going on without analytics");
        LoadSceneByIndex();
    }
}

void Initialization::HandleAdvertisingPermission() {
    // Stored so that the next start takes the short way through Begin_LoadScene.
    engine::PlayerPrefs::SetInt(kConsentPreference, 1);
    if (auto* panel = PermissionRequest.Get()) panel->SetActive(false);
    ConsentGatePassed();
    LoadSceneByIndex();
}

void Initialization::LoadNextScene() {
    LoadSceneByIndex();
}

void Initialization::ConsentGatePassed() {
    consentSettled_ = true;
    StartTrackingWhenAllowed();
}

// The status is recorded even on failure, and anything but Available keeps
// StartTrackingWhenAllowed from passing.
void Initialization::DependenciesChecked(int status) {
    dependencyStatus_ = status;
    if (status != static_cast<int>(DependencyStatus::Available)) {
        Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                   platform::firebase::ToString(static_cast<DependencyStatus>(status)));
        return;
    }
    StartTrackingWhenAllowed();
}

// Called both when consent settles and when the dependency check answers; the earlier call returns
// at the test and the later one goes through. trackingStarted_ makes further calls do nothing.
void Initialization::StartTrackingWhenAllowed() {
    if (trackingStarted_ || !consentSettled_ ||
        dependencyStatus_ != static_cast<int>(DependencyStatus::Available))
        return;
    trackingStarted_ = true;
    auto analytics = analytics_ ? analytics_ : platform::PlatformServices::Shared().analytics;
    if (!analytics) return;
    analytics->SetAnalyticsCollectionEnabled(true);
    analytics->SetUserProperty("sign_up_method", "Google");
    analytics->SetUserId(qv_interstitial::UniqueIdentifier);
}

void Initialization::InitializeFirebase() {
    StartTrackingWhenAllowed();
}

// The ways out of the consent gate meet here. It is virtual so that a derived controller can
// choose another destination, as InitializeGame does.
void Initialization::LoadSceneByIndex() {
    StartCoroutine(GeneralLoad());
}

engine::Routine Initialization::GeneralLoad() {
    async = engine::SceneManager::LoadSceneAsync(NextScene, engine::LoadSceneMode::Single);
    if (!async) co_return;
    // Held so that the next scene cannot take over while the bar is still filling;
    // Begin_StartScene releases it.
    async->SetAllowSceneActivation(false);
    LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
    async->SetAllowSceneActivation(false);
    while (async->progress() < 0.85f) {
        // The load fills the last 0.4 of the bar: a progress of 0.5 shows as 0.8.
        SetBar(0.6f + 0.4f * async->progress());
        co_await engine::NextFrame();
    }
    state->SetState(State::StartScene, false);
}

void Initialization::Begin_StartScene() {
    // The loop stops below a progress of 0.85, where the bar is under 0.94, so it is filled here.
    SetBar(1.0f);
    if (async) async->SetAllowSceneActivation(true);
}
