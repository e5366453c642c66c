/*
 * Checks which 2D collider pairs raise trigger hooks, when they do so, and what shape they are
 * tested with. The fixture owns an engine harness, and a recorder component turns the hooks into
 * text lines. Most of the tests place boxes, step the engine and then take the lines gathered so
 * far, so the order of moving, stepping and taking decides what an expectation sees. Shape queries
 * are asked directly, without a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::triggers_2d_test {
namespace {

// Writes down "<hook> <other object>" for each 2D trigger hook.
class Recorder2D : public Behaviour {
public:
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D& c) override { Add("Enter", c); }
    void OnTriggerStay2D(Collider2D& c) override { Add("Stay", c); }
    void OnTriggerExit2D(Collider2D& c) override { Add("Exit", c); }
    // Empties the log as it returns it, so an expectation covers only what happened since the last
    // call. A forgotten call leaves old lines in front of the new ones.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    void Add(const char* hook, Collider2D& other) {
        events.push_back(std::string(hook) + " " + other.gameObject()->name());
    }
};

using Events = std::vector<std::string>;

// Interface objects in screen pixels: a drop slot (a trigger on a kinematic body) and a
// dragged item (a plain box collider, no body). One physics step per frame.
class Triggers2DTest : public ::testing::Test {
protected:
    // Frame time and fixed delta are both 0.02, which is why Step(2) yields two Stay lines. Change
    // them together, or the event counts shift.
    Triggers2DTest() : engine(0.02f) { Time::SetFixedDeltaTime(0.02f); }

    GameObject* Box(const char* name, Vector2 at, Vector2 size, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    void MakeSlotAndItem() {
        // Sizes are full widths centred on the position: the slot covers 450 to 550 by 250 to 350,
        // and the item starts at 75 to 125, far from it.
        slot = Box("Slot", {500, 300}, {100, 100}, true);
        auto* rb = slot->AddComponent<Rigidbody2D>();
        rb->SetIsKinematic(true);
        rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Discrete);
        rb->SetConstraints(RigidbodyConstraints2D::None);
        item = Box("Item", {100, 100}, {50, 50}, false);
        slotLog = slot->AddComponent<Recorder2D>();
        itemLog = item->AddComponent<Recorder2D>();
    }

    EngineTestHarness engine;
    GameObject* slot = nullptr;
    GameObject* item = nullptr;
    Recorder2D* slotLog = nullptr;
    Recorder2D* itemLog = nullptr;
};

TEST_F(Triggers2DTest, EnterStayAndExitFollowTheDraggedItem) {
    MakeSlotAndItem();
    engine.Step(2);
    EXPECT_EQ(slotLog->Take(), Events{});

    // The item now covers 515 to 565 by 305 to 355, which cuts into the slot's corner. Moving a
    // transform reports nothing by itself; the next physics step finds the pair.
    item->transform()->SetPosition({540, 330, 0});  // dragged over the slot
    EXPECT_EQ(slotLog->Take(), Events{});           // nothing before the physics step
    engine.Step();
    EXPECT_EQ(slotLog->Take(), Events{"Enter Item"});
    EXPECT_EQ(itemLog->Take(), Events{"Enter Slot"});
    engine.Step(2);
    EXPECT_EQ(slotLog->Take(), (Events{"Stay Item", "Stay Item"}));
    EXPECT_EQ(itemLog->Take(), (Events{"Stay Slot", "Stay Slot"}));

    // The item's left edge is 575 - 25 = 550, exactly the slot's right edge. A shared edge with no
    // common area ends the pair.
    item->transform()->SetPosition({575, 300, 0});  // edges touch only: out
    engine.Step();
    EXPECT_EQ(slotLog->Take(), Events{"Exit Item"});
    EXPECT_EQ(itemLog->Take(), Events{"Exit Slot"});
    engine.Step();
    EXPECT_EQ(slotLog->Take(), Events{});

    // No fixed step while the time scale is 0: the overlap waits for the next one.
    item->transform()->SetPosition({500, 300, 0});
    Time::SetTimeScale(0.0f);
    // Three frames pass without a fixed step. The single step afterwards gives one Enter, not one
    // for each frame waited.
    engine.Step(3);
    EXPECT_EQ(slotLog->Take(), Events{});
    Time::SetTimeScale(1.0f);
    engine.Step();
    EXPECT_EQ(slotLog->Take(), Events{"Enter Item"});
}

TEST_F(Triggers2DTest, DisablingOrDestroyingEndsThePairAtOnce) {
    MakeSlotAndItem();
    item->transform()->SetPosition({500, 300, 0});
    engine.Step();
    slotLog->Take();
    itemLog->Take();

    item->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(slotLog->Take(), Events{"Exit Item"});  // during the call
    EXPECT_EQ(itemLog->Take(), Events{"Exit Slot"});
    // Disabling ended the pair, so the overlap counts as new and gives Enter where an unbroken
    // pair would give Stay.
    item->GetComponent<BoxCollider2D>()->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(slotLog->Take(), Events{"Enter Item"});

    item->SetActive(false);
    EXPECT_EQ(slotLog->Take(), Events{"Exit Item"});
    item->SetActive(true);
    engine.Step();
    slotLog->Take();
    // The step still finds the pair and logs Stay, then removing the item logs Exit. itemLog is a
    // component of the item, so only slotLog is read from here on.
    Object::Destroy(item);  // at the end of the frame, after that frame's step
    engine.Step();
    EXPECT_EQ(slotLog->Take(), (Events{"Stay Item", "Exit Item"}));
    engine.Step();
    EXPECT_EQ(slotLog->Take(), Events{});
}

TEST_F(Triggers2DTest, WhichPairsReport) {
    struct Case {
        const char* what;
        bool aTrigger, bTrigger;
        int aBody;  // 0 none, 1 kinematic, 2 unsimulated, 3 on a shared parent
        int bBody;
        bool reports;
    };
    const Case cases[] = {
        {"trigger on a body, plain box", true, false, 1, 0, true},
        {"plain box on a body, trigger", false, true, 1, 0, true},
        {"two triggers, one body", true, true, 0, 1, true},
        {"no body at all", true, false, 0, 0, false},
        {"no trigger", false, false, 1, 1, false},
        {"unsimulated body", true, false, 2, 0, false},
        {"both of one body", true, false, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row puts its boxes at the origin, so without the reset the boxes of earlier rows
        // would overlap the new ones and add lines.
        engine.Reset();
        GameObject* shared = GameObject::Create("Shared");
        auto place = [&](const char* name, bool trigger, int body) {
            GameObject* go = Box(name, {0, 0}, {10, 10}, trigger);
            if (body == 1) go->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
            if (body == 2) go->AddComponent<Rigidbody2D>()->SetSimulated(false);
            if (body == 3) go->transform()->SetParent(shared->transform());
            return go->AddComponent<Recorder2D>();
        };
        if (c.aBody == 3) shared->AddComponent<Rigidbody2D>();
        Recorder2D* a = place("A", c.aTrigger, c.aBody);
        place("B", c.bTrigger, c.bBody);
        engine.Step();
        EXPECT_EQ(a->Take(), c.reports ? Events{"Enter B"} : Events{});
    }
}

TEST_F(Triggers2DTest, ShapesFollowScaleRotationAndOffset) {
    GameObject* slot = Box("Slot", {0, 0}, {10, 10}, true);
    slot->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
    auto* box = slot->GetComponent<BoxCollider2D>();
    GameObject* probe = Box("Probe", {0, 0}, {1, 1}, false);
    auto* probeBox = probe->GetComponent<BoxCollider2D>();
    struct Case {
        const char* what;
        Vector3 slotScale;
        float slotDegrees;
        Vector2 offset;
        Vector2 probeAt;
        bool touching;
    };
    // Half the slot is 5 and half the probe 0.5. At (6, 0) the probe starts at 5.5, outside; a
    // scale of 2 moves the slot's edge to 10, past 9. Turned by 45 degrees the slot holds points
    // with |x| + |y| up to 5 * sqrt(2), about 7.07: 5.5 + 5.5 = 11 is out, 6.8 is in.
    const Case cases[] = {
        {"inside", {1, 1, 1}, 0, {0, 0}, {4, 4}, true},
        {"outside", {1, 1, 1}, 0, {0, 0}, {6, 0}, false},
        {"scaled up", {2, 2, 1}, 0, {0, 0}, {9, 0}, true},
        {"offset", {1, 1, 1}, 0, {20, 0}, {20, 0}, true},
        // Turned by 45 degrees the square's corner region is empty, though the box around it
        // covers the point.
        {"turned, box corner", {1, 1, 1}, 45, {0, 0}, {5.5f, 5.5f}, false},
        {"turned, tip", {1, 1, 1}, 45, {0, 0}, {6.8f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot->transform()->SetLocalScale(c.slotScale);
        slot->transform()->SetRotation(Quaternion::Euler(0, 0, c.slotDegrees));
        box->SetOffset(c.offset);
        probe->transform()->SetPosition({c.probeAt.x, c.probeAt.y, 0});
        EXPECT_EQ(box->IsTouching(*probeBox), c.touching);
        EXPECT_EQ(box->OverlapPoint(c.probeAt), c.touching);
    }
    // The last row leaves the slot turned, which would widen its bounds to about 14.14, so the
    // pose is put back first.
    slot->transform()->SetRotation(Quaternion::Identity());
    slot->transform()->SetLocalScale({1, 1, 1});
    box->SetOffset({0, 0});
    EXPECT_EQ(box->bounds().size(), Vector3(10, 10, 0));
}

TEST_F(Triggers2DTest, BodyOnAParentHearsItsChildColliders) {
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
    auto* zoneLog = zone->AddComponent<Recorder2D>();
    GameObject* child = Box("Pad", {0, 0}, {10, 10}, true);
    // Parenting puts the pad's collider under the zone's body, as the pad has none of its own. One
    // contact is then reported to both the collider's object and the body's object.
    child->transform()->SetParent(zone->transform());
    auto* padLog = child->AddComponent<Recorder2D>();
    Box("Token", {2, 2}, {2, 2}, false);
    engine.Step();
    EXPECT_EQ(padLog->Take(), Events{"Enter Token"});
    EXPECT_EQ(zoneLog->Take(), Events{"Enter Token"});
}

}  // namespace
}  // namespace engine::triggers_2d_test
