// A match ship's nameplate: where it sits for a viewport point, how the islands' cover fades
// it, and how its bars play a broadside's prediction out and hold the server's figures (and the
// death) until the prediction ends; the plate's name, flag and status icons; the match hull's
// burning sails and sight points.
#include "game/arena/ui/NetworkPlayerStatus.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Texture2D.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/ui/NetworkShipInfo.h"
#include "game/ships/damage/StatusEffect.h"

namespace network_player_status_test {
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
        // On screen, the offset from the centre is multiplied by the screen size: 1.0 gives 0.5 *
        // 1280 = 640. Off screen, the offset is first scaled until its larger part is 0.5, then
        // drawn in by 0.89 across and 0.67 down. Behind the camera, (-1.25, -1) shrinks by 0.4 to
        // (-0.5, -0.4), which gives -569.6 and -192.96.
        const auto p = NetworkPlayerStatus::Place(c.viewport, 1280, 720);
        EXPECT_EQ(p.offScreen, c.offScreen);
        EXPECT_NEAR(p.anchored.x, c.x, 1e-3f);
        EXPECT_NEAR(p.anchored.y, c.y, 1e-3f);
    }
    EXPECT_NEAR(NetworkPlayerStatus::Place({1.5f, 0.5f, 10}, 1280, 720).arrowAngle, -90.0f, 1e-3f)
        << "the arrow points right";
    EXPECT_FLOAT_EQ(NetworkPlayerStatus::PlateScale(0), 1.0f);
    // The scale reaches its floor of 0.4 by a distance of 45 and stays there, so a ship at 300
    // still has a readable plate.
    EXPECT_FLOAT_EQ(NetworkPlayerStatus::PlateScale(45), 0.4f);
    EXPECT_FLOAT_EQ(NetworkPlayerStatus::PlateScale(300), 0.4f);

    const struct {
        int hidden;
        std::optional<bool> shown;
        float alpha;
    } sight[] = {{0, true, 1},     {1, true, 0.75f}, {2, true, 0.5f},
                 {3, true, 0.25f}, {4, false, 0},    {5, std::nullopt, 0}};
    // Each hidden point takes a quarter off the alpha, so 3 hidden leave 0.25. Four, the number of
    // sight points a hull gets, hide the plate. A count of 5 leaves `shown` empty, which is
    // neither shown nor hidden.
    for (const auto& c : sight) {
        SCOPED_TRACE(c.hidden);
        EXPECT_EQ(NetworkPlayerStatus::SightOf(c.hidden).shown, c.shown);
        EXPECT_FLOAT_EQ(NetworkPlayerStatus::SightOf(c.hidden).alpha, c.alpha);
    }
}

// The health and its plate sit on one ship. The tests drive the health and read the result from
// the plate, so they cover the link that `Initialize` makes between the two.
class NetworkPlayerStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* ship = engine::GameObject::Create("Ship");
        health_ = ship->AddComponent<NetworkHealth>();
        // The start health is set before the reset, and the reset comes before the plate is
        // attached, so the plate begins with a full 100.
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
    // Each ball takes 30 / 3 = 10. The count starts from the server's 90, so the first ball leaves
    // 80 and the second 70.
    health_->TakeLocalHit(100);
    EXPECT_FLOAT_EQ(plate_->simulatedHealth, 80);
    EXPECT_FLOAT_EQ(plate_->predictedFill, 0.8f) << "the bars drain as the balls land";
    // The report carries the prediction's time stamp, 100, and arrives while that prediction is
    // open. Both its figure and its death wait.
    health_->TakeServerDamage(0, 100, death);
    EXPECT_EQ(deaths, 1) << "held while the shot is shown";
    EXPECT_FLOAT_EQ(plate_->serverFill, 0.9f);
    health_->TakeLocalHit(100);
    EXPECT_FLOAT_EQ(plate_->predictedFill, 0.7f);
    // 0.6 seconds is past the 0.5 that follows a ball but short of the full second of flight, so
    // it is the hit that ends the prediction here.
    engine_.StepSeconds(0.6f);
    EXPECT_EQ(deaths, 2) << "0.5 s after the first ball";
    EXPECT_FLOAT_EQ(plate_->serverFill, 0.0f);
    EXPECT_TRUE(plate_->history.empty());
    // This passes the end set by the flight time as well. The entry is already gone by then, so
    // the death must not run a second time.
    engine_.StepSeconds(1.0f);
    EXPECT_EQ(deaths, 2) << "the second end finds nothing";
}

