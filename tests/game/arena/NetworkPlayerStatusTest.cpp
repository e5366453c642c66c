// A match ship's nameplate: where it sits for a viewport point, how the islands' cover fades
// it, and how its bars play a broadside's prediction out and hold the server's figures (and the
// death) until the prediction ends.
#include "game/arena/ui/NetworkPlayerStatus.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace {

using namespace Tindrel::Networking;

TEST(NetworkPlayerStatusPlacement, PlatesSitOnScreenOrOnTheBorderAndShrinkWithDistance) {
    const struct {
        const char* what;
        engine::Vector3 viewport;
        bool offScreen;
        float x, y;
    } cases[] = {
        {"the centre", {0.5f, 0.5f, 10}, false, 0, 0},
        {"0.5 off the centre is still on screen", {1.0f, 0.0f, 10}, false, 640, -360},
        {"right of the screen", {1.5f, 0.5f, 10}, true, 0.89f * 640, 0},
        // All three coordinates negated: (-0.75, -0.5), pushed to the border at (-0.5, -0.4).
        {"behind the camera", {0.75f, 0.5f, -10}, true, -0.89f * 640, 0.67f * (72 - 360)},
        {"far below", {0.5f, -1.5f, 10}, true, 0, -0.67f * 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = NetworkPlayerStatus::Place(c.viewport, 1280, 720);
        EXPECT_EQ(p.offScreen, c.offScreen);
        EXPECT_NEAR(p.anchored.x, c.x, 1e-3f);
        EXPECT_NEAR(p.anchored.y, c.y, 1e-3f);
    }
    EXPECT_NEAR(NetworkPlayerStatus::Place({1.5f, 0.5f, 10}, 1280, 720).arrowAngle, -90.0f, 1e-3f)
        << "the arrow points right";
    EXPECT_FLOAT_EQ(NetworkPlayerStatus::PlateScale(0), 1.0f);
    EXPECT_FLOAT_EQ(NetworkPlayerStatus::PlateScale(45), 0.4f);
    EXPECT_FLOAT_EQ(NetworkPlayerStatus::PlateScale(300), 0.4f);

    const struct {
        int hidden;
        std::optional<bool> shown;
        float alpha;
    } sight[] = {{0, true, 1},     {1, true, 0.75f}, {2, true, 0.5f},
                 {3, true, 0.25f}, {4, false, 0},    {5, std::nullopt, 0}};
    for (const auto& c : sight) {
        SCOPED_TRACE(c.hidden);
        EXPECT_EQ(NetworkPlayerStatus::SightOf(c.hidden).shown, c.shown);
        EXPECT_FLOAT_EQ(NetworkPlayerStatus::SightOf(c.hidden).alpha, c.alpha);
    }
}

class NetworkPlayerStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* ship = engine::GameObject::Create("Ship");
        health_ = ship->AddComponent<NetworkHealth>();
        health_->StartHealth = 100;
        health_->ResetHealth();
        plate_ = ship->AddComponent<NetworkPlayerStatus>();
        plate_->Initialize(health_);
    }
    engine::EngineTestHarness engine_;
    NetworkHealth* health_ = nullptr;
    NetworkPlayerStatus* plate_ = nullptr;
    engine::LogCapture log_;
};

TEST_F(NetworkPlayerStatusTest, AServerReportIsHeldUntilItsPredictionEndsAndADeathRunsThen) {
    int deaths = 0;
    auto death = [&] { ++deaths; };
    // Without a prediction the report shows at once, and so does its death.
    health_->TakeServerDamage(90, 5, death);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(plate_->serverFill, 0.9f);

    // A prediction of 30 over 3 balls at 150 units: it ends after 1 s, or 0.5 s after a ball.
    health_->TakeLocalDamage({100, 30, 3, 150});
    health_->TakeLocalHit(100);
    EXPECT_FLOAT_EQ(plate_->simulatedHealth, 80);
    EXPECT_FLOAT_EQ(plate_->predictedFill, 0.8f) << "the bars drain as the balls land";
    health_->TakeServerDamage(0, 100, death);
    EXPECT_EQ(deaths, 1) << "held while the shot is shown";
    EXPECT_FLOAT_EQ(plate_->serverFill, 0.9f);
    health_->TakeLocalHit(100);
    EXPECT_FLOAT_EQ(plate_->predictedFill, 0.7f);
    engine_.StepSeconds(0.6f);
    EXPECT_EQ(deaths, 2) << "0.5 s after the first ball";
    EXPECT_FLOAT_EQ(plate_->serverFill, 0.0f);
    EXPECT_TRUE(plate_->history.empty());
    engine_.StepSeconds(1.0f);
    EXPECT_EQ(deaths, 2) << "the second end finds nothing";
}

TEST_F(NetworkPlayerStatusTest, TwoPredictionsResyncOnlyAtTheLastEndAndAGonePlateRunsItsDeaths) {
    int deaths = 0;
    health_->TakeLocalDamage({100, 20, 2, 75});   // ends after 0.5 s
    health_->TakeLocalDamage({200, 20, 2, 300});  // after 2 s
    health_->TakeServerDamage(80, 100, {});
    health_->TakeServerDamage(60, 200, [&] { ++deaths; });
    engine_.StepSeconds(0.7f);
    EXPECT_EQ(plate_->history.size(), 1u);
    EXPECT_FLOAT_EQ(plate_->serverFill, 1.0f) << "another prediction is still in flight";
    EXPECT_EQ(deaths, 0);
    engine::Object::Destroy(plate_);
    engine_.Step();
    EXPECT_EQ(deaths, 1) << "a plate that goes runs the death it held";

    // A prediction the server never confirms leaves the health once its shot is shown.
    health_->TakeLocalDamage({250, 10, 1, 15});
    auto* again = health_->gameObject()->AddComponent<NetworkPlayerStatus>();
    again->Initialize(health_);
    health_->TakeLocalDamage({260, 10, 1, 15});
    engine_.StepSeconds(0.2f);
    ASSERT_EQ(health_->history.size(), 1u) << "the shown one went";
    EXPECT_EQ(health_->history[0].TimeStamp, 250);
    engine::Object::Destroy(again);
    engine_.Step();
    health_->TakeServerDamage(10, 300, [&] { ++deaths; });
    EXPECT_EQ(deaths, 2) << "no plate: at once";
}

}  // namespace
