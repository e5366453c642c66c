/*
 * Joins four start-up events in two pairs, using plain flags instead of waiting. The advertising
 * identifier and the sign-in result meet in AdIdLoaded and OnSignIn, where the later one loads the
 * save store. The cloud data and the permission meet in CloudDataLoaded and HasPermission, where
 * the later one calls StartLoadScene. Awake runs first and settles the permission and the store's
 * Init, then Start subscribes and begins the waits. Callbacks that can outlive the component hold
 * an engine::Ref and read it again before use.
 */
#include "game/startup/PreInitialization.h"

#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/profile/IDevice.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/SocialManager.h"
#include "platform/playgames/IPlayGamesPlatform.h"
#include "platform/services/PlatformServices.h"

namespace {

using engine::Log;
using Quorvale::Cloud::CloudDatabase;

const char* TrueFalse(bool v) {
    return v ? "True" : "False";
}

// A handle that is empty or whose object is gone is skipped, so a panel left unassigned in the
// scene does no harm here.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* object = go.Get()) object->SetActive(shown);
}

}  // namespace

// The platform is static, so it applies to every instance; passing null brings back the shared
// platform service.
void PreInitialization::SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform) {
    platform_ = std::move(platform);
}

// May return null when neither source has a platform, so callers test the result before using it.
// The pointer is borrowed and must not be kept.
platform::android::IAndroidPlatform* PreInitialization::Android() {
    if (platform_) return platform_.get();
    return platform::PlatformServices::Shared().android.get();
}

void PreInitialization::Awake() {
    // The screen's sleep timer belongs to the phone; this build has none to switch off.
    const bool granted = Android() && Android()->CheckPermission(kStoragePermission);
    Log::Info(std::string("Permission check is: ") + TrueFalse(granted));
    // With the permission already held, this closes both panels and records permissionsHandled.
    // The cloud event is subscribed to later, in Start, so the scene load is then normally begun
    // by CloudDataLoaded.
    if (granted) {
        HasPermission(true);
    } else {
        Show(PermissionRequest, true);
    }
    engine::Application::SetTargetFrameRate(30);
    // Init has to come before the Load calls that AdIdLoaded and OnSignIn make after Start.
    SecurePlayerPrefs::Init();
    // Both callbacks ignore the permission's name, since kStoragePermission is the one this class
    // asks for. They capture a handle and not this, as the answer can arrive after the component
    // is destroyed.
    RequestPermissionCallback.granted = [self = engine::Ref<PreInitialization>(this)](
                                            const std::string&) { PostAnswer(self, true); };
    RequestPermissionCallback.denied = [self = engine::Ref<PreInitialization>(this)](
                                           const std::string&) { PostAnswer(self, false); };
}

void PreInitialization::PostAnswer(engine::Ref<PreInitialization> self, bool granted) {
    // Runs on the platform's thread: it only hands the answer to the main loop, where the
    // handle is read (the component may be gone by then) and the answer queued.
    engine::MainThreadQueue::Post([self, granted] {
        if (auto* me = self.Get()) {
            // The queued action carries the handle too and reads it a second time, because it runs
            // in a later step than this check.
            me->Enqueue([self, granted] {
                if (auto* live = self.Get()) live->HasPermission(granted);
            });
        }
    });
}

