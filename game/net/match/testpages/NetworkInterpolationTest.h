#pragma once

#include "game/net/match/NetworkSyncTransform.h"

namespace Tindrel::Networking {

// A developers' test of the match ship synchroniser: once active it synchronises under the id
// "Woop" at a base speed of 80.
class NetworkInterpolationTest : public NetworkSyncTransform {
public:
    static constexpr const char* kSyncId = "Woop";
    static constexpr float kBaseSpeed = 80.0f;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
};

}  // namespace Tindrel::Networking
