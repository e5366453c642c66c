/*
 * Checks the drawer that keeps a canvas element for each registered world object and shows it
 * while the object is in front of the camera. World objects are built inactive, given an element
 * template and activated, at which point they register with the drawer. Stepping a frame then
 * updates visibility, position and drawing order, which the tests read from the drawer's entry
 * list. A separate test covers the reverse order, with the world object awake before the drawer
 * exists.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/screen/WorldItemsUIDrawer.h"
#include "game/presentation/screen/WorldUIObject.h"

namespace world_items_test {

using namespace Quorvale::UI;

namespace {

// An element that wants to know its world object.
class TargetedPanel : public engine::Behaviour, public IWorldUITarget {
public:
    engine::Transform* Target() const override { return target.Raw(); }
    void SetTarget(engine::Transform* value) override { target = value; }
    engine::Ref<engine::Transform> target;
};

const engine::RegisterTemplate kPanel("Tests/WorldPanel", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<TargetedPanel>();
});
// Has no RectTransform and so cannot serve as a canvas element; it is there for the test that
// expects no entry.
const engine::RegisterTemplate kPlain("Tests/WorldPlain", [](engine::GameObject&) {});

// A camera at the origin looking along +z and a drawer under a canvas.
class WorldItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* drawerObject =
            engine::GameObject::Create("Drawer", canvasObject->transform());
        // Kept inactive until the camera is assigned, so the drawer already has it when it wakes.
        drawerObject->SetActive(false);
        drawer = drawerObject->AddComponent<WorldItemsUIDrawer>();
        drawer->MainCamera = camera;
        drawerObject->SetActive(true);
    }

    // The template has to be set before activation, because the object registers as it wakes and
    // its element is made at that moment.
    WorldUIObject* Ship(engine::Vector3 at, const char* templatePath = "Tests/WorldPanel") {
        engine::GameObject* go = engine::GameObject::Create("Ship");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* object = go->AddComponent<WorldUIObject>();
        object->_UITemplate = engine::Templates::Find(templatePath);
        go->SetActive(true);
        return object;
    }

    // Returns null for an object without an entry, so a test that is not sure of the entry must
    // check before using the result.
    engine::GameObject* ElementOf(const WorldUIObject* object) const {
        for (const auto& entry : drawer->_UIObjects)
            if (entry.WorldUIObject == object) return entry.UIRect->gameObject();
        return nullptr;
    }

    engine::EngineTestHarness engine;
    engine::Camera* camera = nullptr;
    WorldItemsUIDrawer* drawer = nullptr;
};

TEST_F(WorldItemsTest, ElementsShowOnlyForObjectsInFrontOfTheCamera) {
    struct Case {
        engine::Vector3 at;
        bool shown;
    };
    // The second object lies in the camera's own plane, at depth 0, and counts as not in front.
    // The third is behind.
    const Case cases[] = {{{0, 0, 10}, true}, {{5, 0, 0}, false}, {{0, 0, -10}, false}};
    for (const Case& c : cases) {
        WorldUIObject* ship = Ship(c.at);
        engine.Step();
        ASSERT_NE(ElementOf(ship), nullptr);
        EXPECT_EQ(ElementOf(ship)->activeSelf(), c.shown) << c.at.x << " " << c.at.z;
        if (c.shown) {
            // An object on the camera's axis projects to the middle of the view, (0.5, 0.5). The
            // depth is the canvas plane distance, not the object's distance of 10.
            const engine::Vector3 screen =
                camera->ViewportToScreenPoint({0.5f, 0.5f, drawer->_canvas->planeDistance()});
            EXPECT_EQ(ElementOf(ship)->transform()->position(), screen);
        }
    }
}

TEST_F(WorldItemsTest, NearerElementIsDrawnOnTopAndHiddenOnesKeepTheirKey) {
    WorldUIObject* far = Ship({0, 0, 20});
    WorldUIObject* near = Ship({0, 0, 10});
    WorldUIObject* middle = Ship({0, 0, 15});
    engine.Step();
    // Later siblings are drawn over earlier ones, so the order runs from far to near: 20, 15, 10.
    // The ships were created in another order, so creation order cannot produce this result.
    EXPECT_EQ(ElementOf(far)->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(ElementOf(middle)->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(ElementOf(near)->transform()->GetSiblingIndex(), 2);
    // Behind the camera now: hidden, still sorted with the distance of 20.
    far->transform()->SetPosition({0, 0, -1});
    middle->transform()->SetPosition({0, 0, 25});
    engine.Step();
    EXPECT_FALSE(ElementOf(far)->activeSelf());
    // The sorting distances are now 25 for middle, the kept 20 for far and 10 for near. Taking
    // far's new position instead would move its element.
    EXPECT_EQ(ElementOf(middle)->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(ElementOf(far)->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(ElementOf(near)->transform()->GetSiblingIndex(), 2);
}

TEST_F(WorldItemsTest, ElementOfADisabledObjectStaysHiddenUntilItIsEnabled) {
    WorldUIObject* ship = Ship({0, 0, 10});
    engine.Step();
    EXPECT_TRUE(ElementOf(ship)->activeSelf());
    ship->gameObject()->SetActive(false);
    // Checked before any frame runs: disabling the object hides its element at once and does not
    // wait for the drawer's update.
    EXPECT_FALSE(ElementOf(ship)->activeSelf());
    engine.Step(3);
    EXPECT_FALSE(ElementOf(ship)->activeSelf());
    ship->gameObject()->SetActive(true);
    engine.Step();
    EXPECT_TRUE(ElementOf(ship)->activeSelf());
}

TEST_F(WorldItemsTest, RegisteringHandsTheTargetAtOnceAndDestroyRemoves) {
    WorldUIObject* ship = Ship({0, 0, 10});
    engine::GameObject* element = ElementOf(ship);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetComponent<TargetedPanel>()->Target(), ship->transform());
    // Taken while the element is alive; it turns false once the element is destroyed, where the
    // raw pointer would dangle.
    engine::Ref<engine::GameObject> handle(element);
    ship->Destroy();
    engine.Step();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(drawer->_UIObjects.empty());
}

TEST_F(WorldItemsTest, NonInterfaceTemplateAndDestroyedObjectsLeaveNoEntry) {
    Ship({0, 0, 10}, "Tests/WorldPlain");
    EXPECT_TRUE(drawer->_UIObjects.empty());
    // This object does get an entry, and destroying its game object directly must clear the entry
    // just as Destroy on the component does.
    WorldUIObject* ship = Ship({0, 0, 10});
    engine::Object::Destroy(ship->gameObject());
    engine.Step(2);
    EXPECT_TRUE(drawer->_UIObjects.empty());
    EXPECT_EQ(WorldItemsUIDrawer::Instance(), drawer);
}

}  // namespace

namespace {

// The world in a scene loaded before the canvas's: objects that woke without a drawer register
// when it comes, and it sees them through the main camera.
TEST(WorldItemsLateDrawerTest, ObjectsAwakeBeforeTheDrawerRegisterWithItAndTheMainCameraSees) {
    // Uses its own engine and not the fixture, whose SetUp would already have created a drawer.
    engine::EngineTestHarness engine;
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    // The drawer below is given no camera, so it has to find this one by its tag.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->SetActive(false);
    ship->transform()->SetPosition({0, 0, 10});
    auto* object = ship->AddComponent<WorldUIObject>();
    object->_UITemplate = engine::Templates::Find("Tests/WorldPanel");
    ship->SetActive(true);
    EXPECT_EQ(WorldItemsUIDrawer::Instance(), nullptr);

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* drawer = engine::GameObject::Create("Drawer", canvas->transform())
                       ->AddComponent<WorldItemsUIDrawer>();
    // The waiting object is registered as the drawer wakes, before any frame. The assert also
    // guards the access to the first entry below.
    ASSERT_EQ(drawer->_UIObjects.size(), 1u);
    engine::GameObject* element = drawer->_UIObjects[0].UIRect->gameObject();
    // Just the last part of the path "Tests/WorldPanel" is used as the name.
    EXPECT_EQ(element->name(), "WorldPanel") << "named after its template";
    EXPECT_EQ(element->GetComponent<TargetedPanel>()->Target(), ship->transform());
    engine.Step();
    EXPECT_TRUE(element->activeSelf()) << "in front of the main camera";
}

// An element that hides itself (a button while a menu covers the world) stays hidden while its
// object stays in front; it shows again when the object comes back in front.
TEST_F(WorldItemsTest, AnElementThatHidesItselfStaysHiddenUntilItsObjectComesInFrontAgain) {
    WorldUIObject* ship = Ship({0, 0, 10});
    engine.Step();
    engine::GameObject* element = ElementOf(ship);
    ASSERT_TRUE(element->activeSelf());
    element->SetActive(false);
    // The object stays in front, so nothing changes for the drawer and it must not switch the
    // element on again.
    engine.Step(3);
    EXPECT_FALSE(element->activeSelf());
    ship->transform()->SetPosition({0, 0, -10});
    // This frame is needed: the drawer has to see the object behind the camera once, or the return
    // to the front would be no change and the element would stay hidden.
    engine.Step();
    ship->transform()->SetPosition({0, 0, 10});
    engine.Step();
    EXPECT_TRUE(element->activeSelf());
}

}  // namespace
}  // namespace world_items_test