void PreInitialization::Start() {
    engine::Time::SetTimeScale(1.0f);
    // The phone build switches its log off here; this build keeps it, as the host's log level
    // chooses what is shown ("startup.log_enabled").
    Log::SetEnabled(engine::Settings::Shared().GetBool("startup.log_enabled", true));
    Log::SetStackTraceMode(engine::LogLevel::Error, engine::StackTraceMode::Full);
    Log::SetStackTraceMode(engine::LogLevel::Info, engine::StackTraceMode::None);
    Log::SetStackTraceMode(engine::LogLevel::Warning, engine::StackTraceMode::None);

    // Subscribed before the sign-in starts below, so a load that it sets off cannot finish
    // unheard.
    CloudDatabase::OnDataLoaded.Add(this, &PreInitialization::CloudDataLoaded);
    // An identifier that is already set will not be announced again for this wait, so the else
    // branch calls the handler directly. AdIdLoaded then finds loginCompleted false and leaves the
    // load to OnSignIn.
    if (qv_interstitial::UniqueIdentifier.empty()) {
        subscribed = true;
        qv_interstitial::OnUniqueIdentifierSet.Add(this, &PreInitialization::AdIdLoaded);
        Log::Info("Waiting for interstitial ID");
        // Nothing else ends the wait when the platform never answers: go on without one.
        const float timeout = static_cast<float>(
            engine::Settings::Shared().GetDouble("startup.advertising_id_timeout_seconds", 6.0));
        engine::Ref<PreInitialization> self(this);
        // Real time keeps the time-out independent of the time scale. The call is not cancelled
        // when the identifier arrives; the adIDLoaded test inside makes it do nothing.
        engine::DelayedCalls::CallAfterRealtime(timeout, [self] {
            auto* me = self.Get();
            if (!me || me->adIDLoaded) return;
            Log::Info("No interstitial ID in time; going on without one");
            me->AdIdLoaded();
        });
    } else {
        Log::Info("Has interstitial ID");
        AdIdLoaded();
    }

    // Saved games are enabled and the platform activated before SignIn is called. Without a Play
    // Games object this step is skipped and the sign-in is still attempted.
    if (auto games = providers::Provider<IDevice>::Get().PlayGames()) {
        platform::playgames::PlayGamesClientConfiguration config;
        config.enableSavedGames = true;
        games->InitializeInstance(config);
        games->Activate();
    }
    engine::Ref<PreInitialization> self(this);
    Quorvale::SocialPlatforms::SocialManager::SignIn(true, [self](bool succeeded) {
        if (auto* me = self.Get()) me->OnSignIn(succeeded);
    });
}

void PreInitialization::AdIdLoaded() {
    if (adIDLoaded) return;  // the time-out and a late answer both end the wait
    // subscribed is true only when Start had to wait, so the direct call from Start has nothing to
    // remove.
    if (subscribed) {
        qv_interstitial::OnUniqueIdentifierSet.Remove(this, &PreInitialization::AdIdLoaded);
        subscribed = false;
    }
    adIDLoaded = true;
    Log::Info(std::string("Interstitial ID loaded and google login completed: ") +
              TrueFalse(loginCompleted));
    // True only when OnSignIn ran first and left the load to this method. If the identifier comes
    // first, the load happens in OnSignIn and loginCompleted stays false.
    if (loginCompleted) {
        Log::Info("SecurePlayerPrefs Load called from AdIdLoaded");
        SecurePlayerPrefs::Load(false);
    }
}

// A failed sign-in counts as an answer as well: succeeded is logged but does not change the path,
// so the save is loaded either way.
void PreInitialization::OnSignIn(bool succeeded) {
    Log::Info(std::string("Initialization login state: ") + TrueFalse(succeeded));
    if (adIDLoaded) {
        Log::Info("SecurePlayerPrefs Load called from OnSignIn");
        SecurePlayerPrefs::Load(false);
    } else {
        loginCompleted = true;
    }
}

void PreInitialization::CloudDataLoaded() {
    Log::Info(std::string("Cloud data loaded and permission handled: ") +
              TrueFalse(permissionsHandled));
    // The flag is tested before it is set, so a repeated cloud event does not start the load
    // again. If the permission is still open, only the flag is kept and HasPermission starts the
    // load later.
    if (!cloudDataLoaded && permissionsHandled) StartLoadScene();
    cloudDataLoaded = true;
}

