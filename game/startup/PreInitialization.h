#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "game/foundation/core/StaticMember.h"
#include "platform/android/IAndroidPlatform.h"

// The controller of the first scene: prepares the device, makes sure the app holds the storage
// permission, initialises the save store, waits for the advertising identifier and the silent
// platform sign-in (whichever answers last), loads the local save and the cloud copy, and then
// loads the scene with build index 1 behind the loading bar once both the cloud data and the
// permission are in (whichever comes last).
//
// The identifier wait ends after "startup.advertising_id_timeout_seconds" of real time even
// when nothing answers: start-up then goes on with an empty identifier. Permission answers come
// on a platform thread, which only posts them to the main-thread queue; there they join the
// controller's own queue, which runs every frame.
class PreInitialization : public engine::Behaviour {
public:
    static constexpr const char* kStoragePermission = platform::android::kWriteExternalStorage;

    engine::Ref<engine::GameObject> PermissionRequest;
    engine::Ref<engine::GameObject> PermissionDenied;
    engine::Ref<engine::GameObject> SettingsButton;
    engine::Ref<engine::GameObject> EnableButton;
    engine::Ref<engine::Slider> slider;

    bool permissionsHandled = false;
    bool cloudDataLoaded = false;
    bool adIDLoaded = false;
    bool loginCompleted = false;
    bool subscribed = false;
    bool settingsOpened = false;
    std::shared_ptr<engine::AsyncOperation> async;
    platform::android::PermissionCallbacks RequestPermissionCallback;

    // For the panels' buttons.
    void RequestPermission();
    void GoToSettings();
    void Quit();

    // Queues an action for the controller's next frame.
    void Enqueue(std::function<void()> action);
    void HasPermission(bool granted);

    // The identifier, sign-in and cloud handlers.
    void AdIdLoaded();
    void OnSignIn(bool succeeded);
    void CloudDataLoaded();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // The platform the permission and the settings page come from; the game's own unless set.
    static void SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform);

private:
    // From the platform's thread: posts the permission answer to the main loop.
    static void PostAnswer(engine::Ref<PreInitialization> self, bool granted);
    void StartLoadScene();
    engine::Routine LoadSceneRoutine();
    engine::Routine RunQueued(std::function<void()> action);
    static platform::android::IAndroidPlatform* Android();

    std::mutex queueLock_;
    std::deque<std::function<void()>> executionQueue_;
    static inline std::shared_ptr<platform::android::IAndroidPlatform> platform_;
    SALTREIGN_RESET_MEMBER_IN(Services, platform_, platform_.reset());
};
