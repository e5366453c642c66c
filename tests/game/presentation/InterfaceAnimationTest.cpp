/*
 * Steps menu-driven slides and free-running animators through time and compares positions,
 * visibility, alpha and scale with values worked out from their settings. The menu tests fill in
 * an animation while it is off and then switch it on, which is when it binds to the menus' events;
 * those events are raised directly or through the menu manager. Where only the choice of slide
 * matters, a recording subclass replaces the movement. Several tests stop game time to show that
 * the animators run on real time, and set the time scale back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "game/presentation/widgets/OutlinePulse.h"
#include "game/presentation/widgets/ScaleWobble.h"
#include "game/presentation/widgets/TweenHeader.h"
#include "game/presentation/widgets/UIAnimationPosition.h"
#include "game/presentation/widgets/UIEventSwitch.h"
#include "game/presentation/widgets/UIRotate.h"
#include "game/presentation/widgets/UIblink.h"
#include "tests/game/presentation/MenuTestScene.h"

namespace interface_animation_test {

using namespace Quorvale::UI;

namespace {

// Records which slide each menu event started.
class RecordingAnimation : public UIAnimationPosition {
public:
    // One letter for each call, in order, so comparing the string checks which slides ran, how
    // often and in what sequence. The overrides replace the real slides, so the element does not
    // move.
    std::string log;
    void OpenMenu() override { log += 'O'; }
    void CloseMenu() override { log += 'C'; }
    void DisableMenu() override { log += 'D'; }
};

// A canvas with menus "Shop" and "Other" and an animated element under it.
class InterfaceAnimationTest : public ::testing::Test {
protected:
    // The menus are added before the scene is built. The animation and the element it moves are
    // two separate objects: a slide may hide its element when it ends, and the animation must stay
    // active to hear the next menu event.
    void SetUp() override {
        shop = scene.Add("Shop");
        other = scene.Add("Other");
        scene.Build();
        holder = engine::GameObject::Create("Animation", scene.canvasObject->transform());
        holder->SetActive(false);
        element = engine::GameObject::Create("Element", scene.canvasObject->transform());
        elementRect = element->AddComponent<engine::RectTransform>();
    }

    // Adds an animation of type T that moves the fixture's element. It returns with the holder
    // active, so the animation is already bound and may have run its start-up step; tests that
    // compare the log clear it first.
    template <class T>
    T* AddAnimation(std::vector<UIAnimationBase::MenuNameInfo> menus, AnimationEventType type) {
        holder->SetActive(false);  // fields are set before the component wakes
        auto* animation = holder->AddComponent<T>();
        animation->_menus = std::move(menus);
        animation->_animationEventType = type;
        animation->_target = elementRect;
        holder->SetActive(true);
        return animation;
    }

    MenuTestScene scene;
    std::shared_ptr<MenuInfo> shop, other;
    engine::GameObject* holder = nullptr;
    engine::GameObject* element = nullptr;
    engine::RectTransform* elementRect = nullptr;
};

// Opens, closes and covers the shop in turn. With OpenClose a covered menu counts as closed, so
// the result is OCC; with OpenCloseDisable it has its own slide, giving OCD. Inverting swaps open
// and close but leaves D as it is: COO and COD.
TEST_F(InterfaceAnimationTest, MenuEventsStartTheSlidesOfTheBindingTable) {
    struct Case {
        AnimationEventType type;
        bool invert;
        const char* slides;  // for: opened, closed, covered
    };
    const Case cases[] = {
        {AnimationEventType::OpenClose, false, "OCC"},
        {AnimationEventType::OpenClose, true, "COO"},
        {AnimationEventType::OpenCloseDisable, false, "OCD"},
        {AnimationEventType::OpenCloseDisable, true, "COD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slides));
        auto* animation = AddAnimation<RecordingAnimation>({{"Shop", c.invert}}, c.type);
        animation->log.clear();  // the start-up step may run OpenMenu
        shop->MenuOpen.Invoke();
        shop->MenuClosed.Invoke();
        shop->MenuDisable.Invoke();
        // This menu is not in the animation's list. A binding to it would add a fourth letter.
        other->MenuOpen.Invoke();  // not followed
        EXPECT_EQ(animation->log, c.slides);
        // Removed at once, so this animation is not woken and bound again when the next case
        // reuses the holder.
        engine::Object::DestroyImmediate(animation);
    }
}

// Binding happens on enabling and unbinding on disabling. If the second were missed, each cycle
// would add another listener and a menu event would start the same slide several times. The entry
// "Unknown" names no menu and has to be passed over.
TEST_F(InterfaceAnimationTest, ReEnablingLeavesOneBindingPerEvent) {
    auto* animation = AddAnimation<RecordingAnimation>({{"Shop", true}, {"Unknown", false}},
                                                       AnimationEventType::OpenClose);
    auto* eventSwitch = holder->AddComponent<UIEventSwitch>();
    // The holder is already active, so the switch wakes as soon as it is added. Turning it off and
    // on again makes it bind with the fields set in between.
    eventSwitch->SetEnabled(false);
    eventSwitch->Menu = {"Other"};
    eventSwitch->DisableMenuActive = false;
    eventSwitch->SetEnabled(true);
    for (int i = 0; i < 3; ++i) {
        holder->SetActive(false);
        holder->SetActive(true);
    }
    // The shop is followed by the animation and the other menu by the switch, so exactly one
    // listener per event is right for both.
    for (const auto& menu : {shop, other}) {
        EXPECT_EQ(menu->MenuOpen.GetListenerCount(), 1);
        EXPECT_EQ(menu->MenuClosed.GetListenerCount(), 1);
        EXPECT_EQ(menu->MenuDisable.GetListenerCount(), 1);
    }
    holder->SetActive(false);
    for (const auto& menu : {shop, other}) EXPECT_EQ(menu->MenuOpen.GetListenerCount(), 0);
    animation->log.clear();
    // With the holder inactive the event reaches no one, and the log stays empty.
    shop->MenuOpen.Invoke();
    EXPECT_EQ(animation->log, "");
}

// An entry without a name stands for the whole set of menus: the element belongs on screen while
// none is open. That is why opening a menu gives C and closing the last one gives O.
TEST_F(InterfaceAnimationTest, EmptyEntryFollowsWhetherAnyMenuIsOpen) {
    auto* animation =
        AddAnimation<RecordingAnimation>({{"", false}}, AnimationEventType::OpenClose);
    animation->log.clear();
    // Goes through the manager instead of raising the event directly, because this entry depends
    // on which menus are really open.
    scene.manager->OpenMenu("Shop", true, true);
    scene.manager->CloseMenu("Shop");
    EXPECT_EQ(animation->log, "CO");  // out when a menu opens, in when the last one closes
}

TEST_F(InterfaceAnimationTest, CoveredMenuRunsTheCloseOrTheDisableSlide) {
    for (AnimationEventType type :
         {AnimationEventType::OpenClose, AnimationEventType::OpenCloseDisable}) {
        auto* animation = AddAnimation<UIAnimationPosition>({{"Shop", false}}, type);
        // The three slides end at three different places, so the final position alone tells which
        // one ran.
        animation->_openTweenSettings.Position = {0, 100, 0};
        animation->_openTweenSettings.EndState = ActiveState::None;
        animation->_closeTweenSettings.Position = {0, -100, 0};
        animation->_disableTweenSettings.Position = {50, 0, 0};
        animation->_disableTweenSettings.EndState = ActiveState::None;
        scene.manager->OpenMenu("Shop", true, true);
        // Longer than a slide takes, so the element is at rest when it is checked.
        scene.engine.StepSeconds(1.2f);
        EXPECT_EQ(elementRect->anchoredPosition3D(), engine::Vector3(0, 100, 0));
        scene.manager->OpenMenu("Other", true, true);  // covers the shop
        scene.engine.StepSeconds(1.2f);
        if (type == AnimationEventType::OpenClose) {
            EXPECT_EQ(elementRect->anchoredPosition3D(), engine::Vector3(0, -100, 0));
            EXPECT_FALSE(element->activeSelf());  // default end state: hidden
        } else {
            EXPECT_EQ(elementRect->anchoredPosition3D(), engine::Vector3(50, 0, 0));
            // The first pass left the element hidden, so finding it active here also shows that it
            // was made visible again since.
            EXPECT_TRUE(element->activeSelf());
        }
        // Closes the menus and removes the animation, so the second type starts without open menus
        // or old bindings.
        scene.manager->CloseAllMenus(true);
        engine::Object::DestroyImmediate(animation);
    }
}

// The open slide starts at 0 and is cut off at 0.5 s. Its end state would hide the element at
// about 1 s, so the check at 1.2 s fails if the interrupted slide still finishes. By 1.7 s the
// close slide has reached its own end.
TEST_F(InterfaceAnimationTest, InterruptedSlideDoesNotApplyItsEndState) {
    auto* animation =
        AddAnimation<UIAnimationPosition>({{"Shop", false}}, AnimationEventType::OpenClose);
    animation->_openTweenSettings.Position = {0, 100, 0};  // ends hidden
    animation->_closeTweenSettings.Position = {0, -100, 0};
    // The close slide leaves the element's state alone, so only the interrupted open slide could
    // hide it.
    animation->_closeTweenSettings.EndState = ActiveState::None;
    engine::Time::SetTimeScale(0.0f);  // real time: slides still run
    animation->OpenMenu();
    scene.engine.StepSeconds(0.5f);
    animation->CloseMenu();
    scene.engine.StepSeconds(0.7f);  // the open slide would have ended here
    EXPECT_TRUE(element->activeSelf());
    scene.engine.StepSeconds(0.5f);
    EXPECT_TRUE(element->activeSelf());
    EXPECT_EQ(elementRect->anchoredPosition3D(), engine::Vector3(0, -100, 0));
    // The time scale is global; left at 0 it would stop game time for later tests.
    engine::Time::SetTimeScale(1.0f);
}

// While the shop is open the element is out of the way and hidden; once it closes, the element
// comes back.
TEST_F(InterfaceAnimationTest, EventSwitchSlidesOutAndHidesThenShowsAndSlidesBack) {
    auto* eventSwitch = holder->AddComponent<UIEventSwitch>();
    eventSwitch->SetEnabled(false);
    eventSwitch->Menu = {"Shop"};
    eventSwitch->DisableMenuActive = true;
    eventSwitch->Target = elementRect;
    eventSwitch->StartPos = {0, 0, 0};
    eventSwitch->EndPos = {300, 0, 0};
    holder->SetActive(true);
    // Enabled last, with all fields set and the holder active, so this is the moment the switch
    // binds to the shop.
    eventSwitch->SetEnabled(true);
    scene.manager->OpenMenu("Shop", true, true);
    scene.engine.StepSeconds(1.2f);
    EXPECT_EQ(elementRect->anchoredPosition3D(), engine::Vector3(300, 0, 0));
    // The element is hidden after it has arrived, so the slide out is seen in full.
    EXPECT_FALSE(element->activeSelf());
    scene.manager->CloseMenu("Shop");
    scene.engine.Step();
    // One frame after the close the element must be visible already; shown only at the end, its
    // way back would not be seen.
    EXPECT_TRUE(element->activeSelf());
    scene.engine.StepSeconds(1.2f);
    EXPECT_EQ(elementRect->anchoredPosition3D(), engine::Vector3(0, 0, 0));
}

// The image switches about every two seconds: on at 0.1 s, still on at 1.9 s, off at 2.2 s and on
// again at 4.2 s. The checks keep a little away from the moments of change, so one frame more or
// less does not matter.
TEST(FreeAnimatorsTest, BlinkShowsAtOnceAndHidesTwoSecondsLater) {
    engine::EngineTestHarness engine(0.1f);
    engine::GameObject* go = engine::GameObject::Create("Blink");
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    go->AddComponent<UIblink>()->Alternate = false;
    go->SetActive(true);
    engine::Time::SetTimeScale(0.0f);  // real time
    engine.Step();
    EXPECT_TRUE(image->enabled());
    engine.StepSeconds(1.8f);
    EXPECT_TRUE(image->enabled());
    engine.StepSeconds(0.3f);
    EXPECT_FALSE(image->enabled());
    engine.StepSeconds(2.0f);
    EXPECT_TRUE(image->enabled());
    engine::Time::SetTimeScale(1.0f);
}

// 120 frames of 0.05 s give 6 s, enough at this speed to pass both ends of the swing.
TEST(FreeAnimatorsTest, OutlinePulseSwingsBetweenZeroAndItsAlpha) {
    engine::EngineTestHarness engine(0.05f);
    engine::GameObject* go = engine::GameObject::Create("Pulse");
    go->SetActive(false);
    auto* outline = go->AddComponent<engine::Outline>();
    // Set before the pulse wakes, as the outline's own alpha of 0.8 is the top of the swing.
    outline->SetEffectColor({1, 0, 0, 0.8f});
    go->AddComponent<OutlinePulse>()->Speed = 2.0f;
    go->SetActive(true);
    // The two start at the wrong ends on purpose, so the first sample replaces them.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 120; ++i) {
        engine.Step();
        low = std::min(low, outline->effectColor().a);
        high = std::max(high, outline->effectColor().a);
        EXPECT_EQ(outline->effectColor().r, 1.0f);
    }
    EXPECT_NEAR(low, 0.0f, 0.01f);
    EXPECT_NEAR(high, 0.8f, 0.01f);
    // The check above would accept up to 0.81; this one allows only rounding above the outline's
    // alpha.
    EXPECT_LE(high, 0.8f + 1e-6f);
}

TEST(FreeAnimatorsTest, WobbleRotateAndTweenHeader) {
    engine::EngineTestHarness engine(0.05f);
    engine::GameObject* go = engine::GameObject::Create("Wobble");
    auto* wobble = go->AddComponent<ScaleWobble>();
    wobble->startScale = {1, 1, 1};
    wobble->pulseScale = 0.5f;
    wobble->speed = 3.0f;
    for (int i = 0; i < 60; ++i) {
        engine.Step();
        // The phase comes from the real-time clock itself and not from the time since the
        // component was added. With these values the scale stays between 0.5 and 1.5.
        const float expected = 1.0f + std::cos(engine::Time::unscaledTime() * 3.0f) * 0.5f;
        EXPECT_NEAR(go->transform()->localScale().x, expected, 1e-4f);
    }

    auto* rotate = go->AddComponent<UIRotate>();
    rotate->speed = {0, 0, 10};  // degrees per frame, whatever the frame time
    // Three frames of 10 degrees make 30. Scaled by the frame time of 0.05 s, it would be only
    // 1.5.
    engine.Step(3);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 30.0f, 1e-3f);
    rotate->SetEnabled(false);

    auto* header = go->AddComponent<TweenHeader>();
    float value = 0.0f;
    // The tween is kept after it finishes, because the header has to run the same one backwards on
    // the second toggle.
    header->Animation = engine::tween::Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
                            .SetAutoKill(false)
                            .SetUpdate(true);
    // Paused, so that the value moves only once the header is toggled.
    header->Animation.Pause();
    // The return value is the new state: true runs the tween forward and false runs it back. Each
    // wait of 0.6 s outlasts the 0.5 s tween, so the value has reached its end when it is read.
    EXPECT_TRUE(header->ToggleHeader());
    engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(header->ToggleHeader());
    engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace interface_animation_test
