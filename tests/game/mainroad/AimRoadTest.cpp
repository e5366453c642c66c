// The first battle read as a player aims: the cone of the side that fires lies on the sea on that
// side and turns with the camera; a broadside's shots fly over the sea as dark balls and splash
// where they fall; a hit shows on the enemy at once, its bar drops and a number rises over it;
// and the ship under the aim mark is marked as the target. Everything here is reached by the
// player's keys and touches and looked at in what the frame drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Image.h"
#include "game/ships/control/Player.h"
#include "game/ships/control/Targetting.h"
#include "game/ships/damage/DamageInfo.h"
#include "game/ships/damage/EnemyStatusFollow.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/FiringConeMesh.h"
#include "game/ships/weapons/Projectile.h"
#include "tests/game/mainroad/RoadBattle.h"
#include "tests/game/mainroad/RoadBroadsides.h"

namespace aim_road_test {
namespace {

using engine::DrawCall;
using engine::Vector3;

// The calls of the last frame drawn.
const std::vector<DrawCall>& Frame() {
    return engine::Rendering::NullBackend()->lastFrame();
}

std::vector<const DrawCall*> Drawn(const std::string& name, DrawCall::Kind kind) {
    std::vector<const DrawCall*> out;
    for (const DrawCall& c : Frame())
        if (c.kind == kind && c.name == name) out.push_back(&c);
    return out;
}

// Where a world point is on the screen (pixels, origin bottom left); z <= 0 behind the camera.
Vector3 ScreenOf(const Vector3& world) {
    return engine::Camera::main()->WorldToScreenPoint(world);
}

float ScreenDistance(const Vector3& a, const engine::Vector2& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class AimRoadTest : public road::RoadBattle {
protected:
    void SetUp() override {
        StartBattle();
        player = engine::Object::FindObjectOfType<Player>();
        ASSERT_NE(player, nullptr);
        engine.Step(30);
    }

    // The cone drawn this frame: its name and where its middle lies seen from the deck.
    bool ConeDrawn(std::string& name, Vector3& local, float& alpha) const {
        int drawn = 0;
        for (const char* cone : {"FrontCone", "BackCone", "LeftCone", "RightCone"}) {
            for (const DrawCall* c : Drawn(cone, DrawCall::Kind::Shape)) {
                if (!c->mesh || c->mesh->vertexCount() == 0) continue;
                ++drawn;
                name = cone;
                local = player->transform()->InverseTransformPoint(c->bounds.center);
                alpha = c->color.a;
            }
        }
        return drawn == 1;
    }

    // The camera's heading seen from the deck (0 ahead, 90 to starboard).
    float CameraBearing() const {
        return engine::Mathf::DeltaAngle(player->transform()->eulerAngles().y,
                                         engine::Camera::main()->transform()->eulerAngles().y);
    }

    // Sets sail (the camera turns only with a ship under way) and swipes the camera across the
    // sea until it looks out to starboard.
    bool TurnTheCameraToStarboard() {
        if (!finger.Tap("Sail1")) return false;
        engine.Step(60);
        for (int i = 0; i < 40; ++i) {
            const float error = 90.0f - CameraBearing();
            if (std::fabs(error) < 15.0f && player->curFireDirection == SlotType::Right) break;
            if (!finger.Swipe("CameraPanel", {std::clamp(error, -40.0f, 40.0f), 0.0f}, 4))
                return false;
            engine.Step(20);
        }
        return player->curFireDirection == SlotType::Right;
    }

    // The shots of the player's broadsides in flight.
    static std::vector<Projectile*> PlayersShots() {
        std::vector<Projectile*> out;
        for (Projectile* p : engine::Object::FindObjectsOfType<Projectile>())
            if (p->gameObject()->activeInHierarchy() && p->FiredByPlayer &&
                p->transform()->position().y > -100.0f)
                out.push_back(p);
        return out;
    }

    Player* player = nullptr;
};

TEST_F(AimRoadTest, TheConeOfTheSideThatFiresLiesOnThatSideAndTurnsWithTheCamera) {
    // The camera looks ahead: the bow guns fire, and their cone lies ahead of the ship.
    std::string cone;
    Vector3 middle;
    float alpha = 0.0f;
    ASSERT_EQ(player->curFireDirection, SlotType::Front);
    ASSERT_TRUE(ConeDrawn(cone, middle, alpha)) << "one cone on the sea";
    EXPECT_EQ(cone, "FrontCone");
    EXPECT_GT(middle.z, 30.0f) << "the bow guns' cone lies ahead of the ship";
    EXPECT_LT(std::fabs(middle.x), 5.0f);
    EXPECT_GT(alpha, 0.2f) << "the cone can be seen";

    // Turned to starboard, the camera brings the starboard battery's cone out to starboard.
    ASSERT_TRUE(TurnTheCameraToStarboard()) << "the swipes turned the firing side";
    ASSERT_TRUE(ConeDrawn(cone, middle, alpha));
    EXPECT_EQ(cone, "RightCone");
    EXPECT_GT(middle.x, 30.0f) << "the starboard cone lies to starboard";
    EXPECT_LT(std::fabs(middle.z), 5.0f);
    EXPECT_GT(alpha, 0.2f);
}

TEST_F(AimRoadTest, ABroadsideFliesOverTheSeaAndSplashesWhereItFalls) {
    ASSERT_TRUE(TurnTheCameraToStarboard());
    const Vector3 side = player->transform()->right();
    const Vector3 from = player->transform()->position();
    ASSERT_TRUE(finger.Tap("Fire"));
    // The shots leave the starboard side, each drawn as a dark ball where it flies.
    std::vector<Vector3> lastSeen;
    int drawnShots = 0;
    bool flewOut = false;
    engine.StepUntil(
        [&] {
            const std::vector<Projectile*> shots = PlayersShots();
            if (shots.empty()) return drawnShots > 0;
            lastSeen.clear();
            for (Projectile* shot : shots) {
                const Vector3 at = shot->transform()->position();
                lastSeen.push_back(at);
                if (Vector3::Dot(at - from, side) > 40.0f) flewOut = true;
                for (const DrawCall* c : Drawn("Shot", DrawCall::Kind::Shape))
                    if (Vector3::Distance(c->bounds.center, at) < 3.0f) {
                        ++drawnShots;
                        break;
                    }
            }
            return false;
        },
        30 * 12);
    EXPECT_GT(drawnShots, 0) << "the shots in flight are drawn";
    EXPECT_TRUE(flewOut) << "the shots flew out to starboard";
    ASSERT_FALSE(lastSeen.empty());
    // Where the last shot came down, the sea sprays up.
    bool splashed = false;
    for (int i = 0; i < 10 && !splashed; ++i) {
        for (const DrawCall* c : Drawn("Splash", DrawCall::Kind::Particles)) {
            const Vector3 d = c->bounds.center - lastSeen.back();
            if (std::hypot(d.x, d.z) < 12.0f && c->bounds.max().y > 0.0f) splashed = true;
        }
        engine.Step();
    }
    EXPECT_TRUE(splashed) << "a splash above the water where the shot fell";
}

TEST_F(AimRoadTest, EveryHitShowsOnTheEnemyItsBarAndItsNumberAndTheTargetIsMarked) {
    // Each hit on an enemy, as the frames after it show it.
    struct Seen {
        Enemy* enemy;
        std::string number;  // the damage as the number over the hit shows it
        bool shown = false;
        bool burst = false;  // fire and smoke where it struck
    };
    std::vector<Seen> hits;
    int key = 0;
    for (Enemy* enemy : Afloat()) {
        enemy->health()->OnHit.Add(static_cast<const void*>(&key), [&hits, enemy](DamageInfo info) {
            if (info.Amount >= 1.0f && enemy->health()->IsAlive())
                hits.push_back({enemy, std::to_string(static_cast<int>(info.Amount))});
        });
    }
    bool marked = false;
    bool filled = false;
    // Sail at the nearest ship with the bow guns and fire until three hits have landed.
    road::SinkByKeys(
        script, engine, player,
        [&]() -> std::vector<Enemy*> {
            // A number over the ship that was hit, drawn in the frames after the hit.
            for (Seen& hit : hits) {
                for (const DrawCall* c : Drawn("ShotHit", DrawCall::Kind::Particles))
                    if (Vector3::Distance(c->bounds.center, hit.enemy->transform()->position()) <
                        15.0f)
                        hit.burst = true;
                if (hit.shown) continue;
                const Vector3 at = ScreenOf(hit.enemy->transform()->position());
                for (const DrawCall& c : Frame()) {
                    if (c.kind == DrawCall::Kind::Text && c.text == hit.number &&
                        !c.glyphs.empty() && c.glyphs.front().size >= 8 &&
                        ScreenDistance(at, c.rect.center()) < 160.0f)
                        hit.shown = true;
                }
            }
            // A ship under the aim mark is locked: the crosshair turns red and the target's
            // panel, with its name and hull, floats just above it.
            if (auto* lock = engine::Object::FindObjectOfType<Targetting>();
                lock && lock->curTarget && lock->TargetHealth &&
                lock->TargetHealth->gameObject()->activeInHierarchy()) {
                const Vector3 ship = ScreenOf(lock->curTarget->position());
                const engine::Rect panel = road::Finger::ScreenRect(*lock->TargetHealth);
                const bool red = std::any_of(Frame().begin(), Frame().end(), [](const DrawCall& c) {
                    return c.kind == DrawCall::Kind::Rect && c.name == "AimCrosshair" &&
                           c.color.r > 0.8f && c.color.g < 0.3f;
                });
                if (red && panel.center().y > ship.y && panel.center().y < ship.y + 200.0f &&
                    std::fabs(panel.center().x - ship.x) < 80.0f)
                    marked = true;
            }
            // With a ship in the cone, the reload shows as a fill from the hull outwards.
            for (FiringConeMesh* band : engine::Object::FindObjectsOfType<FiringConeMesh>()) {
                if (!band->gameObject()->activeInHierarchy() || !band->mesh()) continue;
                const auto& colours = band->mesh()->colors();
                if (!colours.empty() && colours.front().g < 0.6f) filled = true;
            }
            if (hits.size() >= 3) return {};
            return Afloat();
        },
        120.0f);
    for (Enemy* enemy : engine::Object::FindObjectsOfType<Enemy>())
        if (enemy->health()) enemy->health()->OnHit.Remove(static_cast<const void*>(&key));
    ASSERT_GE(hits.size(), 3u) << "the bow guns hit the enemy three times";
    engine.Step(20);  // the bars' fill settles
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE("hit " + std::to_string(i + 1));
        EXPECT_TRUE(hits[i].shown) << "no " << hits[i].number << " rose over the ship that was hit";
        EXPECT_TRUE(hits[i].burst) << "no fire and smoke where the shot struck";
    }
    const Seen& first = hits.front();
    const EnemyStatusFollow* bar = nullptr;
    for (const EnemyStatusFollow* b : engine::Object::FindObjectsOfType<EnemyStatusFollow>())
        if (b->Target() == first.enemy->transform()) bar = b;
    ASSERT_NE(bar, nullptr) << "the enemy that was hit has its bar";
    EXPECT_LT(bar->HealthBar.front()->fillAmount(), 0.999f) << "its bar shows the hit";
    EXPECT_NEAR(bar->HealthBar.front()->fillAmount(), first.enemy->health()->CurrentHealth01(),
                0.02f);
    EXPECT_TRUE(marked) << "the ship under the aim mark was marked as the target";
    EXPECT_TRUE(filled) << "the cone showed its reload while a ship was inside";
}

}  // namespace
}  // namespace aim_road_test
