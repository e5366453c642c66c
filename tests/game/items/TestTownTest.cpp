// The test town with the real content: its walkers with their bodies and speeds and the
// requirement lines; a walker goes home after 3 to 10 destinations.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "content/scenes/TestTown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/scene/Pedestrian.h"
#include "game/hub/scene/TownPedestriansManager.h"
#include "game/items/harbourtown/HubResourceItem.h"

namespace test_town_test {
namespace {

using Quorvale::Hub::Pedestrian;

// Loads the real test town and lets it run in fixed steps of 1/30 second. One test reads the scene
// shortly after loading: each walker's body, name and animation speed, and the texts and buttons
// of two requirement lines. The other follows the walkers frame by frame and works out from their
// positions and counters how many destinations each reached before it was put back at a house.
// Content types and the navigation module have to be registered before a scene is loaded, which
// the fixture's constructor does.
class TestTownTest : public ::testing::Test {
protected:
    TestTownTest() {
        RegisterContentTypes();
        engine::RegisterNavModule();  // the walkers' agents move
    }
    // Resets the engine after each test, so that the loaded town does not stay behind for the next
    // one.
    ~TestTownTest() override { engine.Reset(); }
    // The member has the same name as the namespace. Names before :: are looked up among
    // namespaces and types, so engine::SceneManager still works inside the tests.
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(TestTownTest, TheTownsWalkersAndRequirementLinesAreInPlace) {
    engine::SceneManager::LoadScene(content::TestTown::kSceneName);
    engine.Step(3);

    const auto walkers = engine::Object::FindObjectsOfType<Pedestrian>();
    ASSERT_EQ(walkers.size(), static_cast<std::size_t>(content::TestTown::kNormalWalkers +
                                                       content::TestTown::kDrunkWalkers));
    for (Pedestrian* walker : walkers) {
        // Asserted rather than expected, because the next checks read through this pointer.
        ASSERT_TRUE(walker->pedestrianBody) << "every walker has a body";
        const bool normal = walker->Type() == Quorvale::Hub::PedestrianType::Normal;
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with "Drunkard". That must hold exactly for the walkers that are not normal.
        EXPECT_EQ(walker->pedestrianBody->name().rfind("Drunkard", 0) == 0, !normal)
            << walker->pedestrianBody->name();
        EXPECT_GT(walker->animationSpeed, 0.0f);
        EXPECT_LE(walker->animationSpeed, 1.0f) << "a share of the kind's top speed";
        ASSERT_TRUE(walker->anim);
        EXPECT_FLOAT_EQ(walker->anim->speed(), walker->animationSpeed);
    }

    auto* lumber = engine::GameObject::Find("LumberLine")->GetComponent<HubResourceItem>();
    // Three owned of five needed: the short amount turns red and the checkmark stays off.
    EXPECT_EQ(lumber->AmountText->text(), "<color=red>3</color>/5");
    EXPECT_FALSE(lumber->Checkmark->activeSelf());
    EXPECT_FALSE(lumber->Button->Interactable()) << "a goods line takes no presses";
    auto* treasure = engine::GameObject::Find("TreasureLine")->GetComponent<HubResourceItem>();
    EXPECT_TRUE(treasure->Button->Interactable()) << "a missing treasure's line leads to it";
    EXPECT_TRUE(treasure->Frame->activeSelf());
}

TEST_F(TestTownTest, AWalkerGoesHomeAfterThreeToTenDestinations) {
    engine::SceneManager::LoadScene(content::TestTown::kSceneName);
    engine.Step(3);
    auto* spawner = engine::Object::FindObjectOfType<Quorvale::Hub::TownPedestriansManager>();
    ASSERT_NE(spawner, nullptr);
    const auto walkers = engine::Object::FindObjectsOfType<Pedestrian>();
    // The walker's counter is back at 0 by the time it shows up at a house, so walked keeps the
    // highest count seen before that.
    std::map<Pedestrian*, int> target, walked, home;  // home: destinations reached on the way
    std::map<Pedestrian*, engine::Vector3> was;
    for (Pedestrian* walker : walkers) {
        // Taken at the start, so that the later comparison uses the number the walker first set
        // out with.
        target[walker] = walker->returnToHouse;
        walked[walker] = 0;
        was[walker] = walker->transform()->position();
        EXPECT_GE(walker->returnToHouse, 3);
        EXPECT_LE(walker->returnToHouse, 10);
    }
    // At most 240 seconds of game time. The loop stops earlier once each walker has gone home.
    for (int frame = 0; frame < 30 * 240 && home.size() < walkers.size(); ++frame) {
        engine.Step();
        for (Pedestrian* walker : walkers) {
            const engine::Vector3 at = walker->transform()->position();
            // Squared distance: more than 2 units within 1/30 second would be over 60 units per
            // second, too fast for walking, so the walker was moved there.
            const bool warped = (at - was[walker]).SqrMagnitude() > 4.0f;  // put at a house
            // Updated before the skips below. Otherwise a later frame would measure its step from
            // an old position and take normal walking for a jump.
            was[walker] = at;
            // Judges the first trip only; after it the walker counts towards a new number.
            if (home.count(walker)) continue;
            if (walker->walkedToPoints > walked[walker]) walked[walker] = walker->walkedToPoints;
            if (!warped) continue;
            // The last arrival and the reset fall into the same step, so its count is never seen.
            // With a target of 3 the loop sees 1 and 2, then the jump, and 2 + 1 gives 3.
            home[walker] = walked[walker] + 1;  // the last one sends it home
            EXPECT_EQ(walker->walkedToPoints, 0) << "counted anew from home";
        }
    }
    // Without this the loop below would pass on an empty map and prove nothing.
    ASSERT_FALSE(home.empty()) << "some walker went home";
    for (const auto& [walker, count] : home) {
        EXPECT_EQ(count, target[walker]) << "home after the destinations it set out for";
    }
}

}  // namespace
}  // namespace test_town_test
