// The real battle as a player meets it: every control of the battle screen on the 1280 x 720
// screen and reachable by a finger, and each wire from a control, the camera or a hit to what
// the player sees (the cone, the target, the shakes and flashes, the bars, the statistics).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/account/Account.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/damage/BossSliderUI.h"
#include "game/ships/damage/DamageUIFX.h"
#include "game/ships/damage/EnemyStatusFollow.h"
#include "game/ships/weapons/FiringConeFx.h"
#include "game/ships/weapons/PlayerFireable.h"
#include "tests/game/mainroad/RoadBattle.h"

namespace battle_controls_test {
namespace {

using engine::Vector3;

// Runs a real battle twice: once to look at the screen's controls, once to follow signals from
// input and damage to what is displayed. The second test starts a single battle and walks a table
// of named checks over it in order, with nothing reset in between. Ship speed, firing side, enemy
// positions and hull damage therefore carry over from one check to the next, and the targeting
// check relies on the starboard turn made before it. Event handlers attached at the start collect
// ships in range and rams while the engine steps, and the checks read those lists later.
class BattleControlsTest : public road::RoadBattle {
protected:
    // Looks the ship up by tag on each call and gives null when there is no tagged object or it
    // has no Player component, so callers assert the result before using it.
    Player* ThePlayer() {
        engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
        return ship ? ship->GetComponent<Player>() : nullptr;
    }

