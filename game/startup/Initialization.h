#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Slider.h"
#include "game/foundation/core/StateMachine.h"
#include "game/foundation/core/StaticMember.h"
#include "game/liveops/config/RemoteConfigObject.h"

namespace platform::firebase {
class IAnalytics;
class IFirebaseApp;
}  // namespace platform::firebase

// The general start-up controller of a second scene: shows the logo while the bar fills to 0.6,
// checks the analytics service, passes the consent gate and loads `NextScene` with activation
// held, activating it once its load reaches 0.85.
//
// Consent gate: unless "AdvertisingPermissionHandled" is set, the remote switch "gdpr" decides,
// asked once the remote values have arrived (the values cached from an earlier run do not
// decide): on shows the consent panel and the game goes on when the player accepts it; off goes
// on. When the values do not arrive within "startup.remote_config_timeout_seconds" of real
// time, the game goes on without asking. Analytics collection and the analytics user id are
// switched on only once consent is settled (accepted now or earlier, or not needed) and the
// service's dependencies are available.
class Initialization : public engine::Behaviour {
public:
    enum class State : int { ShowLogo = 0, LoadScene = 1, StartScene = 2 };

    std::string NextScene;
    engine::Ref<engine::GameObject> PermissionRequest;  // the consent panel
    float logoTime = 1.0f;                              // seconds
    engine::Ref<engine::Slider> slider;
    float loadCounter = 0.0f;  // seconds spent in ShowLogo
    std::shared_ptr<engine::AsyncOperation> async;
    std::unique_ptr<StateMachine<State>> state;

    // The consent panel's accept button.
    void HandleAdvertisingPermission();
    void LoadNextScene();

    void Awake() override;
    void Update() override;
    void Start() override;
    virtual void Update_ShowLogo();
    virtual void Begin_LoadScene();
    virtual void InitializeFirebase();
    virtual void LoadSceneByIndex();
    virtual void Begin_StartScene();

    // The analytics service and its dependency check; the game's own unless set (tests).
    static void SetFirebase(std::shared_ptr<platform::firebase::IFirebaseApp> app,
                            std::shared_ptr<platform::firebase::IAnalytics> analytics);
    // Whether analytics has been switched on in this run (tests).
    static bool TrackingStarted() { return trackingStarted_; }

protected:
    void SetBar(float value);
    Quorvale::RemoteConfig::RemoteConfigObject GdprSettings;

private:
    engine::Routine WaitForRemoteValues();
    void AskConsentSwitch();
    engine::Routine GeneralLoad();
    void ShowConsentPanel();
    void ConsentGatePassed();
    // Runs on the main loop with the dependency check's answer.
    static void DependenciesChecked(int status);
    static void StartTrackingWhenAllowed();

    static inline int dependencyStatus_ = -1;  // -1 until the check answers
    SALTREIGN_RESET_MEMBER(dependencyStatus_, dependencyStatus_ = -1);
    static inline bool consentSettled_ = false;
    SALTREIGN_RESET_MEMBER(consentSettled_, consentSettled_ = false);
    static inline bool trackingStarted_ = false;
    SALTREIGN_RESET_MEMBER(trackingStarted_, trackingStarted_ = false);
    // The next run asks the platform's own services again.
    static inline std::shared_ptr<platform::firebase::IFirebaseApp> app_;
    SALTREIGN_RESET_MEMBER_IN(Services, app_, app_.reset());
    static inline std::shared_ptr<platform::firebase::IAnalytics> analytics_;
    SALTREIGN_RESET_MEMBER_IN(Services, analytics_, analytics_.reset());
};

SALTREIGN_ENUM(Initialization::State, "Initialization.State",
               {Initialization::State::ShowLogo, "ShowLogo"},
               {Initialization::State::LoadScene, "LoadScene"},
               {Initialization::State::StartScene, "StartScene"})
