/*
 * Exercises the mortar strike, the bomb bay, the falling mover its bombs carry, and the oriented
 * bounds box that gives a large ship its nearest point. A strike is assembled inactive, activated,
 * stepped once and then fired with a mask, damage, an optional aim, a flight time and a radius.
 * When the flight ends it damages targets by their distance from it, and the tests read the loss
 * from the targets' Health. Simulated frames drive the timing, and the layers must exist before
 * masks are built by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/MoveInDirection.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/BoundsBox.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/BombDrop.h"
#include "game/ships/weapons/Mortar.h"
#include "game/ships/weapons/PathShell.h"
#include "game/ships/weapons/SpawnPool.h"

namespace mortar_test {
namespace {

using engine::Vector3;
using Quorvale::BoundsBox::BoundsBox;

// The fixture registers the bomb template under this key and removes it again, and the bomb bay
// test looks it up by the same key.
constexpr const char* kBomb = "Tests/Bomb";

class MortarTest : public ::testing::Test {
protected:
    MortarTest() {
        ShipProfile::Set(nullptr);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        // NameToLayer and GetMask look layers up by name, so the layers are set up before a test
        // builds a target or a mask.
        BattleLayers::Ensure();
        engine::Templates::Register(
            kBomb, [](engine::GameObject& root) { root.AddComponent<MoveInDirection>(); });
    }
    ~MortarTest() override { engine::Templates::Unregister(kBomb); }

    // A strike with its ring (a sprite child) whose fall-off runs from 1 at the centre to 0.5
    // at the edge, and whose ring is black when reachable and white when not.
    Mortar* MakeStrike(Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Mortar");
        go->SetActive(false);  // set up as a template would be, before its creation hook
        go->transform()->SetPosition(at);
        engine::GameObject* ring = engine::GameObject::Create("Ring", go->transform());
        // The renderer sits on a child of the ring, so the strike has to find it below
        // MortarTarget.
        engine::GameObject::Create("Sprite", ring->transform())
            ->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* shellVisual = engine::GameObject::Create("Shell", go->transform());
        auto* mortar = go->AddComponent<Mortar>();
        mortar->MortarTarget = ring;
        mortar->MortarObj = shellVisual;
        // The factor at distance d is 1 - 0.5 * d / radius, which the expected losses below
        // repeat.
        mortar->DamageFallOff = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
        mortar->TargetCircleColor.SetColorKeys(
            {{engine::Color::Black(), 0.0f}, {engine::Color::White(), 1.0f}});
        // Activation comes last so that the creation hook finds the ring, the shell and both
        // curves in place.
        go->SetActive(true);
        return mortar;
    }

    static Health* MakeTarget(Vector3 at, const std::string& layer = "Enemy") {
        engine::GameObject* go = engine::GameObject::Create("Target");
        go->transform()->SetPosition(at);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        auto* h = go->AddComponent<Health>();
        h->StartHealth = 1000.0f;
        h->ResetHealth();
        return h;
    }

    // Counts from the 1000 that MakeTarget sets, so it holds for targets built there and not
    // healed since.
    static float Lost(const Health* h) { return 1000.0f - h->CurrentHealth(); }

    engine::EngineTestHarness engine;
};

// A radius-15 strike of 100 at the origin: full fall-off inside, the edge included; a large
// ship counts from its bounds box; targets off the mask are left alone.
TEST_F(MortarTest, ImpactDamagesByFallOffFromTheNearestPoint) {
    Mortar* strike = MakeStrike({0, 0, 0});
    engine.Step();
    // With radius 15, a target 10 away loses 100 * (1 - 0.333) = 66.7, and one exactly at 15 loses
    // 50. At 15.1 the loss is 0 and not a little under 50, because the fall-off stops at the edge.
    struct Case {
        Vector3 at;
        std::string layer;
        float lost;
    } cases[] = {
        {{10, 0, 0}, "Enemy", 100.0f * (1.0f - 0.5f * 10.0f / 15.0f)},
        {{0, 0, 15}, "Enemy", 50.0f},
        {{0, 0, -15.1f}, "Enemy", 0.0f},
        {{5, 0, 0}, "Ally", 0.0f},
    };
    std::vector<Health*> targets;
    for (const Case& c : cases) targets.push_back(MakeTarget(c.at, c.layer));
    // A long hull centred 40 units out whose box reaches to 10 units from the strike.
    Health* large = MakeTarget({-40, 0, 0});
    auto* box = engine::GameObject::Create("Bounds", large->transform())->AddComponent<BoundsBox>();
    // Extents are full sizes: 60 along x centred on -40 reaches from -70 to -10. Measured from its
    // centre the ship would lie outside the radius.
    box->Extents = {60, 4, 10};

    // A null aim leaves the strike where it stands; the flight takes 0.6 s, so the 0.7 s below
    // covers the impact.
    strike->Fire(engine::LayerMask::GetMask({"Enemy"}), 100.0f, nullptr, 0.6f, 15.0f);
    engine.StepSeconds(0.7f);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_NEAR(Lost(targets[i]), cases[i].lost, 1e-3f) << "case " << i;
    }
    EXPECT_NEAR(Lost(large), 100.0f * (1.0f - 0.5f * 10.0f / 15.0f), 1e-3f);
    EXPECT_FALSE(strike->gameObject()->activeSelf()) << "the strike hides after its impact";
    EXPECT_FALSE(strike->MortarTarget->activeSelf());
}

// The strike lands after its flight on real time, even with the game paused; the ring has grown
// to three times its size and reached the gradient's end; ten show shells fall from 90 to 270.
TEST_F(MortarTest, FlightRunsOnRealTimeAndLaunchesTenShowShells) {
    // The show shells come from the pool named Projectiles, which this test reads below, so the
    // spawn manager has to exist before Fire.
    engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kSpawnManager));
    Mortar* strike = MakeStrike({20, 0, 30});
    Health* target = MakeTarget({20, 0, 30});
    engine.Step();
    // With a scale of 0 game time stands still, so a strike timed by it would not land.
    engine::Time::SetTimeScale(0.0f);
    strike->Fire(engine::LayerMask::GetMask({"Enemy"}), 80.0f, nullptr, 0.6f, 15.0f);
    EXPECT_TRUE(strike->gameObject()->activeSelf());
    engine.Step(17);  // 0.567 s
    EXPECT_EQ(Lost(target), 0.0f);
    // At 0.567 of 0.6 s the flight is 94 % done, and growth from 1 to 3 gives about 2.89.
    EXPECT_GT(strike->MortarTarget->transform()->localScale().x, 2.8f);
    // Two more frames make 19 / 30 = 0.633 s, just past the flight time.
    engine.Step(2);
    EXPECT_FLOAT_EQ(Lost(target), 80.0f);
    EXPECT_EQ(strike->_mortarTargetSprite->color(), engine::Color::White());

    std::vector<float> heights;
    for (engine::Transform* child : SpawnPool::Find("Projectiles")->transform()->children()) {
        auto* shell = child->GetComponent<PathShell>();
        if (!shell || !child->gameObject()->activeSelf()) continue;
        heights.push_back(shell->startpos.y);
        // The shells are for show and carry no damage; the 80 lost by the target comes from the
        // strike itself.
        EXPECT_EQ(shell->damage, 0.0f);
        EXPECT_EQ(shell->type, ProjectileType::MortarBall);
        const Vector3 p = shell->startpos;
        // The height is left out, because the start points are spread over the strike's circle but
        // lie far above it.
        EXPECT_LE(Vector3::Distance({p.x, 0, p.z}, {20, 0, 30}), 15.0f + 1e-3f);
    }
    // The order in the pool is not part of the check, so the heights are sorted before they are
    // compared with 90, 110 and so on up to 270.
    std::sort(heights.begin(), heights.end());
    std::vector<float> expected;
    for (int k = 0; k < 10; ++k) expected.push_back(90.0f + 20.0f * static_cast<float>(k));
    EXPECT_EQ(heights, expected);
    // The time scale is global, so it goes back to 1 once the paused part is over.
    engine::Time::SetTimeScale(1.0f);
}

// Fire stores its values; FireAgain repeats them; the reachability colour is the gradient's
// start or end.
TEST_F(MortarTest, FireAgainRepeatsTheStoredStrikeAtTheNewPlace) {
    Mortar* strike = MakeStrike({0, 0, 0});
    Health* first = MakeTarget({0, 0, 0});
    Health* second = MakeTarget({100, 0, 0});
    engine::GameObject* aim = engine::GameObject::Create("Aim");
    aim->transform()->SetPosition({0, 0, 2});
    engine.Step();
    strike->SetReachableColor(false);
    EXPECT_EQ(strike->_mortarTargetSprite->color(), engine::Color::White());
    strike->SetReachableColor(true);
    EXPECT_EQ(strike->_mortarTargetSprite->color(), engine::Color::Black());

    // The aim moves the strike to (0, 0, 2). The first target is then 2 of 20 units away and loses
    // 40 * 0.95 = 38, while the second is far outside.
    strike->Fire(engine::LayerMask::GetMask({"Enemy"}), 40.0f, aim->transform(), 1.0f, 20.0f);
    EXPECT_EQ(strike->transform()->position(), Vector3(0, 0, 2));
    engine.StepSeconds(1.1f);
    EXPECT_GT(Lost(first), 0.0f);
    EXPECT_EQ(Lost(second), 0.0f);
    const float firstLoss = Lost(first);
    // The new position has to be set before FireAgain, which takes no arguments and reuses the
    // mask, damage, flight time and radius stored by Fire.
    strike->UpdatePosition({100, 0, 0});
    strike->FireAgain();
    EXPECT_TRUE(strike->MortarTarget->activeSelf());
    engine.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Lost(second), 40.0f);
    // The first target is now 100 units from the strike, so its loss stays as it was.
    EXPECT_FLOAT_EQ(Lost(first), firstLoss);
    EXPECT_EQ(strike->Damage(), 40.0f);
}

// Amount + 1 bombs a Frequency apart, each with the bay's forward x 10 as its drift; then the
// reload; a Use while dropping or reloading does nothing.
TEST_F(MortarTest, BombBayDropsAmountPlusOneThenReloads) {
    // 0 is the smallest case and still drops one bomb; 5 drops six.
    for (int amount : {0, 5}) {
        // A fresh scene keeps the bombs of the first amount out of the second count; the template
        // is registered again before it is looked up.
        engine.Reset();
        engine::Templates::Register(
            kBomb, [](engine::GameObject& root) { root.AddComponent<MoveInDirection>(); });
        engine.SetFrameTime(0.05f);
        engine::GameObject* plane = engine::GameObject::Create("Plane");
        // A quarter turn about y points forward along +x, so the drift is (10, 0, 0). The bombs
        // themselves keep the identity rotation.
        plane->transform()->SetPositionAndRotation({3, 40, 0}, engine::Quaternion::Euler(0, 90, 0));
        auto* bay = plane->AddComponent<BombDrop>();
        bay->Bomb = engine::Templates::Find(kBomb);
        bay->Amount = amount;
        engine.Step();
        const auto bombs = [] { return engine::Object::FindObjectsOfType<MoveInDirection>(); };
        bay->Use();
        EXPECT_TRUE(bay->IsFiring());
        ASSERT_EQ(bombs().size(), 1u) << "the first bomb falls at once";
        EXPECT_NEAR(bombs()[0]->Direction().x, 10.0f, 1e-4f);
        EXPECT_EQ(bombs()[0]->transform()->rotation(), engine::Quaternion::Identity());
        bay->Use();
        // At 0.05 s a frame, ten frames give 0.5 s for each bomb after the first, and one more
        // frame covers rounding. The second Use must not have added a bomb.
        engine.Step(10 * amount + 1);
        EXPECT_EQ(bombs().size(), static_cast<std::size_t>(amount + 1)) << "amount " << amount;
        ASSERT_TRUE(engine.StepUntil([&] { return !bay->IsFiring(); }, 20));
        EXPECT_TRUE(bay->IsReloading());
        // The loop above sees the end of firing at a frame boundary, so the measured reload may be
        // off by about one frame of 0.05 s; hence the tolerance of 0.06.
        const float reloadStart = engine::Time::time();
        bay->Use();
        ASSERT_TRUE(engine.StepUntil([&] { return !bay->IsReloading(); }, 200));
        EXPECT_NEAR(engine::Time::time() - reloadStart, 5.0f, 0.06f);
        EXPECT_EQ(bombs().size(), static_cast<std::size_t>(amount + 1));
        // After the reload a Use drops its first bomb at once, which adds one to the count.
        bay->Use();
        EXPECT_EQ(bombs().size(), static_cast<std::size_t>(amount + 2));
    }
}

// Without drift an object falls 50 units a second; a drift loses 98 % per second.
TEST_F(MortarTest, DriftDiesAwayWhileTheFallStaysSteady) {
    // At 0.02 s a frame, a fall of 50 units a second is exactly 1 unit per step.
    engine.SetFrameTime(0.02f);
    engine::GameObject* go = engine::GameObject::Create("Bomb");
    auto* mover = go->AddComponent<MoveInDirection>();
    engine.Step();
    EXPECT_EQ(mover->Gravity(), Vector3(0, -50, 0));
    go->transform()->SetPosition({0, 100, 0});
    mover->SetDirection({10, 0, 0});
    engine.Step();
    // One frame takes 0.98 * 0.02 of the drift: 10 - 0.196 = 9.804.
    EXPECT_NEAR(mover->Direction().x, 10.0f - 10.0f * 0.98f * 0.02f, 1e-4f);
    EXPECT_NEAR(go->transform()->position().y, 99.0f, 1e-4f);
    engine.Step(49);
    EXPECT_NEAR(go->transform()->position().y, 50.0f, 1e-3f);
    // The loss compounds per frame: 10 * 0.9804 to the 50th is about 3.7 after a second, not the
    // 0.2 that a single step of 98 % would leave.
    EXPECT_LT(mover->Direction().x, 4.0f);
    EXPECT_GT(mover->Direction().x, 3.0f);
}

TEST_F(MortarTest, BoundsBoxClampsToItsOrientedScaledFrame) {
    engine::GameObject* go = engine::GameObject::Create("Hull");
    auto* box = go->AddComponent<BoundsBox>();
    box->Extents = {4, 2, 6};
    // Extents are full sizes, so the half sizes are 2, 1 and 3, and the point at z = 10 is clamped
    // to 3.
    EXPECT_EQ(box->ClosestPoint({0, 0, 10}), Vector3(0, 0, 3));
    EXPECT_EQ(box->ClosestPoint({1, 0.5f, -1}), Vector3(1, 0.5f, -1)) << "inside: unchanged";
    // A point exactly on a face counts as outside, as the cases at z = 3, x = 2 and y = 1 show.
    struct Case {
        Vector3 point;
        bool inside;
    } cases[] = {{{0, 0, 3}, false},
                 {{2, 0, 0}, false},
                 {{1.9f, 0.9f, 2.9f}, true},
                 {{0, 1, 0}, false},
                 {{0, 0, 0}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(box->PointInBox(c.point), c.inside) << c.point.x << " " << c.point.z;
    }

    // Turned a quarter, doubled and moved: the box's local z now runs along world x.
    go->transform()->SetPositionAndRotation({10, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
    go->transform()->SetLocalScale({2, 2, 2});
    // Center is local: 1 along z becomes 2 along world x after turn and scale, so the middle is at
    // x = 12. The half length 3 doubles to 6 and ends the box at 18; the half width 2 doubles to
    // 4, which puts z = 3.9 inside and 4.1 outside.
    box->Center = {0, 0, 1};
    const Vector3 p = box->ClosestPoint({40, 0, 0});
    EXPECT_NEAR(p.x, 12.0f + 6.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_TRUE(box->PointInBox({17.9f, 0, 0}));
    EXPECT_TRUE(box->PointInBox({12.0f, 0, 3.9f}));
    EXPECT_FALSE(box->PointInBox({12.0f, 0, 4.1f}));
}

}  // namespace
}  // namespace mortar_test
