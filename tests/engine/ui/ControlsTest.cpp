#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::controls_test {
namespace {

using testing::UiFixture;

class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = Rect("Group", canvas->transform())->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rt = Panel("T" + std::to_string(i), canvas->transform(), {100, 100},
                                  {-150.0f + 150.0f * i, 0});
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.AddListener(rt->gameObject(), [&changes, i](bool on) {
            changes.push_back(std::to_string(i) + (on ? "+" : "-"));
        });
        toggles.push_back(t);
    }
    Step();  // the group switches the first one on when it starts
    EXPECT_TRUE(toggles[0]->isOn());
    changes.clear();

    script.At(1).TouchBegin(0, Screen({150, 0}));
    script.At(2).TouchEnd(0);
    Step(2);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));

    // Clicking the one that is on keeps it on.
    script.At(3).TouchBegin(0, Screen({150, 0}));
    script.At(4).TouchEnd(0);
    Step(2);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    // Code sets notify only for a new value; without notify none fires.
    changes.clear();
    toggles[2]->SetIsOn(true);
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(toggles[2]->isOn());

    group->SetAllowSwitchOff(true);
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

class ScrollTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        view = Panel("View", canvas->transform(), {200, 300});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Rect("Content", view, {200, 1000});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener(view->gameObject(),
                                           [this](Vector2 p) { positions.push_back(p.y); });
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollTest, FlingDeceleratesAndTheEdgeSpringsBack) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    // Drag the content up by 200 px over 4 frames, then let go.
    script.At(0).TouchBegin(0, Screen({0, -100}));
    for (int f = 1; f <= 5; ++f) script.At(f).TouchMove(0, Screen({0, -100.0f + 50.0f * f}));
    script.At(6).TouchEnd(0);
    Step(7);
    const float released = content->anchoredPosition().y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 100.0f);
    Step(5);
    const float later = content->anchoredPosition().y;
    EXPECT_GT(later, released);  // inertia carries it on
    EXPECT_LT(scroll->velocity().y, speed);
    Step(200);
    EXPECT_EQ(scroll->velocity(), Vector2::Zero());
    const float stopped = content->anchoredPosition().y;
    Step(3);
    EXPECT_EQ(content->anchoredPosition().y, stopped);
    EXPECT_GE(stopped, later);
    EXPECT_LE(stopped, 700.0f + 0.01f);
    EXPECT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back(), scroll->verticalNormalizedPosition(), 1e-5f);

    // Pulled past the bottom end, it springs back to the end (Elastic).
    content->SetAnchoredPosition({0, 900});
    Step(60);
    EXPECT_NEAR(content->anchoredPosition().y, 700.0f, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(ScrollTest, ClampedContentNeverLeavesItsRangeAndPositionsAreNormalised) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    script.At(0).TouchBegin(0, Screen({0, 0}));
    script.At(1).TouchMove(0, Screen({0, -300}));  // drag down past the top end
    script.At(2).TouchEnd(0);
    Step(4);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 350.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    // The wheel moves it by steps times sensitivity.
    scroll->SetScrollSensitivity(10);
    script.At(4).MouseMove(Screen({0, 0})).Scroll({0, -3});
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, 380.0f, 1e-3f);
}

