/*
 * Checks the storage permission once at scene start and, if it is missing, asks either through the
 * explanation pop-up or directly, depending on a stored flag.
 */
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
    // The answer is ignored here; the next start checks the permission anew.
    PermissionManager::Instance()->RequestPermission(platform::android::kWriteExternalStorage,
                                                     [](bool) {});
}

}  // namespace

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
    // The pop-up receives the request as its callback, so nothing is requested yet.
    if (auto* p = popup.Get()) p->ShowPopup(RequestStorage);
    engine::Log::Info("Permission Dialog is available");
    // Stored without waiting for an answer: a player who quits at the dialog gets the direct
    // request next time.
    engine::PlayerPrefs::SetInt(kDialogShown, 1);
}
