/*
 * Runs the base class's OnEnable first, then applies the fixed test id and speed.
 */
#include "game/net/match/testpages/NetworkInterpolationTest.h"

namespace Tindrel::Networking {

void NetworkInterpolationTest::OnEnable() {
    NetworkSyncTransform::OnEnable();
    Initialize(kSyncId);
    baseSpeed = kBaseSpeed;
}

}  // namespace Tindrel::Networking