// A denial leaves permissionsHandled false, so start-up stays on the denied panel until a later
// call brings a grant.
void PreInitialization::HasPermission(bool granted) {
    if (!granted) {
        Log::Info("Permission has been denied");
        Show(PermissionRequest, false);
        Show(PermissionDenied, true);
        // After a denial, Android answers false here when it will no longer show its permission
        // dialog. The settings page is then the way left to grant it, so exactly one of the two
        // buttons is shown. Without a platform the answer is false too.
        const bool rationale =
            Android() && Android()->ShouldShowRequestPermissionRationale(kStoragePermission);
        Log::Info(std::string("ShouldShowRequestPermissionRationale is: ") + TrueFalse(rationale));
        Show(EnableButton, rationale);
        Show(SettingsButton, !rationale);
        return;
    }
    Show(PermissionRequest, false);
    Show(PermissionDenied, false);
    // Read before the flag is set, so only the first grant can start the load. A grant can be
    // reported twice, for example by the direct check in RequestPermission and again by the
    // platform's callback.
    const bool first = !permissionsHandled;
    permissionsHandled = true;
    if (cloudDataLoaded && first) StartLoadScene();
    Log::Info(std::string("Permission handled and cloud data loaded: ") +
              TrueFalse(cloudDataLoaded));
}

void PreInitialization::RequestPermission() {
    if (!Android()) return;
    Android()->RequestUserPermission(kStoragePermission, RequestPermissionCallback);
    // Covers a permission that is already held when the request returns, without waiting for the
    // callback.
    if (Android()->CheckPermission(kStoragePermission)) HasPermission(true);
}

void PreInitialization::GoToSettings() {
    if (Android() && Android()->OpenApplicationSettings()) {
        settingsOpened = true;
    } else {
        Log::Info("The app's settings page could not be opened");
    }
}

void PreInitialization::Quit() {
    engine::Application::Quit();
}

void PreInitialization::OnApplicationFocus(bool focused) {
    Log::Info(std::string("Focus changed: ") + TrueFalse(focused));
    // Losing focus returns before the flag is cleared, so the flag survives the switch to the
    // settings page. The first return of focus uses it up; if the permission is still missing, the
    // denied panel stays and GoToSettings has to be used again for another check.
    if (!focused || !settingsOpened) return;
    settingsOpened = false;
    if (Android() && Android()->CheckPermission(kStoragePermission)) HasPermission(true);
}

void PreInitialization::StartLoadScene() {
    // async doubles as the mark that a load has begun, so a second call cannot load the scene
    // twice.
    if (async) return;
    async = engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Single);
    if (!async) return;
    // Holds the loaded scene back until LoadSceneRoutine has filled the bar and allows activation.
    async->SetAllowSceneActivation(false);
    StartCoroutine(LoadSceneRoutine());
}

engine::Routine PreInitialization::LoadSceneRoutine() {
    if (!async->isDone()) {
        // Scene loading covers the last 40% of the bar: progress 0 gives 0.6, 0.5 gives 0.8 and 1
        // gives 1.0.
        if (auto* bar = slider.Get()) bar->SetValue(0.6f + 0.4f * async->progress());
        co_await engine::NextFrame();
    }
    if (auto* bar = slider.Get()) bar->SetValue(1.0f);
    async->SetAllowSceneActivation(true);
}

// The lock allows calls from a thread other than the one running Update.
void PreInitialization::Enqueue(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(queueLock_);
    executionQueue_.push_back(std::move(action));
}

// The action is taken by value so that the routine's own frame keeps it; a reference to Update's
// local would dangle once that loop step ends.
engine::Routine PreInitialization::RunQueued(std::function<void()> action) {
    action();
    co_await engine::NextFrame();
}

void PreInitialization::Update() {
    std::lock_guard<std::mutex> lock(queueLock_);
    // Actions start in the order they were queued, and each is moved out and removed before its
    // routine begins.
    while (!executionQueue_.empty()) {
        std::function<void()> action = std::move(executionQueue_.front());
        executionQueue_.pop_front();
        StartCoroutine(RunQueued(std::move(action)));
    }
}

// The time-out, sign-in and permission callbacks need no removal here, as their handles read empty
// once the component is gone. The two events were given this directly and must be released.
void PreInitialization::OnDestroy() {
    CloudDatabase::OnDataLoaded.Remove(this, &PreInitialization::CloudDataLoaded);
    if (subscribed) {
        qv_interstitial::OnUniqueIdentifierSet.Remove(this, &PreInitialization::AdIdLoaded);
    }
}
