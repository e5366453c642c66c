#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"

namespace Quorvale {

// A global identifier with per-platform forms. Only the global form is used.
class PlatformID {
public:
    enum class Platform : int { Android = 0, Iphone = 1, windowsPhone = 2 };

    struct ID {
        std::string Id;
        PlatformID::Platform Platform = PlatformID::Platform::Android;

        SALTREIGN_RECORD("ID", Id, Platform)
    };

    std::string GlobalId;
    std::vector<ID> platformID;

    // GlobalId; the per-platform entries are not consulted.
    const std::string& GetId() const { return GlobalId; }

    SALTREIGN_RECORD("PlatformID", GlobalId, platformID)

private:
    // The platform this build runs on: always Android.
    static bool CurrentPlatform(Platform& platform) {
        platform = Platform::Android;
        return true;
    }
};

}  // namespace Quorvale
