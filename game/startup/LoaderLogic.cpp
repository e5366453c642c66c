#include "game/startup/LoaderLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/startup/permissions/PermissionManager.h"
#include "platform/android/IAndroidPlatform.h"

namespace {

constexpr const char* kDialogShown = "permissionStorageDialogShown";

void RequestStorage() {
    PermissionManager::Instance()->RequestPermission(platform::android::kWriteExternalStorage,
                                                     [](bool) {});
}

}  // namespace

bool QuorvPopupPermissionRequest::ShowPopup(std::function<void()> action) {
    Init(std::move(action));
    Open(true);
    return true;
}

void QuorvPopupPermissionRequest::Init(std::function<void()> action) {
    engine::Button* button = ProceedButton.Get();
    if (!button) {
        engine::Log::Error("No proceed button found!");
        return;
    }
    button->onClick.RemoveAllListeners();
    engine::Ref<QuorvPopupPermissionRequest> self(this);
    button->onClick.AddListener([self, action] {
        engine::Log::Info("Popup Permision Button is pressed!");
        if (action) {
            action();
            engine::Log::Info("Load Scene: Initialization");
            engine::SceneManager::LoadScene("Initialization");
        }
        if (auto* me = self.Get()) me->Open(false);
    });
}

void QuorvPopupPermissionRequest::Open(bool active) {
    gameObject()->SetActive(active);
}

void LoaderLogic::Start() {
    CheckPermissions();
}

void LoaderLogic::CheckPermissions() {
    engine::Log::Info("CheckingPermissions");
    const bool granted =
        PermissionManager::Instance()->CheckPermission(platform::android::kWriteExternalStorage);
    engine::Log::Info(std::string("Already Granted: ") + (granted ? "True" : "False"));
    if (granted) return;
    if (engine::PlayerPrefs::GetInt(kDialogShown, 0) != 0) {
        engine::Log::Info(
            "Request permission without explanation dialog on every start, until user completely "
            "blocks it or allows it.");
        RequestStorage();
        return;
    }
    if (auto* p = popup.Get()) p->ShowPopup(RequestStorage);
    engine::Log::Info("Permission Dialog is available");
    engine::PlayerPrefs::SetInt(kDialogShown, 1);
}