    // Puts the enemy `offset` away from the player's ship, in the ship's own axes.
    static void Place(Enemy* enemy, const Player* player, Vector3 offset) {
        // Only x (to starboard) and z (ahead) of the offset are used; y is ignored and the enemy
        // takes the player's height when the ship is level. With {45, 0, 0} the enemy lands 45
        // units off the starboard side, whatever the ship's heading.
        const engine::Transform* t = player->transform();
        const Vector3 at = t->position() + t->right() * offset.x + t->forward() * offset.z;
        // The body and the transform get the same point, so physics and code reading the transform
        // agree on where the enemy is.
        enemy->GetComponent<engine::Rigidbody>()->MovePosition(at);
        enemy->transform()->SetPosition(at);
    }
};

// Every control a player needs is on the screen, and a finger at its centre reaches it; no
// shown rectangle of the battle's screens lies outside the screen.
TEST_F(BattleControlsTest, TheControlsLieOnTheScreenAndTakeAFinger) {
    // The size is set before the battle starts, so the screens are laid out for it from their
    // first frame.
    engine::Screen::SetResolution(1280, 720);
    StartBattle();
    engine.Step(5);
    for (const char* control : {"Fire", "Cannonball", "Fireball", "Chain", "Scatter", "MortarBall",
                                "Sail1", "Sail2", "Brake", "ControlToggle", "CameraPanel", "Dash",
                                "Quit", "TurnLeft", "TurnRight", "TurnLock"}) {
        EXPECT_EQ(road::Finger::Blocked(control), "") << control;
    }
    // Either steering layout is enough, because only one of them needs to be up.
    EXPECT_TRUE(Shown("SteeringWheel") || Shown("SteerLeft")) << "one steering layout shows";

    const int checked = OnScreen(1280, 720);
    // The count keeps the rectangle check from passing merely because hardly anything was shown.
    EXPECT_GT(checked, 20);
}

// One battle, each wire in turn.
TEST_F(BattleControlsTest, EachWireOfTheBattleReachesWhatThePlayerSees) {
    // Ships ram once the story has begun.
    beforeLoad = [] { Account::Instance()->SetCurrentStoryQuestIndex(1); };
    // The hook above has to be in place before this call, since it sets the quest index ahead of
    // the load.
    StartBattle();
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    std::vector<Enemy*> enemies = Afloat();
    // Later checks index enemies 0 and 1 and expect two follow bars, so any other number stops the
    // test here.
    ASSERT_EQ(enemies.size(), 2u);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    std::vector<engine::Transform*> inRange;
    EventManager::OnShipInFiringRange.Add(
        [&](engine::Transform* ship, float) { inRange.push_back(ship); });
    std::vector<float> rams;
    EventManager::OnShipRammed.Add([&](float intensity) { rams.push_back(intensity); });

    // Each check is a void function of its own, so a failed ASSERT leaves only that check and the
    // remaining ones still run.
    const struct {
        const char* wire;
        std::function<void()> check;
    } wires[] = {
        {"the cone under the ship shows the side that bears",
         [&] {
             FiringConeFx* cone = player->firingConeFx.Get();
             ASSERT_NE(cone, nullptr);
             EXPECT_EQ(cone->transform()->parent(), player->transform());
             // Under sail (the camera turns with a moving ship) the quick turn swings it to
             // starboard: the right broadside bears.
             Press("Sail1");
             Press("Sail2");
             // Waits for more than a fifth of the ship's Speed, for at most 150 steps: with a
             // Speed of 10 the turn begins above 2.
             EXPECT_TRUE(engine.StepUntil(
                 [&] { return player->currentSpeed > 0.2f * player->Speed; }, 150));
             Press("TurnRight");
             EXPECT_TRUE(
                 engine.StepUntil([&] { return player->curFireDirection == SlotType::Right; }, 90));
             EXPECT_EQ(cone->CurrentFireDirection(), SlotType::Right);
             EXPECT_TRUE(cone->RightCone->activeSelf());
             EXPECT_FALSE(cone->LeftCone->activeSelf());
             // The alpha is polled for up to 90 steps rather than read once, which leaves time for
             // a gradual rise.
             EXPECT_TRUE(engine.StepUntil([&] { return cone->CurrentAlpha() > 0.7f; }, 90))
                 << "seen along the side it is bright";
         }},
        {"an enemy inside the cone becomes the target",
         [&] {
             // The starboard broadside bears after the previous check, so the first enemy goes 45
             // units out on that side and the second 200 units out to port, leaving one candidate.
             Place(enemies[0], player, {45.0f, 0.0f, 0.0f});
             Place(enemies[1], player, {-200.0f, 0.0f, 0.0f});
             engine.Step(3);
             EXPECT_TRUE(player->HasTarget());
             ASSERT_FALSE(inRange.empty());
             // Ships may have been reported earlier in the battle, so only the latest report is
             // compared.
             EXPECT_EQ(inRange.back(), enemies[0]->transform());
             for (const auto& group : player->fireables) {
                 // Fireables of another type have no curTarget to compare here and are skipped.
                 if (auto* fireable = dynamic_cast<PlayerFireable*>(group.Get())) {
                     EXPECT_EQ(fireable->curTarget.Get(), enemies[0]->transform());
                 }
             }
         }},
        {"a hull hit shakes the camera and flashes the edge it came from",
         [&] {
             DamageUIFX* fx = DamageUIFX::Instance;
             ASSERT_NE(fx, nullptr);
             Health* hull = player->health();
             // A point one unit to starboard of the ship's centre, passed as the place of the hit
             // to give it a side.
             const Vector3 side = player->transform()->position() + player->transform()->right();
             hull->TakeDamage(5.0f, ProjectileType::Cannonball, side, enemies[0]->transform(),
                              nullptr);
             engine.Step(2);
             hull->TakeDamage(5.0f, ProjectileType::Cannonball, side, enemies[0]->transform(),
                              nullptr);
             engine.Step(3);
             // Rest is taken as local position zero, so any offset from it counts as shake.
             EXPECT_GT(camera->transform()->localPosition().Magnitude(), 0.0f) << "shaken";
             float brightest = 0.0f;
             // Takes the highest alpha among the edges, so one visible edge is enough.
             for (const auto& edge : fx->DamageFx)
                 brightest = std::max(brightest, edge.DamageFxImage->color().a);
             EXPECT_GT(brightest, 0.0f) << "an edge flashed";
         }},
        {"a ram raises ShipRammed",
         [&] {
             engine.StepSeconds(1.5f);
             Place(enemies[0], player, {0.0f, 0.0f, 4.0f});
             engine.Step(5);
             EXPECT_FALSE(rams.empty());
         }},
        {"the follow bar sits at the hull's offset and names the ship and its level",
         [&] {
             int bars = 0;
             for (auto* bar : engine::Object::FindObjectsOfType<EnemyStatusFollow>()) {
                 // Bars with no target, or whose target is not an Enemy, are left out of the
                 // count.
                 auto* enemy = bar->Target() ? bar->Target()->GetComponent<Enemy>() : nullptr;
                 if (!enemy) continue;
                 ++bars;
                 EXPECT_EQ(bar->verticaloffset, enemy->ShipInfo->StatusUIOffset);
                 ASSERT_FALSE(bar->TargetName.empty());
                 EXPECT_EQ(bar->TargetName.front()->text(), enemy->Data->UIFriendlyName);
                 EXPECT_FALSE(enemy->Data->UIFriendlyName.empty());
                 ASSERT_FALSE(bar->Level.empty());
                 // A ship the encounter gave no level shows level 1.
                 EXPECT_EQ(bar->Level.front()->text(), std::to_string(std::max(1, enemy->Level())));
                 EXPECT_NE(bar->Level.front()->text(), "0");
             }
             EXPECT_EQ(bars, 2);
         }},
        {"a registered boss fills the boss bar",
         [&] {
             auto* slider = engine::Object::FindObjectOfType<BossSliderUI>();
             ASSERT_NE(slider, nullptr);
             // The boss mark and the damage both come before RegisterEnemy, so the ship is already
             // a wounded boss when it is announced.
             enemies[1]->IsBoss = true;
             Health* hull = enemies[1]->health();
             hull->TakeDamage(hull->StartHealth * 0.25f, ProjectileType::Cannonball,
                              enemies[1]->transform()->position(), player->transform(), nullptr);
             EventManager::RegisterEnemy(enemies[1]->transform());
             engine.Step(2);
             // The expected fill comes from the hull's own health, not a fixed 0.75, so it still
             // holds if the hull loses more or less than the quarter asked for.
             EXPECT_NEAR(slider->BossSlider->fillAmount(),
                         hull->CurrentHealth() / hull->StartHealth, 1e-4f);
             // Without this, an undamaged hull and a full bar would agree at 1 and prove nothing.
             EXPECT_LT(slider->BossSlider->fillAmount(), 1.0f);
             EXPECT_EQ(slider->BossName->text(), "Enemy Boss: " + enemies[1]->Data->UIFriendlyName);
         }},
        {"a salvo through the fire button counts cannon_normal",
         [&] {
             auto& stats = Quorvale::SocialPlatforms::PlayerStatsManager::Instance();
             // The statistic may already be above zero, so the check is on the difference: 3
             // before the salvo must be 4 after it.
             const auto before = stats.GetStat("cannon_normal");
             engine.StepSeconds(4.0f);  // reloaded
             int salvos = 0;
             // Attached after the reload wait and just before the press, so cooldown changes from
             // the wait are not counted as salvos.
             EventManager::OnCooldownChanged.Add([&](float, float) { ++salvos; });
             Press("Fire");
             engine.Step(2);
             EXPECT_EQ(salvos, 1) << "the broadside fired";
             EXPECT_EQ(stats.GetStat("cannon_normal"), before + 1);
         }},
    };
    for (const auto& wire : wires) {
        // Adds the check's name to any failure reported inside it.
        SCOPED_TRACE(wire.wire);
        wire.check();
    }
}

}  // namespace
}  // namespace battle_controls_test