TEST_F(NetworkPlayerStatusTest, TwoPredictionsResyncOnlyAtTheLastEndAndAGonePlateRunsItsDeaths) {
    int deaths = 0;
    // The flight time is the distance over 150 units a second: 75 / 150 = 0.5 and 300 / 150 = 2
    // seconds.
    health_->TakeLocalDamage({100, 20, 2, 75});   // ends after 0.5 s
    health_->TakeLocalDamage({200, 20, 2, 300});  // after 2 s
    health_->TakeServerDamage(80, 100, {});
    health_->TakeServerDamage(60, 200, [&] { ++deaths; });
    // At 0.7 seconds the first prediction has ended and left the history, but the second runs
    // until 2. Showing the report of 80 now would disturb the bars in the middle of that shot, so
    // the fill stays at 1.
    engine_.StepSeconds(0.7f);
    EXPECT_EQ(plate_->history.size(), 1u);
    EXPECT_FLOAT_EQ(plate_->serverFill, 1.0f) << "another prediction is still in flight";
    EXPECT_EQ(deaths, 0);
    engine::Object::Destroy(plate_);
    // The count is read after a step, which gives the requested destruction its turn. The plate
    // must hand over the held death as it goes, or the ship would never die.
    engine_.Step();
    EXPECT_EQ(deaths, 1) << "a plate that goes runs the death it held";

    // A prediction the server never confirms leaves the health once its shot is shown.
    health_->TakeLocalDamage({250, 10, 1, 15});
    auto* again = health_->gameObject()->AddComponent<NetworkPlayerStatus>();
    again->Initialize(health_);
    health_->TakeLocalDamage({260, 10, 1, 15});
    // A distance of 15 is flown in 0.1 seconds, so 0.2 is enough to end prediction 260. Number 250
    // was never shown by this plate and remains.
    engine_.StepSeconds(0.2f);
    ASSERT_EQ(health_->history.size(), 1u) << "the shown one went";
    EXPECT_EQ(health_->history[0].TimeStamp, 250);
    engine::Object::Destroy(again);
    engine_.Step();
    // With the second plate gone as well, nothing can hold the report, so its death runs inside
    // this call.
    health_->TakeServerDamage(10, 300, [&] { ++deaths; });
    EXPECT_EQ(deaths, 2) << "no plate: at once";
}

}  // namespace

