// The match ship's weapons: the salvo's ripples, the firing cone's trigger bookkeeping, its tint
// from the predicted hit and the sniper display, and the shell that only reports its landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkFireable.h"
#include "game/net/match/NetworkFiringCone.h"
#include "game/net/match/NetworkHealth.h"
#include "game/net/match/NetworkStraightShell.h"
#include "game/ships/weapons/TriggerEvents.h"
#include "tests/game/net/match/MatchShips.h"

namespace network_weapons_test {
namespace {

namespace net = Tindrel::Networking;
using engine::GameObject;

// The counts straddle the point where the split changes. For 18 guns and fewer the expected figure
// is a third rounded down: 12 gives 4, 18 gives 6, 2 gives 0. With 19 guns it drops back to 4, so
// it does not simply grow with the count. A ship of 2 guns or none gets 0 per ripple, which a
// caller must check before dividing by it.
TEST(NetworkFireableTest, ASalvoRipplesByItsGunCount) {
    const struct {
        int guns, perRipple;
    } cases[] = {{12, 4}, {30, 6}, {18, 6}, {19, 4}, {3, 1}, {2, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guns);
        EXPECT_EQ(net::NetworkFireable::GunsPerRipple(c.guns), c.perRipple);
    }
}

// The cone, with its two trigger volumes, exposing the colour its frame update shows.
class Cone : public net::NetworkFiringCone {
public:
    using FiringConeFx::coneColor;
};

// Builds a cone by hand and turns its two callbacks into a log of strings. A test fires the
// trigger events itself and then compares events_, so no physics has to move a ship into a volume.
class NetworkFiringConeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("Cone");
        // Kept inactive until the material, both sides and the callbacks are assigned, so that
        // whatever the cone does on activation finds them in place. Activating it earlier would
        // let it start with empty references.
        root->SetActive(false);
        cone_ = root->AddComponent<Cone>();
        cone_->ConeMaterial = std::make_shared<engine::Material>("Cone");
        cone_->ConeMaterial->SetColor("_Color", {1, 1, 1, 0.5f});
        // The tuples carry pointers to the cone's own reference fields, so one body fills both
        // sides. Each trigger sits on a child of its side's look object.
        for (auto [name, side, trigger] :
             {std::tuple{"Left", &cone_->LeftCone, &cone_->LeftTrigger},
              std::tuple{"Right", &cone_->RightCone, &cone_->RightTrigger}}) {
            GameObject* look = GameObject::Create(name, root->transform());
            *side = engine::Ref<GameObject>(look);
            *trigger = engine::Ref<TriggerEvents>(
                GameObject::Create("Trigger", look->transform())->AddComponent<TriggerEvents>());
        }
        // An entry reads direction, player id and side, as in "in u2 1", so one string comparison
        // checks who moved, which way and through which volume.
        cone_->OnPlayerEntered = [this](net::NetworkPlayerShip* ship, int side) {
            events_.push_back("in " + ship->GetPlayerID() + " " + std::to_string(side));
        };
        cone_->OnPlayerExited = [this](net::NetworkPlayerShip* ship, int side) {
            events_.push_back("out " + ship->GetPlayerID() + " " + std::to_string(side));
        };
        root->SetActive(true);
    }