TEST_F(ScrollTest, ALinkedScrollbarFollowsTheContentAndScrollsIt) {
    // A 20 x 300 track right of the view, its handle filling the anchors the bar sets.
    RectTransform* track = Panel("Bar", canvas->transform(), {20, 300}, {150, 0});
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    RectTransform* handle = Panel("Handle", track, {0, 0});
    handle->SetAnchorMin({0, 0});
    handle->SetAnchorMax({1, 1});
    bar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(bar);
    EXPECT_EQ(scroll->verticalScrollbar(), bar);
    std::vector<float> barValues;
    bar->onValueChanged.AddListener(track->gameObject(), [&](float v) { barValues.push_back(v); });

    // The bar follows the content: size is the visible share, value the position.
    Step();
    EXPECT_NEAR(bar->size(), 0.3f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    Step();
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
    EXPECT_TRUE(barValues.empty()) << "following the content raises no bar event";

    // Moving the bar (as a drag of its handle does) scrolls the content at once.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Step();
    bar->SetValue(0.5f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, 350.0f, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);

    // Content pulled past its end shows less of itself: the handle shrinks.
    content->SetAnchoredPosition({0, -150});
    Step();
    EXPECT_LT(bar->size(), 0.3f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);
    Step(60);

    // A disabled view lets go of its bar; a replaced bar is no longer listened to.
    const float resting = content->anchoredPosition().y;
    scroll->SetEnabled(false);
    bar->SetValue(0.0f);
    EXPECT_EQ(content->anchoredPosition().y, resting);
    scroll->SetEnabled(true);
    bar->SetValue(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 350.0f, 0.5f);
    scroll->SetVerticalScrollbar(nullptr);
    bar->SetValue(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 350.0f, 0.5f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndClamps) {
    RectTransform* rt = Panel("Slider", canvas->transform(), {200, 20});
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Rect("Fill", rt);
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener(rt->gameObject(), [&](float v) { values.push_back(v); });
    script.At(0).TouchBegin(0, Screen({-50, 0}));  // a quarter along: 2.5 → 2 (halves to even)
    script.At(1).TouchMove(0, Screen({500, 0}));   // past the end
    script.At(2).TouchEnd(0);
    Step(3);
    EXPECT_EQ(values, (std::vector<float>{2, 10}));
    EXPECT_EQ(fill->anchorMax().x, 1.0f);
    slider->SetValueWithoutNotify(-4);
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(values.size(), 2u);
}

// A 300 px bar (20 px thick) at the canvas centre with a handle of a fifth of its length.
class ScrollbarTest : public ControlsTest {
protected:
    Scrollbar* MakeBar(Scrollbar::Direction d, float value) {
        const bool horizontal =
            d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::RightToLeft;
        RectTransform* track =
            Panel("Bar", canvas->transform(), horizontal ? Vector2(300, 20) : Vector2(20, 300));
        auto* bar = track->gameObject()->AddComponent<Scrollbar>();
        bar->SetDirection(d);
        RectTransform* handle = Panel("Handle", track, {0, 0});
        handle->SetAnchorMin({0, 0});
        handle->SetAnchorMax({1, 1});
        bar->SetHandleRect(handle);
        bar->SetSize(0.2f);
        bar->SetValueWithoutNotify(value);
        along = horizontal ? Vector2(1, 0) : Vector2(0, 1);
        return bar;
    }
    // The screen point `at` pixels from the bar's centre along its axis.
    Vector2 On(float at) const { return Screen(along * at); }
    Vector2 along;
};

class ScrollbarDragTest : public ScrollbarTest,
                          public ::testing::WithParamInterface<Scrollbar::Direction> {};

TEST_P(ScrollbarDragTest, DraggingTheHandleMovesTheValueByThePointersTravel) {
    const Scrollbar::Direction d = GetParam();
    Scrollbar* bar = MakeBar(d, 0.25f);
    std::vector<float> values;
    bar->onValueChanged.AddListener(bar->gameObject(), [&](float v) { values.push_back(v); });
    // The handle covers 60 px whose centre is 60 px from the bar's centre toward the value's
    // start; the travel is 240 px. Grab it 20 px off its centre toward the end and drag 60 px
    // (a quarter of the travel) toward the end in two moves.
    const float s = d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom
                        ? -1.0f
                        : 1.0f;
    ASSERT_TRUE(bar->handleRect()->ContainsScreenPoint(On(s * -40)));
    script.At(0).TouchBegin(0, On(s * -40));
    script.At(1).TouchMove(0, On(s * -10));
    script.At(2).TouchMove(0, On(s * 20));
    script.At(3).TouchEnd(0);
    Step();
    EXPECT_EQ(bar->value(), 0.25f) << "a press on the handle leaves the value";
    Step();
    EXPECT_NEAR(bar->value(), 0.375f, 1e-4f) << "the first move counts";
    Step(2);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    // The grab point stays under the pointer: the handle's end edge is 10 px past it.
    EXPECT_TRUE(bar->handleRect()->ContainsScreenPoint(On(s * 29)));
    EXPECT_FALSE(bar->handleRect()->ContainsScreenPoint(On(s * 31)));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values.back(), 0.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Directions, ScrollbarDragTest,
                         ::testing::Values(Scrollbar::Direction::LeftToRight,
                                           Scrollbar::Direction::RightToLeft,
                                           Scrollbar::Direction::BottomToTop,
                                           Scrollbar::Direction::TopToBottom));

TEST_F(ScrollbarTest, HoldingBesideTheHandleStepsTowardThePressAndADragJumpsToIt) {
    Scrollbar* bar = MakeBar(Scrollbar::Direction::BottomToTop, 0.0f);  // handle at -150..-90
    // Held above the handle: a step of the size each frame until the handle is under it.
    script.At(0).TouchBegin(0, On(100));
    script.At(8).TouchEnd(0);
    Step();
    EXPECT_NEAR(bar->value(), 0.2f, 1e-4f);
    Step(7);
    EXPECT_NEAR(bar->value(), 0.8f, 1e-4f);  // the handle (42..102) now covers the press
    Step();

    // Released after one step below the handle, it steps no more.
    script.At(9).TouchBegin(0, On(-140));
    script.At(10).TouchEnd(0);
    Step(5);
    EXPECT_NEAR(bar->value(), 0.6f, 1e-4f);

    // A drag begun beside the handle centres the handle on the pointer, and stepping stops.
    script.At(14).TouchBegin(0, On(-140));
    script.At(15).TouchMove(0, On(-30));
    script.At(20).TouchEnd(0);
    Step(6);
    EXPECT_NEAR(bar->value(), 0.375f, 1e-4f);  // handle centre at -30: (-30 - 30 + 150) / 240
}

TEST_F(ControlsTest, DraggingASlidersHandleMovesTheValue) {
    RectTransform* rt = Panel("Slider", canvas->transform(), {200, 20});
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    RectTransform* area = Rect("Handle Slide Area", rt, {0, 0});
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    RectTransform* handle = Panel("Handle", area, {20, 0});
    handle->SetAnchorMin({0, 0});
    handle->SetAnchorMax({0, 1});
    slider->SetHandleRect(handle);
    slider->SetMaxValue(4);
    // The press lands on the handle (the slider's own graphic is below it).
    script.At(0).TouchBegin(0, Screen({-100, 0}));
    script.At(1).TouchMove(0, Screen({0, 0}));
    script.At(2).TouchMove(0, Screen({50, 0}));
    script.At(3).TouchEnd(0);
    Step();
    EXPECT_EQ(events->GetPointerData(0)->pointerPressRaycast.gameObject.Get(),
              handle->gameObject());
    EXPECT_EQ(slider->value(), 0.0f);
    Step();
    EXPECT_NEAR(slider->value(), 2.0f, 1e-4f);
    Step(2);
    EXPECT_NEAR(slider->value(), 3.0f, 1e-4f);
    EXPECT_TRUE(handle->ContainsScreenPoint(Screen({50, 0})));
}

// A 200 px slider (20 px thick) at the canvas centre over 0..4 (50 px a unit), with a 20 px
// handle in a slide area that fills it.
class SliderDragTest : public ControlsTest,
                       public ::testing::WithParamInterface<Slider::Direction> {
protected:
    Slider* MakeSlider(Slider::Direction d, float value) {
        const bool horizontal =
            d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
        const int a = horizontal ? 0 : 1;
        RectTransform* rt =
            Panel("Slider", canvas->transform(), horizontal ? Vector2(200, 20) : Vector2(20, 200));
        auto* slider = rt->gameObject()->AddComponent<Slider>();
        slider->SetDirection(d);
        RectTransform* area = Rect("Handle Slide Area", rt, {0, 0});
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({1, 1});
        Vector2 handleSize{0, 0};
        handleSize[a] = 20;
        Vector2 stretch{1, 1};
        stretch[a] = 0;
        RectTransform* handle = Panel("Handle", area, handleSize);
        handle->SetAnchorMin({0, 0});
        handle->SetAnchorMax(stretch);
        slider->SetHandleRect(handle);
        slider->SetMaxValue(4);
        slider->SetValueWithoutNotify(value);
        along = horizontal ? Vector2(1, 0) : Vector2(0, 1);
        toEnd = d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom ? -1.0f
                                                                                           : 1.0f;
        return slider;
    }
    // The screen point `at` pixels from the slider's centre toward the value's end.
    Vector2 On(float at) const { return Screen(along * (at * toEnd)); }
    Vector2 along;
    float toEnd = 1.0f;
};

TEST_P(SliderDragTest, AHandleGrabbedOffCentreKeepsTheGrabPointUnderThePointer) {
    Slider* slider = MakeSlider(GetParam(), 1.0f);  // handle centre 50 px before the centre
    RectTransform* handle = slider->handleRect();
    std::vector<float> values;
    slider->onValueChanged.AddListener(slider->gameObject(), [&](float v) { values.push_back(v); });
    // Grabbed 8 px off its centre toward the end, dragged 50 px (one unit) in two moves.
    ASSERT_TRUE(handle->ContainsScreenPoint(On(-42)));
    script.At(0).TouchBegin(0, On(-42));
    script.At(1).TouchMove(0, On(-22));
    script.At(2).TouchMove(0, On(8));
    script.At(3).TouchEnd(0);
    Step();
    EXPECT_EQ(slider->value(), 1.0f) << "a press on the handle leaves the value";
    Step();
    EXPECT_NEAR(slider->value(), 1.4f, 1e-4f);
    Step(2);
    EXPECT_NEAR(slider->value(), 2.0f, 1e-4f);
    // The handle (now centred on the slider) is still held 8 px off its centre.
    EXPECT_TRUE(handle->ContainsScreenPoint(On(9)));
    EXPECT_FALSE(handle->ContainsScreenPoint(On(11)));
    ASSERT_EQ(values.size(), 2u);

    // A press beside the handle jumps its centre to the pointer, and a drag follows from there.
    ASSERT_FALSE(handle->ContainsScreenPoint(On(60)));
    script.At(4).TouchBegin(0, On(60));
    script.At(5).TouchMove(0, On(70));
    script.At(6).TouchEnd(0);
    Step();
    EXPECT_NEAR(slider->value(), 3.2f, 1e-4f);
    Step(2);
    EXPECT_NEAR(slider->value(), 3.4f, 1e-4f);
    EXPECT_TRUE(handle->ContainsScreenPoint(On(79)));
    EXPECT_FALSE(handle->ContainsScreenPoint(On(81)));
}

INSTANTIATE_TEST_SUITE_P(Directions, SliderDragTest,
                         ::testing::Values(Slider::Direction::LeftToRight,
                                           Slider::Direction::RightToLeft,
                                           Slider::Direction::BottomToTop,
                                           Slider::Direction::TopToBottom));

TEST_F(ControlsTest, InputFieldTakesTypedTextUntilReturn) {
    RectTransform* rt = Panel("Name", canvas->transform(), {300, 40});
    auto* field = rt->gameObject()->AddComponent<InputField>();
    auto* label = Rect("Label", rt)->gameObject()->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(5);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener(rt->gameObject(),
                                 [&](const std::string& s) { ended.push_back(s); });
    script.At(0).TouchBegin(0, Screen({0, 0}));
    script.At(1).TouchEnd(0);
    script.At(2).Type("Anne");
    script.At(3).KeyPress(KeyCode::Backspace);
    script.At(5).Type("abcdef");
    script.At(6).KeyPress(KeyCode::Return);
    Step(3);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "Anne");
    Step(5);
    EXPECT_EQ(field->text(), "Annab");
    EXPECT_EQ(label->text(), "Annab");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Annab"}));
}

TEST_F(ControlsTest, DropdownShowsItsOptionsAndTakesTheChoice) {
    RectTransform* rt = Panel("Quality", canvas->transform(), {200, 30}, {0, 200});
    auto* dropdown = rt->gameObject()->AddComponent<Dropdown>();
    auto* caption = Rect("Caption", rt)->gameObject()->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"Low", "Medium", "High"});
    EXPECT_EQ(caption->text(), "Low");
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener(rt->gameObject(), [&](int v) { chosen.push_back(v); });

    script.At(0).TouchBegin(0, Screen({0, 200}));
    script.At(1).TouchEnd(0);
    Step(2);
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list hangs below the control: the third item's centre is 2.5 items down.
    script.At(2).TouchBegin(0, Screen({0, 185 - 75}));
    script.At(3).TouchEnd(0);
    Step(3);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "High");
    EXPECT_EQ(chosen, (std::vector<int>{2}));

    // A click beside an open list closes it without a choice.
    dropdown->Show();
    script.At(5).TouchBegin(0, Screen({-500, -300}));
    script.At(6).TouchEnd(0);
    Step(3);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace engine::controls_test
