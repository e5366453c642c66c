// Side-cone lengths by hull type, and the AI's geometry helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/ai/ships/ConeSize.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/MovementMath.h"

namespace cone_and_geometry_test {
namespace {

using engine::Vector3;

// Checks how ConeSize stretches a ship's side cones by hull type, and the signs and points
// MovementMath returns. In the cone tests ConeSize sits on a holder below an Enemy, reads the hull
// type from it and changes the children named for the two sides during the first frame. Type and
// lengths must therefore be set before the engine is stepped. The geometry test calls the helpers
// directly and needs no frame.
struct ConeCase {
    std::string name;
    // Also the index into `sizes`, so type 10 needs eleven entries to find its own length.
    int type;
    std::vector<float> sizes;
    // Comes on top of the authored scale of 1, so 60 gives a local x scale of 61.
    float addedLength;
    float z;  // expected local z of both cones
};

// A holder under a (not started) Enemy with cones "Right", "Left" and a bystander "Front".
TEST(ConeSizeTest, LengthsByHullType) {
    // Two rules overlap here: a type without an entry in the list gets 40, and types 9 and 10 also
    // move the cones to z -7, whether or not the list has an entry.
    const std::vector<ConeCase> cases = {
        {"authored length", 0, {60.0f}, 60.0f, 3.0f},
        {"type beyond the list", 14, {60.0f}, 40.0f, 3.0f},
        {"type 9, empty list: default length and z -7", 9, {}, 40.0f, -7.0f},
        {"type 10 moves the cones too", 10, std::vector<float>(11, 25.0f), 25.0f, -7.0f},
    };
    for (const ConeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::EngineTestHarness engine;
        auto* root = engine::GameObject::Create("Ship");
        auto* ai = root->AddComponent<Enemy>();
        // Keeps the AI from starting; ConeSize still reads the hull type from the disabled
        // component.
        ai->SetEnabled(false);
        ai->ShipType = static_cast<ShipType>(c.type);
        auto* holder = engine::GameObject::Create("Cones", root->transform());
        std::vector<engine::Transform*> cones;
        // Order matters: the loop below takes indices 0 and 1 as the side cones and index 2 as the
        // child that must stay untouched.
        for (const char* name : {"Right", "Left", "Front"}) {
            engine::Transform* t =
                engine::GameObject::Create(name, holder->transform())->transform();
            t->SetLocalPosition({1.0f, 2.0f, 3.0f});
            cones.push_back(t);
        }
        auto* size = holder->AddComponent<ConeSize>();
        // Has to be in place before the step, in which the cones are stretched.
        size->SideConeSize = c.sizes;
        engine.Step();
        ASSERT_EQ(size->cones.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(cones[i]->localScale().x, 1.0f + c.addedLength);
            EXPECT_FLOAT_EQ(cones[i]->localScale().y, 1.0f);
            EXPECT_FLOAT_EQ(cones[i]->localPosition().x, 1.0f);
            EXPECT_FLOAT_EQ(cones[i]->localPosition().z, c.z);
        }
        EXPECT_FLOAT_EQ(cones[2]->localScale().x, 1.0f) << "other children stay as authored";
    }
}

TEST(ConeSizeTest, WithoutAnEnemyTheConesStayAsAuthored) {
    engine::EngineTestHarness engine;
    auto* holder = engine::GameObject::Create("Cones");
    engine::Transform* right =
        engine::GameObject::Create("Right", holder->transform())->transform();
    holder->AddComponent<ConeSize>();
    engine.Step();
    // Without a ship above the holder there is no hull type, and not even the default length is
    // applied.
    EXPECT_FLOAT_EQ(right->localScale().x, 1.0f);
}

TEST(MovementMathTest, SidesAndPrediction) {
    engine::EngineTestHarness engine;
    engine::Transform* own = engine::GameObject::Create("Ship")->transform();
    own->SetPosition({10.0f, 0.0f, 10.0f});  // facing +z, right +x
    struct Row {
        Vector3 other;
        // LeftOrRight gives +1 for left and -1 for right; InFrontOrBehind gives -1 ahead and +1
        // behind. Exactly in line counts as left, exactly beside counts as behind.
        float leftOrRight, inFrontOrBehind;
    };
    const Row rows[] = {
        {{10, 0, 30}, 1.0f, -1.0f},   // straight ahead: +1 (abeam counts as left)
        {{30, 0, 10}, -1.0f, 1.0f},   // to the right, exactly beside
        {{-5, 0, 10}, 1.0f, 1.0f},    // to the left
        {{10, 0, -20}, 1.0f, 1.0f},   // behind
        {{20, 0, 30}, -1.0f, -1.0f},  // ahead to the right
    };
    for (const Row& r : rows) {
        EXPECT_EQ(MovementMath::LeftOrRight(*own, r.other), r.leftOrRight);
        EXPECT_EQ(MovementMath::InFrontOrBehind(*own, r.other), r.inFrontOrBehind);
    }
    own->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // now facing +x
    // Only the length of the velocity is used, laid along the ship's heading: |(3, 0, 4)| = 5, so
    // x goes from 10 to 15 and z stays. The 99 has no effect on this result.
    const Vector3 p = MovementMath::PredictedLocation(*own, {3.0f, 0.0f, 4.0f}, 99.0f, true);
    EXPECT_NEAR(p.x, 15.0f, 1e-4f);
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
    // The result is the zero vector even with a velocity and a time given.
    EXPECT_EQ(MovementMath::ProjectedLocation(*own, *own, {1, 2, 3}, 5, false), Vector3());
    // Both checks answer true here with nothing but a single ship in the scene.
    EXPECT_TRUE(MovementMath::CheckForThreat());
    EXPECT_TRUE(MovementMath::CheckForTarget());
}

}  // namespace
}  // namespace cone_and_geometry_test
