/*
 * Drives a ship's anchor aid with scripted key presses and checks the rope it builds out of
 * joints. The fixture registers small stand-alone templates, gives them to an Anchor on a bare
 * ship and leaves out the hull, so that each test decides when SpawnHull supplies the anchor slot.
 * The order matters: the anchor point appears in a step after the hull, and a key press can build
 * the rope only after that.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/Anchor.h"
#include "game/ships/core/ShipObject.h"

namespace anchor_test {
namespace {

using engine::Vector3;

constexpr const char* kPoint = "AnchorTest/Point";
constexpr const char* kPart = "AnchorTest/Part";

class AnchorTest : public ::testing::Test {
protected:
    AnchorTest() : engine(0.02f) {
        engine::RegisterPhysicsModule();
        engine::Templates::Register(kPoint, [](engine::GameObject& root) {
            root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            root.AddComponent<engine::LineRenderer>();
        });
        engine::Templates::Register(kPart, [](engine::GameObject& root) {
            root.AddComponent<engine::Rigidbody>();
            root.AddComponent<engine::ConfigurableJoint>();
        });
        engine::Input::SetSource(&script);
        ship = engine::GameObject::Create("Ship");
        anchor = ship->AddComponent<Anchor>();
        anchor->AnchorPointTemplate = engine::Templates::Find(kPoint);
        anchor->JointTemplate = engine::Templates::Find(kPart);
        anchor->AnchorTemplate = engine::Templates::Find(kPart);
        anchor->RopePartAmount = 3;
    }
    ~AnchorTest() override {
        // Input was given the address of `script`, a member that is destroyed once this body ends,
        // so the source is cleared first. The template names are freed as well, because the
        // constructor registers the same two again for the next test.
        engine::Input::SetSource(nullptr);
        engine::Templates::Unregister(kPoint);
        engine::Templates::Unregister(kPart);
    }

    // The hull, spawned under the ship, with its anchor slot 2 units astern and 1 up.
    void SpawnHull() {
        engine::GameObject* hull = engine::GameObject::Create("Hull", ship->transform());
        auto data = std::make_shared<PlayerShipData>();
        data->Anchor.Position = {0.0f, 1.0f, -2.0f};
        hull->AddComponent<ShipObject>()->ShipData = data;
    }
    void Press(engine::KeyCode key) {
        // The key is scripted for the script's current frame; the two steps let it take effect, so
        // callers can check the result straight away.
        script.At(script.currentFrame()).KeyPress(key);
        engine.Step(2);
    }

    engine::EngineTestHarness engine;
    engine::ScriptedInput script;
    engine::GameObject* ship = nullptr;
    Anchor* anchor = nullptr;
};

TEST_F(AnchorTest, AnchorPointWaitsForTheHullAndTheRopeHangsFromIt) {
    // These frames and the first press come without a hull. The aid has to go on waiting instead
    // of giving up, or the hull spawned later would get no anchor point.
    engine.Step(3);
    Press(engine::KeyCode::O);
    EXPECT_FALSE(anchor->anchor) << "no hull yet, so no anchor slot";
    EXPECT_FALSE(anchor->ropeIsCreated);
    SpawnHull();
    engine.Step(1);
    ASSERT_TRUE(anchor->anchor);
    EXPECT_EQ(anchor->anchor->transform()->localPosition(), Vector3(0.0f, 1.0f, -2.0f));
    Press(engine::KeyCode::O);
    ASSERT_TRUE(anchor->ropeIsCreated);
    ASSERT_EQ(anchor->RopeParts.size(), 3u);
    EXPECT_EQ(anchor->RopeParts[0]->connectedBody(),
              anchor->anchor->GetComponent<engine::Rigidbody>());
    // The parts form a chain: part 0 is held by the anchor point's body and part 2 by part 1.
    EXPECT_EQ(anchor->RopeParts[2]->connectedBody(),
              anchor->RopeTransforms[1]->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(anchor->lr->positionCount(), 3);
    // A pending extend request is answered in the next frame.
    anchor->testbool = true;
    engine.Step(1);
    EXPECT_FALSE(anchor->testbool);
    EXPECT_FALSE(anchor->RopeParts[2]->autoConfigureConnectedAnchor());
    // Extending lowers each joint's point on the part above by MaxRopeSize below its part.
    anchor->ExtendRope();
    for (std::size_t i = 1; i < 3; ++i) {
        const engine::ConfigurableJoint& joint = *anchor->RopeParts[i];
        // connectedAnchor is local to the part above and anchor to the part itself, so both are
        // turned into world points before they are compared. The loop starts at 1 because part 0
        // hangs from the anchor point, which is no rope part.
        const Vector3 held = anchor->RopeTransforms[i - 1]->TransformPoint(joint.connectedAnchor());
        const Vector3 part = anchor->RopeTransforms[i]->TransformPoint(joint.anchor());
        EXPECT_LT(Vector3::Distance(held, part - Vector3(0.0f, anchor->MaxRopeSize, 0.0f)), 1e-3f)
            << "joint " << i;
    }
}

TEST_F(AnchorTest, MissingTemplatesMakeNoRopeAndNoCrash) {
    // One template of the three is enough to stop the rope; the point and joint templates stay
    // set.
    anchor->AnchorTemplate = {};
    SpawnHull();
    engine.Step(1);
    Press(engine::KeyCode::O);
    Press(engine::KeyCode::P);
    EXPECT_FALSE(anchor->ropeIsCreated);
    EXPECT_TRUE(anchor->RopeParts.empty());
    // Without an anchor point template the aid switches itself off.
    engine::GameObject* other = engine::GameObject::Create("Other");
    // This one has a hull but no templates at all, so a wait for the hull can't be what keeps its
    // anchor empty.
    auto* bare = other->AddComponent<Anchor>();
    engine::GameObject::Create("Hull", other->transform())->AddComponent<ShipObject>()->ShipData =
        std::make_shared<PlayerShipData>();
    engine.Step(2);
    EXPECT_FALSE(bare->enabled());
    EXPECT_FALSE(bare->anchor);
}

}  // namespace
}  // namespace anchor_test