    // Declared first, so the engine is up before SetUp creates objects and outlives the other
    // members, which are destroyed in reverse order.
    engine::EngineTestHarness engine_;
    Cone* cone_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(NetworkFiringConeTest, AShipOfTwoCollidersEntersOnceAndLeavesWhenBothHaveGone) {
    net::NetworkPlayerShip* ship = matchtest::MakeShip("u2", "21");
    GameObject* bow = ship->gameObject();
    auto& left = cone_->LeftTrigger->OnObjectEnteredTriggerEvent;
    auto& leftOut = cone_->LeftTrigger->OnObjectExitedTriggerEvent;
    // The trigger event names the object and not the collider, so the same bow sent twice stands
    // for two colliders of one ship. Both are counted under "u2", but only the first raises the
    // entered callback; the exits mirror this, the callback coming when the count runs out.
    left.Invoke(bow);
    left.Invoke(bow);
    EXPECT_EQ(events_, (std::vector<std::string>{"in u2 1"})) << "the left reports side 1";
    ASSERT_EQ(cone_->leftPlayerObjects.at("u2").Colliders.size(), 2u);
    leftOut.Invoke(bow);
    EXPECT_EQ(events_.size(), 1u) << "one collider still inside";
    leftOut.Invoke(bow);
    EXPECT_EQ(events_, (std::vector<std::string>{"in u2 1", "out u2 1"}));
    EXPECT_TRUE(cone_->leftPlayerObjects.empty());

    GameObject* rock = GameObject::Create("Rock");
    left.Invoke(rock);
    leftOut.Invoke(bow);
    EXPECT_EQ(events_.size(), 2u) << "no ship, and a ship never inside, change nothing";

    cone_->RightTrigger->OnObjectEnteredTriggerEvent.Invoke(bow);
    EXPECT_EQ(events_.back(), "in u2 3") << "the right reports side 3";
}

TEST_F(NetworkFiringConeTest, ADestroyedOrDepartedShipLeavesItsTrigger) {
    net::NetworkPlayerShip* sunk = matchtest::MakeShip("u2", "21");
    net::NetworkPlayerShip* gone = matchtest::MakeShip("u3", "31");
    cone_->LeftTrigger->OnObjectEnteredTriggerEvent.Invoke(sunk->gameObject());
    cone_->RightTrigger->OnObjectEnteredTriggerEvent.Invoke(gone->gameObject());
    // Drops the two entries logged on the way in, so the list compared below holds exits alone.
    events_.clear();
    // No trigger exit is fired here. The cone has to find the ship from the broadcasts, by
    // transform for a destroyed one and by id for one that left, then remove its entry and raise
    // the same exit callback as a ship sailing out.
    net::NetworkEventManager::NetworkPlayerDestroyed(sunk->transform());
    net::NetworkEventManager::NetworkPlayerLeft("u3", gone);
    EXPECT_EQ(events_, (std::vector<std::string>{"out u2 1", "out u3 3"}));
    EXPECT_TRUE(cone_->leftPlayerObjects.empty());
    EXPECT_TRUE(cone_->rightPlayerObjects.empty());
    net::NetworkEventManager::NetworkPlayerDestroyed(sunk->transform());
    EXPECT_EQ(events_.size(), 2u) << "forgotten once";
}

// The tint follows the largest product of width and height in the list: 0.5 by 0.5 gives 0.25, so
// green and blue fall from 1 to 0.75 while red stays 1. The second case puts its best area in the
// middle, so taking the first or the last would fail.
TEST_F(NetworkFiringConeTest, TheBestPredictedHitTintsTheConeTowardsRed) {
    cone_->Color1 = {1, 1, 1, 1};
    const struct {
        std::vector<std::pair<float, float>> areas;
        float towardsRed;
    } cases[] = {{{{0.5f, 0.5f}}, 0.25f},
                 {{{0.2f, 1.0f}, {1.0f, 1.0f}, {0.9f, 0.9f}}, 1.0f},
                 {{{0.5f, 0.5f}, {0.8f, 1.0f}}, 0.8f},
                 {{}, 0.0f}};
    // The cases share one cone and run in order. The empty list therefore arrives after a tint of
    // 0.8 and has to bring the colour back to plain Color1.
    for (const auto& c : cases) {
        std::vector<net::AreaDamageData> list;
        for (auto [w, h] : c.areas) {
            net::AreaDamageData area;
            area.WidthPercentage = w;
            area.HeightPercentage = h;
            list.push_back(area);
        }
        cone_->OnReceivedDamageData(list);
        SCOPED_TRACE(c.towardsRed);
        EXPECT_FLOAT_EQ(cone_->coneColor.r, 1.0f);
        EXPECT_FLOAT_EQ(cone_->coneColor.g, 1.0f - c.towardsRed);
        EXPECT_FLOAT_EQ(cone_->coneColor.b, 1.0f - c.towardsRed);
    }
}

TEST_F(NetworkFiringConeTest, OnlyTheSniperShotChargesTheCone) {
    // Taken before any special runs, as the reference for both the untouched scale and the
    // half-way one.
    const engine::Vector3 scale = cone_->originalScale;
    for (auto type : {net::SpecialAbility::Mortar, net::SpecialAbility::Surge}) {
        cone_->ActivateSpecial(type, 1);
        cone_->UpdateSpecial(type, 1.0f);
        EXPECT_EQ(cone_->transform()->localScale(), scale);
        EXPECT_EQ(cone_->ConeMaterial->GetColor("_Color").b, 1.0f);
    }
    cone_->ActivateSpecial(net::SpecialAbility::SniperShot, 1);
    EXPECT_EQ(cone_->ConeMaterial->GetColor("_Color").b, 0.0f) << "yellow";
    // At 0.5 green has gone half way from 1 to 0, and the z scale is half way from its original to
    // 0.15. A cone with a z scale of 1 would stand at 0.575.
    cone_->UpdateSpecial(net::SpecialAbility::SniperShot, 0.5f);
    EXPECT_FLOAT_EQ(cone_->ConeMaterial->GetColor("_Color").g, 0.5f) << "half way to red";
    EXPECT_FLOAT_EQ(cone_->transform()->localScale().z, (scale.z + 0.15f) / 2.0f);
}

TEST(NetworkStraightShellTest, AShellReportsItsBroadsideToTheShipItStrikesAndDealsNoDamage) {
    engine::EngineTestHarness engine;
    auto* health = GameObject::Create("Ship")->AddComponent<net::NetworkHealth>();
    health->StartHealth = 50;
    // Brings the current health up to the StartHealth just set, so the closing check for 50 means
    // that the strike took nothing off.
    health->ResetHealth();
    std::vector<std::int64_t> hits;
    health->OnLocalHit.Add([&hits](std::int64_t stamp) { hits.push_back(stamp); });
    auto* shell = GameObject::Create("Shell")->AddComponent<net::NetworkStraightShell>();
    // The stamp 4200 is what the struck ship must hear back through OnLocalHit. The second value
    // is passed already squared, 250 times 250.
    shell->SetNetworkValues(4200, 250.0f * 250.0f);
    shell->HealthDoDamage(engine::Collision(), *health);
    EXPECT_EQ(hits, (std::vector<std::int64_t>{4200}));
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 50);
}

}  // namespace
}  // namespace network_weapons_test
