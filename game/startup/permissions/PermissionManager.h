#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/core/StaticMember.h"
#include "platform/android/IAndroidPlatform.h"

// The persistent service over the game's Android permission plug-in. `Instance()` makes the
// scene object "PermissionManager" on first use (the plug-in addresses its answers to that
// object) and keeps it across scene loads. One caller waits for each kind of answer at a time:
// a second check or request replaces the first caller, who is never answered. An answer counts
// as granted only when it is exactly "PERMISSION_GRANTED".
class PermissionManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "PermissionManager";
    static constexpr const char* kPluginClass = "com.tindrel.androidpermissions.PermissionManager";

    static PermissionManager* Instance();

    std::function<void(bool)> PermissionCheckCallback;
    std::function<void(bool)> PermissionRequestCallback;

    void Initialize();
    bool CheckPermission(const std::string& permission);
    void CheckPermissionAsync(const std::string& permission, std::function<void(bool)> callback);
    void RequestPermission(const std::string& permission, std::function<void(bool)> callback);

    // The plug-in's answers.
    void permissionCheckCallbackInternal(const std::string& message);
    void permissionRequestCallbackInternal(const std::string& message);

    // The plug-in's platform; the game's own unless set (tests). Forgets the instance.
    static void SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform);

private:
    static inline engine::Ref<PermissionManager> instance_;
    SALTREIGN_RESET_MEMBER_IN(Services, instance_, instance_ = nullptr);
    static inline std::shared_ptr<platform::android::IAndroidPlatform> platform_;
    SALTREIGN_RESET_MEMBER_IN(Services, platform_, platform_.reset());
    std::shared_ptr<platform::android::IAndroidPlatform> permissionManagerClass;
};