namespace {

using namespace Tindrel::Networking;

// Builds the message that both the plate and the hull take for a status. The type is a plain
// number, so a test can also send one that names no effect, such as 42.
ServerMessageData Effect(int type) {
    ServerMessageData data;
    data.SetString(1, "user-1").SetInt(2, type).SetInt(3, 1);
    return data;
}

// A plate with its views, name, one flag image and the status icons' container.
struct Plate {
    engine::GameObject* root = engine::GameObject::Create("Plate");
    NetworkPlayerStatus* status = root->AddComponent<NetworkPlayerStatus>();
    engine::Text* name =
        engine::GameObject::Create("Name", root->transform())->AddComponent<engine::Text>();
    engine::Image* flag =
        engine::GameObject::Create("Flag", root->transform())->AddComponent<engine::Image>();
    Plate() {
        status->DisplayName = name;
        status->Icon.emplace_back(flag);
        // The plate's own root is the container, so a search through the root's children finds the
        // icons made for it.
        status->StatusEffectContainer = root->transform();
    }
};

TEST(NetworkPlayerStatusLooks, ANameIsPlainTextAndAFlagTheCatalogueLacksShowsNoIcon) {
    engine::EngineTestHarness engine;
    engine::LogCapture log;
    Plate plate;
    NetworkScores score;
    score.DisplayName = "<color=red>Admiral</color>";
    score.FlagID = 9999;
    plate.status->UpdateScore(score);
    EXPECT_EQ(plate.name->text(), "<color=red>Admiral</color>");
    EXPECT_FALSE(plate.name->supportRichText()) << "tags in a name are shown, not obeyed";
    EXPECT_FALSE(plate.flag->gameObject()->activeSelf()) << "no icon for an unknown flag";
    // The missing flag does not stop the update: the player still counts as set.
    EXPECT_TRUE(plate.status->playerSet);
}

TEST(NetworkPlayerStatusLooks, AStatusIconIsMadeOncePerTypeAndSomeTypesShowNone) {
    engine::EngineTestHarness engine;
    const struct {
        StatusEffectType type;
        std::optional<float> duration;
    } cases[] = {{StatusEffectType::FlamingShotsDamage, 10.0f},
                 {StatusEffectType::ChainShot_Slowed, 6.0f},
                 {StatusEffectType::SniperShot_Updated, std::nullopt},
                 {StatusEffectType::Mortar_Updated, std::nullopt},
                 {StatusEffectType::Surge, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // An empty duration marks the types without an icon. Surge's -1 is a value, so it must not
        // be mistaken for an empty one.
        EXPECT_EQ(NetworkPlayerStatus::StatusDuration(c.type), c.duration);
    }
    const engine::RegisterTemplate icon("Tests/StatusIcon", [](engine::GameObject& root) {
        auto* effect = root.AddComponent<StatusEffect>();
        effect->Icon = root.AddComponent<engine::Image>();
        // The eight entries share a single sprite, as the test counts icons and does not look at
        // their pictures.
        effect->EffectImages.assign(8, std::make_shared<engine::Sprite>());
    });
    Plate plate;
    plate.status->StatusEffectTemplate = engine::Templates::Find("Tests/StatusIcon");
    plate.status->ServerMessage_InflictStatusEffect(Effect(0));
    plate.status->ServerMessage_InflictStatusEffect(Effect(0));
    plate.status->ServerMessage_InflictStatusEffect(Effect(4));   // sniper update: no icon
    plate.status->ServerMessage_InflictStatusEffect(Effect(42));  // no such effect
    EXPECT_EQ(plate.status->statusEffects.size(), 1u) << "the second message reuses the icon";
    // The search includes inactive objects, so an extra icon that was made and then hidden would
    // be counted too.
    EXPECT_EQ(plate.root->GetComponentsInChildren<StatusEffect>(true).size(), 1u);
    plate.status->ServerMessage_ClearStatusEffect(Effect(0));
    // Nothing is checked after this: the clear of a type without an icon has only to return.
    plate.status->ServerMessage_ClearStatusEffect(Effect(6));  // never shown: nothing
}

TEST(NetworkShipInfoTest, SailsBurnUnderFlamingShotsAndAClearBeforeABurnChangesNothing) {
    engine::EngineTestHarness engine;
    auto* hull = engine::GameObject::Create("Hull");
    auto* info = hull->AddComponent<NetworkShipInfo>();
    auto* sail = engine::GameObject::Create("Sails", hull->transform())
                     ->AddComponent<engine::SkinnedMeshRenderer>();
    auto own = std::make_shared<engine::Texture2D>("Canvas", 8, 8);
    sail->SetSharedMaterial(std::make_shared<engine::Material>());
    // The texture is set through the sail's shared material, so the material has to be assigned
    // first.
    sail->sharedMaterial()->SetMainTexture(own);
    info->MeshSails.emplace_back(sail);
    info->FlamingShotsSailsTexture = std::make_shared<engine::Texture2D>("Burning", 8, 8);

    // No burn has stored a texture yet. A clear that restored one regardless would strip the sails
    // of their canvas.
    info->ServerMessage_ClearStatusEffect(Effect(0));
    EXPECT_EQ(sail->sharedMaterial()->mainTexture(), own) << "a clear before any burn";
    info->ServerMessage_InflictStatusEffect(Effect(1));
    EXPECT_EQ(sail->sharedMaterial()->mainTexture(), own) << "only flaming shots burn";
    info->ServerMessage_InflictStatusEffect(Effect(0));
    // The second burn finds the burning texture already on the sails. It must not store that as
    // their own, or the clear below would leave them burning.
    info->ServerMessage_InflictStatusEffect(Effect(0));
    EXPECT_EQ(sail->sharedMaterial()->mainTexture(), info->FlamingShotsSailsTexture);
    info->ServerMessage_ClearStatusEffect(Effect(0));
    EXPECT_EQ(sail->sharedMaterial()->mainTexture(), own) << "the sails' own texture again";
}

TEST(NetworkShipInfoTest, AnotherPlayersHullGetsFourSightPointsOnceAndTheOwnNone) {
    engine::EngineTestHarness engine;
    auto* other = engine::GameObject::Create("Other")->AddComponent<NetworkShipInfo>();
    other->NetworkAwake(false);
    // The repeated call must not add another set, which would make eight points.
    other->NetworkAwake(false);
    // Stops the test on a wrong count, since the loop below indexes four entries.
    ASSERT_EQ(other->cubes.size(), 4u);
    const float z[] = {-25, -8, 8, 25};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(other->cubes[i]->name(), "Trigger");
        EXPECT_FLOAT_EQ(other->cubes[i]->localPosition().z, z[i]);
    }
    auto* own = engine::GameObject::Create("Own")->AddComponent<NetworkShipInfo>();
    // The argument tells whether the hull is the local player's own; with true no points are made.
    own->NetworkAwake(true);
    EXPECT_TRUE(own->cubes.empty());
}

}  // namespace
}  // namespace network_player_status_test
