// The network test page's ball: only the peer that owns it steers it, with W/S up and down and
// A/D left and right, the second key of a pair winning when both are held.
#include "game/net/testpages/BallController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkPlayer.h"

namespace ball_controller_test {
namespace {

using engine::KeyCode;
using engine::Vector3;
using Tindrel::Networking::BallController;
using Tindrel::Networking::NetworkEntity;
using Tindrel::Networking::NetworkPlayer;

class BallControllerTest : public ::testing::Test {
protected:
    BallControllerTest() { engine::Input::SetSource(&script); }
    // The destructor body runs before the members are destroyed, so Input lets go of script while
    // it still exists.
    ~BallControllerTest() override { engine::Input::SetSource(nullptr); }

    // The owner is set before the controller is added, so the controller finds an owned entity
    // from its first frame on. The flag ours alone decides whether the keys count.
    BallController* Ball(bool ours) {
        engine::GameObject* go = engine::GameObject::Create("Ball");
        auto* entity = go->AddComponent<NetworkEntity>();
        entity->owner = std::make_shared<NetworkPlayer>("user", "1", ours, "Captain");
        return go->AddComponent<BallController>();
    }

    engine::ScriptedInput script;
    // Each step lasts a quarter of a second.
    engine::EngineTestHarness engine{0.25f};
};

TEST_F(BallControllerTest, TheOwnersKeysSteerItAndTheSecondKeyOfAPairWins) {
    BallController* ball = Ball(true);
    engine.Step();
    // Frames are counted from here. W and D go down at once; S and A join them two frames later
    // without W and D being released, so both keys of each pair are then held.
    const int now = script.currentFrame();
    script.At(now).KeyDown(KeyCode::W).KeyDown(KeyCode::D);
    script.At(now + 2).KeyDown(KeyCode::S).KeyDown(KeyCode::A);
    script.At(now + 4).KeyUp(KeyCode::W).KeyUp(KeyCode::D).KeyUp(KeyCode::S).KeyUp(KeyCode::A);
    // Two steps make 0.5 seconds, and 1.5 units a second for that time gives 0.75 on each axis.
    engine.Step(2);
    EXPECT_EQ(ball->speedVector, Vector3(1.5f, 1.5f, 0.0f)) << "up and to the right";
    EXPECT_EQ(ball->transform()->position(), Vector3(0.75f, 0.75f, 0.0f)) << "for half a second";
    engine.Step(2);
    EXPECT_EQ(ball->speedVector, Vector3(1.5f, -1.5f, 0.0f)) << "S over W, D over A";
    engine.Step();
    EXPECT_EQ(ball->speedVector, Vector3(0.0f, 0.0f, 0.0f)) << "no key, no way";
}

TEST_F(BallControllerTest, AnotherPeersBallIgnoresTheKeys) {
    BallController* ball = Ball(false);
    engine.Step();
    // The same key moves the ball in the test above, so the unchanged position is due to the owner
    // alone.
    script.At(script.currentFrame()).KeyDown(KeyCode::W);
    engine.Step(3);
    EXPECT_EQ(ball->transform()->position(), Vector3(0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace ball_controller_test
