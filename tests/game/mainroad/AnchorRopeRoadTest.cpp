// The developer's anchor rope on the player's ship in a battle: key O drops the rope from the
// hull's anchor point and the line follows its parts, key P lengthens every joint.
#include <vector>

#include "BuildCheats.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/ships/core/Anchor.h"
#include "tests/game/mainroad/RoadBattle.h"

namespace anchor_rope_road_test {
namespace {

using engine::Vector3;

class AnchorRopeRoadTest : public road::RoadBattle {
protected:
    void Press(engine::KeyCode key) {
        engine::Input::SetSource(&script);
        script.At(script.currentFrame()).KeyPress(key);
    }

    // How far each rope part lies below the anchor point.
    static std::vector<float> Depths(const Anchor& anchor) {
        std::vector<float> depths;
        const float top = anchor.anchor->transform()->position().y;
        for (const auto& part : anchor.RopeTransforms) depths.push_back(top - part->position().y);
        return depths;
    }

    // How far each rope part lies from the one above it (the first: from the anchor point).
    static std::vector<float> Links(const Anchor& anchor) {
        std::vector<float> links;
        Vector3 above = anchor.anchor->transform()->position();
        for (const auto& part : anchor.RopeTransforms) {
            links.push_back(Vector3::Distance(above, part->position()));
            above = part->position();
        }
        return links;
    }

    // The line runs through the parts, in their order.
    static void ExpectLineOnParts(const Anchor& anchor) {
        const engine::LineRenderer* line = anchor.lr.Get();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->positionCount(), static_cast<int>(anchor.RopeTransforms.size()));
        for (int i = 0; i < line->positionCount(); ++i) {
            const Vector3 part = anchor.RopeTransforms[static_cast<std::size_t>(i)]->position();
            EXPECT_LT(Vector3::Distance(line->GetPosition(i), part), 0.05f) << "point " << i;
        }
    }
};

TEST_F(AnchorRopeRoadTest, KeyODropsTheRopeBelowTheAnchorPointAndKeyPLengthensItsJoints) {
#if !SALTREIGN_CHEATS()
    GTEST_SKIP() << "the anchor rope is a development aid";
#endif
    StartBattle();
    engine.Step(5);
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    auto* anchor = ship->GetComponent<Anchor>();
    ASSERT_NE(anchor, nullptr) << "the player's ship carries the anchor rope";
    // The anchor point stands at the hull's anchor slot, still without a rope.
    ASSERT_TRUE(anchor->anchor);
    ASSERT_NE(anchor->shipData, nullptr);
    EXPECT_EQ(anchor->anchor->transform()->localPosition(), anchor->shipData->Anchor.Position);
    EXPECT_FALSE(anchor->ropeIsCreated);
    EXPECT_EQ(anchor->lr->positionCount(), 0);

    Press(engine::KeyCode::O);
    engine.Step(60);  // two seconds: the rope settles
    ASSERT_TRUE(anchor->ropeIsCreated);
    ASSERT_EQ(anchor->RopeTransforms.size(), 5u);
    // The parts hang one below the other, 0.5 apart (the ship's way trails them astern).
    const std::vector<float> hanging = Depths(*anchor);
    const std::vector<float> links = Links(*anchor);
    EXPECT_NEAR(hanging[0], 0.0f, 0.01f) << "the first part stays at the anchor point";
    for (std::size_t i = 1; i < hanging.size(); ++i) {
        EXPECT_GT(hanging[i], hanging[i - 1] + 0.2f) << "part " << i << " hangs below";
        EXPECT_NEAR(links[i], 0.5f, 0.05f) << "part " << i;
    }
    for (const auto& part : anchor->RopeTransforms)
        EXPECT_EQ(part->gameObject()->layer(), Anchor::kRopeLayer);
    EXPECT_TRUE(anchor->RopeTransforms.front()->GetComponent<engine::Rigidbody>()->isKinematic());
    for (std::size_t i = 1; i < anchor->RopeParts.size(); ++i)
        EXPECT_TRUE(anchor->RopeParts[i]->IsActing()) << "joint " << i << " holds its part";
    ExpectLineOnParts(*anchor);
    // A second O makes no second rope.
    Press(engine::KeyCode::O);
    engine.Step(2);
    EXPECT_EQ(anchor->RopeTransforms.size(), 5u);

    Press(engine::KeyCode::P);
    engine.Step(150);  // five seconds: the lengthened rope drops and settles
    const std::vector<float> extended = Depths(*anchor);
    const std::vector<float> longer = Links(*anchor);
    EXPECT_NEAR(extended[0], 0.0f, 0.01f);
    for (std::size_t i = 1; i < extended.size(); ++i) {
        // Each joint is 5 longer: every part hangs 5.5 from the one above it, lower down.
        EXPECT_NEAR(longer[i], 5.5f, 0.3f) << "part " << i;
        EXPECT_GT(extended[i], extended[i - 1] + 2.0f) << "part " << i << " hangs below";
    }
    EXPECT_FALSE(anchor->testbool);
    ExpectLineOnParts(*anchor);
}

}  // namespace
}  // namespace anchor_rope_road_test
