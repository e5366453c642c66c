/*
 * Carries permission questions to the platform and brings its text answers back to the waiting
 * callback. Instance creates and initialises the object; the asynchronous calls store the callback
 * first and then ask, and the two internal methods pass the answer to a shared helper that turns
 * it into a bool. Checks and requests have separate slots, so one of each can be pending together.
 */
#include "game/startup/permissions/PermissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/services/PlatformServices.h"

PermissionManager* PermissionManager::Instance() {
    if (PermissionManager* live = instance_.Get()) return live;
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(go);
    auto* manager = go->AddComponent<PermissionManager>();
    instance_ = engine::Ref<PermissionManager>(manager);
    manager->Initialize();
    return manager;
}

void PermissionManager::SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform) {
    platform_ = std::move(platform);
    // An existing instance keeps the platform it took in Initialize, so it is forgotten here and
    // the next Instance call makes one that uses the new platform.
    instance_ = {};
}

void PermissionManager::Initialize() {
    permissionManagerClass = platform_ ? platform_ : platform::PlatformServices::Shared().android;
}

bool PermissionManager::CheckPermission(const std::string& permission) {
    return permissionManagerClass && permissionManagerClass->CheckPermission(permission);
}

void PermissionManager::CheckPermissionAsync(const std::string& permission,
                                             std::function<void(bool)> callback) {
    PermissionCheckCallback = std::move(callback);
    if (!permissionManagerClass) return;
    // The answer may come after this object is destroyed; going through the reference drops such a
    // late answer.
    engine::Ref<PermissionManager> self(this);
    permissionManagerClass->CheckPermissionAsync(permission, [self](const std::string& message) {
        if (auto* me = self.Get()) me->permissionCheckCallbackInternal(message);
    });
}

void PermissionManager::RequestPermission(const std::string& permission,
                                          std::function<void(bool)> callback) {
    PermissionRequestCallback = std::move(callback);
    if (!permissionManagerClass) return;
    engine::Ref<PermissionManager> self(this);
    permissionManagerClass->RequestPermission(permission, [self](const std::string& message) {
        if (auto* me = self.Get()) me->permissionRequestCallbackInternal(message);
    });
}

namespace {

void Answer(std::function<void(bool)>& slot, const std::string& message) {
    // The slot is emptied before the call, so a callback that starts another check or request can
    // store its successor there without having it wiped afterwards.
    std::function<void(bool)> callback = std::move(slot);
    slot = nullptr;
    if (callback) callback(message == platform::android::kPermissionGranted);
}

}  // namespace

void PermissionManager::permissionCheckCallbackInternal(const std::string& message) {
    Answer(PermissionCheckCallback, message);
}

void PermissionManager::permissionRequestCallbackInternal(const std::string& message) {
    Answer(PermissionRequestCallback, message);
}
